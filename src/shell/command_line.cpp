#include "shell/command_line.h"

#include <QCommandLineParser>

QString usage()
{
    return "Utilisation : corbelune [base.mdb]\n"
           "Indexation des vues des registres numérisés par les archives départementales.\n"
           "\n"
           "  base.mdb       la base à ouvrir\n"
           "  -h, --help     affiche cette aide\n"
           "  -v, --version  affiche la version\n";
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options, such as -style, are single words: read as letters, they could spell -h or -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    parser.addOptions({help, version});
    parser.addPositionalArgument("base.mdb", {});
    const bool read = parser.parse(arguments);

    if (parser.isSet(help))
        return {.request = CommandLine::Request::Help};
    if (parser.isSet(version))
        return {.request = CommandLine::Request::Version};
    if (!read)
        return {.request = CommandLine::Request::Refused, .refusal = parser.errorText()};
    const QStringList bases = parser.positionalArguments();
    if (bases.size() > 1)
        return {.request = CommandLine::Request::Refused,
                .refusal = "Une seule base peut être ouverte : " + bases.join(' ')};
    return {.base = bases.value(0)};
}
