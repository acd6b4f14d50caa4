#include "platform/files.h"

#include "platform/file_calls.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

constexpr qsizetype BlockSize = 256 * 1024;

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

/// Opens a file without a name in the folder of `target`, where the file system has them.
int openUnnamed(const QString& target)
{
#ifdef O_TMPFILE
    return ::open(QFile::encodeName(QFileInfo(target).absolutePath()), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
#else
    return -1;
#endif
}

} // namespace

bool isSameFile(const QString& left, const QString& right)
{
    std::error_code missing;
    return QDir::cleanPath(left) == QDir::cleanPath(right)
        || std::filesystem::equivalent(left.toStdU16String(), right.toStdU16String(), missing);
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
        syncDescriptor(descriptor(), m_target);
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
    const QString aside = asideName(m_target);
    if (::rename(target, QFile::encodeName(aside)) != 0) {
        const int code = errno;
        ::close(held);
        throw fileError(m_target, code);
    }
    m_aside = aside;
    m_asideDescriptor = held;
    // The commit that follows must not reach the disc before the name is gone.
    syncPath(folder, m_target);
}

void FileWriter::restoreTarget()
{
    if (m_aside.isEmpty())
        return;
    // Never over a file that has taken the name meanwhile.
    if (renameFree(m_aside, m_target)) {
        m_aside.clear();
        closeAside();
        // Nothing was committed, so the folder needs no sync: should a crash lose the name, the sweep keeps the file
        // beside, as after a kill before the commit.
        return;
    }
    const Error cause = fileError(m_target, errno);
    const QString kept = keepAside();
    if (kept.isEmpty())
        throw Error(cause.number(),
                    compose("Le fichier %1 n'a pas pu reprendre son nom, ni être gardé sous un autre.%2\n%3", m_target,
                            laterKept(), cause.text()));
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
                            "gardé sous un autre nom.%2\n%3",
                            m_target, laterKept(), cause.text()));
    }
    return kept;
}

QString FileWriter::laterKept() const
{
    return compose(" S'il est encore sur le disque, il prendra le nom %1 à la prochaine ouverture d'une base de ce "
                   "dossier.",
                   formerName(m_target));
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
        // One that could not be removed is kept beside by the sweep, under a name that tells that it is former.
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
    }
    // The file bears its name, whole: what fails now is the disc's.
    if (m_unnamed >= 0 && ::close(std::exchange(m_unnamed, -1)) != 0)
        throw unsyncedError(fileError(m_target, errno));
    if (durability == Durability::Synced)
        syncFolderOfNamed(m_target);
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
    QString work = freeWorkName(folder);
    while (::linkat(AT_FDCWD, from, AT_FDCWD, QFile::encodeName(work), AT_SYMLINK_FOLLOW) != 0) {
        if (errno != EEXIST)
            throw fileError(m_target, errno);
        work = freeWorkName(folder);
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
