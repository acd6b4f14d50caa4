#pragma once

#include <QByteArray>

#include <functional>

/// Counts the calls of this process that change a file, and can kill it at one of them or make one of them fail.
///
/// The test program defines the C library's functions that change files (write, rename, fsync, unlink, truncate and
/// the creating opens, with their variants), close, and those that open, look up and read them. An executable's
/// definitions come first in the search for a symbol, so SQLite, Qt and the program all call these, which count and
/// forward to the library's own. Writes to pipes and terminals do not count. A test forks, counts or arms the kill in
/// the child, and runs a command there.
namespace fileChanges {

/// Starts counting from 0. With `killAt`, the process kills itself just before the change of that number.
void start(qint64 killAt = 0);

/// How the disc fails from the change that fails on.
enum class Fault {
    Once, ///< that change alone fails: every other is made
    Dies, ///< every later change fails too, and so does every opening, look-up and read of a file
    Vanishes, ///< as Dies, as a disc that is taken out: with ENOENT wherever a path is given
    JournalUnreadable, ///< every later read of a journal fails too
    /// every later change fails too, with the same error, and so does every opening for writing, while reads and
    /// read-only openings work: a disc that the system remounts read-only after its first error
    ReadOnly,
};

/// Starts counting from 0, as start() does, and makes the change of number `failAt` fail with the error `code`
/// (errno) instead of being made, as a failing disc would, then fails what `fault` says, until stop(): with the error
/// `laterCode`, when it is given, after the first.
void startFailing(qint64 failAt, int code, Fault fault = Fault::Once, int laterCode = 0);

/// A kind of call that failCall() makes fail.
enum class Call {
    Close, ///< of a file: it is closed all the same, as Linux does
    Sync, ///< an fsync() or fdatasync() of a file
    FolderSync, ///< the same, of a folder
    Rename, ///< a renameat2(), which a file system may not know
    Truncation, ///< an ftruncate()
};

/// Starts counting from 0, as start() does, and makes the call of kind `call` of number `number` from now on fail
/// once with the error `code`, until stop().
void failCall(Call call, qint64 number, int code);

/// Whether the call that the last failCall() made fail was reached.
bool callFailed();

/// From now on, until dropUnsynced(), keeps track of what each write into an open file, or truncation of one, leaves on
/// the disc, and each change of a name: a creation, rename, link or removal. A write is there once a sync of its file
/// succeeds after it. A sync that fails loses for good the writes that it should have kept, as Linux marks their pages
/// clean without writing them, though reads still show them. A name is there as it stands once a sync of its folder
/// succeeds: until then the disc may hold what the name led to before any change of it since trackSyncs().
void trackSyncs();

/// As a disc that comes back holding only what was synced: puts every file changed since trackSyncs() back as it was
/// then, with only the writes that reached the disc, and every name as its folder's last sync left it, and stops
/// tracking. The process must change none of the files after it: for one that keeps a base open, see cutPower().
void dropUnsynced();

/// Cuts the power: does what dropUnsynced() does, with nothing that the process does meanwhile reaching the disc, and
/// kills the process. For a child process, whose files may still be open.
[[noreturn]] void cutPower();

/// Starts counting from 0, as start() does, and tracking, as trackSyncs() does, and cuts the power just before the
/// change of number `cutAt`.
void cutPowerAt(qint64 cutAt);

/// Stops counting, killing and failing.
void stop();

/// The changes counted since start(); nothing is counted before it.
qint64 count();

/// From now on, until it is given an empty path, a link or rename of a file to `path`, or to a path in it when it is a
/// folder, fails as on a full disc.
void refuseNamesIn(const QByteArray& path);

/// From now on, until it is given an empty folder, the creation of a file that has a name in `folder` fails as when the
/// blocks that list the folder's names are full. A file without a name is still made.
void refuseCreationsIn(const QByteArray& folder);

/// From now on, until it is given an empty folder, a write into a file of `folder` fails as on a full disc once the
/// writes into its files have taken `bytes`. A write that does not fit is refused whole.
void refuseWritesIn(const QByteArray& folder, qint64 bytes = 0);

/// Runs `work` in a child process, which is killed when it first gives a file a name in `path`, as refuseNamesIn()
/// reads it. Returns whether it was. The child must open what it uses itself: a base opened before the fork is not its
/// own.
bool killedAtNameIn(const QByteArray& path, const std::function<void()>& work);

} // namespace fileChanges
