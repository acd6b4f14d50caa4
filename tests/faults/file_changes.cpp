#include "faults/file_changes.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace {

std::atomic<bool> counting = false;
std::atomic<qint64> changes = 0;
std::atomic<qint64> limit = 0;
std::atomic<qint64> failing = 0;
std::atomic<int> failure = 0;
std::atomic<int> laterFailure = 0; ///< the error of the failures after the first; the first's when 0
std::atomic<int> failingCall = -1; ///< the kind of call that failCall() makes fail
std::atomic<qint64> callsLeft = 0; ///< until the one that fails
std::atomic<int> callFailure = 0;
std::atomic<fileChanges::Fault> fault = fileChanges::Fault::Once;
std::atomic<bool> gone = false; ///< every call on a file fails, the disc being dead or taken out
std::atomic<bool> journalBlind = false; ///< every read of a journal fails
std::atomic<bool> readOnly = false; ///< every change fails, and so does every opening for writing
QByteArray refusedPath;
QByteArray unwritableFolder;
QByteArray fullFolder;
std::atomic<qint64> room = 0;
bool killsAtName = false;
std::atomic<bool> cutsPower = false; ///< the change of number `limit` cuts the power instead of killing

/// Whether naming a file `path` must fail, as on a full disc. It may kill the process instead.
bool refusesName(const char* path)
{
    if (refusedPath.isEmpty()
        || (QByteArrayView(path) != refusedPath && !QByteArrayView(path).startsWith(refusedPath + '/')))
        return false;
    if (killsAtName)
        ::kill(::getpid(), SIGKILL);
    errno = ENOSPC;
    return true;
}

/// Whether the creation of a file that has a name, `path`, must fail, as in a folder whose list of names is full.
bool refusesCreation(const char* path, int flags)
{
    if (fullFolder.isEmpty() || (flags & O_CREAT) == 0 || !QByteArrayView(path).startsWith(fullFolder + '/'))
        return false;
    errno = ENOSPC;
    return true;
}

/// The path of the file open at `descriptor`; empty when it cannot be read.
QByteArray pathOf(int descriptor)
{
    char path[4096];
    const ssize_t size =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), path, sizeof(path));
    return size > 0 ? QByteArray(path, size) : QByteArray();
}

/// Whether a write of `size` bytes into the file open at `descriptor` must fail, as on a full disc.
bool refusesWrite(int descriptor, size_t bytes)
{
    if (unwritableFolder.isEmpty() || !pathOf(descriptor).startsWith(unwritableFolder + '/'))
        return false;
    for (qint64 left = room; left >= qint64(bytes);) {
        if (room.compare_exchange_weak(left, left - qint64(bytes)))
            return false;
    }
    errno = ENOSPC;
    return true;
}

size_t sizeOf(const struct iovec* vectors, int count)
{
    size_t size = 0;
    for (int vector = 0; vector < count; ++vector)
        size += vectors[vector].iov_len;
    return size;
}

/// The C library's own definition of a function that this file replaces.
template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

#define FORWARD(name, ...)                                                                                             \
    static auto* const real = next<decltype(::name)>(#name);                                                           \
    return real(__VA_ARGS__)

/// Forwards a change that `tracking` follows, and gives `ended` its result, with the arguments that it needs.
#define TRACKED(name, ended, arguments, ...)                                                                           \
    static auto* const real = next<decltype(::name)>(#name);                                                           \
    return tracking.ended(real(__VA_ARGS__), UNPACK arguments)
#define UNPACK(...) __VA_ARGS__

/// What the disc holds of a file that trackSyncs() follows: its content when first changed, and each change since.
struct Tracked {
    struct Change {
        qint64 offset = 0;
        QByteArray bytes;
        bool truncation = false; ///< to `offset` bytes
        bool pending = true; ///< neither synced nor lost yet
        bool synced = false;
    };
    int descriptor = -1; ///< a description of the test's own, through which the file is put back
    QByteArray before;
    std::vector<Change> changes;
};

std::atomic<bool> tracking = false;
std::mutex trackedLock;
std::map<std::pair<dev_t, ino_t>, Tracked> tracked;

/// The file open at `descriptor` as trackSyncs() follows it; nothing when it follows no file, or this is none.
Tracked* trackedFile(int descriptor)
{
    struct stat status = {};
    if (!tracking.load(std::memory_order_relaxed) || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    const auto [found, added] = tracked.try_emplace({status.st_dev, status.st_ino});
    Tracked& file = found->second;
    if (added) {
        // The C library's own calls, which neither count nor fail.
        static auto* const open = next<decltype(::open)>("open");
        static auto* const pread = next<decltype(::pread)>("pread");
        file.descriptor =
            open(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), O_RDWR | O_CLOEXEC);
        file.before.resize(status.st_size);
        if (file.descriptor < 0 || pread(file.descriptor, file.before.data(), file.before.size(), 0) != status.st_size)
            ::abort();
    }
    return &file;
}

/// What a name of a folder led to before the first change of it since the folder was last synced.
struct Former {
    enum class Kind { Absent, File, Link, Other } kind = Kind::Absent;
    int descriptor = -1; ///< for a file: holds it, to put it back under the name
    QByteArray target; ///< for a link
};

/// A folder whose names trackSyncs() follows, with what each name that has changed since its last sync led to.
struct TrackedFolder {
    int descriptor = -1;
    std::map<QByteArray, Former> names;
};

std::map<std::pair<dev_t, ino_t>, TrackedFolder> trackedFolders;
/// Descriptors kept open until dropUnsynced(): closing one would drop the locks that the process holds on its file.
std::vector<int> held;

/// The C library's own calls, which neither count nor fail.
int realOpenAt(int folder, const char* path, int flags, mode_t mode = 0)
{
    static auto* const real = next<decltype(::openat)>("openat");
    return real(folder, path, flags, mode);
}

int realStatAt(int folder, const char* path, struct stat* status)
{
    static auto* const real = next<decltype(::fstatat)>("fstatat");
    return real(folder, path, status, AT_SYMLINK_NOFOLLOW);
}

/// Notes what `path`, from `folder`, leads to before a change of that name, unless a change since its folder's last
/// sync was noted already: a power cut puts it back.
void noteName(int folder, const char* path)
{
    if (!tracking.load(std::memory_order_relaxed))
        return;
    const std::lock_guard hold(trackedLock);
    const QByteArrayView whole(path);
    const qsizetype slash = whole.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".")
        : slash == 0                        ? QByteArray("/")
                                            : whole.first(slash).toByteArray();
    const QByteArray name = whole.sliced(slash + 1).toByteArray();
    const int opened = realOpenAt(folder, folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status = {};
    if (opened < 0)
        return;
    if (::fstat(opened, &status) != 0 || name.isEmpty()) {
        ::close(opened);
        return;
    }
    const auto [found, added] = trackedFolders.try_emplace({status.st_dev, status.st_ino});
    TrackedFolder& tracked = found->second;
    if (added)
        tracked.descriptor = opened;
    else
        ::close(opened);
    const auto [former, first] = tracked.names.try_emplace(name);
    if (!first || realStatAt(tracked.descriptor, name.constData(), &status) != 0)
        return;
    if (S_ISREG(status.st_mode)) {
        former->second.kind = Former::Kind::File;
        former->second.descriptor =
            realOpenAt(tracked.descriptor, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (former->second.descriptor < 0)
            ::abort();
    } else if (S_ISLNK(status.st_mode)) {
        former->second.kind = Former::Kind::Link;
        former->second.target.resize(4096);
        const ssize_t size = ::readlinkat(tracked.descriptor, name.constData(), former->second.target.data(), 4096);
        former->second.target.resize(qMax(size, ssize_t(0)));
    } else {
        former->second.kind = Former::Kind::Other;
    }
}

/// After a sync of the folder open at `descriptor` that succeeded, its names are on the disc as they stand.
void endFolderSync(int descriptor)
{
    const std::lock_guard hold(trackedLock);
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return;
    const auto found = trackedFolders.find({status.st_dev, status.st_ino});
    if (found == trackedFolders.end())
        return;
    for (const auto& [name, former] : found->second.names) {
        if (former.descriptor >= 0)
            held.push_back(former.descriptor);
    }
    ::close(found->second.descriptor);
    trackedFolders.erase(found);
}

/// Puts a name back as it was on the disc: what it led to, with its content as the disc holds it.
void putBack(int folder, const QByteArray& name, const Former& former)
{
    static auto* const unlinkat = next<decltype(::unlinkat)>("unlinkat");
    static auto* const pread = next<decltype(::pread)>("pread");
    static auto* const pwrite = next<decltype(::pwrite)>("pwrite");
    struct stat now = {};
    struct stat was = {};
    const bool present = realStatAt(folder, name.constData(), &now) == 0;
    if (former.kind == Former::Kind::Other || (present && S_ISDIR(now.st_mode)))
        return;
    if (former.kind == Former::Kind::File && ::fstat(former.descriptor, &was) == 0 && present
        && now.st_dev == was.st_dev && now.st_ino == was.st_ino)
        return;
    if (present && unlinkat(folder, name.constData(), 0) != 0)
        ::abort();
    if (former.kind == Former::Kind::Link && ::symlinkat(former.target.constData(), folder, name.constData()) != 0)
        ::abort();
    if (former.kind != Former::Kind::File)
        return;
    // The file again under its name, as a copy: the name that led to it may lead elsewhere now.
    const int copy = realOpenAt(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, was.st_mode & 07777);
    QByteArray content(was.st_size, '\0');
    if (copy < 0 || pread(former.descriptor, content.data(), content.size(), 0) != content.size()
        || pwrite(copy, content.constData(), content.size(), 0) != content.size())
        ::abort();
    ::close(copy);
}

/// Tracks a change of the file open at `descriptor` while it is made: a write at `offset`, or where the file stands.
class Tracking {
public:
    Tracking(int descriptor, std::optional<off_t> offset)
    {
        // Nothing is locked while nothing is tracked: a child forked meanwhile would never get the lock.
        if (!tracking.load(std::memory_order_relaxed))
            return;
        m_hold = std::unique_lock(trackedLock);
        m_file = trackedFile(descriptor);
        struct stat status = {};
        if (!m_file)
            return;
        if (offset)
            m_offset = *offset;
        else if ((::fcntl(descriptor, F_GETFL) & O_APPEND) != 0 && ::fstat(descriptor, &status) == 0)
            m_offset = status.st_size;
        else
            m_offset = ::lseek(descriptor, 0, SEEK_CUR);
    }

    /// The result of a write of `vectors`, which is tracked when it wrote anything.
    ssize_t wrote(ssize_t result, const struct iovec* vectors, int count)
    {
        if (!m_file || result <= 0)
            return result;
        Tracked::Change change{.offset = m_offset};
        for (int vector = 0; vector < count && change.bytes.size() < result; ++vector)
            change.bytes.append(static_cast<const char*>(vectors[vector].iov_base),
                                qMin(qint64(vectors[vector].iov_len), qint64(result) - change.bytes.size()));
        m_file->changes.push_back(std::move(change));
        return result;
    }

    ssize_t wrote(ssize_t result, const void* bytes)
    {
        const struct iovec one = {const_cast<void*>(bytes), size_t(qMax(result, ssize_t(0)))};
        return wrote(result, &one, 1);
    }

    /// The result of a truncation to `length`.
    int truncated(int result, off_t length)
    {
        if (m_file && result == 0)
            m_file->changes.push_back({.offset = length, .truncation = true});
        return result;
    }

private:
    std::unique_lock<std::mutex> m_hold;
    Tracked* m_file = nullptr;
    qint64 m_offset = 0;
};

/// Puts on the disc, or loses, the changes of the file open at `descriptor` that no sync has yet ended.
void endSync(int descriptor, bool succeeded)
{
    if (!tracking.load(std::memory_order_relaxed))
        return;
    const std::lock_guard hold(trackedLock);
    if (Tracked* file = trackedFile(descriptor)) {
        for (Tracked::Change& change : file->changes) {
            change.synced = change.synced || (change.pending && succeeded);
            change.pending = false;
        }
    }
}

/// Fails a call on a file of a disc that is gone: with ENOENT when it is given a path on a disc that is taken out.
bool fails(bool onPath)
{
    errno = onPath && fault == fileChanges::Fault::Vanishes ? ENOENT : failure.load();
    return true;
}

/// Counts a change, and tells whether it must fail, with errno set.
bool change(bool onPath = true)
{
    if (!counting.load(std::memory_order_relaxed))
        return false;
    const qint64 number = changes.fetch_add(1) + 1;
    if (number == limit.load()) {
        if (cutsPower)
            fileChanges::cutPower();
        ::kill(::getpid(), SIGKILL);
    }
    if (gone || readOnly)
        return fails(onPath);
    if (number != failing.load())
        return false;
    gone = fault == fileChanges::Fault::Dies || fault == fileChanges::Fault::Vanishes;
    journalBlind = fault == fileChanges::Fault::JournalUnreadable;
    readOnly = fault == fileChanges::Fault::ReadOnly;
    fails(onPath);
    if (laterFailure != 0)
        failure = laterFailure.load();
    return true;
}

/// Whether a call of that kind must fail, with errno set, as failCall() says.
bool callFails(fileChanges::Call call)
{
    if (failingCall.load(std::memory_order_relaxed) != int(call) || !counting || callsLeft.fetch_sub(1) != 1)
        return false;
    errno = callFailure;
    return true;
}

/// A sync through the C library's `real`, which counts as a change: after it, the changes that it should keep are on
/// the disc, or lost when it fails.
int countedSync(int descriptor, int (*real)(int))
{
    struct stat status = {};
    const bool folder = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    const int result = change(false) || callFails(folder ? fileChanges::Call::FolderSync : fileChanges::Call::Sync)
        ? -1
        : real(descriptor);
    if (tracking.load(std::memory_order_relaxed) && result == 0 && folder)
        endFolderSync(descriptor);
    else
        endSync(descriptor, result == 0);
    return result;
}

/// Whether an opening or a look-up of a path must fail, the disc being gone.
bool lookUpFails()
{
    return gone.load(std::memory_order_relaxed) && fails(true);
}

/// Whether an opening with `flags` must fail, on a disc that has become read-only.
bool writeOpenFails(int flags)
{
    return readOnly.load(std::memory_order_relaxed) && (flags & O_ACCMODE) != O_RDONLY && fails(true);
}

/// Whether a read from the file open at `descriptor` must fail, the disc being gone or its journals unreadable.
bool readFails(int descriptor)
{
    struct stat status = {};
    if ((!gone.load(std::memory_order_relaxed) && !journalBlind.load(std::memory_order_relaxed))
        || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (!gone && !pathOf(descriptor).endsWith("-journal"))
        return false;
    return fails(false);
}

/// Only files count: the pipes of child processes, and the test's own output, do not.
bool changeOf(int descriptor)
{
    struct stat status = {};
    return counting.load(std::memory_order_relaxed) && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
        && change(false);
}

bool creates(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

namespace fileChanges {

void start(qint64 killAt)
{
    changes = 0;
    callsLeft = 1;
    limit = killAt;
    failing = 0;
    cutsPower = false;
    counting = true;
}

void cutPowerAt(qint64 cutAt)
{
    trackSyncs();
    start(cutAt);
    cutsPower = true;
}

void cutPower()
{
    // Nothing that another thread does from now on reaches the disc.
    failure = EIO;
    gone = true;
    counting = true;
    dropUnsynced();
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
}

void startFailing(qint64 failAt, int code, Fault how, int laterCode)
{
    start();
    failure = code;
    laterFailure = laterCode;
    fault = how;
    failing = failAt;
}

void failCall(Call call, qint64 number, int code)
{
    start();
    callFailure = code;
    callsLeft = number;
    failingCall = int(call);
}

bool callFailed()
{
    return callsLeft <= 0;
}

void stop()
{
    counting = false;
    limit = 0;
    failing = 0;
    laterFailure = 0;
    failingCall = -1;
    cutsPower = false;
    fault = Fault::Once;
    gone = false;
    journalBlind = false;
    readOnly = false;
}

qint64 count()
{
    return changes;
}

void trackSyncs()
{
    tracking = true;
}

void dropUnsynced()
{
    const std::lock_guard hold(trackedLock);
    static auto* const pwrite = next<decltype(::pwrite)>("pwrite");
    static auto* const ftruncate = next<decltype(::ftruncate)>("ftruncate");
    for (auto& [key, file] : tracked) {
        QByteArray content = file.before;
        for (const Tracked::Change& change : file.changes) {
            if (!change.synced)
                continue;
            if (change.truncation) {
                content.resize(change.offset, '\0');
            } else {
                if (content.size() < change.offset + change.bytes.size())
                    content.resize(change.offset + change.bytes.size(), '\0');
                content.replace(change.offset, change.bytes.size(), change.bytes);
            }
        }
        if (pwrite(file.descriptor, content.constData(), content.size(), 0) != content.size()
            || ftruncate(file.descriptor, content.size()) != 0)
            ::abort();
        held.push_back(file.descriptor);
    }
    // Then the names, each as its folder's last sync left it, leading to files whose content is back already.
    for (auto& [key, folder] : trackedFolders) {
        for (const auto& [name, former] : folder.names) {
            putBack(folder.descriptor, name, former);
            if (former.descriptor >= 0)
                held.push_back(former.descriptor);
        }
        held.push_back(folder.descriptor);
    }
    std::ranges::for_each(held, ::close);
    held.clear();
    trackedFolders.clear();
    tracked.clear();
    tracking = false;
}

void refuseNamesIn(const QByteArray& path)
{
    refusedPath = path;
}

void refuseCreationsIn(const QByteArray& folder)
{
    fullFolder = folder;
}

void refuseWritesIn(const QByteArray& folder, qint64 bytes)
{
    unwritableFolder = folder;
    room = bytes;
}

bool killedAtNameIn(const QByteArray& path, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        refusedPath = path;
        killsAtName = true;
        try {
            work();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

} // namespace fileChanges

extern "C" {

ssize_t read(int descriptor, void* bytes, size_t size)
{
    if (readFails(descriptor))
        return -1;
    FORWARD(read, descriptor, bytes, size);
}

ssize_t pread(int descriptor, void* bytes, size_t size, off_t offset)
{
    if (readFails(descriptor))
        return -1;
    FORWARD(pread, descriptor, bytes, size, offset);
}

ssize_t pread64(int descriptor, void* bytes, size_t size, off64_t offset)
{
    if (readFails(descriptor))
        return -1;
    FORWARD(pread64, descriptor, bytes, size, offset);
}

ssize_t write(int descriptor, const void* bytes, size_t size)
{
    if (changeOf(descriptor))
        return -1;
    if (refusesWrite(descriptor, size))
        return -1;
    Tracking tracking(descriptor, std::nullopt);
    TRACKED(write, wrote, (bytes), descriptor, bytes, size);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    if (changeOf(descriptor))
        return -1;
    if (refusesWrite(descriptor, size))
        return -1;
    Tracking tracking(descriptor, offset);
    TRACKED(pwrite, wrote, (bytes), descriptor, bytes, size, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    if (changeOf(descriptor))
        return -1;
    if (refusesWrite(descriptor, size))
        return -1;
    Tracking tracking(descriptor, offset);
    TRACKED(pwrite64, wrote, (bytes), descriptor, bytes, size, offset);
}

ssize_t writev(int descriptor, const struct iovec* vectors, int count)
{
    if (changeOf(descriptor))
        return -1;
    if (refusesWrite(descriptor, sizeOf(vectors, count)))
        return -1;
    Tracking tracking(descriptor, std::nullopt);
    TRACKED(writev, wrote, (vectors, count), descriptor, vectors, count);
}

ssize_t pwritev(int descriptor, const struct iovec* vectors, int count, off_t offset)
{
    if (changeOf(descriptor))
        return -1;
    if (refusesWrite(descriptor, sizeOf(vectors, count)))
        return -1;
    Tracking tracking(descriptor, offset);
    TRACKED(pwritev, wrote, (vectors, count), descriptor, vectors, count, offset);
}

int ftruncate(int descriptor, off_t length)
{
    if (changeOf(descriptor) || callFails(fileChanges::Call::Truncation))
        return -1;
    Tracking tracking(descriptor, 0);
    TRACKED(ftruncate, truncated, (length), descriptor, length);
}

int ftruncate64(int descriptor, off64_t length)
{
    if (changeOf(descriptor) || callFails(fileChanges::Call::Truncation))
        return -1;
    Tracking tracking(descriptor, 0);
    TRACKED(ftruncate64, truncated, (length), descriptor, length);
}

int truncate(const char* path, off_t length)
{
    if (change())
        return -1;
    FORWARD(truncate, path, length);
}

int close(int descriptor)
{
    static auto* const real = next<decltype(::close)>("close");
    struct stat status = {};
    if (failingCall.load(std::memory_order_relaxed) == int(fileChanges::Call::Close)
        && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && callFails(fileChanges::Call::Close)) {
        const int code = errno;
        real(descriptor);
        errno = code;
        return -1;
    }
    return real(descriptor);
}

int fsync(int descriptor)
{
    static auto* const real = next<decltype(::fsync)>("fsync");
    return countedSync(descriptor, real);
}

int fdatasync(int descriptor)
{
    static auto* const real = next<decltype(::fdatasync)>("fdatasync");
    return countedSync(descriptor, real);
}

int rename(const char* from, const char* to)
{
    if (change())
        return -1;
    noteName(AT_FDCWD, from);
    noteName(AT_FDCWD, to);
    if (refusesName(to))
        return -1;
    FORWARD(rename, from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (change())
        return -1;
    noteName(fromFolder, from);
    noteName(toFolder, to);
    if (refusesName(to))
        return -1;
    FORWARD(renameat, fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (change() || callFails(fileChanges::Call::Rename))
        return -1;
    noteName(fromFolder, from);
    noteName(toFolder, to);
    if (refusesName(to))
        return -1;
    FORWARD(renameat2, fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to)
{
    if (change())
        return -1;
    noteName(AT_FDCWD, to);
    if (refusesName(to))
        return -1;
    FORWARD(link, from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (change())
        return -1;
    noteName(toFolder, to);
    if (refusesName(to))
        return -1;
    FORWARD(linkat, fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    if (change())
        return -1;
    noteName(AT_FDCWD, path);
    FORWARD(unlink, path);
}

int unlinkat(int folder, const char* path, int flags)
{
    if (change())
        return -1;
    noteName(folder, path);
    FORWARD(unlinkat, folder, path, flags);
}

// The mode comes only with the flags that need it.
#define OPEN_COUNTED(name, ...)                                                                                        \
    va_list arguments;                                                                                                 \
    va_start(arguments, flags);                                                                                        \
    const mode_t mode = modeOf(flags, arguments);                                                                      \
    va_end(arguments);                                                                                                 \
    if (creates(flags) ? change() : lookUpFails() || writeOpenFails(flags))                                            \
        return -1;                                                                                                     \
    if ((flags & O_CREAT) != 0 && (flags & O_TMPFILE) != O_TMPFILE)                                                    \
        noteName(FOLDER, path);                                                                                        \
    FORWARD(name, __VA_ARGS__, flags, mode)

#define FOLDER AT_FDCWD
int open(const char* path, int flags, ...)
{
    if (refusesCreation(path, flags))
        return -1;
    OPEN_COUNTED(open, path);
}

int open64(const char* path, int flags, ...)
{
    if (refusesCreation(path, flags))
        return -1;
    OPEN_COUNTED(open64, path);
}

#undef FOLDER
#define FOLDER folder
int openat(int folder, const char* path, int flags, ...)
{
    OPEN_COUNTED(openat, folder, path);
}

int openat64(int folder, const char* path, int flags, ...)
{
    OPEN_COUNTED(openat64, folder, path);
}

#undef FOLDER

// Look-ups, which a disc that is gone fails too.
#define LOOK_UP(name, ...)                                                                                             \
    if (lookUpFails())                                                                                                 \
        return -1;                                                                                                     \
    FORWARD(name, __VA_ARGS__)

int access(const char* path, int mode)
{
    LOOK_UP(access, path, mode);
}

int faccessat(int folder, const char* path, int mode, int flags)
{
    LOOK_UP(faccessat, folder, path, mode, flags);
}

int stat(const char* path, struct stat* status)
{
    LOOK_UP(stat, path, status);
}

int stat64(const char* path, struct stat64* status)
{
    LOOK_UP(stat64, path, status);
}

int lstat(const char* path, struct stat* status)
{
    LOOK_UP(lstat, path, status);
}

int lstat64(const char* path, struct stat64* status)
{
    LOOK_UP(lstat64, path, status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags)
{
    LOOK_UP(fstatat, folder, path, status, flags);
}

int fstatat64(int folder, const char* path, struct stat64* status, int flags)
{
    LOOK_UP(fstatat64, folder, path, status, flags);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status)
{
    LOOK_UP(statx, folder, path, flags, mask, status);
}

} // extern "C"
