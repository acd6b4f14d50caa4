/*
 * Runs readCommandLine() over tables of arguments, first by default and then with
 * QtOptions::Present, and holds the manual pages to the text of usage(). Each row gets the program
 * name in front, as argv has it. The last test takes its options from usage() itself, then looks
 * for them in the English and French pages of the source tree, which sectionOf() cuts into
 * sections.
 */
#include "platform/files.h"
#include "shell/command_line.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using Request = CommandLine::Request;

TEST(CommandLine, OpensOneBaseAndRefusesWhatItDoesNotKnowInFrench)
{
    const struct {
        QStringList arguments;
        Request request;
        QString base;
        QString refusal;
    } cases[]{
        {{}, Request::Open, "", ""},
        {{"Billom.mdb"}, Request::Open, "Billom.mdb", ""},
        {{"--", "-Billom.mdb"}, Request::Open, "-Billom.mdb", ""},
        {{"-h"}, Request::Help, "", ""},
        {{"Billom.mdb", "--help"}, Request::Help, "", ""},
        {{"-v"}, Request::Version, "", ""},
        {{"--version"}, Request::Version, "", ""},
        {{"--foo"}, Request::Refused, "", "Option inconnue \"foo\"."},
        {{"-x", "Billom.mdb"}, Request::Refused, "", "Option inconnue \"x\"."},
        // A word after one dash is one option, not letters that could say -h or -v.
        {{"-stylesheet"}, Request::Refused, "", "Option inconnue \"stylesheet\"."},
        {{"Billom.mdb", "Thiers.mdb"},
         Request::Refused,
         "",
         "Une seule base peut être ouverte : Billom.mdb Thiers.mdb"},
    };
    for (const auto& [arguments, request, base, refusal] : cases) {
        const CommandLine line = readCommandLine(QStringList{"corbelune"} + arguments);
        EXPECT_EQ(line.request, request) << arguments.join(' ').toStdString();
        // Help and refusals leave the base empty even when one was given: "Billom.mdb --help"
        // yields Help and "".
        EXPECT_EQ(line.base, base);
        EXPECT_EQ(line.refusal, refusal);
    }
    EXPECT_TRUE(usage().startsWith("Utilisation : corbelune [base.mdb]\n"));
}

TEST(CommandLine, RefusesOnlyItsOwnOptionsBeforeQtHasTakenItsOwn)
{
    // An unknown word passes after one dash but is refused after two: -foo opens, --foo does not.
    const struct {
        QStringList arguments;
        Request request;
        QString refusal;
    } cases[]{
        {{"-platform", "offscreen", "-style", "fusion", "Billom.mdb"}, Request::Open, ""},
        {{"-stylesheet=a.qss", "-reverse"}, Request::Open, ""},
        {{"-foo"}, Request::Open, ""}, // Qt's to refuse, once it has taken what it knows
        {{"-platform", "offscreen", "--foo"}, Request::Refused, "Option inconnue \"foo\"."},
        {{"--", "--Billom.mdb"}, Request::Open, ""},
        {{"-style", "fusion", "-h"}, Request::Help, ""},
        {{"-version"}, Request::Version, ""},
    };
    for (const auto& [arguments, request, refusal] : cases) {
        const CommandLine line = readCommandLine(QStringList{"corbelune"} + arguments, QtOptions::Present);
        EXPECT_EQ(line.request, request) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.refusal, refusal) << arguments.join(' ').toStdString();
        // Even a row that names Billom.mdb reports no base here. In the first row, offscreen,
        // fusion and Billom.mdb all stand without a dash, and only Qt knows that the first two are
        // values of its options.
        EXPECT_EQ(line.base, "");
    }
}

/// A section of a manual page, with its dashes unescaped.
QString sectionOf(const QString& page, const QString& heading)
{
    // A missing heading gives an empty text, so every search in it fails. After the last section
    // `end` is -1, and mid() takes the negative length as all that remains.
    const qsizetype start = page.indexOf(".SH " + heading + "\n");
    const qsizetype end = page.indexOf("\n.SH ", start + 1);
    return start < 0 ? QString() : page.mid(start, end - start).replace("\\-", "-");
}

TEST(CommandLine, IsToldByTheManualInEnglishAndInFrench)
{
    QStringList options;
    for (const QString& line : usage().split(u'\n')) {
        // A line such as "  -h, --help" gives "-h" here, less its comma, and "--help" below; the
        // line of base.mdb gives its first word only.
        if (line.startsWith("  "))
            options += line.simplified().section(u' ', 0, 0).remove(u',');
        if (line.startsWith("  -"))
            options += line.simplified().section(u' ', 1, 1);
    }
    // Stops the test on a mismatch, since an empty list would let the loop over the options pass
    // without checking anything.
    ASSERT_EQ(options, QStringList({"base.mdb", "-h", "--help", "-v", "--version"}));

    const QString folder = QT_TESTCASE_SOURCEDIR "/../packaging/";
    const struct {
        // A heading of several words keeps its quotes, because sectionOf() compares it with the
        // source of the page.
        QString file, options, files, statuses;
    } pages[]{{"corbelune.1.in", "OPTIONS", "FILES", "EXIT STATUS"},
              {"corbelune.fr.1.in", "OPTIONS", "FICHIERS", "\"CODE DE RETOUR\""}};
    for (const auto& [file, optionsHeading, filesHeading, statusesHeading] : pages) {
        const QString page = QString::fromUtf8(readFile(folder + file));
        for (const QString& option : options)
            EXPECT_TRUE(sectionOf(page, optionsHeading).contains(option)) << file << " " << option;
        for (const char* name : {"Corbelune.conf", "instance.lock", ".mdb-journal", "(format Jet).mdb", ".bak", ".csv",
                                 "_Rapport_Import.txt", "_Erreurs.txt", "corbelune_index.htm", ".pdf"})
            EXPECT_TRUE(sectionOf(page, filesHeading).contains(name)) << file << " " << name;
        const QString statuses = sectionOf(page, statusesHeading);
        // The line break ends the number: status 1 looks for ".B 1" alone on its line, which ".B
        // 10" would not satisfy.
        for (const int status : {EXIT_SUCCESS, EXIT_FAILURE, Usage_Error})
            EXPECT_TRUE(statuses.contains(QString(".B %1\n").arg(status))) << file << " " << status;
    }
}

} // namespace
