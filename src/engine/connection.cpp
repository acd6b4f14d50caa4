#include "engine/connection.h"

#include "engine/base_file.h"
#include "engine/failure_watch.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/text.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sqlite3.h>

#include <cerrno>

namespace engine {
int collateNames(void* /*context*/, int leftBytes, const void* left, int rightBytes, const void* right)
{
    return compareNames({static_cast<const char16_t*>(left), leftBytes / 2},
                        {static_cast<const char16_t*>(right), rightBytes / 2});
}

std::string quotedName(const QString& name)
{
    return '"' + QString(name).replace(u'"', QLatin1String("\"\"")).toStdString() + '"';
}

Statement::Statement(Connection& connection, sqlite3_stmt* handle, std::vector<sqlite3_stmt*>& idle)
    : m_connection(&connection)
    , m_handle(handle)
    , m_idle(&idle)
{
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection)
    , m_handle(std::exchange(other.m_handle, nullptr))
    , m_idle(other.m_idle)
    , m_bound(other.m_bound)
{
}

Statement::~Statement()
{
    if (m_handle) {
        sqlite3_reset(m_handle);
        m_idle->push_back(m_handle);
    }
}

void Statement::bind(const Value& value)
{
    const int position = ++m_bound;
    int result = SQLITE_OK;
    if (const qint64* number = value.number()) {
        result = sqlite3_bind_int64(m_handle, position, *number);
    } else if (const QString* text = value.text(); text && text->isEmpty()) {
        // Most notes are empty: SQLite need not copy those.
        result = sqlite3_bind_text64(m_handle, position, "", 0, SQLITE_STATIC, SQLITE_UTF8);
    } else if (text) {
        const QByteArray utf8 = text->toUtf8();
        result = sqlite3_bind_text64(m_handle, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        result = sqlite3_bind_null(m_handle, position);
    }
    if (result != SQLITE_OK)
        throw m_connection->lastError();
}

bool Statement::step()
{
    const int result = sqlite3_step(m_handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw m_connection->lastError();
    return result == SQLITE_ROW;
}

Value Statement::value(int position) const
{
    sqlite3_value* stored = sqlite3_column_value(m_handle, position);
    switch (sqlite3_value_type(stored)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_value_int64(stored);
    default:
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(stored));
        return QString::fromUtf8(utf8, sqlite3_value_bytes(stored));
    }
}

Error Statement::damagedValue(const QString& column) const
{
    return damagedValueError(m_connection->path(), column);
}

Connection::Connection(const QString& path)
    : m_path(path)
{
    try {
        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
        if (sqlite3_open_v2(QFile::encodeName(path), &m_handle, flags, watchedFileSystem()) != SQLITE_OK)
            throw lastError();
        configure();
    } catch (...) {
        close();
        throw;
    }
}

Connection::~Connection()
{
    close();
}

void Connection::configure()
{
    // A base may come from anyone: nothing in it gets to run.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Else an unknown column name would be read as a text.
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_create_collation(m_handle, NameCollation, SQLITE_UTF16_ALIGNED, nullptr, collateNames);

    const sqlite3_filename file = sqlite3_db_filename(m_handle, "main");
    m_journal = QFile::decodeName(sqlite3_filename_journal(file));
    if (sqlite3_exec(m_handle, ConnectionSetUp, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError();
    // What the base shows must stay after a power cut: the removal of a journal, by the close of an earlier session or
    // once SQLite has played it back, is on the disc only once its folder is synced, and the journal of a commit whose
    // outcome was not known may still tell of it there. That folder is the one of the file that a link leads to. A
    // folder that may not be opened cannot be synced, as SQLite finds too.
    if (const int cause = syncFolderOf(QFile::decodeName(file)); cause != 0 && cause != EACCES && cause != EPERM)
        throw fileError(m_path, cause);
    const auto stored = storedCommitNumber();
    if (!stored)
        throw lastError();
    m_commitNumber = m_lastGiven = *stored;
}

void Connection::close() noexcept
{
    for (const auto& [sql, statements] : m_idle)
        std::ranges::for_each(statements, sqlite3_finalize);
    sqlite3_close_v2(m_handle);
}

Statement Connection::prepare(const std::string& sql, std::span<const Value> values)
{
    // After a full disc SQLite abandons the whole transaction: what follows must not be committed on its own.
    if (m_depth > 0 && sqlite3_get_autocommit(m_handle))
        throw Error(Error::InputOutput, "Les modifications en cours ont été annulées à la suite d'une erreur.");

    std::vector<sqlite3_stmt*>& idle = m_idle[sql];
    sqlite3_stmt* handle = nullptr;
    if (!idle.empty()) {
        handle = idle.back();
        idle.pop_back();
    } else if (sqlite3_prepare_v3(m_handle, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &handle, nullptr)) {
        throw lastError();
    }
    Statement statement(*this, handle, idle);
    for (const Value& value : values)
        statement.bind(value);
    return statement;
}

qint64 Connection::execute(const std::string& sql, std::span<const Value> values)
{
    prepare(sql, values).step();
    return changes();
}

qint64 Connection::changes() const
{
    return sqlite3_changes64(m_handle);
}

qint64 Connection::totalChanges() const
{
    return sqlite3_total_changes64(m_handle);
}

void Connection::begin()
{
    execute(m_depth == 0 ? "BEGIN" : "SAVEPOINT nested");
    ++m_depth;
}

sqlite3_file* Connection::openFile(int pointer) const noexcept
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_handle, "main", pointer, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

void Connection::rollback() noexcept
{
    // This fails only when SQLite has rolled back already, or will do so from the journal.
    sqlite3_exec(m_handle, --m_depth == 0 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr,
                 nullptr);
}

Error Connection::movedError() const
{
    return {
        Error::FileNotFound,
        compose("La base %1 n'existe plus à cet emplacement : elle a été supprimée, déplacée ou renommée depuis son "
                "ouverture.",
                m_path)};
}

Error Connection::lastError() const
{
    const int code = sqlite3_extended_errcode(m_handle);
    if (code == SQLITE_READONLY_DBMOVED)
        return movedError();
    switch (code & 0xFF) {
    case SQLITE_BUSY:
        return inUseError(m_path);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        // SQLite tells a read that the system fails with EIO as damage.
        if (const std::optional<Error> refusal = readRefusal())
            return *refusal;
        return notABaseError(m_path);
    case SQLITE_FULL:
        return fileError(m_path, ENOSPC);
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        // Nor can a journal be made on a disc that is full or failing, however open to us the folder is.
        if ((code & 0xFF) == SQLITE_CANTOPEN && m_depth > 0) {
            const int refusal = creationRefusal(QFileInfo(m_journal).absolutePath());
            if (refusal != EACCES && refusal != EPERM && refusal != EROFS)
                return fileError(m_path, refusal == 0 ? EIO : refusal);
        }
        return {Error::NotAccessible,
                compose("La base %1 n'est pas accessible en écriture, ou son dossier ne l'est pas.", m_path)};
    case SQLITE_IOERR:
        return fileError(m_path, sqlite3_system_errno(m_handle));
    case SQLITE_NOMEM:
        return {Error::OutOfMemory, "La mémoire est insuffisante."};
    case SQLITE_CONSTRAINT:
        return {Error::DuplicateKey, "Cette valeur existe déjà dans un index qui refuse les doublons."};
    default:
        return {Error::Internal, compose("Erreur du moteur de base de données : %1", sqlite3_errmsg(m_handle))};
    }
}

std::optional<Error> Connection::readRefusal() const
{
    for (const int pointer : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER}) {
        sqlite3_file* file = openFile(pointer);
        char header[100];
        if (!file)
            continue;
        const int result = file->pMethods->xRead(file, header, sizeof(header), 0);
        if (result == SQLITE_OK || result == SQLITE_IOERR_SHORT_READ)
            continue;
        int code = EIO;
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &code);
        return fileError(pointer == SQLITE_FCNTL_FILE_POINTER ? m_path : m_journal, code);
    }
    return std::nullopt;
}

int Connection::cacheSize()
{
    Statement setting = prepare("PRAGMA cache_size");
    setting.step();
    return -int(*setting.value(0).number());
}

void Connection::setCacheSize(int kibibytes)
{
    execute("PRAGMA cache_size = " + std::to_string(-kibibytes));
}

qint64 Connection::cacheUse() const
{
    int used = 0;
    int highest = 0;
    sqlite3_db_status(m_handle, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

void Connection::releaseCache() noexcept
{
    sqlite3_db_release_memory(m_handle);
}

CacheLimit::CacheLimit(Connection& connection, int kibibytes)
    : m_connection(connection)
    , m_former(connection.cacheSize())
{
    if (kibibytes < m_former)
        m_connection.setCacheSize(kibibytes);
}

CacheLimit::~CacheLimit()
{
    m_connection.releaseCache();
    attempt([&] { m_connection.setCacheSize(m_former); });
}

} // namespace engine
