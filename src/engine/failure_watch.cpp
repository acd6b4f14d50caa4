#include "engine/failure_watch.h"

#include "platform/file_calls.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

thread_local FailureWatch* watching = nullptr;

/// A file of the watched file system: the system's own, as SQLite opens it, lies right after this header.
struct File {
    sqlite3_file header;
    /// The path of a journal, until a sync of its folder has put its name on the disc: one that SQLite creates, and
    /// one that it finds, which a killed session may have left before any sync of its folder succeeded.
    const char* unsyncedName = nullptr;

    sqlite3_file* own() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
// What follows the header keeps the alignment that SQLite gives the whole.
static_assert(sizeof(File) % alignof(sqlite3_int64) == 0);

sqlite3_file* own(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->own();
}

/// Tells the watch why a call on `file` failed, when it did, and returns its result.
int noted(sqlite3_file* file, int result)
{
    if (result == SQLITE_OK || result == SQLITE_IOERR_SHORT_READ)
        return result;
    // The system's file keeps the errno of its last failed call; a write that found the disc full keeps none.
    int cause = 0;
    if ((result & 0xFF) == SQLITE_FULL)
        cause = ENOSPC;
    else if (file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &cause) != SQLITE_OK || cause == 0)
        cause = EIO;
    FailureWatch::note(cause);
    return result;
}

/// Calls the system's own method of the file.
template <auto Method, class... Arguments>
int forward(sqlite3_file* file, Arguments... arguments)
{
    return (own(file)->pMethods->*Method)(own(file), arguments...);
}

/// The same, for a method that reads, writes or syncs, whose failure the watch hears of.
template <auto Method, class... Arguments>
int watched(sqlite3_file* file, Arguments... arguments)
{
    return noted(own(file), forward<Method>(file, arguments...));
}

} // namespace

int syncFolderOf(const QString& path)
{
    return syncedAt(QFile::encodeName(QFileInfo(path).absolutePath()));
}

namespace {

/// A sync, which for a journal syncs its folder too until that succeeds: SQLite syncs it once, as a journal that it
/// created is first synced, and drops the result, while a journal that the disc may not know of cannot undo a commit.
/// That first sync comes before SQLite writes anything into the base, so a failure there is a commit that fails with
/// nothing done.
int sync(sqlite3_file* file, int flags)
{
    const int result = watched<&sqlite3_io_methods::xSync, int>(file, flags);
    auto* self = reinterpret_cast<File*>(file);
    if (result != SQLITE_OK || !self->unsyncedName)
        return result;
    // A folder that may not be opened cannot be synced: SQLite goes on so, and the name stays unknown.
    const int cause = syncFolderOf(QFile::decodeName(self->unsyncedName));
    if (cause == EACCES || cause == EPERM)
        return SQLITE_OK;
    if (cause != 0) {
        FailureWatch::note(cause);
        return SQLITE_IOERR_DIR_FSYNC;
    }
    self->unsyncedName = nullptr;
    return SQLITE_OK;
}

// The bases are held under an exclusive lock with a rollback journal, and mapped into no memory: SQLite asks for
// none of the methods of shared memory or mapping.
using Methods = sqlite3_io_methods;
const Methods methods = {
    .iVersion = 1,
    .xClose = forward<&Methods::xClose>,
    .xRead = watched<&Methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = watched<&Methods::xWrite, const void*, int, sqlite3_int64>,
    .xTruncate = watched<&Methods::xTruncate, sqlite3_int64>,
    .xSync = sync,
    .xFileSize = watched<&Methods::xFileSize, sqlite3_int64*>,
    .xLock = forward<&Methods::xLock, int>,
    .xUnlock = forward<&Methods::xUnlock, int>,
    .xCheckReservedLock = forward<&Methods::xCheckReservedLock, int*>,
    .xFileControl = forward<&Methods::xFileControl, int, void*>,
    .xSectorSize = forward<&Methods::xSectorSize>,
    .xDeviceCharacteristics = forward<&Methods::xDeviceCharacteristics>,
};

int open(sqlite3_vfs* watched, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* system = static_cast<sqlite3_vfs*>(watched->pAppData);
    const int result = system->xOpen(system, name, own(file), flags, outFlags);
    // SQLite closes a file whose methods are set, even when its opening failed.
    file->pMethods = own(file)->pMethods ? &methods : nullptr;
    // SQLite keeps the name while the file is open.
    const bool journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    reinterpret_cast<File*>(file)->unsyncedName = result == SQLITE_OK && journal ? name : nullptr;
    return result;
}

} // namespace

const char* watchedFileSystem()
{
    static const char* const name = [] {
        sqlite3_initialize();
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs watched = *system;
        watched.szOsFile = int(sizeof(File)) + system->szOsFile;
        watched.pNext = nullptr;
        watched.zName = "corbelune";
        // Of the system's own methods, which this file system keeps but the opening, none reads what it is given
        // beyond the longest path, which is the same.
        watched.pAppData = system;
        watched.xOpen = open;
        sqlite3_vfs_register(&watched, 0);
        return watched.zName;
    }();
    return name;
}

bool nameIsOnDisc(sqlite3_file* file)
{
    return file->pMethods == &methods && !reinterpret_cast<File*>(file)->unsyncedName;
}

FailureWatch::FailureWatch()
    : m_outer(std::exchange(watching, this))
{
}

FailureWatch::~FailureWatch()
{
    watching = m_outer;
}

void FailureWatch::note(int cause)
{
    if (watching && watching->m_cause == 0)
        watching->m_cause = cause;
}

} // namespace engine
