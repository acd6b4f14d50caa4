#pragma once

#include <QStringList>

/// What the command line asks of the program.
struct CommandLine {
    enum class Request { Open, Help, Version, Refused };

    Request request = Request::Open;
    QString base; ///< the base to open; empty for none
    QString refusal; ///< why the line is refused, in French
};

/// What --help prints, and what follows a refusal.
QString usage();

/// Whether Qt has taken its own options out of the arguments, as it does when the application is made.
enum class QtOptions { Present, Taken };

/// Reads the arguments, the program's own name first. While Qt's options are present, those of one dash (-style,
/// -platform) are left to Qt: only the help, the version and an unknown option of two dashes are told, and the base
/// is not read.
CommandLine readCommandLine(const QStringList& arguments, QtOptions qt = QtOptions::Taken);

/// The status with which the program ends when its command line is refused.
inline constexpr int Usage_Error = 2;
