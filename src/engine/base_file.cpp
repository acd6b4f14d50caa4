#include "engine/base_file.h"

#include "platform/text.h"

#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

/// As SQLite names it, after the file that a link leads to. A path that no longer resolves, on a disc that is gone,
/// keeps its own folder.
QString journalOf(const QString& path)
{
    const QFileInfo file(path);
    const QString resolved = file.canonicalFilePath();
    return (resolved.isEmpty() ? file.absoluteFilePath() : resolved) + "-journal";
}

/// A journal whose header has been cleared belongs to a finished transaction. A crash can leave one behind.
void removeSpentJournal(const QString& path)
{
    const QString journal = journalOf(path);
    if (journalTellsOfATransaction(journal) == false)
        QFile::remove(journal);
}

} // namespace

std::optional<bool> journalTellsOfATransaction(const QString& journal)
{
    const int descriptor = ::open(QFile::encodeName(journal), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? std::optional(false) : std::nullopt;
    char first = 0;
    const ssize_t size = ::pread(descriptor, &first, 1, 0);
    ::close(descriptor);
    if (size < 0)
        return std::nullopt;
    return size == 1 && first != 0;
}

Error inUseError(const QString& path)
{
    return {Error::InUse, compose("Ce fichier %1 est utilisé par une autre application.", path)};
}

Error notABaseError(const QString& path, const QString& detail)
{
    const QString text =
        compose("La base %1 n'a pas un format connu ou elle est détériorée.", QFileInfo(path).fileName());
    return {Error::NotABase, detail.isEmpty() ? text : text + u'\n' + detail};
}

Error damagedValueError(const QString& path, const QString& column)
{
    return notABaseError(path, compose("Le champ \"%1\" contient une valeur qui ne convient pas à son type.", column));
}

FileLock::FileLock(QString path)
    : m_path(std::move(path))
    , m_descriptor(::open(QFile::encodeName(m_path), O_RDWR | O_CLOEXEC))
{
    if (m_descriptor < 0)
        throw fileError(m_path, errno);

    // Any lock on the file counts as a holder, but that of a work file in which a base is built. Ours is on one byte
    // far beyond the data, out of SQLite's way.
    struct flock anyPart = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_len = WorkLockByte};
    struct flock ours = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = off_t(1) << 40, .l_len = 1};
    const bool held = (::fcntl(m_descriptor, F_OFD_GETLK, &anyPart) == 0 && anyPart.l_type != F_UNLCK)
        || (::fcntl(m_descriptor, F_OFD_SETLK, &ours) != 0 && (errno == EAGAIN || errno == EACCES));
    if (held) {
        ::close(m_descriptor);
        throw inUseError(m_path);
    }
}

FileLock::~FileLock()
{
    // A file that cannot be read keeps its journal, which SQLite reads as it must.
    try {
        if (holdsBase())
            removeSpentJournal(m_path);
    } catch (const Error&) {
    }
    ::close(m_descriptor);
}

bool FileLock::holdsBase() const
{
    constexpr int ApplicationIdOffset = 68;
    char header[ApplicationIdOffset + sizeof(ApplicationId)] = {};
    const ssize_t size = ::pread(m_descriptor, header, sizeof(header), 0);
    if (size < 0)
        throw fileError(m_path, errno);
    return size == sizeof(header) && QByteArrayView(header, sizeof(header)).startsWith("SQLite format 3")
        && qFromBigEndian<quint32>(header + ApplicationIdOffset) == ApplicationId;
}

void moveBaseIntoPlace(WorkFile& work)
{
    std::optional<FileLock> lock;
    if (QFileInfo::exists(work.target()))
        lock.emplace(work.target());
    // The journal that a crash left beside the former file would be played into the new one.
    QFile::remove(work.target() + "-journal");
    work.moveIntoPlace();
}

void copyBase(const QString& source, const QString& target)
{
    if (isSameFile(source, target))
        throw Error(Error::InvalidArgument, "Une base ne peut pas être copiée sur elle-même.");
    const FileLock lock(source);
    WorkFile work(target);
    copyFile(source, work);
    moveBaseIntoPlace(work);
}

} // namespace engine
