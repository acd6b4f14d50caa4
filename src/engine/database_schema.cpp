// The part of Database that changes definitions.

#include "engine/database.h"
#include "engine/selection.h"
#include "platform/text.h"

#include <algorithm>

namespace engine {
namespace {

// YesNo, whole-number and date columns are all INTEGER to SQLite; only the stored definition tells
// them apart. The default of 0 gives the rows already in a table a value when addColumn() adds a
// YesNo column, which must never be Null.
std::string columnSql(const ColumnDefinition& column)
{
    if (column.holdsText())
        return quotedName(column.name) + " TEXT COLLATE " + NameCollation;
    return quotedName(column.name) + (column.type == ColumnType::YesNo ? " INTEGER DEFAULT 0" : " INTEGER");
}

/// SQLite names indexes across the whole file, we name them within a table.
QString storedName(const TableDefinition& table, const IndexDefinition& index)
{
    // The index "Nom" of the table "Clients" is stored as "Clients.Nom", so another table may have
    // its own "Nom".
    return table.name + u'.' + index.name;
}

/// SQLite ignores letter case in names, so a new name must differ by more than that.
void requireUnused(const QString& name, const QStringList& used)
{
    if (used.contains(name, Qt::CaseInsensitive))
        throw Error(Error::AlreadyExists, compose("Le nom \"%1\" existe déjà dans la base.", name));
}

template <class Item>
QStringList namesOf(const std::vector<Item>& items)
{
    QStringList names;
    for (const Item& item : items)
        names += item.name;
    return names;
}

/// Whether the rows themselves are stored in the order of this index, so that it needs no structure of its own.
bool isRowKey(Connection& connection, const TableDefinition& table, const IndexDefinition& index)
{
    // The file is asked, since the definition cannot tell: a Long primary key made by
    // createTable() is the row key, but one that addIndex() adds later has a structure of its own.
    // For a table not yet created the answer is false.
    return index.primary && index.columns.size() == 1
        && connection
               .prepare("SELECT 1 FROM pragma_table_info(?) WHERE name = ? AND pk",
                        std::array<Value, 2>{table.name, index.columns.front()})
               .step();
}

} // namespace

QString Database::holderOf(const QString& storedName)
{
    // NOCASE finds what SQLite would take for the same name. The result reads like: une table
    // "Clients"; it is empty when the name is free.
    Statement holder = m_connection->prepare("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view', "
                                             "'index') AND name = ? COLLATE NOCASE",
                                             std::array<Value, 1>{storedName});
    if (!holder.step())
        return {};
    const QString kind = holder.value(0).text() ? *holder.value(0).text() : QString();
    const char* article = kind == u"view" ? "une vue" : kind == u"index" ? "un index" : "une table";
    return compose("%1 \"%2\"", article, holder.value(1).text() ? *holder.value(1).text() : QString());
}

QString Database::nameHolder(const TableDefinition& table)
{
    // The table is not in the file yet, so keyColumn() foretells here what isRowKey() will find
    // after createTable(). The search stops at the first name that is taken.
    QString holder = holderOf(table.name);
    // A key column is that of the primary index, whose rows it orders: that index has no name in the file.
    const bool keyed = table.keyColumn() != nullptr;
    for (auto index = table.indexes.begin(); holder.isEmpty() && index != table.indexes.end(); ++index) {
        if (!(index->primary && keyed))
            holder = holderOf(storedName(table, *index));
    }
    return holder;
}

QString Database::nameHolder(const QString& name, const IndexDefinition& index)
{
    const TableDefinition& definition = table(name);
    return isRowKey(*m_connection, definition, index) ? QString() : holderOf(storedName(definition, index));
}

void Database::store(const QString& formerName, const std::optional<TableDefinition>& definition)
{
    // The row goes under its former name, so a changed definition replaces the old one and an
    // absent one just leaves nothing behind. Callers run this inside the transaction that changes
    // the SQL structure, which keeps the two in step.
    m_connection->execute("DELETE FROM engine_tables WHERE name = ?", std::array<Value, 1>{formerName});
    ++m_generation;
    m_tables.erase(formerName);
    if (definition) {
        m_connection->execute("INSERT INTO engine_tables VALUES (?, ?)",
                              std::array<Value, 2>{definition->name, definition->toJson()});
        m_tables[definition->name] = *definition;
    }
}

void Database::alter(const QString& name, const std::function<void(TableDefinition&)>& change)
{
    transaction([&] {
        // The change works on a copy: when it throws, store() is not reached and the definition in
        // m_tables stays as it was.
        TableDefinition definition = table(name);
        const QString formerName = definition.name;
        change(definition);
        store(formerName, definition);
    });
}

void Database::buildIndex(const TableDefinition& table, const IndexDefinition& index)
{
    if (isRowKey(*m_connection, table, index))
        return;
    std::string columns;
    // Looking each column up makes an unknown name fail with NoSuchItem before any SQL runs.
    for (const QString& name : index.columns)
        columns += (columns.empty() ? "" : ",") + quotedName(table.column(name).name);
    // A primary index that is not the row key becomes a plain unique index. SQLite lets several
    // Nulls into such an index, so refusing Null is left to the column rules.
    m_connection->execute((index.primary || index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ")
                          + quotedName(storedName(table, index)) + " ON " + quotedName(table.name) + " (" + columns
                          + ")");
}

void Database::removeIndex(const TableDefinition& table, const IndexDefinition& index)
{
    m_connection->execute("DROP INDEX IF EXISTS " + quotedName(storedName(table, index)));
}

void Database::createTable(const TableDefinition& definition)
{
    requireUnused(definition.name, tableNames());
    std::string columns;
    for (const ColumnDefinition& column : definition.columns) {
        columns += (columns.empty() ? "" : ",") + columnSql(column);
        // Addresses can be compared because keyColumn() points into the columns of this same
        // definition. The words must directly follow INTEGER, as SQLite then makes the column the
        // row id itself.
        if (&column == definition.keyColumn())
            columns += " PRIMARY KEY";
    }
    transaction([&] {
        m_connection->execute("CREATE TABLE " + quotedName(definition.name) + " (" + columns + ")");
        // The indexes come after the table, both because they need it and because isRowKey() reads
        // its columns from the file.
        for (const IndexDefinition& index : definition.indexes)
            buildIndex(definition, index);
        store(definition.name, definition);
    });
}

void Database::dropTable(const QString& name)
{
    // The name is copied into the lambda, before the transaction begins, since store() erases the
    // entry of m_tables under that name while still having it in use.
    transaction([&, dropped = table(name).name] {
        m_connection->execute("DROP TABLE " + quotedName(dropped));
        store(dropped, std::nullopt);
    });
}

void Database::addColumn(const QString& name, const ColumnDefinition& column)
{
    alter(name, [&](TableDefinition& table) {
        requireUnused(column.name, storedColumns(table.name));
        m_connection->execute("ALTER TABLE " + quotedName(table.name) + " ADD COLUMN " + columnSql(column));
        // SQLite also adds a column after the others, so both orders agree.
        table.columns.push_back(column);
    });
}

void Database::redefineColumn(const QString& name, const ColumnDefinition& column)
{
    alter(name, [&](TableDefinition& table) {
        // Text and Memo have the same SQL type and collation, so passing from one to the other, or
        // changing a size, needs no ALTER TABLE. Other changes of type would, and are refused.
        if (!table.column(column.name).holdsText() || !column.holdsText())
            throw Error(Error::TypeMismatch, compose("Le type du champ \"%1\" ne peut pas changer.", column.name));
        *std::ranges::find(table.columns, column.name, &ColumnDefinition::name) = column;
        // The rule is built once the new column is in place, so it applies the new limits. With a
        // size cut from 50 to 10, every stored value is read again, and one refused value leaves
        // the old definition standing.
        const ColumnRule rule(table, column.name);
        for (Statement rows = Selection(*this, name).open(quotedName(column.name)); rows.step();)
            rule.check(rows.value(0));
    });
}

void Database::dropColumn(const QString& name, const QString& column)
{
    alter(name, [&](TableDefinition& table) {
        // This comes first, as a definition whose index names a missing column would make
        // keyColumn() or buildIndex() throw.
        if (std::ranges::any_of(table.indexes, [&](const auto& index) { return index.columns.contains(column); }))
            throw Error(Error::ColumnIndexed, compose("Le champ \"%1\" fait partie d'un index.", column));
        m_connection->execute("ALTER TABLE " + quotedName(table.name) + " DROP COLUMN "
                              + quotedName(table.column(column).name));
        std::erase_if(table.columns, [&](const ColumnDefinition& c) { return c.name == column; });
    });
}

void Database::addIndex(const QString& name, const IndexDefinition& index)
{
    alter(name, [&](TableDefinition& table) {
        requireUnused(index.name, namesOf(table.indexes));
        if (index.primary && std::ranges::any_of(table.indexes, &IndexDefinition::primary))
            throw Error(Error::AlreadyExists, compose("La table \"%1\" a déjà une clé primaire.", name));
        // The index joins the definition before the rules are built, so that isRequired() already
        // counts it for its columns.
        table.indexes.push_back(index);
        for (const QString& column : index.columns) {
            const ColumnRule rule(table, column);
            // One Null among the rows is enough to ask the rule, which refuses it or not; the
            // other values need no reading. Duplicate keys are found by SQLite when it builds a
            // unique index.
            if (Selection(*this, name, Column(name, column).isNull()).exists())
                rule.check(Value());
        }
        buildIndex(table, index);
    });
}

void Database::dropIndex(const QString& name, const QString& index)
{
    alter(name, [&](TableDefinition& table) {
        // The row key was declared with the table, and SQLite has no statement to drop it alone.
        if (isRowKey(*m_connection, table, table.index(index)))
            throw Error(Error::ColumnIndexed, compose("La clé de la table \"%1\" ne peut pas être supprimée.", name));
        // The index is looked up by name here, so it must leave the definition only afterwards.
        removeIndex(table, table.index(index));
        std::erase_if(table.indexes, [&](const IndexDefinition& i) { return i.name == index; });
    });
}

} // namespace engine
