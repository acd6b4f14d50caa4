#pragma once

#include <QString>

struct sqlite3_file;

namespace engine {

/// The name of the file system through which the engine opens its bases: the system's, as SQLite reaches it, which
/// also tells a FailureWatch of each call that fails.
const char* watchedFileSystem();

/// Syncs the folder of the file at `path`: 0, or the errno of the call that failed, EACCES or EPERM when the folder
/// may not be opened. A file system whose folders cannot be synced keeps their names without.
int syncFolderOf(const QString& path);

/// Whether the name of a file that the watched file system opened is known to be on the disc: not that of a journal,
/// whoever made it, until a sync of its folder through this file system has succeeded.
bool nameIsOnDisc(sqlite3_file* file);

/// Keeps why the first call with which SQLite reads, writes or syncs a file of the watched file system failed, on this
/// thread, while it lives. SQLite reports the system's errno as it stands once the statement is over: after a failed
/// COMMIT, which SQLite rolls back at once, that may come from a later call, or be none.
class FailureWatch {
public:
    FailureWatch();
    ~FailureWatch();
    Q_DISABLE_COPY_MOVE(FailureWatch)

    /// The errno of that call; 0 when none failed.
    int cause() const { return m_cause; }

    /// For the file system: tells the watch of this thread, if any, that a call failed for that reason.
    static void note(int cause);

private:
    FailureWatch* m_outer;
    int m_cause = 0;
};

} // namespace engine
