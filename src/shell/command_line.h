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

/// Reads the arguments, the program's own name first. Qt takes its options out of them when the application is made:
/// before that, only the help and the version can be told apart.
CommandLine readCommandLine(const QStringList& arguments);

/// The status with which the program ends when its command line is refused.
inline constexpr int Usage_Error = 2;
