/*
 * Tests whether a value may go into a given column, and throws an Error when it may not. A
 * ColumnRule keeps its own copy of the column definition. ColumnRule::check() then tests in turn
 * for Null, the kind of content, the limits of a text and, through fits(), the range of a number.
 */
#include "engine/value.h"

#include "platform/error.h"
#include "platform/text.h"

#include <utility>

namespace engine {

bool fits(qint64 number, ColumnType type)
{
    switch (type) {
    case ColumnType::YesNo:
        return number == 0 || number == 1;
    // The range is that of a signed 16-bit number: 32767 passes, 32768 needs a Long column.
    case ColumnType::Integer:
        return std::in_range<qint16>(number);
    case ColumnType::Long:
        return std::in_range<qint32>(number);
    case ColumnType::Date:
        return DateTime::isStorable(number);
    default:
        return true;
    }
}

// A Yes/No column is required even when the table does not say so, so Null is refused there.
ColumnRule::ColumnRule(const TableDefinition& table, const QString& columnName)
    : m_column(table.column(columnName))
    , m_required(m_column.type == ColumnType::YesNo || table.isRequired(columnName))
{
}

void ColumnRule::check(const Value& value) const
{
    const QString& name = m_column.name;
    if (value.isNull()) {
        if (m_required)
            throw Error(Error::NullRefused, compose("Le champ \"%1\" doit avoir une valeur.", name));
    } else if (m_column.holdsText() != (value.text() != nullptr)) {
        throw Error(Error::TypeMismatch, compose("La valeur n'est pas du type du champ \"%1\".", name));
    } else if (const QString* text = value.text()) {
        if (text->isEmpty() && !m_column.allowsEmpty)
            throw Error(Error::EmptyTextRefused, compose("Le champ \"%1\" ne peut pas être vide.", name));
        // A text of exactly m_column.size characters passes. Other text types have no length limit
        // here.
        if (m_column.type == ColumnType::Text && text->size() > m_column.size)
            throw Error(Error::TextTooLong,
                        compose("Le champ \"%1\" est limité à %2 caractères.", name, m_column.size));
    } else if (!fits(*value.number(), m_column.type)) {
        throw Error(Error::Overflow,
                    compose("La valeur %1 dépasse la capacité du champ \"%2\".", *value.number(), name));
    }
}

} // namespace engine
