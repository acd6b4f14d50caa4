#include "platform/file_calls.h"

#include "platform/file_errors.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

int syncedAt(const QByteArray& path) noexcept
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && (::fsync(descriptor) == 0 || errno == EINVAL);
    const int code = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced ? 0 : code;
}

void syncPath(const QString& path, const QString& shownAs)
{
    if (const int code = syncedAt(QFile::encodeName(path)); code != 0)
        throw fileError(shownAs, code);
}

void syncDescriptor(int descriptor, const QString& shownAs)
{
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        throw fileError(shownAs, errno);
}

void syncFolderOfNamed(const QString& target)
{
    try {
        syncPath(QFileInfo(target).absolutePath(), target);
    } catch (const Error& failure) {
        throw unsyncedError(failure);
    }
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

void checkClose(int descriptor, const QString& shownAs)
{
    const int copy = ::dup(descriptor);
    if (copy < 0 || ::close(copy) != 0)
        throw fileError(shownAs, errno);
}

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

namespace {

/// The file yet to be made that a link leads to, through other links: it is written there, as a shell's redirection
/// does. Fails, naming the link, when no file can be made there.
QString linkedNewFile(const QString& link)
{
    // Read link by link, for ".." follows the links before it, where a path cleaned as text would not.
    QByteArray target = QFile::encodeName(QFileInfo(link).absoluteFilePath());
    QByteArray next(PATH_MAX, '\0');
    struct stat status = {};
    // At most as many links as the system follows in one path.
    for (int links = 0; links < 40 && ::lstat(target, &status) == 0 && S_ISLNK(status.st_mode); ++links) {
        const ssize_t size = ::readlink(target, next.data(), next.size());
        if (size <= 0)
            break;
        const QByteArray read = next.first(size);
        target = read.startsWith('/') ? read : target.first(target.lastIndexOf('/') + 1) + read;
    }
    const bool missing = ::lstat(target, &status) != 0 && errno == ENOENT;
    const qsizetype slash = target.lastIndexOf('/');
    const QString folder =
        QFileInfo(QFile::decodeName(target.first(std::max<qsizetype>(slash, 1)))).canonicalFilePath();
    if (!missing || folder.isEmpty() || !QFileInfo(folder).isDir())
        throw Error(Error::FileNotFound,
                    compose("Le lien %1 mène à %2, qui ne peut pas être créé.", link, QFile::decodeName(target)));
    return QDir(folder).filePath(QFile::decodeName(target.sliced(slash + 1)));
}

} // namespace

std::optional<mode_t> resolveTarget(QString& target)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(target), &status) != 0)
        return std::nullopt;
    const QFileInfo existing(target);
    if (S_ISLNK(status.st_mode)) {
        if (!existing.exists()) {
            target = linkedNewFile(target);
            return std::nullopt;
        }
        target = existing.canonicalFilePath();
        if (::stat(QFile::encodeName(target), &status) != 0)
            return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || !existing.isWritable())
        throw fileError(target, EACCES);
    return status.st_mode;
}

void keepWritable(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        ::fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
}
