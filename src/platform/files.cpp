#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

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

/// A name for a work file in a folder, which clashes with nothing there yet.
QString freeName(const QString& folder)
{
    return compose("%1/.corbelune-%2.tmp", folder, QString::number(QRandomGenerator::system()->generate64(), 36));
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

void writeAll(int descriptor, QByteArrayView bytes, const QString& shownAs)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            throw fileError(shownAs, errno);
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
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

WorkFile::WorkFile(QString target, int* descriptor)
    : m_target(std::move(target))
{
    const std::optional<mode_t> replaced = resolveTarget(m_target);
    m_path = freeName(QFileInfo(m_target).absolutePath());
    const int opened = ::open(QFile::encodeName(m_path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (opened < 0)
        throw fileError(m_target, errno);
    if (replaced)
        ::fchmod(opened, (*replaced & 0777) | S_IWUSR);
    if (descriptor)
        *descriptor = opened;
    else
        ::close(opened);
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
    : m_target(path)
{
    // A new file is written without a name, and gets one only when it is complete: a crash leaves nothing behind.
    if (!resolveTarget(m_target))
        m_descriptor = openUnnamed(m_target);
    if (m_descriptor < 0)
        m_work.emplace(m_target, &m_descriptor);
}

FileWriter::~FileWriter()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void FileWriter::write(QByteArrayView bytes)
{
    if (bytes.size() >= BlockSize) {
        flush();
        writeAll(m_descriptor, bytes, m_target);
        return;
    }
    m_buffer += bytes;
    if (m_buffer.size() >= BlockSize)
        flush();
}

void FileWriter::commit(Durability durability)
{
    flush();
    if (m_work) {
        if (::close(std::exchange(m_descriptor, -1)) != 0)
            throw fileError(m_target, errno);
        m_work->moveIntoPlace(durability);
        return;
    }
    // The unnamed file needs its descriptor to be given a name; what its close would report, that of a copy does.
    const int copy = ::dup(m_descriptor);
    if (copy < 0 || ::close(copy) != 0)
        throw fileError(m_target, errno);
    if (durability == Durability::Synced && ::fsync(m_descriptor) != 0 && errno != EINVAL)
        throw fileError(m_target, errno);
    name(compose("/proc/self/fd/%1", m_descriptor));
    if (::close(std::exchange(m_descriptor, -1)) != 0)
        throw fileError(m_target, errno);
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
    writeAll(m_descriptor, m_buffer, m_target);
    m_buffer.resize(0);
}

void writeFile(const QString& path, QByteArrayView content, Durability durability)
{
    FileWriter file(path);
    writeAll(file.m_descriptor, content, file.m_target);
    file.commit(durability);
}
