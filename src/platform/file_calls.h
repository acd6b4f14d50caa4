#pragma once

// The system's calls on files, each checked, that the writers of files share. A failure is an Error that names
// `shownAs`, the file that the user knows, unless the call says otherwise.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

#include <optional>

/// Puts a file or a folder on the disc, as it stands: 0, or the errno of the call that failed. A file system that
/// cannot sync it, as some cannot sync a folder, keeps it without.
int syncedAt(const QByteArray& path) noexcept;
/// As syncedAt(), with an Error that names `shownAs` for a failure.
void syncPath(const QString& path, const QString& shownAs);
void syncDescriptor(int descriptor, const QString& shownAs);
/// Puts on the disc the folder of `target`, which bears its name whole already: a failure is the disc's, an
/// Error::Unsynced, since the file is in place.
void syncFolderOfNamed(const QString& target);

void writeAll(int descriptor, QByteArrayView bytes, const QString& shownAs);

/// Reports what the close of a descriptor would, and keeps it open: its lock must outlast the naming of its file.
void checkClose(int descriptor, const QString& shownAs);

/// Renames a file unless the new name is taken. Fails with errno set, EEXIST when the name is taken.
bool renameFree(const QString& from, const QString& to);

/// Follows the links of `target`, a folder's too, to the file that they lead to, and gives the mode of the file that a
/// rename to `target` would replace. A link to a file yet to be made leads to where it is to be made. Every writer of
/// files comes here, so that a link is followed only where the system's protection of links would follow it, whatever
/// the machine's own setting: in a folder that is sticky and that all may write, as /tmp, a link is followed only when
/// it belongs to the user or to the folder's owner. Fails, naming the link, on any other, and when the file that a
/// link leads to cannot be made; fails rather than replace something else than a file, or override a write protection.
std::optional<mode_t> resolveTarget(QString& target);

/// Gives a new file its owner's right to write, which a umask may have taken: a work file without it is an earlier file
/// that the user was told of, which no sweep takes.
void keepWritable(int descriptor);
