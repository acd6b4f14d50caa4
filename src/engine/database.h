#pragma once

#include "engine/base_file.h"
#include "engine/connection.h"
#include "engine/definition.h"
#include "engine/value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

/// One base file, held exclusively: its tables with their rules, and its transactions.
///
/// The file keeps the definition of each table, and every write is checked against it. A write outside a
/// transaction is a transaction of its own; so is each change of a definition.
class Database {
public:
    /// Makes a base with no table out of an empty file, usually a WorkFile.
    static std::unique_ptr<Database> create(const QString& path, const QString& password);

    /// Fails with NotABase, PasswordRefused, InUse or NotAccessible, and then leaves the file as it was.
    /// The password guards the opening; it does not encrypt.
    static std::unique_ptr<Database> open(const QString& path, const QString& password);

    const QString& path() const { return m_connection->path(); }

    /// Does all of `work` or, when it throws, none of it. Transactions nest. The disc's error that comes once the work
    /// is in the base goes to the hearer, since the command goes on.
    void transaction(const std::function<void()>& work);
    /// One write of the engine: within the transaction under way, else as a transaction of its own, whose commit is
    /// judged as any other.
    template <class Work>
    void write(Work&& work)
    {
        if (m_connection->inTransaction())
            work();
        else
            transaction(work);
    }
    /// Who hears of the disc's error that comes once the work of a transaction() is in the base: the user, usually.
    void setDiscHearer(std::function<void(const Error&)> hearer) { m_discHearer = std::move(hearer); }

    /// What a transaction with a report has committed.
    struct Reported {
        bool rowsChanged = false;
        /// Why the report could not take its name once the work was committed.
        std::optional<Error> namingFailure;
        /// The error that the disc gave once the work was in the base: the base holds it, but the disc should be
        /// checked.
        std::optional<Error> discFailure;
    };
    /// The same, for an outermost transaction only (within another it throws), with `report`, the file that tells of
    /// it, which `work` writes and which is on the disc whole before the commit. A file that bears the report's name
    /// tells of the base before: when `work` has changed rows, it is set aside as the last step before the commit,
    /// removed after it, and the report takes its name; should the commit fail, it gets its name back. Otherwise the
    /// report replaces it. A kill thus leaves the former base with the former file or none, or the new base with the
    /// report or none. A commit that fails with the number Error::Uncertain may have gone through: then neither file
    /// bears the name, and the error says where the earlier one is kept.
    [[nodiscard]] Reported transaction(FileWriter& report, const std::function<void()>& work);

    QStringList tableNames() const;
    bool hasTable(const QString& table) const { return m_tables.contains(table); }

    /// The definition as stored in the file. The reference lasts until the next change of a definition.
    const TableDefinition& table(const QString& name) const;

    void createTable(const TableDefinition& definition);
    void dropTable(const QString& table);

    /// Existing rows hold Null in the new column, or No.
    void addColumn(const QString& table, const ColumnDefinition& column);
    /// Changes the size and empty-text rule of a text column. Refused when a row would break them: nothing is cut.
    void redefineColumn(const QString& table, const ColumnDefinition& column);
    /// Refused while an index covers the column.
    void dropColumn(const QString& table, const QString& column);

    /// Refused when existing rows break its flags.
    void addIndex(const QString& table, const IndexDefinition& index);
    void dropIndex(const QString& table, const QString& index);

    /// What the file holds under the name of a table that is to be created, or of one of its indexes, whatever program
    /// made it: "une vue "Avancement"". SQLite gives tables, views and indexes their names from one set, and ignores
    /// the case of ASCII letters in them. Empty when the names are free.
    QString nameHolder(const TableDefinition& table);
    /// The same for an index that is to be added to a table.
    QString nameHolder(const QString& table, const IndexDefinition& index);

    /// Adds a row. Columns that the record does not name hold Null, or No.
    void insert(const QString& table, const Record& record);

    /// Writes a compact copy of the base, password included, into an empty file.
    void compactInto(const QString& path);

    // For the rest of the engine.
    Connection& connection() { return *m_connection; }
    /// Changes whenever a definition does.
    int generation() const { return m_generation; }

private:
    explicit Database(const QString& path);

    /// How many rows the writes have changed since the base was opened, committed or not.
    qint64 changedRows() const { return m_connection->totalChanges(); }
    /// Does all of `work` or none of it, as transaction() does, and returns the disc's error that came once the work
    /// was in the base.
    std::optional<Error> commitOrUndo(const std::function<void()>& work);

    void checkPassword(const QString& password);
    void loadDefinitions();
    /// Those of its definition and any that another program added.
    QStringList storedColumns(const QString& table);
    /// A definition names no column that its table lacks, or the first statement on the table would fail.
    void requireColumns(const TableDefinition& definition);
    /// What bears that name in SQLite's own terms, as nameHolder() tells it.
    QString holderOf(const QString& storedName);
    void alter(const QString& table, const std::function<void(TableDefinition&)>& change);
    void store(const QString& formerName, const std::optional<TableDefinition>& definition);
    void buildIndex(const TableDefinition& table, const IndexDefinition& index);
    void removeIndex(const TableDefinition& table, const IndexDefinition& index);

    FileLock m_lock;
    std::optional<Connection> m_connection;
    std::function<void(const Error&)> m_discHearer;
    std::map<QString, TableDefinition> m_tables;
    int m_generation = 0;
};

/// Whether the base is known not to hold the work of a command that failed. Else its commit may have gone through
/// (Error::Uncertain), its error says what the user is to do, and the command claims neither.
inline bool undone(const Error& failure)
{
    return failure.number() != Error::Uncertain;
}

/// The statement that adds a row to a table, with one parameter for each column named.
std::string insertSql(const QString& table, const QStringList& columns);

} // namespace engine
