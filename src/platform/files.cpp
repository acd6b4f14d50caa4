#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace {

constexpr qsizetype BlockSize = 256 * 1024;

void syncToDisc(const QString& path, const QString& shownAs)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && (::fsync(descriptor) == 0 || errno == EINVAL);
    const int code = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!synced)
        throw fileError(shownAs, code);
}

/// Calls `consume` with each block of a file.
template <class Consumer>
void readBlocks(const QString& path, Consumer consume)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw fileError(path, errno);
    QByteArray block(BlockSize, Qt::Uninitialized);
    while (const qint64 size = file.read(block.data(), block.size())) {
        if (size < 0)
            throw fileError(path, errno);
        consume(QByteArrayView(block).first(size));
    }
}

/// Follows a link to the file it leads to, and gives the mode of the file that a rename to `target` would replace.
/// Fails rather than replace something else than a file, or override a write protection.
std::optional<mode_t> resolveTarget(QString& target)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(target), &status) != 0)
        return std::nullopt;
    const QFileInfo existing(target);
    if (S_ISLNK(status.st_mode)) {
        if (!existing.exists())
            return std::nullopt;
        target = existing.canonicalFilePath();
        if (::stat(QFile::encodeName(target), &status) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || !existing.isWritable())
        throw fileError(target, EACCES);
    return status.st_mode;
}

const QString WorkPrefix = ".corbelune-";
const QString WorkSuffix = ".tmp";
const QString JournalSuffix = "-journal";

/// A name for a work file in a folder, which clashes with nothing there yet.
QString freeName(const QString& folder)
{
    return compose("%1/%2%3%4", folder, WorkPrefix, QString::number(QRandomGenerator::system()->generate64(), 36),
                   WorkSuffix);
}

/// Whether a name is one that freeName() gives. Any other, however close, is not ours to remove.
bool isWorkName(QStringView name)
{
    const qsizetype keySize = name.size() - WorkPrefix.size() - WorkSuffix.size();
    return keySize > 0 && name.startsWith(WorkPrefix) && name.endsWith(WorkSuffix)
        && std::ranges::all_of(name.sliced(WorkPrefix.size(), keySize),
                               [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

/// Takes the lock that marks a work file as held, or tests whether another holds it. Locks on an open file
/// description, as these are, die with the last descriptor of the description, and so with their process.
bool lockWork(int descriptor, short type)
{
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = WorkLockByte, .l_len = 1};
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

bool holdsPath(int descriptor, const QString& path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// Removes a work file unless a live process holds it. The lock is kept until the name is gone, and a holder checks
/// after taking its own lock that its name still leads to its file.
void removeIfStale(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;
    // One that its owner may not write is an earlier file that the user was told of: it is theirs.
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0
        && lockWork(descriptor, F_RDLCK))
        ::unlink(QFile::encodeName(path));
    ::close(descriptor);
}

/// Sweeps a folder before the first write of this process into it. Leftovers come only from processes that have
/// ended, so one sweep for each folder and process is enough.
void sweepOnce(const QString& folder)
{
    static std::mutex mutex;
    static std::set<std::pair<pid_t, QString>> swept;
    {
        const std::scoped_lock lock(mutex);
        if (!swept.emplace(::getpid(), QDir::cleanPath(folder)).second)
            return;
    }
    removeStaleWorkFiles(folder);
}

/// Opens a file without a name in the folder of `target`, where the file system has them.
int openUnnamed(const QString& target)
{
#ifdef O_TMPFILE
    return ::open(QFile::encodeName(QFileInfo(target).absolutePath()), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
#else
    return -1;
#endif
}

/// Gives a new file its owner's right to write, which a umask may have taken: a work file without it is an earlier file
/// that the user was told of, which no sweep takes.
void keepWritable(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        ::fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
}

/// Renames a file unless the new name is taken. Fails with errno set, EEXIST when the name is taken.
bool renameFree(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename so: a second name, which cannot replace anything, then the first one gone.
    if (::link(source, target) != 0)
        return false;
    ::unlink(source);
    return true;
}

/// Keeps a file that was set aside, and could not get the name of `target` back, where no sweep takes it, since the
/// user is told where it lies: under a name of its own beside the target, "rapport (ancien).txt", or else under its
/// work name without its owner's right to write, by which the sweep knows it. Returns where it lies, or nothing when
/// the disc takes neither.
QString keepFromSweeps(const QString& aside, const QString& target, int descriptor)
{
    const QFileInfo info(target);
    for (int number = 1; number <= 99; ++number) {
        const QString kept = joinPath(info.absolutePath(),
                                      compose("%1 (ancien%2)%3", info.completeBaseName(),
                                              number == 1 ? QString() : compose(" %1", number),
                                              info.suffix().isEmpty() ? QString() : '.' + info.suffix()));
        if (renameFree(aside, kept)) {
            // Where the file lies is what the user needs most: a folder that cannot be synced does not hide it.
            try {
                syncToDisc(info.absolutePath(), kept);
            } catch (const Error&) {
            }
            return kept;
        }
        if (errno != EEXIST)
            break;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || ::fchmod(descriptor, status.st_mode & ~mode_t(0222)) != 0)
        return {};
    if (::fsync(descriptor) == 0)
        return aside;
    // A mark that may not last is worse than none: the user would be told that the file stays.
    ::fchmod(descriptor, status.st_mode);
    return {};
}

void writeAll(int descriptor, QByteArrayView bytes, const QString& shownAs)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            throw fileError(shownAs, errno);
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
}

void sync(int descriptor, const QString& shownAs)
{
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        throw fileError(shownAs, errno);
}

/// Reports what the close of a descriptor would, and keeps it open: its lock must outlast the naming of its file.
void checkClose(int descriptor, const QString& shownAs)
{
    const int copy = ::dup(descriptor);
    if (copy < 0 || ::close(copy) != 0)
        throw fileError(shownAs, errno);
}

} // namespace

QString joinPath(const QString& folder, const QString& name)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

bool isSameFile(const QString& left, const QString& right)
{
    std::error_code missing;
    return QDir::cleanPath(left) == QDir::cleanPath(right)
        || std::filesystem::equivalent(left.toStdU16String(), right.toStdU16String(), missing);
}

Error fileError(const QString& path, int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return {Error::FileNotFound, compose("Fichier ou dossier introuvable : %1", path)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {Error::DiscFull, compose("Le disque est plein : le fichier %1 ne peut pas être écrit.", path)};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENAMETOOLONG:
        return {Error::NotAccessible, compose("Le fichier %1 n'est pas accessible.", path)};
    default:
        return {Error::InputOutput, compose("Erreur de lecture ou d'écriture du fichier %1.", path)};
    }
}

QByteArray readFile(const QString& path)
{
    QByteArray content;
    content.reserve(QFileInfo(path).size());
    readBlocks(path, [&](QByteArrayView block) { content += block; });
    return content;
}

void copyFile(const QString& source, const QString& target)
{
    FileWriter copy(target);
    readBlocks(source, [&](QByteArrayView block) { copy.write(block); });
    copy.commit();
}

void copyFile(const QString& source, const WorkFile& target)
{
    readBlocks(source, [&](QByteArrayView block) { target.write(block); });
}

int creationRefusal(const QString& folder)
{
    const QByteArray name = QFile::encodeName(freeName(folder));
    const int descriptor = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    ::unlink(name);
    return 0;
}

void removeStaleWorkFiles(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({WorkPrefix + '*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString& name : names) {
        if (isWorkName(name))
            removeIfStale(dir.filePath(name));
    }
    // A journal goes with its work file, and is only a leftover once that is gone.
    for (const QString& name : names) {
        const QString work = name.chopped(std::min(JournalSuffix.size(), name.size()));
        if (name.endsWith(JournalSuffix) && isWorkName(work) && !QFileInfo::exists(dir.filePath(work)))
            QFile::remove(dir.filePath(name));
    }
}

WorkFile::WorkFile(QString target)
    : m_target(std::move(target))
{
    const std::optional<mode_t> replaced = resolveTarget(m_target);
    const QString folder = QFileInfo(m_target).absolutePath();
    sweepOnce(folder);
    while (m_descriptor < 0) {
        m_path = freeName(folder);
        const int opened = ::open(QFile::encodeName(m_path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0)
            throw fileError(m_target, errno);
        // A sweep may have taken the file for a leftover between its creation and the lock: then take another. A file
        // system without such locks does without.
        const bool locked = lockWork(opened, F_WRLCK);
        const bool refused = !locked && (errno == EAGAIN || errno == EACCES);
        if (!refused && holdsPath(opened, m_path))
            m_descriptor = opened;
        else
            ::close(opened);
    }
    if (replaced)
        ::fchmod(m_descriptor, (*replaced & 0777) | S_IWUSR);
    else
        keepWritable(m_descriptor);
}

WorkFile::~WorkFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    release();
}

void WorkFile::release()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

void WorkFile::write(QByteArrayView bytes) const
{
    writeAll(m_descriptor, bytes, m_target);
}

void WorkFile::moveIntoPlace(Durability durability)
{
    if (durability == Durability::Synced)
        sync(m_descriptor, m_target);
    checkClose(m_descriptor, m_target);
    if (::rename(QFile::encodeName(m_path), QFile::encodeName(m_target)) != 0)
        throw fileError(m_target, errno);
    m_path.clear();
    release();
    if (durability == Durability::Synced)
        syncToDisc(QFileInfo(m_target).absolutePath(), m_target);
}

void WorkFile::moveToFreePath(const QString& path)
{
    sync(m_descriptor, path);
    checkClose(m_descriptor, path);
    if (!QFile::rename(m_path, path)) {
        throw QFileInfo::exists(path) ? Error(Error::AlreadyExists, compose("Le fichier %1 existe déjà.", path))
                                      : fileError(path, EACCES);
    }
    m_path.clear();
    release();
    syncToDisc(QFileInfo(path).absolutePath(), path);
}

FileWriter::FileWriter(const QString& path)
    : m_target(path)
{
    // A new file is written without a name, and gets one only when it is complete: a crash leaves nothing behind.
    if (!resolveTarget(m_target)) {
        m_unnamed = openUnnamed(m_target);
        // Held like a work file, for it bears the name of one for a moment if the target appears meanwhile.
        if (m_unnamed >= 0) {
            lockWork(m_unnamed, F_WRLCK);
            keepWritable(m_unnamed);
        }
    }
    if (m_unnamed < 0)
        m_work.emplace(m_target);
    else
        sweepOnce(QFileInfo(m_target).absolutePath());
}

FileWriter::~FileWriter()
{
    if (m_unnamed >= 0)
        ::close(m_unnamed);
    // An earlier file still set aside, neither removed nor given back, is left to the sweep, as after a kill: whether
    // it tells of the base is not known here.
    closeAside();
}

void FileWriter::write(QByteArrayView bytes)
{
    if (m_complete)
        throw Error(Error::Internal, compose("Erreur interne : le fichier %1 est déjà terminé.", m_target));
    if (bytes.size() >= BlockSize) {
        flush();
        writeAll(descriptor(), bytes, m_target);
        return;
    }
    m_buffer += bytes;
    if (m_buffer.size() >= BlockSize)
        flush();
}

void FileWriter::complete(Durability durability)
{
    if (m_complete)
        return;
    flush();
    if (durability == Durability::Synced)
        sync(descriptor(), m_target);
    checkClose(descriptor(), m_target);
    m_complete = true;
}

void FileWriter::setTargetAside()
{
    if (!m_aside.isEmpty())
        return;
    const QByteArray target = QFile::encodeName(m_target);
    const int held = ::open(target, O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (held < 0 && errno == ENOENT)
        return;
    // Held like a work file before it bears a work name, so that no sweep takes it for a leftover: refused, as the
    // creation of the writer refuses it, when it may not be written to or another holds it. A file system without such
    // locks does without.
    if (held < 0)
        throw fileError(m_target, errno);
    // Even for the superuser: a work file that its owner may not write is one that the user was told of, which no sweep
    // takes.
    struct stat status = {};
    const bool writable = ::fstat(held, &status) == 0 && (status.st_mode & S_IWUSR) != 0;
    if (!writable || (!lockWork(held, F_WRLCK) && (errno == EAGAIN || errno == EACCES))) {
        ::close(held);
        throw fileError(m_target, EACCES);
    }
    const QString folder = QFileInfo(m_target).absolutePath();
    const QString aside = freeName(folder);
    if (::rename(target, QFile::encodeName(aside)) != 0) {
        const int code = errno;
        ::close(held);
        throw fileError(m_target, code);
    }
    m_aside = aside;
    m_asideDescriptor = held;
    // The commit that follows must not reach the disc before the name is gone.
    syncToDisc(folder, m_target);
}

void FileWriter::restoreTarget()
{
    if (m_aside.isEmpty())
        return;
    // Never over a file that has taken the name meanwhile.
    if (renameFree(m_aside, m_target)) {
        m_aside.clear();
        closeAside();
        // Nothing was committed, so the folder needs no sync: should a crash lose the name, the sweep takes the file,
        // as after a kill before the commit.
        return;
    }
    const Error cause = fileError(m_target, errno);
    const QString kept = keepAside();
    if (kept.isEmpty())
        throw Error(cause.number(),
                    compose("Le fichier %1 n'a pas pu reprendre son nom, ni être gardé sous un autre.\n%2", m_target,
                            cause.text()));
    throw Error(cause.number(),
                compose("Le fichier %1 n'a pas pu reprendre son nom : il est resté sous le nom %2.", m_target, kept));
}

std::optional<QString> FileWriter::keepTargetAside()
{
    if (m_aside.isEmpty())
        return std::nullopt;
    const QString kept = keepAside();
    if (kept.isEmpty()) {
        const Error cause = fileError(m_target, errno);
        throw Error(cause.number(),
                    compose("Le fichier %1, qui dit ce que la base contenait avant ces modifications, n'a pas pu être "
                            "gardé sous un autre nom.\n%2",
                            m_target, cause.text()));
    }
    return kept;
}

QString FileWriter::keepAside()
{
    const QString kept = keepFromSweeps(std::exchange(m_aside, {}), m_target, m_asideDescriptor);
    const int code = errno;
    closeAside();
    errno = code;
    return kept;
}

void FileWriter::closeAside()
{
    if (m_asideDescriptor >= 0)
        ::close(std::exchange(m_asideDescriptor, -1));
}

void FileWriter::commit(Durability durability)
{
    complete(durability);
    if (!m_aside.isEmpty()) {
        // Under a work name, a file that could not be removed is only a leftover, which the sweep takes.
        ::unlink(QFile::encodeName(std::exchange(m_aside, {})));
        closeAside();
    }
    if (m_work) {
        m_work->moveIntoPlace(Durability::Cached); // its content is on the disc already, and its folder follows
        m_named = true;
    } else {
        // The unnamed file needs its descriptor to be given a name.
        name(compose("/proc/self/fd/%1", m_unnamed));
        m_named = true;
        if (::close(std::exchange(m_unnamed, -1)) != 0)
            throw fileError(m_target, errno);
    }
    if (durability == Durability::Synced)
        syncToDisc(QFileInfo(m_target).absolutePath(), m_target);
}

void FileWriter::name(const QString& unnamed)
{
    const QByteArray from = QFile::encodeName(unnamed);
    if (::linkat(AT_FDCWD, from, AT_FDCWD, QFile::encodeName(m_target), AT_SYMLINK_FOLLOW) == 0)
        return;
    if (errno != EEXIST)
        throw fileError(m_target, errno);
    // The target has appeared since: replace it, as a rename would.
    resolveTarget(m_target);
    const QString folder = QFileInfo(m_target).absolutePath();
    QString work = freeName(folder);
    while (::linkat(AT_FDCWD, from, AT_FDCWD, QFile::encodeName(work), AT_SYMLINK_FOLLOW) != 0) {
        if (errno != EEXIST)
            throw fileError(m_target, errno);
        work = freeName(folder);
    }
    if (::rename(QFile::encodeName(work), QFile::encodeName(m_target)) != 0) {
        const int code = errno;
        QFile::remove(work);
        throw fileError(m_target, code);
    }
}

void FileWriter::flush()
{
    writeAll(descriptor(), m_buffer, m_target);
    m_buffer.resize(0);
}

void writeFile(const QString& path, QByteArrayView content, Durability durability)
{
    FileWriter file(path);
    writeAll(file.descriptor(), content, file.m_target);
    file.commit(durability);
}
