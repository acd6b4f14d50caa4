#pragma once

#include "platform/file_errors.h"
#include "platform/paths.h"
#include "platform/work_files.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// Whether two paths lead to one file, as the file system sees it (links, letter case).
bool isSameFile(const QString& left, const QString& right);

QByteArray readFile(const QString& path);

/// Copies a file. The target is either replaced whole or left as it was.
void copyFile(const QString& source, const QString& target);

/// Copies a file into a work file.
void copyFile(const QString& source, const WorkFile& target);

/// Writes a file whole or not at all: the target is untouched until commit(). Every failure is an Error.
class FileWriter {
public:
    explicit FileWriter(const QString& path);
    ~FileWriter();
    Q_DISABLE_COPY_MOVE(FileWriter)

    /// The file that this one replaces, links followed.
    const QString& target() const { return m_target; }

    void write(QByteArrayView bytes);
    /// Puts all that was written on the disc, so that a full disc fails here: the name alone is left for commit().
    /// For a file that tells of a change that is yet to be committed. A write after it throws; a second call does
    /// nothing.
    void complete(Durability durability = Durability::Synced);
    /// Moves the file that the target holds now to a work name, where it waits for commit() to remove it or for
    /// restoreTarget() to give it its name back: for a file that tells of a change, whose earlier version, which told
    /// of the state before, must neither outlive the commit of that change under its name nor be lost when the commit
    /// fails. A kill leaves it to the sweep, which keeps it beside under a name of its own. See
    /// engine::Database::transaction().
    void setTargetAside();
    /// Gives the file that setTargetAside() moved its name back, unless another file has taken that name meanwhile;
    /// without one, does nothing. Fails with an error that says where the file is left: beside the target under a name
    /// of its own, "rapport (ancien).txt", which no sweep takes, when the folder gives one.
    void restoreTarget();
    /// Keeps the file that setTargetAside() moved beside the target under a name of its own, as restoreTarget() does
    /// when the name is taken, and returns where it lies: for a commit that may or may not have gone through, of which
    /// neither the earlier file nor this one can tell. Without one, returns nothing. Fails with an error that says so
    /// when the disc keeps it nowhere.
    std::optional<QString> keepTargetAside();
    /// Removes the file set aside, if any, then gives this one the target's name. Once the file bears it, whole, a
    /// failure of the disc is an Error::Unsynced: see inPlace().
    void commit(Durability durability = Durability::Synced);
    /// Whether commit() has given the file its name, whole, even if the sync of its folder failed after that.
    bool named() const { return m_named; }

private:
    friend void writeFile(const QString& path, QByteArrayView content, Durability durability);

    void flush();
    void closeAside();
    /// Does the work of keepTargetAside(), and returns where the file lies: nothing when the disc keeps it nowhere.
    QString keepAside();
    /// Where the sweep keeps the file set aside, which the disc kept nowhere for now, if it is still there.
    QString laterKept() const;
    int descriptor() const { return m_work ? m_work->descriptor() : m_unnamed; }
    /// Gives the complete unnamed file, reached at `unnamed`, the target's name.
    void name(const QString& unnamed);

    QString m_target;
    std::optional<WorkFile> m_work; ///< where the file is written under a name of its own first
    int m_unnamed = -1; ///< else a file without a name, where the system has them
    QByteArray m_buffer;
    bool m_complete = false;
    bool m_named = false;
    QString m_aside; ///< the work name of the target's earlier file, while it is set aside
    int m_asideDescriptor = -1; ///< holds the lock that keeps the sweep away from it, where it could be taken
};

/// Writes a file whole or not at all, as FileWriter does.
void writeFile(const QString& path, QByteArrayView content, Durability durability = Durability::Synced);
