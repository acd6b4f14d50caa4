/*
 * Reads and writes single rows of a mapped table through untyped row pointers. The constructor
 * builds the three SQL texts once, and their marks follow the order of the mapping's fields, in
 * which bindChecked() supplies the values. Searches by key alone, counts and deletions go through
 * a Selection instead.
 */
#include "engine/table.h"

#include "platform/text.h"

namespace engine {

TableCore::TableCore(Database& database, const Mapping& mapping)
    : m_database(database)
    , m_mapping(mapping)
{
    const std::string& table = mapping.quotedTable();
    const Field* key = mapping.keyField();
    // A table without a key is handled as one row, that with the lowest rowid. If the table is
    // empty, the subquery gives Null and nothing matches.
    const std::string theRow =
        key ? quotedName(key->definition.name) + "=?" : "rowid=(SELECT min(rowid) FROM " + table + ")";

    QStringList names;
    std::string changes;
    for (const Field& field : mapping.fields()) {
        names += field.definition.name;
        if (&field != key)
            changes += (changes.empty() ? "" : ",") + quotedName(field.definition.name) + "=?";
    }
    m_selectSql = "SELECT " + mapping.whole().sql + " FROM " + table + " WHERE " + theRow;
    m_insertSql = insertSql(mapping.definition().name, names);
    m_updateSql = "UPDATE " + table + " SET " + changes + " WHERE " + theRow;
}

// An empty table gives 1, and a highest key of 41 gives 42; gaps are not filled. The number is not
// reserved: a second call before the insertion returns the same one.
int TableCore::nextKey() const
{
    const Column& key = m_mapping.keyColumn();
    const int last = Selection(m_database, m_mapping.definition().name).max(key).value_or(0);
    const bool narrow = storedDefinition().column(key.name()).type == ColumnType::Integer;
    // The limit depends on the type stored in the base: 32767 for Integer, otherwise 2147483647.
    // Testing before the addition keeps last + 1 from overflowing.
    if (last >= (narrow ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max()))
        throw Error(Error::Overflow, "Le nombre maximal d'enregistrements est atteint.");
    return last + 1;
}

bool TableCore::contains(int key) const
{
    return Selection(m_database, m_mapping.definition().name, m_mapping.keyColumn() == key).exists();
}

qint64 TableCore::count() const
{
    return Selection(m_database, m_mapping.definition().name).count();
}

bool TableCore::isEmpty() const
{
    return !Selection(m_database, m_mapping.definition().name).exists();
}

void TableCore::remove(int key)
{
    if (Selection(m_database, m_mapping.definition().name, m_mapping.keyColumn() == key).remove() == 0)
        throw noSuchRow(key);
}

// When there is no such row, the struct is left untouched.
bool TableCore::read(int key, void* row) const
{
    Statement statement = m_database.connection().prepare(m_selectSql);
    statement.bind(key);
    if (!statement.step())
        return false;
    m_mapping.whole().read(statement, row);
    return true;
}

void TableCore::bindChecked(Statement& statement, const void* row, const Field* except)
{
    // The rules come from the stored definition, so they are rebuilt when the generation changes.
    // The new generation is noted last: if building fails, the next call starts again.
    if (m_rulesGeneration != m_database.generation()) {
        m_rules.clear();
        for (const Field& field : m_mapping.fields())
            m_rules.emplace_back(storedDefinition(), field.definition.name);
        m_rulesGeneration = m_database.generation();
    }
    for (auto rule = m_rules.begin(); const Field& field : m_mapping.fields()) {
        const Value value = field.valueIn(row);
        rule++->check(value);
        // The excepted field is still checked, and its rule passed over, so that rules and fields
        // stay aligned.
        if (&field != except)
            statement.bind(value);
    }
}

void TableCore::insertRow(const void* row)
{
    m_database.write([&] {
        Statement statement = m_database.connection().prepare(m_insertSql);
        bindChecked(statement, row, nullptr);
        statement.step();
    });
}

void TableCore::updateRow(const void* row)
{
    const Field* keyField = m_mapping.keyField();
    // Without a key, the 1 is never bound: it only fills the error message.
    const Value key = keyField ? keyField->valueIn(row) : Value(1);
    m_database.write([&] {
        Statement statement = m_database.connection().prepare(m_updateSql);
        bindChecked(statement, row, keyField);
        // The key's mark is in WHERE, after those of SET, so it is bound last.
        if (keyField)
            statement.bind(key);
        statement.step();
        // An UPDATE that matches no row is no error for SQLite; only the count of changes reveals
        // it.
        if (m_database.connection().changes() == 0)
            throw noSuchRow(int(*key.number()));
    });
}

Error TableCore::noSuchRow(int key) const
{
    return {Error::NoSuchRow,
            compose("L'enregistrement n°%1 est introuvable dans la table \"%2\".", key, m_mapping.definition().name)};
}

} // namespace engine
