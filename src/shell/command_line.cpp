/*
 * Turns the program's arguments into a request: open a base, show the help or the version, or
 * refuse the line. While Qt's options are still among the arguments, withoutQtOptions first
 * removes what the parser would not know, and the answer then leaves out the base.
 */
#include "shell/command_line.h"

#include <QCommandLineParser>

namespace {

const QCommandLineOption Help({"h", "help"}, {});
const QCommandLineOption Version({"v", "version"}, {});

/// The arguments less the options of one dash that are not ours: Qt's, and the values that follow them.
QStringList withoutQtOptions(const QStringList& arguments)
{
    const QStringList ours = Help.names() + Version.names();
    QStringList kept;
    bool options = true;
    for (const QString& argument : arguments) {
        // Once "--" has been met, this stays false and the rest is kept as it is, even if it
        // begins with a dash.
        options = options && argument != "--";
        const bool oneDash = argument.size() > 1 && argument.startsWith(u'-') && !argument.startsWith("--");
        // The name is compared without its dash or value: "-style=fusion" gives "style" and is
        // dropped, while "-h" gives "h" and is kept. A lone "-" is not taken for an option.
        if (!options || !oneDash || ours.contains(argument.mid(1).section(u'=', 0, 0)))
            kept += argument;
    }
    return kept;
}

} // namespace

QString usage()
{
    return "Utilisation : corbelune [base.mdb]\n"
           "Indexation des vues des registres numérisés par les archives départementales.\n"
           "\n"
           "  base.mdb       la base à ouvrir\n"
           "  -h, --help     affiche cette aide\n"
           "  -v, --version  affiche la version\n";
}

CommandLine readCommandLine(const QStringList& arguments, QtOptions qt)
{
    QCommandLineParser parser;
    // Qt's own options, such as -style, are single words: read as letters, they could spell -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({Help, Version});
    parser.addPositionalArgument("base.mdb", {});
    const bool read = parser.parse(qt == QtOptions::Present ? withoutQtOptions(arguments) : arguments);

    // Help and version are tested before the parse result, so they are answered even beside an
    // unknown option.
    if (parser.isSet(Help))
        return {.request = CommandLine::Request::Help};
    if (parser.isSet(Version))
        return {.request = CommandLine::Request::Version};
    if (!read)
        return {.request = CommandLine::Request::Refused, .refusal = parser.errorText()};
    // The value of a dropped option may remain: "-platform offscreen" leaves "offscreen", which
    // would pass for a base.
    if (qt == QtOptions::Present)
        return {};
    const QStringList bases = parser.positionalArguments();
    if (bases.size() > 1)
        return {.request = CommandLine::Request::Refused,
                .refusal = "Une seule base peut être ouverte : " + bases.join(' ')};
    return {.base = bases.value(0)};
}
