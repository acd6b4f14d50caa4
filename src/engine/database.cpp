/*
 * Opens or creates a base, checks its password, and keeps its table definitions in memory in step
 * with what the file stores. The lock comes first, then the SQLite connection, then the password,
 * and last the definitions, each step relying on the one before. Writes run through
 * commitOrUndo(), which pairs SQLite's transaction with a copy of the definitions, so that both go
 * back together when the work or its commit throws. A transaction with a report adds a fixed order
 * of file renamings around that commit.
 */
#include "engine/database.h"

#include "platform/guard.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace engine {
namespace {

// Gives 64 hexadecimal digits for the 32 bytes derived. The salt goes in as the UTF-8 of its
// stored text, not as a number, so the text must be read back exactly as written.
QString passwordHash(const QString& password, const QString& salt)
{
    // Stored hashes depend on both constants: with another value here, the right password of an
    // existing base would be refused.
    constexpr int Rounds = 2000;
    constexpr int Bytes = 32;
    return QString::fromLatin1(
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), Rounds, Bytes)
            .toHex());
}

} // namespace

// Builds only the lock; m_connection stays empty until create() or open() fills it, and path()
// must not be called before. Since m_lock is declared first, it is destroyed last, after the
// connection has closed.
Database::Database(const QString& path)
    : m_lock(path)
{
}

std::unique_ptr<Database> Database::create(const QString& path, const QString& password)
{
    std::unique_ptr<Database> database(new Database(path));
    if (QFileInfo(path).size() != 0)
        throw Error(Error::AlreadyExists, compose("Le fichier %1 existe déjà.", path));

    Connection& connection = database->m_connection.emplace(QFileInfo(path).absoluteFilePath());
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    // One transaction, so a failure halfway leaves no base with tables but no password row.
    database->transaction([&] {
        connection.execute("PRAGMA application_id = " + std::to_string(ApplicationId));
        connection.execute("CREATE TABLE engine_tables (name TEXT NOT NULL, definition TEXT NOT NULL)");
        connection.execute("CREATE TABLE engine_password (salt TEXT NOT NULL, hash TEXT NOT NULL)");
        connection.execute("INSERT INTO engine_password VALUES (?, ?)",
                           std::array<Value, 2>{salt, passwordHash(password, salt)});
    });
    return database;
}

std::unique_ptr<Database> Database::open(const QString& path, const QString& password)
{
    std::unique_ptr<Database> database(new Database(path));
    // Checked before SQLite touches the file. The error takes the argument, since there is no
    // connection yet to ask for its path.
    if (!database->m_lock.holdsBase())
        throw notABaseError(path);
    try {
        database->m_connection.emplace(QFileInfo(path).absoluteFilePath());
        database->checkPassword(password);
        database->loadDefinitions();
    } catch (const Error& error) {
        // SQLite does not understand our own statements: the engine's tables are not there.
        if (error.number() == Error::Internal)
            throw notABaseError(path, error.text());
        throw;
    }
    return database;
}

void Database::checkPassword(const QString& password)
{
    Statement stored = m_connection->prepare("SELECT salt, hash FROM engine_password");
    // With no row, the null Value has no text and the base is refused below. Otherwise the
    // statement stays on this row, from which the hash is read too.
    const Value salt = stored.step() ? stored.value(0) : Value();
    if (!salt.text())
        throw notABaseError(path());
    if (stored.value(1) != passwordHash(password, *salt.text()))
        throw Error(Error::PasswordRefused, "Le mot de passe de la base est refusé.");
}

void Database::loadDefinitions()
{
    for (Statement stored = m_connection->prepare("SELECT definition FROM engine_tables"); stored.step();) {
        const Value json = stored.value(0);
        TableDefinition definition;
        try {
            definition = TableDefinition::fromJson(json.text() ? *json.text() : QString());
        } catch (const Error& error) {
            throw notABaseError(path(), error.text());
        }
        // Throws before the definition enters m_tables. Should two rows hold the same name, the
        // later one replaces the earlier.
        requireColumns(definition);
        m_tables[definition.name] = definition;
    }
}

QStringList Database::storedColumns(const QString& table)
{
    QStringList names;
    for (Statement column = m_connection->prepare("SELECT name FROM pragma_table_info(?)", std::array<Value, 1>{table});
         column.step();)
        names += column.value(0).text() ? *column.value(0).text() : QString();
    return names;
}

void Database::requireColumns(const TableDefinition& definition)
{
    const QStringList present = storedColumns(definition.name);
    for (const ColumnDefinition& column : definition.columns) {
        if (!present.contains(column.name, Qt::CaseInsensitive))
            throw notABaseError(path(), missingColumnError(definition.name, column.name).text());
    }
}

void Database::transaction(const std::function<void()>& work)
{
    // The work is in the base: the disc's error after it concerns the disc, not this command.
    if (const std::optional<Error> disc = commitOrUndo(work); disc && m_discHearer)
        m_discHearer(*disc);
}

std::optional<Error> Database::commitOrUndo(const std::function<void()>& work)
{
    const int generation = m_generation;
    auto tables = m_tables;
    // Outside the try: if this throws, no transaction was begun here, and there is none to roll
    // back.
    m_connection->begin();
    try {
        work();
        // Inside the try, because a commit() that throws leaves the transaction open until
        // rollback().
        return m_connection->commit();
    } catch (...) {
        m_connection->rollback();
        // The number moves on rather than back: if the work took it from 5 to 6, the undo makes it
        // 7, so whatever was derived from the definitions at 6 is seen to be stale.
        if (m_generation != generation) {
            m_tables = std::move(tables);
            ++m_generation;
        }
        throw;
    }
}

Database::Reported Database::transaction(FileWriter& report, const std::function<void()>& work)
{
    // Within another transaction, the report would take its name before the commit that it tells of.
    if (m_connection->inTransaction())
        throw Error(Error::Internal, "Erreur interne : une transaction qui a un compte-rendu est dans une autre.");
    const qint64 formerChanges = changedRows();
    Reported reported;
    try {
        reported.discFailure = commitOrUndo([&] {
            work();
            report.complete();
            // Compares running totals: 120 before and 123 after means that rows changed.
            reported.rowsChanged = changedRows() != formerChanges;
            if (reported.rowsChanged)
                report.setTargetAside();
        });
    } catch (...) {
        // Turns the exception being handled into an Error, whose number decides below what becomes
        // of the earlier file.
        const Error failure = *attempt([] { throw; });
        // Of a commit that may have gone through, the earlier file tells no more than the report: it takes its name
        // back no more than the report takes it.
        QString aside;
        // A failure to put the earlier file back, or to keep it, must not hide the first error:
        // its text is only added to it.
        if (const auto lost = attempt([&] {
                if (undone(failure))
                    report.restoreTarget();
                else if (const std::optional<QString> kept = report.keepTargetAside())
                    aside = compose("Le fichier %1, qui dit ce que la base contenait avant ces modifications, est "
                                    "gardé sous le nom %2.",
                                    report.target(), *kept);
            }))
            aside = lost->text();
        if (aside.isEmpty())
            throw;
        // Keeps the number, by which undone() still tells the caller whether the commit may have
        // gone through.
        throw Error(failure.number(), failure.text() + '\n' + aside);
    }
    // Caught rather than thrown: the base is already committed, and an exception would read as a
    // failed transaction.
    reported.namingFailure = attempt([&] { report.commit(); });
    // Once the report bears its name it is there whole: what fails after that, the sync of its folder, is the disc's.
    if (reported.namingFailure && report.named()) {
        // An error from the commit itself came first and is kept over this one.
        if (!reported.discFailure)
            reported.discFailure = std::move(reported.namingFailure);
        reported.namingFailure.reset();
    }
    return reported;
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (const auto& [name, definition] : m_tables)
        names += name;
    return names;
}

const TableDefinition& Database::table(const QString& name) const
{
    // The map's keys are compared with their case, so the name must be spelled as in the
    // definition.
    const auto found = m_tables.find(name);
    if (found == m_tables.end())
        throw missingTableError(name);
    return found->second;
}

void Database::insert(const QString& tableName, const Record& record)
{
    const TableDefinition& definition = table(tableName);
    for (auto named = record.keyBegin(); named != record.keyEnd(); ++named)
        definition.column(*named);

    QStringList names;
    std::vector<Value> values;
    for (const ColumnDefinition& column : definition.columns) {
        names += column.name;
        // The default serves only for a column that the record lacks; a Null given for a YesNo
        // column goes to the check as it is.
        values.push_back(record.value(column.name, column.type == ColumnType::YesNo ? Value(false) : Value()));
        ColumnRule(definition, column.name).check(values.back());
    }
    write([&] { m_connection->execute(insertSql(tableName, names), values); });
}

void Database::compactInto(const QString& path)
{
    // SQLite refuses VACUUM within a transaction, so none may be under way here.
    m_connection->execute("VACUUM INTO ?", std::array<Value, 1>{QFileInfo(path).absoluteFilePath()});
}

// Parameters follow the order of the columns: two columns a and b give two names and "?,?", and
// the values must be bound in that order. At least one column is needed, as SQLite accepts no
// empty list.
std::string insertSql(const QString& table, const QStringList& columns)
{
    std::string names, parameters;
    for (const QString& column : columns) {
        names += (names.empty() ? "" : ",") + quotedName(column);
        parameters += parameters.empty() ? "?" : ",?";
    }
    return "INSERT INTO " + quotedName(table) + " (" + names + ") VALUES (" + parameters + ")";
}

} // namespace engine
