/*
 * Carries values between SQLite result columns and the members of plain row structs, which it
 * reaches by byte offset. A Mapping prepares the SQL fragments of its table once, at construction;
 * a Projection pairs a result list with the fields that read it, in the same order. Projections,
 * orders and the key hold raw pointers into the Mapping's own vectors, so these must not change
 * after construction, and no projection may outlive its Mapping.
 */
#include "engine/mapping.h"

#include "platform/text.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

QString textOf(sqlite3_value* stored)
{
    // The text is asked for before its size: sqlite3_value_text() may convert the value, and
    // sqlite3_value_bytes() then counts the converted bytes.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    const int size = sqlite3_value_bytes(stored);
    // One byte under 0x80 is a whole character: "A" is 0x41 and takes letters[65]. "é" is two
    // bytes in UTF-8 and goes to fromUtf8() below.
    if (size == 1 && uchar(*utf8) < 0x80) {
        // Codes of one letter fill whole columns: each has one string, which the rows share.
        static const std::array<QString, 0x80> letters = [] {
            std::array<QString, 0x80> made;
            for (std::size_t c = 0; c < made.size(); ++c)
                made[c] = QChar(char16_t(c));
            return made;
        }();
        return letters[uchar(*utf8)];
    }
    return size == 0 ? QString() : QString::fromUtf8(utf8, size);
}

template <class Member>
Member& memberAt(void* row, std::ptrdiff_t offset)
{
    return *reinterpret_cast<Member*>(static_cast<char*>(row) + offset);
}

template <class Member>
const Member& memberAt(const void* row, std::ptrdiff_t offset)
{
    return *reinterpret_cast<const Member*>(static_cast<const char*>(row) + offset);
}

} // namespace

void Field::read(const Statement& statement, int position, void* row) const
{
    sqlite3_value* stored = sqlite3_column_value(statement.handle(), position);
    const int kind = sqlite3_value_type(stored);
    if (kind == SQLITE_NULL) {
        readNull(row);
        return;
    }
    // Our writes are checked: another kind of value, or a number out of range, comes from damage or another program.
    const bool holdsText = definition.holdsText();
    const qint64 number = holdsText ? 0 : sqlite3_value_int64(stored);
    // The kind must match exactly: a real number is refused even when it is 3.0, since SQLite
    // reports it as SQLITE_FLOAT.
    if (kind != (holdsText ? SQLITE_TEXT : SQLITE_INTEGER) || (!holdsText && !fits(number, definition.type)))
        throw statement.damagedValue(definition.name);

    switch (storage) {
    case Storage::Bool:
        memberAt<bool>(row, offset) = number != 0;
        break;
    case Storage::Int:
        memberAt<int>(row, offset) = int(number);
        break;
    case Storage::OptionalInt:
        memberAt<std::optional<int>>(row, offset) = int(number);
        break;
    case Storage::Text:
        memberAt<QString>(row, offset) = textOf(stored);
        break;
    case Storage::OptionalText:
        // An empty text stays distinct from Null here: the optional holds an empty string, where
        // readNull() leaves it without a value.
        memberAt<std::optional<QString>>(row, offset) = textOf(stored);
        break;
    case Storage::OptionalDateTime:
        memberAt<std::optional<DateTime>>(row, offset) = DateTime::fromSeconds(number);
        break;
    }
}

// The member is reset, not skipped: a Query cursor reads its rows into one struct, where the value
// of the row before would otherwise remain.
void Field::readNull(void* row) const
{
    switch (storage) {
    case Storage::Bool:
        memberAt<bool>(row, offset) = false;
        break;
    case Storage::Int:
        memberAt<int>(row, offset) = 0;
        break;
    case Storage::OptionalInt:
        memberAt<std::optional<int>>(row, offset).reset();
        break;
    case Storage::Text:
        memberAt<QString>(row, offset).clear();
        break;
    case Storage::OptionalText:
        memberAt<std::optional<QString>>(row, offset).reset();
        break;
    case Storage::OptionalDateTime:
        memberAt<std::optional<DateTime>>(row, offset).reset();
        break;
    }
}

// A Null that read() put into a plain int or bool comes back as 0 or false; only the optional
// members still tell it apart.
Value Field::valueIn(const void* row) const
{
    switch (storage) {
    case Storage::Bool:
        return memberAt<bool>(row, offset);
    case Storage::Int:
        return memberAt<int>(row, offset);
    case Storage::OptionalInt:
        return memberAt<std::optional<int>>(row, offset);
    case Storage::Text:
        return memberAt<QString>(row, offset);
    case Storage::OptionalText:
        return memberAt<std::optional<QString>>(row, offset);
    case Storage::OptionalDateTime:
        return memberAt<std::optional<DateTime>>(row, offset);
    }
    return {};
}

// The statement must have this projection's sql as its result list, since fields and columns are
// matched by position alone, from 0.
void Mapping::Projection::read(const Statement& statement, void* row) const
{
    for (int position = 0; const Field* field : fields)
        field->read(statement, position++, row);
}

Mapping::Mapping(const QString& table, std::vector<Field> fields, std::vector<IndexDefinition> indexes)
    : m_definition{table, {}, std::move(indexes)}
    , m_quotedTable(quotedName(table))
    , m_fields(std::move(fields))
{
    for (const Field& field : m_fields) {
        m_definition.columns.push_back(field.definition);
        m_columns.emplace_back(table, field.definition.name);
        extend(m_whole, m_columns.size() - 1);
    }
    // The definition has one column for each field, in the same order, so the key's distance from
    // the first column is also the index of its field.
    if (const ColumnDefinition* key = m_definition.keyColumn())
        m_key = &m_fields[key - m_definition.columns.data()];

    // Must follow the loop above: it keeps pointers into m_columns, which a later emplace_back()
    // could invalidate.
    for (const IndexDefinition& index : m_definition.indexes) {
        Order& order = m_orders.emplace_back(Order{index.name});
        for (const QString& name : index.columns) {
            order.columns.push_back(&*std::ranges::find(m_columns, name, &Column::name));
            order.sql += quotedName(name) + ',';
        }
        // Rows with equal index values then come in a fixed order.
        order.sql += "rowid";
    }
}

// An offset without a field gives the number of fields, which is no valid index: callers must pass
// a mapped member.
std::size_t Mapping::positionAt(std::ptrdiff_t offset) const
{
    return std::ranges::find(m_fields, offset, &Field::offset) - m_fields.begin();
}

void Mapping::extend(Projection& projection, std::size_t position) const
{
    projection.fields.push_back(&m_fields[position]);
    if (!projection.sql.empty())
        projection.sql += ',';
    // Skips the quoted table and the dot: if the quoted table has 7 characters, the copy starts at
    // 8.
    projection.sql.append(m_columns[position].sql(), m_quotedTable.size() + 1);
}

Mapping::Projection Mapping::projection(std::initializer_list<std::ptrdiff_t> offsets) const
{
    Projection projection;
    projection.fields.reserve(offsets.size());
    constexpr std::size_t UsualColumnSize = 16;
    projection.sql.reserve(offsets.size() * UsualColumnSize);
    for (const std::ptrdiff_t offset : offsets)
        extend(projection, positionAt(offset));
    return projection;
}

const Mapping::Order& Mapping::order(const char* index) const
{
    return *std::ranges::find_if(m_orders, [name = QLatin1String(index)](const Order& o) { return o.name == name; });
}

const Column& Mapping::keyColumn() const
{
    if (!m_key)
        throw Error(Error::NoSuchItem, compose("La table \"%1\" n'a pas de clé.", m_definition.name));
    return columnAt(m_key->offset);
}

} // namespace engine
