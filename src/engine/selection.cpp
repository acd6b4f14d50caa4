/*
 * Builds conditions as SQL text and runs them against one table, as queries, updates or deletions.
 * Each fragment travels with the values of its "?" marks, which are bound by position, so whatever
 * joins two texts must join their values in the same order. Reads go through open() and changes
 * through Database::write(); no result is kept between calls.
 */
#include "engine/selection.h"

#include <utility>

namespace engine {
namespace {

// The parentheses keep the meaning when fragments are nested: without them, "a=? OR b=?" joined to
// "c=?" by AND would apply the AND to b alone. An empty condition becomes 1, which is true for
// every row.
std::string enclosed(const Condition& condition)
{
    return condition.sql.empty() ? "1" : '(' + condition.sql + ')';
}

Condition joined(const Condition& left, const char* word, const Condition& right)
{
    Condition both{enclosed(left) + word + enclosed(right), left.values};
    both.values.insert(both.values.end(), right.values.begin(), right.values.end());
    return both;
}

} // namespace

Condition operator&&(const Condition& left, const Condition& right)
{
    // An empty left side adds nothing, so a condition can be built up from the default one without
    // piling up "1 AND".
    return left.sql.empty() ? right : joined(left, " AND ", right);
}

Condition operator||(const Condition& left, const Condition& right)
{
    // An empty side cannot be dropped as in &&: it holds for every row, and "1 OR (...)" must too.
    return joined(left, " OR ", right);
}

Condition operator!(const Condition& condition)
{
    // The negation of an empty condition is "NOT 1", which selects nothing.
    return {"NOT " + enclosed(condition), condition.values};
}

Column::Column(const QString& table, const QString& name)
    : m_name(name)
    , m_sql(quotedName(table) + '.' + quotedName(name))
{
}

Condition Column::in(const std::vector<int>& numbers) const
{
    // One parameter, so that lists of any length share one statement.
    QStringList list;
    for (const int number : numbers)
        list += QString::number(number);
    // The numbers 3 and 5 are bound as the text "[3,5]". An empty list gives "[]", from which
    // json_each() makes no rows, so nothing is selected.
    return in(ColumnValues{"SELECT value FROM json_each(?)", {u'[' + list.join(u',') + u']'}});
}

Selection::Selection(Database& database, const QString& table, Condition condition)
    : Selection(database, table, quotedName(table), std::move(condition))
{
}

Selection::Selection(Database& database, const QString& table, const std::string& quotedTable, Condition condition)
    : m_database(&database)
    , m_table(table)
    , m_quotedTable(quotedTable)
    , m_condition(std::move(condition))
{
}

std::string Selection::whereClause() const
{
    return m_condition.sql.empty() ? std::string() : " WHERE " + m_condition.sql;
}

// Both arguments go into the SQL as they are, so names in them must already be quoted. The
// statement stands before its first row: the caller has to step it.
Statement Selection::open(const std::string& results, const std::string& order) const
{
    std::string sql;
    sql.reserve(results.size() + m_condition.sql.size() + order.size() + 80);
    sql.append("SELECT ").append(results).append(" FROM ").append(m_quotedTable).append(whereClause());
    if (!order.empty())
        sql.append(" ORDER BY ").append(order);
    return m_database->connection().prepare(sql, m_condition.values);
}

std::optional<int> Selection::wholeNumber(const Value& value, const Column& column) const
{
    // They are asked only of columns of whole numbers, which hold nothing else in a sound base.
    if (value.isNull())
        return std::nullopt;
    if (!value.number() || !std::in_range<int>(*value.number()))
        throw damagedValueError(m_database->path(), column.name());
    return int(*value.number());
}

Value Selection::aggregate(const std::string& expression) const
{
    Statement result = open(expression);
    // Without GROUP BY, an aggregate gives exactly one row even when no row is selected, so the
    // result of step() needs no test.
    result.step();
    return result.value(0);
}

qint64 Selection::count() const
{
    return *aggregate("count(*)").number();
}

bool Selection::exists() const
{
    return open("1").step();
}

std::optional<int> Selection::min(const Column& column) const
{
    return wholeNumber(aggregate("min(" + column.sql() + ")"), column);
}

std::optional<int> Selection::max(const Column& column) const
{
    return wholeNumber(aggregate("max(" + column.sql() + ")"), column);
}

// Rows with Null are left out: the values 2, Null, 2 and 5 give 2 for the number 2 and 1 for the
// number 5.
QHash<int, qint64> Selection::countBy(const Column& column) const
{
    // GROUP BY would sort the rows first, which is several times slower on a column without an index.
    QHash<int, qint64> counts;
    for (Statement rows = open(column.sql()); rows.step();) {
        if (const auto number = wholeNumber(rows.value(0), column))
            ++counts[*number];
    }
    return counts;
}

ColumnValues Selection::values(const Column& column) const
{
    return {"SELECT " + column.sql() + " FROM " + m_quotedTable + whereClause(), m_condition.values};
}

// Column::matches() can name a column of the enclosing query in here because Column::sql()
// includes the table. Both queries must be on different tables: otherwise the two names would mean
// the inner one.
Condition Selection::any() const
{
    return {"EXISTS (SELECT 1 FROM " + m_quotedTable + whereClause() + ")", m_condition.values};
}

// The list must not be empty, as SET needs at least one column. The checks use the definition
// stored in the base and all come before the write.
qint64 Selection::update(const std::vector<Assignment>& assignments) const
{
    const TableDefinition& table = m_database->table(m_table);
    std::string changes;
    std::vector<Value> values;
    for (const auto& [column, value] : assignments) {
        ColumnRule(table, column).check(value);
        changes += (changes.empty() ? "" : ",") + quotedName(column) + "=?";
        values.push_back(value);
    }
    // The marks of WHERE follow those of SET: two assignments and a condition with one value bind
    // three values, the condition's last.
    values.insert(values.end(), m_condition.values.begin(), m_condition.values.end());
    qint64 changed = 0;
    m_database->write([&] {
        changed =
            m_database->connection().execute("UPDATE " + m_quotedTable + " SET " + changes + whereClause(), values);
    });
    return changed;
}

qint64 Selection::remove() const
{
    qint64 removed = 0;
    m_database->write([&] {
        removed = m_database->connection().execute("DELETE FROM " + m_quotedTable + whereClause(), m_condition.values);
    });
    return removed;
}

std::vector<Record> Selection::records() const
{
    const TableDefinition& table = m_database->table(m_table);
    std::string results;
    // The loop over the rows below relies on this order to give each value its column name.
    for (const ColumnDefinition& column : table.columns)
        results += (results.empty() ? "" : ",") + quotedName(column.name);

    std::vector<Record> records;
    const ColumnDefinition* key = table.keyColumn();
    for (Statement rows = open(results, key ? quotedName(key->name) : "rowid"); rows.step();) {
        Record& record = records.emplace_back();
        for (int position = 0; const ColumnDefinition& column : table.columns)
            record.insert(column.name, rows.value(position++));
    }
    return records;
}

} // namespace engine
