#pragma once

#include "engine/selection.h"

#include <cstddef>

namespace engine {

/// Where a member lies in its row struct.
template <class Row, class Member>
std::ptrdiff_t offsetOf(Member Row::*member)
{
    static const Row probe{};
    return reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe);
}

/// Ties a member of a row struct to its column.
struct Field {
    enum class Storage { Bool, Int, OptionalInt, Text, OptionalText, OptionalDateTime };

    template <class Row, class Member>
    Field(Member Row::*member, ColumnDefinition columnDefinition)
        : definition(std::move(columnDefinition))
        , offset(offsetOf(member))
        , storage(storageOf(static_cast<Member*>(nullptr)))
    {
    }

    /// Fails with NotABase on a value that the column cannot hold, which a damaged base or another program left.
    void read(const Statement& statement, int position, void* row) const;
    Value valueIn(const void* row) const;

    ColumnDefinition definition;
    std::ptrdiff_t offset;
    Storage storage;

private:
    void readNull(void* row) const;

    static Storage storageOf(bool*) { return Storage::Bool; }
    static Storage storageOf(int*) { return Storage::Int; }
    static Storage storageOf(std::optional<int>*) { return Storage::OptionalInt; }
    static Storage storageOf(QString*) { return Storage::Text; }
    static Storage storageOf(std::optional<QString>*) { return Storage::OptionalText; }
    static Storage storageOf(std::optional<DateTime>*) { return Storage::OptionalDateTime; }
};

/// The one declaration of a table: its definition, and the member of the row struct that holds each column.
/// A row struct gives its own with `static const Mapping& mapping()`.
class Mapping {
public:
    /// Some of the fields, with the result list that reads them.
    struct Projection {
        std::vector<const Field*> fields;
        std::string sql;

        void read(const Statement& statement, void* row) const;
    };

    /// An index, ready for a walk.
    struct Order {
        QString name;
        std::vector<const Column*> columns;
        std::string sql;
    };

    Mapping(const QString& table, std::vector<Field> fields, std::vector<IndexDefinition> indexes);
    Q_DISABLE_COPY_MOVE(Mapping)

    const TableDefinition& definition() const { return m_definition; }
    const std::string& quotedTable() const { return m_quotedTable; }
    const std::vector<Field>& fields() const { return m_fields; }

    const Column& columnAt(std::ptrdiff_t offset) const { return m_columns[positionAt(offset)]; }
    const Order& order(const char* index) const;
    const Projection& whole() const { return m_whole; }
    Projection projection(std::initializer_list<std::ptrdiff_t> offsets) const;

    /// Null for a table without a key.
    const Field* keyField() const { return m_key; }
    const Column& keyColumn() const;

private:
    std::size_t positionAt(std::ptrdiff_t offset) const;
    void extend(Projection& projection, std::size_t position) const;

    TableDefinition m_definition;
    std::string m_quotedTable;
    std::vector<Field> m_fields;
    std::vector<Column> m_columns;
    std::vector<Order> m_orders;
    Projection m_whole;
    const Field* m_key = nullptr;
};

/// The name of an index of the table that holds Row.
template <class Row>
struct Index {
    const char* name;
};

/// The column of a member: `column(&Vue::AN_DEBUT) >= 1793`.
template <class Row, class Member>
const Column& column(Member Row::*member)
{
    return Row::mapping().columnAt(offsetOf(member));
}

template <class Row, class Member>
Column::Column(Member Row::*member)
    : Column(column(member))
{
}

/// A change for update(): `assign(&Vue::PUBLI_NOTE, true)`.
template <class Row, class Member>
Assignment assign(Member Row::*member, const std::type_identity_t<Member>& value)
{
    return {column(member).name(), value};
}

} // namespace engine
