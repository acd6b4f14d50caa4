#pragma once

#include "platform/file_errors.h"

#include <QString>

/// Whether a finished file must be on the disc before we go on. Only what can be made again may skip the wait.
enum class Durability { Synced, Cached };

/// An empty file beside a target, under a name that clashes with nothing. It takes the target's place when it is
/// complete, and is removed if it never does.
///
/// A kill can leave one behind. While it lives, its process holds a lock on it, by which removeStaleWorkFiles() knows
/// that it is not such a leftover.
class WorkFile {
public:
    explicit WorkFile(QString target);
    ~WorkFile();
    Q_DISABLE_COPY_MOVE(WorkFile)

    const QString& path() const { return m_path; }
    const QString& target() const { return m_target; }
    /// Open for writing until the file is moved. Others may write the file through its path too.
    int descriptor() const { return m_descriptor; }
    /// Appends to the file. A failure names the target, which is what the user knows.
    void write(QByteArrayView bytes) const;
    /// Once the file bears the target's name, a failed sync of the folder is an Error::Unsynced: see inPlace().
    void moveIntoPlace(Durability durability = Durability::Synced);
    /// Goes to another path of the target's folder instead. Fails with AlreadyExists rather than replace anything.
    void moveToFreePath(const QString& path);

private:
    void release();

    QString m_target;
    QString m_path; // empty once moved
    int m_descriptor = -1;
};

/// The byte on which the holder of a work file keeps its lock. It lies beyond any data and apart from the bytes that
/// SQLite and the lock of a base use, so that a base can be built in a work file that is held.
inline constexpr qint64 WorkLockByte = (qint64(1) << 40) + 1;

/// Why a folder refuses a new file now, as an errno value: 0 when it takes one. The file tried bears a work name for a
/// moment, which the sweep takes after a kill: a folder that takes a file without a name, as O_TMPFILE makes, may
/// still refuse one with a name, when the blocks that list its names are full.
int creationRefusal(const QString& folder);

/// Removes what killed processes left in a folder: the work files and their journals that no live process holds. An
/// earlier file that a writer set aside is kept, under a name of its own beside the file it was, "rapport
/// (ancien).txt": whether it still tells of the base is not known here. Only names that the program gives its work
/// files are touched, letter case included: any other file is the user's. The program calls it when it opens a base,
/// and before its first write into a folder.
void removeStaleWorkFiles(const QString& folder);

// For the writers of files.

/// A name for a work file in a folder, which clashes with nothing there yet.
QString freeWorkName(const QString& folder);

/// A name for the earlier file of `target` while it is set aside, which clashes with nothing yet: by it, the sweep
/// knows what the file was.
QString asideName(const QString& target);

/// Takes the lock that marks a work file as held, or tests whether another holds it. Locks on an open file
/// description, as these are, die with the last descriptor of the description, and so with their process.
bool lockWork(int descriptor, short type);

/// Sweeps a folder before the first write of this process into it. Leftovers come only from processes that have
/// ended, so one sweep for each folder and process is enough.
void sweepOnce(const QString& folder);

/// The name that an earlier file of `target` would take now to be kept beside it, "rapport (ancien).txt".
QString formerName(const QString& target);

/// Keeps a file that was set aside, and could not get the name of `target` back, where no sweep takes it, since the
/// user is told where it lies: under a name of its own beside the target, formerName(), or else under its work name
/// without its owner's right to write, by which the sweep knows it. Returns where it lies, or nothing when the disc
/// takes neither.
QString keepFromSweeps(const QString& aside, const QString& target, int descriptor);
