#include "platform/work_files.h"

#include "platform/file_calls.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace {

const QString WorkPrefix = ".corbelune-";
const QString WorkSuffix = ".tmp";
const QString JournalSuffix = "-journal";
/// Between the key of a set-aside file and the name that it had.
constexpr QChar AsideMark = u'-';
constexpr qsizetype LongestName = 255; // bytes, as most file systems have it

QString freeKey()
{
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

bool isKey(QStringView key)
{
    return !key.isEmpty()
        && std::ranges::all_of(key, [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

/// Whether a name is one that freeWorkName() gives. Any other, however close, is not ours to remove.
bool isWorkName(QStringView name)
{
    const qsizetype keySize = name.size() - WorkPrefix.size() - WorkSuffix.size();
    return keySize > 0 && name.startsWith(WorkPrefix) && name.endsWith(WorkSuffix)
        && isKey(name.sliced(WorkPrefix.size(), keySize));
}

/// The name that a set-aside file had, when `name` is one that asideName() gives; else nothing.
QString formerOf(QStringView name)
{
    if (!name.startsWith(WorkPrefix))
        return {};
    const QStringView rest = name.sliced(WorkPrefix.size());
    const qsizetype mark = rest.indexOf(AsideMark);
    return mark > 0 && mark + 1 < rest.size() && isKey(rest.first(mark)) ? rest.sliced(mark + 1).toString() : QString();
}

bool holdsPath(int descriptor, const QString& path)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(descriptor, &held) == 0 && ::stat(QFile::encodeName(path), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

/// The names under which an earlier file of `target` is kept beside it, in the order tried.
QStringList formerNames(const QString& target)
{
    const QFileInfo info(target);
    QStringList names;
    for (int number = 1; number <= 99; ++number) {
        names += joinPath(info.absolutePath(),
                          compose("%1 (ancien%2)%3", info.completeBaseName(),
                                  number == 1 ? QString() : compose(" %1", number),
                                  info.suffix().isEmpty() ? QString() : '.' + info.suffix()));
    }
    return names;
}

/// Gives a set-aside file the first free name of formerNames(), and returns it: nothing, with errno set, when the
/// folder takes none.
QString keepUnderFormerName(const QString& aside, const QString& target)
{
    for (const QString& kept : formerNames(target)) {
        if (renameFree(aside, kept)) {
            // Where the file lies is what the user needs most: a folder that cannot be synced does not hide it.
            try {
                syncPath(QFileInfo(target).absolutePath(), kept);
            } catch (const Error&) {
            }
            return kept;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

/// Removes a work file unless a live process holds it, or keeps a set-aside file, that had the name `former`, under a
/// name of its own. The lock is kept until the name is gone, and a holder checks after taking its own lock that its
/// name still leads to its file.
void sweep(const QString& path, const QString& former)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;
    // One that its owner may not write is an earlier file that the user was told of: it is theirs.
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0
        && lockWork(descriptor, F_RDLCK)) {
        if (former.isEmpty())
            ::unlink(QFile::encodeName(path));
        else
            keepUnderFormerName(path, joinPath(QFileInfo(path).absolutePath(), former));
    }
    ::close(descriptor);
}

} // namespace

QString freeWorkName(const QString& folder)
{
    return compose("%1/%2%3%4", folder, WorkPrefix, freeKey(), WorkSuffix);
}

QString asideName(const QString& target)
{
    const QFileInfo info(target);
    const QString head = WorkPrefix + freeKey() + AsideMark;
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    QString stem = info.completeBaseName();
    // A name too long for the folder keeps its suffix, and as much of the rest as fits.
    while (!stem.isEmpty() && QFile::encodeName(head + stem + suffix).size() > LongestName)
        stem.chop(1);
    return joinPath(info.absolutePath(), head + stem + suffix);
}

bool lockWork(int descriptor, short type)
{
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = WorkLockByte, .l_len = 1};
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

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

QString formerName(const QString& target)
{
    const QStringList names = formerNames(target);
    const auto free = std::ranges::find_if(names, [](const QString& name) { return !QFileInfo::exists(name); });
    return free == names.end() ? names.back() : *free;
}

QString keepFromSweeps(const QString& aside, const QString& target, int descriptor)
{
    if (const QString kept = keepUnderFormerName(aside, target); !kept.isEmpty())
        return kept;
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || ::fchmod(descriptor, status.st_mode & ~mode_t(0222)) != 0)
        return {};
    if (::fsync(descriptor) == 0)
        return aside;
    // A mark that may not last is worse than none: the user would be told that the file stays.
    ::fchmod(descriptor, status.st_mode);
    return {};
}

int creationRefusal(const QString& folder)
{
    const QByteArray name = QFile::encodeName(freeWorkName(folder));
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
            sweep(dir.filePath(name), {});
        else if (const QString former = formerOf(name); !former.isEmpty())
            sweep(dir.filePath(name), former);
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
        m_path = freeWorkName(folder);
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
        syncDescriptor(m_descriptor, m_target);
    checkClose(m_descriptor, m_target);
    if (::rename(QFile::encodeName(m_path), QFile::encodeName(m_target)) != 0)
        throw fileError(m_target, errno);
    m_path.clear();
    release();
    if (durability == Durability::Synced)
        syncFolderOfNamed(m_target);
}

void WorkFile::moveToFreePath(const QString& path)
{
    syncDescriptor(m_descriptor, path);
    checkClose(m_descriptor, path);
    if (!QFile::rename(m_path, path)) {
        throw QFileInfo::exists(path) ? Error(Error::AlreadyExists, compose("Le fichier %1 existe déjà.", path))
                                      : fileError(path, EACCES);
    }
    m_path.clear();
    release();
    syncPath(QFileInfo(path).absolutePath(), path);
}
