/*
 * Collects the cases and gives them two ways into a base: a Run goes through the program's own
 * session and adds up the timed work, while a BareBase issues plain SQLite calls for the floors.
 * Static registrations fill the list before main() reads it. A message with a warning icon or a
 * failed SQLite check aborts the process through qFatal.
 */
#include "bench.h"

#include <QElapsedTimer>

#include <sqlite3.h>

namespace bench {

void AgreeableUser::show(const Message& message)
{
    if (message.icon == Icon::Exclamation || message.icon == Icon::Critical)
        qFatal("%s", qPrintable(message.text));
}

Run::Run(const QString& folder, const QString& keptFolder)
    : folder(folder)
    , basePath(joinPath(folder, "Base.mdb"))
    , keptFolder(keptFolder)
    , settings(joinPath(folder, "settings.ini"))
    , session(user, settings)
{
}

Base& Run::open()
{
    session.attach(std::make_unique<Base>(engine::Database::open(basePath, session.Mot_De_Passe())));
    return session.base();
}

void Run::time(const std::function<void()>& work, int steps)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Several calls add up. Four steps that take 2,000,000 ns together add 0.5 ms.
    m_milliseconds += double(timer.nsecsElapsed()) / 1e6 / steps;
}

Registration::Registration(Case added)
{
    cases().push_back(std::move(added));
}

std::vector<Case>& cases()
{
    // Built on the first call, so it exists whichever source file's static Registration comes
    // first.
    static std::vector<Case> all;
    return all;
}

BareBase::BareBase(const QString& path)
{
    require(sqlite3_open_v2(qPrintable(path), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            == SQLITE_OK);
    // SQLite does not keep collation functions in the file, so each connection registers its own
    // before it compiles statements that use them.
    sqlite3_create_collation(m_handle, engine::NameCollation, SQLITE_UTF16_ALIGNED, nullptr, engine::collateNames);
    execute(engine::ConnectionSetUp);
}

BareBase::~BareBase()
{
    // sqlite3_close() refuses while statements are left. Asking for the one after null gives the
    // first that remains.
    while (sqlite3_stmt* statement = sqlite3_next_stmt(m_handle, nullptr))
        sqlite3_finalize(statement);
    sqlite3_close(m_handle);
}

void BareBase::require(bool succeeded) const
{
    if (!succeeded)
        qFatal("%s", sqlite3_errmsg(m_handle));
}

void BareBase::execute(const char* sql)
{
    require(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

sqlite3_stmt* BareBase::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr) == SQLITE_OK);
    return statement;
}

void BareBase::run(sqlite3_stmt* statement)
{
    require(sqlite3_step(statement) == SQLITE_DONE);
    // The bound values outlive the reset, which insertFloor() relies on.
    sqlite3_reset(statement);
}

qint64 BareBase::readAll(sqlite3_stmt* statement)
{
    qint64 rows = 0;
    const int columns = sqlite3_column_count(statement);
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
        for (int position = 0; position < columns; ++position) {
            sqlite3_value* value = sqlite3_column_value(statement, position);
            if (sqlite3_value_type(value) == SQLITE_TEXT)
                sqlite3_value_text(value);
            else
                sqlite3_value_int64(value);
        }
    }
    sqlite3_reset(statement);
    return rows;
}

} // namespace bench
