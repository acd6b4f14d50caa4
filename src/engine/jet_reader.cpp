#include "engine/jet_reader.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QtEndian>

#include <mdbtools.h>

#include <cmath>
#include <span>

// libmdb finds the tables, the rows and the place of each value. Values are decoded here, because its own conversions
// make "" look like Null, cut long texts, and give an empty text for a damaged one.

namespace engine {
namespace {

void require(bool sound)
{
    if (!sound)
        throw std::runtime_error("damaged Jet file");
}

template <class Item>
std::span<Item*> itemsOf(const GPtrArray* array)
{
    require(array);
    return {reinterpret_cast<Item**>(array->pdata), array->len};
}

template <class Number>
Number numberIn(QByteArrayView bytes)
{
    require(bytes.size() >= qsizetype(sizeof(Number)));
    return qFromLittleEndian<Number>(bytes.data());
}

/// Jet counts days from 30 December 1899. The fraction is the time of day, on either side of that date.
DateTime dateOf(double days)
{
    constexpr double FirstDay = -657'434, LastDay = 2'958'465; // years 100 to 9999
    constexpr int SecondsPerDay = 86'400;
    double day = 0;
    const double time = std::abs(std::modf(days, &day));
    require(day >= FirstDay && day <= LastDay);
    const DateTime midnight = QDate(1899, 12, 30).addDays(qint64(day));
    return DateTime::fromSeconds(midnight.toSeconds() + std::llround(time * SecondsPerDay));
}

/// One table of an open file.
class JetTable {
public:
    explicit JetTable(MdbCatalogEntry* entry)
        : m_file(entry->mdb)
        , m_table(mdb_read_table(entry), mdb_free_tabledef)
    {
        require(m_table != nullptr);
        m_columns = itemsOf<MdbColumn>(mdb_read_columns(m_table.get()));
        m_definition.name = QString::fromUtf8(m_table->name);
        for (const MdbColumn* column : m_columns)
            m_definition.columns.push_back(definitionOf(*column));

        mdb_read_indices(m_table.get());
        constexpr int Relationship = 2; // the two ends of one, which are no index of their own
        for (const MdbIndex* index : itemsOf<MdbIndex>(m_table->indices)) {
            if (index->index_type != Relationship)
                m_definition.indexes.push_back(definitionOf(*index));
        }
    }

    void visit(const JetVisitor& visitor);

private:
    ColumnDefinition definitionOf(const MdbColumn& column) const;
    IndexDefinition definitionOf(const MdbIndex& index) const;
    bool readRow(int number, std::vector<MdbField>& fields) const;
    Value valueOf(const MdbColumn& column, const MdbField& field) const;
    QString textOf(QByteArrayView bytes) const;
    QByteArray memoBytes(QByteArrayView reference) const;

    MdbHandle* m_file;
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> m_table;
    std::span<MdbColumn*> m_columns;
    TableDefinition m_definition;
};

ColumnDefinition JetTable::definitionOf(const MdbColumn& column) const
{
    const QString name = QString::fromUtf8(column.name);
    const bool allowsEmpty = qstrcmp(mdb_col_get_prop(&column, "AllowZeroLength"), "no") != 0;
    switch (column.col_type) {
    case MDB_BOOL:
        return {name, ColumnType::YesNo};
    case MDB_BYTE:
    case MDB_INT:
        return {name, ColumnType::Integer};
    case MDB_LONGINT:
        return {name, ColumnType::Long};
    case MDB_DATETIME:
        return {name, ColumnType::Date};
    case MDB_TEXT:
        return {name, ColumnType::Text, IS_JET3(m_file) ? column.col_size : column.col_size / 2, allowsEmpty};
    case MDB_MEMO:
        return {name, ColumnType::Memo, 0, allowsEmpty};
    default:
        // We have no decimal numbers, but the owner may have added some with another tool: they are kept as text.
        require(column.col_type == MDB_MONEY || column.col_type == MDB_FLOAT || column.col_type == MDB_DOUBLE);
        return {name, ColumnType::Memo};
    }
}

IndexDefinition JetTable::definitionOf(const MdbIndex& index) const
{
    constexpr int PrimaryKey = 1;
    IndexDefinition definition{.name = QString::fromUtf8(index.name), .primary = index.index_type == PrimaryKey};
    definition.required = definition.primary || (index.flags & MDB_IDX_REQUIRED);
    definition.unique = !definition.primary && (index.flags & MDB_IDX_UNIQUE);
    for (const int position : std::span(index.key_col_num, index.num_keys))
        definition.columns += m_definition.columns.at(position - 1).name;
    return definition;
}

void JetTable::visit(const JetVisitor& visitor)
{
    visitor.table(m_definition, m_table->num_rows);

    std::vector<MdbField> fields(m_columns.size());
    std::vector<Value> row(m_columns.size());
    mdb_rewind_table(m_table.get());
    while (mdb_read_next_dpg(m_table.get())) {
        const int rows = mdb_get_int16(m_file->pg_buf, m_file->fmt->row_count_offset);
        for (int number = 0; number < rows; ++number) {
            if (!readRow(number, fields))
                continue;
            for (std::size_t position = 0; position < row.size(); ++position)
                row[position] = valueOf(*m_columns[position], fields[position]);
            visitor.row(row);
        }
    }
}

/// Finds the values of a row of the current page. False for a row that was deleted, or that lies on another page.
bool JetTable::readRow(int number, std::vector<MdbField>& fields) const
{
    constexpr int Gone = 0x4000, StartMask = 0x1FFF;
    int start = 0;
    std::size_t size = 0;
    if (mdb_find_row(m_file, number, &start, &size) != 0 || size == 0 || (start & Gone))
        return false;
    start &= StartMask;
    require(mdb_crack_row(m_table.get(), start, size, fields.data()) >= 0);

    // A row knows only the columns that its table had when it was last written.
    const int known = IS_JET3(m_file) ? m_file->pg_buf[start] : mdb_get_int16(m_file->pg_buf, start);
    for (std::size_t position = 0; position < fields.size(); ++position)
        fields[position].is_null |= m_columns[position]->col_num >= known;
    return true;
}

Value JetTable::valueOf(const MdbColumn& column, const MdbField& field) const
{
    // A Yes/No column has no value but the bit that tells Null elsewhere.
    if (column.col_type == MDB_BOOL)
        return !field.is_null;
    if (field.is_null)
        return {};

    require(field.start >= 0 && field.siz >= 0 && field.start + field.siz <= m_file->fmt->pg_size);
    const QByteArrayView bytes(m_file->pg_buf + field.start, field.siz);
    switch (column.col_type) {
    case MDB_BYTE:
        return numberIn<quint8>(bytes);
    case MDB_INT:
        return numberIn<qint16>(bytes);
    case MDB_LONGINT:
        return numberIn<qint32>(bytes);
    case MDB_DATETIME:
        return dateOf(numberIn<double>(bytes));
    case MDB_TEXT:
        return textOf(bytes);
    case MDB_MEMO:
        return textOf(memoBytes(bytes));
    case MDB_MONEY:
        return QString::number(double(numberIn<qint64>(bytes)) / 10'000, 'f', 4);
    default:
        return QString::number(column.col_type == MDB_FLOAT ? numberIn<float>(bytes) : numberIn<double>(bytes), 'g',
                               QLocale::FloatingPointShortest);
    }
}

QString JetTable::textOf(QByteArrayView bytes) const
{
    if (bytes.isEmpty())
        return {};
    constexpr int MostUtf8PerByte = 3;
    QByteArray utf8(bytes.size() * MostUtf8PerByte + 2, Qt::Uninitialized);
    return QString::fromUtf8(utf8.data(),
                             mdb_unicode2ascii(m_file, bytes.data(), bytes.size(), utf8.data(), utf8.size()));
}

/// A row holds the length of a memo, then the memo itself or the place of its first piece.
QByteArray JetTable::memoBytes(QByteArrayView reference) const
{
    constexpr quint32 InRow = 0x8000'0000, InOnePiece = 0x4000'0000;
    if (reference.isEmpty())
        return {};
    require(reference.size() >= MDB_MEMO_OVERHEAD);
    const auto header = numberIn<quint32>(reference);
    const qsizetype length = header & ~(InRow | InOnePiece);
    if (header & InRow)
        return reference.sliced(MDB_MEMO_OVERHEAD).toByteArray();

    QByteArray memo;
    QSet<qint32> seen;
    for (auto place = numberIn<qint32>(reference.sliced(sizeof(header))); memo.size() < length;) {
        void* page = nullptr;
        int start = 0;
        std::size_t size = 0;
        require(place != 0 && !seen.contains(place) && mdb_find_pg_row(m_file, place, &page, &start, &size) == 0);
        require(mdb_get_byte(page, 0) == MDB_PAGE_DATA && start + qsizetype(size) <= m_file->fmt->pg_size);
        seen += place;
        const QByteArrayView piece(static_cast<const char*>(page) + start, qsizetype(size));
        place = header & InOnePiece ? 0 : numberIn<qint32>(piece);
        memo += header & InOnePiece ? piece : piece.sliced(sizeof(place));
    }
    return memo.first(length);
}

} // namespace

void readJetFile(const QString& path, const JetVisitor& visitor)
{
    // These would have libmdb change its character sets, or pass over memos.
    for (const char* variable : {"MDBICONV", "MDB_JET3_CHARSET", "MDBOPTS"})
        ::unsetenv(variable);

    const std::unique_ptr<MdbHandle, void (*)(MdbHandle*)> file(mdb_open(QFile::encodeName(path), MDB_NOFLAGS),
                                                                mdb_close);
    require(file != nullptr);
    for (MdbCatalogEntry* entry : itemsOf<MdbCatalogEntry>(mdb_read_catalog(file.get(), MDB_TABLE))) {
        if (mdb_is_user_table(entry) && !QString::fromUtf8(entry->object_name).startsWith(u"MSys"))
            JetTable(entry).visit(visitor);
    }
}

} // namespace engine
