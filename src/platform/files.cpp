#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

WorkFile::WorkFile(QString target)
    : m_target(std::move(target))
{
    // A rename would replace a link instead of its file, and would override a write protection.
    const QFileInfo existing(m_target);
    if (existing.isSymLink() && existing.exists())
        m_target = existing.canonicalFilePath();
    struct stat status = {};
    const bool replaces = ::stat(QFile::encodeName(m_target), &status) == 0;
    if (replaces && (!S_ISREG(status.st_mode) || !existing.isWritable()))
        throw fileError(m_target, EACCES);

    m_path = compose("%1/.corbelune-%2.tmp", QFileInfo(m_target).absolutePath(),
                     QString::number(QRandomGenerator::system()->generate64(), 36));
    const int descriptor = ::open(QFile::encodeName(m_path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw fileError(m_target, errno);
    if (replaces)
        ::fchmod(descriptor, (status.st_mode & 0777) | S_IWUSR);
    ::close(descriptor);
}

WorkFile::~WorkFile()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void WorkFile::moveIntoPlace(Durability durability)
{
    if (durability == Durability::Synced)
        syncToDisc(m_path, m_target);
    if (::rename(QFile::encodeName(m_path), QFile::encodeName(m_target)) != 0)
        throw fileError(m_target, errno);
    m_path.clear();
    if (durability == Durability::Synced)
        syncToDisc(QFileInfo(m_target).absolutePath(), m_target);
}

void WorkFile::moveToFreePath(const QString& path)
{
    syncToDisc(m_path, path);
    if (!QFile::rename(m_path, path)) {
        throw QFileInfo::exists(path) ? Error(Error::AlreadyExists, compose("Le fichier %1 existe déjà.", path))
                                      : fileError(path, EACCES);
    }
    m_path.clear();
    syncToDisc(QFileInfo(path).absolutePath(), path);
}

FileWriter::FileWriter(const QString& path)
    : m_work(path)
    , m_descriptor(::open(QFile::encodeName(m_work.path()), O_WRONLY | O_CLOEXEC))
{
    if (m_descriptor < 0)
        throw fileError(path, errno);
}

FileWriter::~FileWriter()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void FileWriter::write(QByteArrayView bytes)
{
    m_buffer += bytes;
    if (m_buffer.size() >= BlockSize)
        flush();
}

void FileWriter::commit(Durability durability)
{
    flush();
    if (::close(std::exchange(m_descriptor, -1)) != 0)
        throw fileError(m_work.target(), errno);
    m_work.moveIntoPlace(durability);
}

void FileWriter::flush()
{
    for (QByteArrayView rest = m_buffer; !rest.isEmpty();) {
        const ssize_t written = ::write(m_descriptor, rest.data(), rest.size());
        if (written < 0 && errno != EINTR)
            throw fileError(m_work.target(), errno);
        rest = rest.sliced(std::max<ssize_t>(written, 0));
    }
    m_buffer.resize(0);
}
