#pragma once

#include "platform/error.h"
#include "platform/files.h"

#include <optional>

namespace engine {

/// Marks the header of every base file ("Crbl").
inline constexpr quint32 ApplicationId = 0x4372626C;

Error inUseError(const QString& path);
/// `detail`, when given, goes on a line of its own under the message: what was found wrong, or the engine's own words.
Error notABaseError(const QString& path, const QString& detail = {});
/// For a value that its column cannot hold, which only damage or another program leaves: our writes are checked.
Error damagedValueError(const QString& path, const QString& column);

/// Whether the journal at `journal`, beside a base, still tells of a transaction, which SQLite plays back when it next
/// reads the base: false when there is none, or when it is empty or its header is cleared. Then the base as it stands
/// is whole, but whether a transaction reached it is for the base to tell: SQLite clears a header at its commit point,
/// and writes a new one cleared until the journal's first sync. Nothing when it cannot be read.
std::optional<bool> journalTellsOfATransaction(const QString& journal);

/// Holds a base file against every other holder, in this process or another, until destruction or the death of the
/// process. SQLite's own lock is not enough: the system drops it as soon as any part of this process, a file dialog
/// for one, closes the same file.
class FileLock {
public:
    /// Fails with InUse when the file is held, and with NotAccessible when it cannot be written.
    explicit FileLock(QString path);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    /// Whether the file begins as a base does. Fails when it cannot be read.
    bool holdsBase() const;

private:
    QString m_path;
    int m_descriptor;
};

/// Puts a complete, closed base in the place of the work file's target, unless another program holds that.
void moveBaseIntoPlace(WorkFile& work);

/// Copies a closed base. An earlier file at the target is either replaced whole or left as it was.
void copyBase(const QString& source, const QString& target);

} // namespace engine
