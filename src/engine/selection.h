#pragma once

#include "engine/database.h"

#include <string>
#include <vector>

namespace engine {

/// A test on rows, made by comparing columns and joined with &&, || and !. The default one holds for every row.
///
/// The logic is three-valued: a comparison with Null is neither true nor false, and selects nothing. Texts are
/// compared as the indexes do, without regard to letter case.
struct Condition {
    std::string sql;
    std::vector<Value> values;
};

Condition operator&&(const Condition& left, const Condition& right);
Condition operator||(const Condition& left, const Condition& right);
Condition operator!(const Condition& condition);

/// One column of some rows, left in the engine for Column::in().
struct ColumnValues {
    std::string sql;
    std::vector<Value> values;
};

/// A column of a table, from which conditions are made.
class Column {
public:
    Column(const QString& table, const QString& name);

    /// The column of a member of a row struct: `max(&Vue::NO_VUE_FIN)`.
    template <class Row, class Member>
    Column(Member Row::*member);

    const QString& name() const { return m_name; }
    const std::string& sql() const { return m_sql; }

    Condition operator==(Value value) const { return {m_sql + "=?", {std::move(value)}}; }
    Condition operator!=(Value value) const { return {m_sql + "<>?", {std::move(value)}}; }
    Condition operator<(Value value) const { return {m_sql + "<?", {std::move(value)}}; }
    Condition operator<=(Value value) const { return {m_sql + "<=?", {std::move(value)}}; }
    Condition operator>(Value value) const { return {m_sql + ">?", {std::move(value)}}; }
    Condition operator>=(Value value) const { return {m_sql + ">=?", {std::move(value)}}; }
    Condition isNull() const { return {m_sql + " IS NULL"}; }
    Condition in(const ColumnValues& others) const { return {m_sql + " IN (" + others.sql + ")", others.values}; }
    Condition in(const std::vector<int>& numbers) const;

    /// Links a row of this column's table to the row of an enclosing query, within Selection::any().
    Condition matches(const Column& other) const { return {m_sql + "=" + other.m_sql}; }

private:
    QString m_name;
    std::string m_sql;
};

struct Assignment {
    QString column;
    Value value;
};

/// The rows of a table that meet a condition, and what the engine can tell of them or do to them without a walk.
/// It reads nothing until asked, and works on a table of any schema version.
class Selection {
public:
    Selection(Database& database, const QString& table, Condition condition = {});

    qint64 count() const;
    bool exists() const;

    // Null values do not count. They fail with NotABase on a value that is no whole number, or too large for one.
    std::optional<int> min(const Column& column) const;
    std::optional<int> max(const Column& column) const;
    /// How many rows hold each number found in the column.
    QHash<int, qint64> countBy(const Column& column) const;

    /// For use in the conditions of another query.
    ColumnValues values(const Column& column) const;
    Condition any() const;

    // These return the number of rows concerned.
    qint64 update(const std::vector<Assignment>& assignments) const;
    qint64 remove() const;

    /// The rows by column name, in primary-key order.
    std::vector<Record> records() const;

    /// For the rest of the engine: a statement that gives these result columns.
    Statement open(const std::string& results, const std::string& order = {}) const;

protected:
    Selection(Database& database, const QString& table, const std::string& quotedTable, Condition condition);

    Database* m_database;
    QString m_table;
    std::string m_quotedTable;
    Condition m_condition;

private:
    std::string whereClause() const;
    std::optional<int> wholeNumber(const Value& value, const Column& column) const;
    Value aggregate(const std::string& expression) const;
};

} // namespace engine
