#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// A file's path in a folder, with the system's separators.
QString joinPath(const QString& folder, const QString& name);

/// Whether two paths lead to one file, as the file system sees it (links, letter case).
bool isSameFile(const QString& left, const QString& right);

/// The error that tells the user why the system refused an operation on a file; `code` is an errno value.
Error fileError(const QString& path, int code);

QByteArray readFile(const QString& path);

/// Copies a file. The target is either replaced whole or left as it was.
void copyFile(const QString& source, const QString& target);

/// Whether a finished file must be on the disc before we go on. Only what can be made again may skip the wait.
enum class Durability { Synced, Cached };

/// An empty file beside a target, under a name that clashes with nothing. It takes the target's place when it is
/// complete, and is removed if it never does.
class WorkFile {
public:
    /// With `descriptor`, the file is left open for writing there, and the caller closes it.
    explicit WorkFile(QString target, int* descriptor = nullptr);
    ~WorkFile();
    Q_DISABLE_COPY_MOVE(WorkFile)

    const QString& path() const { return m_path; }
    const QString& target() const { return m_target; }
    void moveIntoPlace(Durability durability = Durability::Synced);
    /// Goes to another path of the target's folder instead. Fails with AlreadyExists rather than replace anything.
    void moveToFreePath(const QString& path);

private:
    QString m_target;
    QString m_path; // empty once moved
};

/// Writes a file whole or not at all: the target is untouched until commit(). Every failure is an Error.
class FileWriter {
public:
    explicit FileWriter(const QString& path);
    ~FileWriter();
    Q_DISABLE_COPY_MOVE(FileWriter)

    void write(QByteArrayView bytes);
    void commit(Durability durability = Durability::Synced);

private:
    friend void writeFile(const QString& path, QByteArrayView content, Durability durability);

    void flush();
    /// Gives the complete unnamed file, reached at `unnamed`, the target's name.
    void name(const QString& unnamed);

    QString m_target;
    std::optional<WorkFile> m_work; ///< where the file is written under a name of its own first
    int m_descriptor = -1;
    QByteArray m_buffer;
};

/// Writes a file whole or not at all, as FileWriter does.
void writeFile(const QString& path, QByteArrayView content, Durability durability = Durability::Synced);
