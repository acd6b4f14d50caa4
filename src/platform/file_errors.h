#pragma once

#include "platform/error.h"

#include <functional>
#include <optional>

/// The error that tells the user why the system refused an operation on a file; `code` is an errno value.
Error fileError(const QString& path, int code);

/// The error of a file that has taken its name whole when the disc fails, on the sync of its folder: its number is
/// Error::Unsynced, its text that of the cause. The file is in place, and may still lose its name in a power cut.
Error unsyncedError(const Error& cause);

/// Whether the file that a failed command was putting in place is there whole: only the disc failed after, and what
/// the command did is to be told as done, with discWarning().
inline bool inPlace(const Error& failure)
{
    return failure.number() == Error::Unsynced;
}

/// Runs `work`, which puts a file in place, and returns its failure when the file is in place all the same; any other
/// failure goes on.
std::optional<Error> inPlaceOrThrow(const std::function<void()>& work);

/// What a message adds of the disc's error that came once the work of a command was done, if any: a line of its own,
/// or nothing.
QString discWarning(const std::optional<Error>& failure);
