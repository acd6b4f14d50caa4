#pragma once

#include "engine/value.h"
#include "platform/error.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_file;

namespace engine {

class Connection;

/// The name under which compareNames() is known to SQLite. Base files hold it.
inline constexpr char NameCollation[] = "names";
int collateNames(void* context, int leftBytes, const void* left, int rightBytes, const void* right);

/// Takes the lock for good. With a rollback journal and full sync, a closed base is always exactly one file.
inline constexpr char ConnectionSetUp[] = "PRAGMA locking_mode = EXCLUSIVE;"
                                          "PRAGMA journal_mode = DELETE;"
                                          "PRAGMA journal_size_limit = 1048576;"
                                          "PRAGMA synchronous = FULL;"
                                          "PRAGMA secure_delete = FAST;"
                                          "PRAGMA cache_size = -98304;" // KiB
                                          "BEGIN EXCLUSIVE; COMMIT";

/// A table, column or index name as SQL writes it. Names are all that is ever spliced into a statement.
std::string quotedName(const QString& name);

/// A prepared statement on loan from its connection.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    /// Binds the next parameter.
    void bind(const Value& value);

    /// Moves to the next row of the result; false when there is none, or when a write is done.
    bool step();

    /// A column of the current row.
    Value value(int position) const;

    sqlite3_stmt* handle() const { return m_handle; }

    /// The error for a value of this column that a sound base cannot hold.
    Error damagedValue(const QString& column) const;

private:
    friend class Connection;
    Statement(Connection& connection, sqlite3_stmt* handle, std::vector<sqlite3_stmt*>& idle);

    Connection* m_connection;
    sqlite3_stmt* m_handle;
    std::vector<sqlite3_stmt*>* m_idle;
    int m_bound = 0;
};

/// The SQLite handle of one file. It prepares each statement once and turns every failure into an Error.
class Connection {
public:
    /// Opens an existing file and keeps it locked until destruction.
    explicit Connection(const QString& path);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const QString& path() const { return m_path; }

    Statement prepare(const std::string& sql, std::span<const Value> values = {});

    /// Runs a statement that gives no rows, and returns how many it changed.
    qint64 execute(const std::string& sql, std::span<const Value> values = {});

    /// How many rows the last write changed.
    qint64 changes() const;
    /// How many rows the writes have changed since the connection opened, committed or not.
    qint64 totalChanges() const;

    // Transactions nest; only the outermost one reaches the disc.
    void begin();
    /// When the COMMIT of the outermost transaction fails, the file is read again, since SQLite's commit point comes
    /// before its last sync: when the transaction is in the file all the same, with its commit point on the disc, the
    /// disc's error is returned, and the transaction is over. Else the error is thrown, and the transaction must be
    /// rolled back: with the number Error::Uncertain when the disc cannot tell, and then its text says what the user
    /// is to do. Either error tells the cause of the call that failed.
    [[nodiscard]] std::optional<Error> commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_depth > 0; }

    Error lastError() const;

    /// The most memory that the page cache may take, in KiB.
    int cacheSize();
    void setCacheSize(int kibibytes);
    /// How many bytes the page cache holds now.
    qint64 cacheUse() const;
    /// Frees what the page cache holds, but for the pages in use.
    void releaseCache() noexcept;

private:
    void configure();
    Error movedError() const;
    /// The number of the last transaction that reached the file, which each one that writes leaves in its header, as
    /// SQLite answers it.
    std::optional<qint64> storedCommitNumber() noexcept;
    /// The same, read straight from the file.
    std::optional<qint64> headerCommitNumber() const noexcept;
    /// Has SQLite read the file again after a failure, for what that does first: it plays back a journal that still
    /// tells of a transaction, when it can.
    void playBackJournal() noexcept;
    /// The base (SQLITE_FCNTL_FILE_POINTER) or its journal (SQLITE_FCNTL_JOURNAL_POINTER) as SQLite holds it open, to
    /// be read through its own descriptor, since closing another would drop its lock. Nothing when it is not open.
    sqlite3_file* openFile(int pointer) const noexcept;
    /// Whether the transaction of that number is in the file, after its COMMIT failed, with `syncFailed` when it failed
    /// at a sync; nothing when the file cannot tell.
    std::optional<bool> holds(qint64 number, bool syncFailed) noexcept;
    /// Writes the cleared header of the journal again and syncs it, through SQLite's own descriptor. Whether both
    /// succeeded: then the commit point is on the disc.
    bool syncCommitPoint() const noexcept;
    /// Whether the journal is open, with its name known to be on the disc.
    bool journalIsNamed() const noexcept;
    /// Whether a stored number is that of a transaction before the last one that wrote, whose outcome was known or not.
    bool isEarlier(qint64 stored) const;
    /// The error of a read of the file or of its journal that fails now, through SQLite's own descriptors.
    std::optional<Error> readRefusal() const;
    void close() noexcept;

    QString m_path;
    /// The journal of the file that SQLite opened, as it names it, after the links that lead to that file.
    QString m_journal;
    sqlite3* m_handle = nullptr;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> m_idle;
    int m_depth = 0;
    static constexpr qint64 MaxCommitNumber = 0x7FFFFFFF;
    qint64 m_commitNumber = 0; ///< the number of the last transaction known to be in the file
    /// The last number given to a transaction, whether it reached the file or not; m_commitNumber until one is given.
    qint64 m_lastGiven = 0;
};

/// Holds the page cache of a connection to a smaller size while it lives, and empties it at the end. For a long run
/// that reads each page about once: a large cache would only fill, and keep the memory of the whole file once the run
/// is over.
class CacheLimit {
public:
    /// Enough for the indexes that such a run looks up.
    static constexpr int ReadOnceKiB = 16 * 1024;

    explicit CacheLimit(Connection& connection, int kibibytes = ReadOnceKiB);
    ~CacheLimit();
    Q_DISABLE_COPY_MOVE(CacheLimit)

private:
    Connection& m_connection;
    int m_former;
};

} // namespace engine
