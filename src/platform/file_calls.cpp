#include "platform/file_calls.h"

#include "platform/file_errors.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

void syncPath(const QString& path, const QString& shownAs)
{
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && (::fsync(descriptor) == 0 || errno == EINVAL);
    const int code = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!synced)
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

void keepWritable(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        ::fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
}
