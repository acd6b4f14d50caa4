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

/// At most as many links as the system follows in one path.
constexpr int MostLinks = 40;

/// Where a path leads, link by link.
struct Reached {
    QByteArray path; ///< absolute, without links, up to the part that could not be looked up; then the rest as given
    int code = 0; ///< 0 when the whole path leads to something; else the errno of the part that does not
    bool last = false; ///< whether that part is the last one, a name yet to be given
    QByteArray link; ///< the first link followed; empty when none
};

/// Refuses to follow a link that the system's protection of links would not follow, whatever the machine's own
/// setting: in a folder that is sticky and that all may write, as /tmp, only its owner's links and those of the one who
/// follows them are followed. Another user could else lead a file that the program writes anywhere its user may write.
void checkFollowable(const QByteArray& folder, const struct stat& link, const QByteArray& path)
{
    if (link.st_uid == ::geteuid())
        return;
    struct stat status = {};
    if (::stat(folder.isEmpty() ? "/" : folder.constData(), &status) != 0)
        throw fileError(QFile::decodeName(path), errno);
    constexpr mode_t Shared = S_ISVTX | S_IWOTH;
    if ((status.st_mode & Shared) != Shared || status.st_uid == link.st_uid)
        return;
    throw Error(Error::NotAccessible,
                compose("Le lien %1, dans un dossier que tous peuvent modifier, appartient à un autre utilisateur : il "
                        "n'est pas suivi.",
                        QFile::decodeName(path)));
}

/// Follows the links of a path part by part, as the system does: a folder's link too, each link of a chain, and ".."
/// after the links before it, where a path cleaned as text would not. Each is checked by checkFollowable().
Reached reach(const QString& given)
{
    QByteArray whole = QFile::encodeName(given);
    if (!whole.startsWith('/'))
        whole = QFile::encodeName(QDir::currentPath()) + '/' + whole;
    QList<QByteArray> parts = whole.split('/');
    Reached reached;
    QByteArray target(PATH_MAX, '\0');
    int links = 0;
    while (!parts.isEmpty()) {
        const QByteArray part = parts.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            reached.path.truncate(std::max<qsizetype>(reached.path.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = reached.path + '/' + part;
        struct stat status = {};
        const auto stop = [&](int code) {
            reached.code = code;
            reached.last = parts.isEmpty();
            parts.prepend(next);
            reached.path = parts.join('/');
            return reached;
        };
        if (::lstat(next, &status) != 0)
            return stop(errno);
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISDIR(status.st_mode) && !parts.isEmpty())
                return stop(ENOTDIR);
            reached.path = next;
            continue;
        }
        checkFollowable(reached.path, status, next);
        if (reached.link.isEmpty())
            reached.link = next;
        if (++links > MostLinks)
            return stop(ELOOP);
        const ssize_t size = ::readlink(next, target.data(), target.size());
        if (size <= 0 || size == target.size())
            return stop(size < 0 ? errno : ENAMETOOLONG);
        const QByteArray read = target.first(size);
        if (read.startsWith('/'))
            reached.path.clear();
        parts = read.split('/') + parts;
    }
    return reached;
}

} // namespace

std::optional<mode_t> resolveTarget(QString& target)
{
    const Reached reached = reach(target);
    if (reached.link.isEmpty()) {
        // No link: what cannot be looked up is told by the call that needs it.
        if (reached.code != 0)
            return std::nullopt;
    } else {
        // A link to a file yet to be made leads to where it is to be made, as a shell's redirection does.
        struct stat status = {};
        const bool isLink = ::lstat(QFile::encodeName(target), &status) == 0 && S_ISLNK(status.st_mode);
        const QString link = isLink ? target : QFile::decodeName(reached.link);
        const QString path = QFile::decodeName(reached.path);
        if (reached.code != 0 && (reached.code != ENOENT || !reached.last))
            throw Error(Error::FileNotFound, compose("Le lien %1 mène à %2, qui ne peut pas être créé.", link, path));
        target = path;
        if (reached.code != 0)
            return std::nullopt;
    }
    struct stat status = {};
    if (::stat(QFile::encodeName(target), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode) || !QFileInfo(target).isWritable())
        throw fileError(target, EACCES);
    return status.st_mode;
}

void keepWritable(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) == 0 && (status.st_mode & S_IWUSR) == 0)
        ::fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
}
