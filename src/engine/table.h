#pragma once

#include "engine/query.h"

namespace engine {

/// What Table does that does not depend on the type of its rows.
class TableCore {
public:
    /// The highest key plus one, 1 in an empty table. Fails with Overflow when no key is left.
    int nextKey() const;

    bool contains(int key) const;
    qint64 count() const;
    bool isEmpty() const;

    /// Fails with NoSuchRow.
    void remove(int key);

    /// The definition as stored in the file, which an older base may not share with the row struct.
    const TableDefinition& storedDefinition() const { return m_database.table(m_mapping.definition().name); }

protected:
    TableCore(Database& database, const Mapping& mapping);

    bool read(int key, void* row) const;
    void insertRow(const void* row);
    void updateRow(const void* row);
    Error noSuchRow(int key) const;

    Database& m_database;

private:
    void bindChecked(Statement& statement, const void* row, const Field* except);

    const Mapping& m_mapping;
    std::string m_selectSql;
    std::string m_insertSql;
    std::string m_updateSql;
    std::vector<ColumnRule> m_rules;
    int m_rulesGeneration = -1;
};

/// A table seen through its row struct. It keeps no position: every call says which rows it means.
template <class Row>
class Table : public TableCore {
public:
    explicit Table(Database& database)
        : TableCore(database, Row::mapping())
    {
    }

    /// The row with this key. A Null link names no row.
    std::optional<Row> find(std::optional<int> key) const
    {
        std::optional<Row> row(std::in_place);
        if (!key || !read(*key, &*row))
            row.reset();
        return row;
    }

    /// The row with this key, or the error NoSuchRow.
    Row get(int key) const
    {
        Row row;
        if (!read(key, &row))
            throw noSuchRow(key);
        return row;
    }

    Query<Row> all() const { return {m_database, {}}; }
    Query<Row> where(Condition condition) const { return {m_database, std::move(condition)}; }
    Query<Row> withKey(int key) const { return where(Row::mapping().keyColumn() == key); }

    /// The rows in the order of an index; with keys, only those whose first indexed columns equal them.
    template <class... Keys>
    Query<Row> walk(Index<Row> index, const Keys&... keys) const
    {
        const Mapping::Order& order = Row::mapping().order(index.name);
        Condition condition;
        [[maybe_unused]] std::size_t position = 0;
        ((condition = condition && *order.columns.at(position++) == Value(keys)), ...);
        return {m_database, std::move(condition), &order};
    }

    /// The first row of such a walk.
    template <class... Keys>
    std::optional<Row> seek(Index<Row> index, const Keys&... keys) const
    {
        return walk(index, keys...).first();
    }

    void insert(const Row& row) { insertRow(&row); }

    /// Rewrites the row that has the same key (the first row, in a table without a key). Fails with NoSuchRow.
    void update(const Row& row) { updateRow(&row); }

    /// The most characters that a Text column holds in this base.
    template <class Member>
    int sizeOf(Member Row::*member) const
    {
        return storedDefinition().column(column(member).name()).size;
    }
};

} // namespace engine
