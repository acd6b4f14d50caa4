#pragma once

#include "engine/definition.h"
#include "platform/date_time.h"

#include <QHash>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace engine {

/// What one column of one row holds: Null, a whole number (Yes/No and dates too) or a text.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::integral auto number)
        : m_content(qint64(number))
    {
    }
    Value(QString text)
        : m_content(std::move(text))
    {
    }
    Value(const char* text)
        : m_content(QString::fromUtf8(text))
    {
    }
    Value(DateTime moment)
        : m_content(moment.toSeconds())
    {
    }
    Value(QDate date)
        : Value(DateTime(date))
    {
    }
    template <class T>
    Value(const std::optional<T>& value)
        : Value(value ? Value(*value) : Value())
    {
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_content); }

    // Null pointers when the value is something else.
    const qint64* number() const { return std::get_if<qint64>(&m_content); }
    const QString* text() const { return std::get_if<QString>(&m_content); }

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, qint64, QString> m_content;
};

/// Whether a column of this type holds the number: 16 or 32 bits, 0 or 1 for Yes/No, a storable moment for a date.
bool fits(qint64 number, ColumnType type);

/// A row by column name, for tables that have no row struct (those of an older schema).
using Record = QHash<QString, Value>;

/// All that a column demands of a value.
class ColumnRule {
public:
    ColumnRule(const TableDefinition& table, const QString& columnName);

    /// Throws the Error that says why the column refuses the value.
    void check(const Value& value) const;

private:
    ColumnDefinition m_column;
    bool m_required;
};

} // namespace engine
