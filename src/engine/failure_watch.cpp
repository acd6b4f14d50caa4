#include "engine/failure_watch.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

thread_local FailureWatch* watching = nullptr;

/// A file of the watched file system: the system's own, as SQLite opens it, lies right after this header.
struct File {
    sqlite3_file header;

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

int close(sqlite3_file* file)
{
    return own(file)->pMethods->xClose(own(file));
}

int read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset)
{
    return noted(own(file), own(file)->pMethods->xRead(own(file), bytes, size, offset));
}

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset)
{
    return noted(own(file), own(file)->pMethods->xWrite(own(file), bytes, size, offset));
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return noted(own(file), own(file)->pMethods->xTruncate(own(file), size));
}

int sync(sqlite3_file* file, int flags)
{
    return noted(own(file), own(file)->pMethods->xSync(own(file), flags));
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return noted(own(file), own(file)->pMethods->xFileSize(own(file), size));
}

int lock(sqlite3_file* file, int level)
{
    return own(file)->pMethods->xLock(own(file), level);
}

int unlock(sqlite3_file* file, int level)
{
    return own(file)->pMethods->xUnlock(own(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved)
{
    return own(file)->pMethods->xCheckReservedLock(own(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    return own(file)->pMethods->xFileControl(own(file), operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    return own(file)->pMethods->xSectorSize(own(file));
}

int deviceCharacteristics(sqlite3_file* file)
{
    return own(file)->pMethods->xDeviceCharacteristics(own(file));
}

// The bases are held under an exclusive lock with a rollback journal, and mapped into no memory: SQLite asks for
// none of the methods of shared memory or mapping.
const sqlite3_io_methods methods = {
    .iVersion = 1,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
};

int open(sqlite3_vfs* watched, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* system = static_cast<sqlite3_vfs*>(watched->pAppData);
    const int result = system->xOpen(system, name, own(file), flags, outFlags);
    // SQLite closes a file whose methods are set, even when its opening failed.
    file->pMethods = own(file)->pMethods ? &methods : nullptr;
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
