/*
 * Tests the platform layer's text and file helpers: French numbers and dates, composing and
 * ordering text, the one-byte encoding, and how a file comes to its name on disc. The text tests
 * are tables or single calls that share no state. The file tests work in the fixture's folder,
 * where the unqualified writeFile prepares files and ::writeFile is the code under test. They
 * provoke failures with scoped helpers, permissions, links and forked processes, then check both
 * the error and what remains in the folder, hidden work files included. Steps inside a file test
 * build on the files left by earlier ones, so their order matters.
 */
#include "faults/file_changes.h"
#include "platform/ansi.h"
#include "platform/file_queue.h"
#include "platform/guard.h"
#include "platform/settings.h"
#include "support/SessionTest.h"
#include "support/ordinary_user.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using testing::ElementsAre;

TEST(French, ReadsWholeNumbers)
{
    // An empty optional means that the text is refused. Halves go to the even neighbour, so "2,5"
    // gives 2 and "3,5" gives 4. The range is that of a signed 16-bit integer: 32767 and -32768
    // pass, 32768 does not. An exponent is read, but a point, an inner space or a digit of another
    // script is refused.
    const std::pair<QString, std::optional<int>> cases[] = {
        {"1700", 1700},   {" -12 ", -12},     {"+3", 3},     {"2,5", 2}, {"3,5", 4},    {"1e2", 100},
        {"32767", 32767}, {"-32768", -32768}, {"32768", {}}, {"", {}},   {" ", {}},     {"1.5", {}},
        {"12a", {}},      {"1 700", {}},      {"-", {}},     {"e", {}},  {"1e999", {}}, {"٣", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(french::parseInteger(text), expected) << text;
    // The sum is 1712.5: it is written with a comma and without a separator between thousands.
    EXPECT_EQ(french::formatNumber(*french::parseNumber(u"12,5") + 1700), "1712,5");
}

TEST(French, ReadsAndWritesDates)
{
    // An empty expected text stands for a refused date. The day comes before the month, the year
    // needs four digits, and a time without seconds gains ":00". 29/02/1800 is refused because
    // 1800 divides by 100 but not by 400, so it is no leap year.
    const std::pair<QString, QString> cases[] = {
        {"4/3/2012", "04/03/2012"},
        {"22/09/1792 8:05", "22/09/1792 08:05:00"},
        {" 1/1/2000 23:59:58 ", "01/01/2000 23:59:58"},
        {"29/02/1800", ""},
        {"1/1/0100", "01/01/0100"},
        {"31/12/9999 23:59:59", "31/12/9999 23:59:59"},
        {"31/12/0099 23:59:59", ""}, // before the first year that a base can hold
        {"4/3/12", ""},
        {"2012-03-04", ""},
        {"4/3/2012 25:00", ""},
        {"4/3/2012 8:05:", ""},
        {"4/3", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toText(french::parseDate(text)), expected) << text;
}

TEST(Text, ComposesInOnePass)
{
    // The first value itself contains "%2". Replacing the markers one after the other, as chained
    // QString::arg calls do, would put 7 inside "50%2"; a single pass leaves inserted text alone.
    // The empty optional for %3 adds nothing.
    EXPECT_EQ(compose("%1 et %2%3", "50%2", 7, std::optional<int>()), "50%2 et 7");
}

TEST(Text, PadsNumbersWithZeros)
{
    EXPECT_EQ(zeroPadded(7, 4), "0007");
    EXPECT_EQ(zeroPadded(0, 4), "0000");
    // The width is a minimum: a longer number keeps its digits.
    EXPECT_EQ(zeroPadded(12345, 4), "12345");
    // The width counts digits and not the sign, so -5 at width 3 takes four characters.
    EXPECT_EQ(zeroPadded(-5, 3), "-005");
    EXPECT_EQ(zeroPadded(std::numeric_limits<qint64>::max(), 0), "9223372036854775807");
}

TEST(Text, SortsAccentedLettersWithPlainOnes)
{
    // In code point order "évry", "Œuilly" and "Ÿ" would all come after "Zuani".
    QStringList names{"Zuani", "Œuilly", "Odars", "évry", "Ogy", "Evry", "Eze", "Ÿ"};
    std::ranges::sort(names, nameBefore);
    // Œ is placed as "oe", between "Od" and "Og", and Ÿ as "y". "Evry" and "évry" differ only by
    // case and accent, and std::ranges::sort does not keep the order of equals, so nameBefore
    // itself has to put "Evry" first; the input has them the other way round.
    EXPECT_THAT(names, ElementsAre("Evry", "évry", "Eze", "Odars", "Œuilly", "Ogy", "Ÿ", "Zuani"));
    EXPECT_EQ(compareNames(u"cœur ÿ été", u"CŒUR Ÿ ÉTÉ"), 0);
    // Being neighbours in the order does not make two names equal: œ and "oe" stay distinct, while
    // case alone, as in the line above, makes no difference.
    EXPECT_NE(compareNames(u"cœur", u"coeur"), 0);
}

TEST(Ansi, ConvertsEveryByteAndReplacesTheRest)
{
    QByteArray all;
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    // The round trip has to hold for the whole byte range, including values to which the code page
    // gives no printable character; otherwise reading and rewriting a file would alter it.
    EXPECT_EQ(ansi::encode(ansi::decode(all)), all);
    // 𝄞 takes two UTF-16 units but yields one question mark, so encoding goes by character and not
    // by unit.
    EXPECT_EQ(ansi::encode(u"é œ € ł 𝄞"), "\xE9 \x9C \x80 ? ?");

    EXPECT_EQ(ansi::firstMissing(ansi::decode(all)), std::nullopt);
    EXPECT_EQ(ansi::firstMissing(u"é œ € ł 𝄞"), U'ł');
    EXPECT_EQ(ansi::firstMissing(u"Noël 𝄞"), U'𝄞'); // the whole character, not half of it
    // The "e" can be encoded and the combining accent cannot. The pair is not first composed into
    // "é", which would have fitted.
    EXPECT_EQ(ansi::firstMissing(u"e\u0301"), U'\u0301'); // an accent that follows its letter
}

TEST(Ansi, ReadsAnyLineEnd)
{
    // "\r\n" counts as one end, so the two in a row enclose exactly one empty line. "quatre" has
    // no end after it and is still returned.
    ansi::LineReader reader(u"un\r\n\r\ndeux\ntrois\rquatre");
    QStringList lines;
    // The loop stops at an empty optional and not at an empty line; confusing the two would lose
    // everything after "un".
    while (const auto line = reader.next())
        lines += line->toString();
    EXPECT_THAT(lines, ElementsAre("un", "", "deux", "trois", "quatre"));
}

using Files = FolderTest;

TEST_F(Files, AreReplacedWholeOrNotAtAll)
{
    const QString target = writeFile("liste.csv", "avant");
    // Nothing reaches the target's name before commit, so a failure anywhere in this lambda must
    // leave the former content.
    const auto rewrite = [&] {
        ansi::TextWriter file(target);
        file.writeLine("après");
        file.commit();
    };
    {
        // The inner block limits the full disc to this attempt; the same rewrite has to succeed
        // just after it.
        const FullDisc full(3);
        EXPECT_EQ(errorOf(rewrite), Error::DiscFull);
    }
    EXPECT_EQ(readFile(target), "avant");
    rewrite();
    // The writer encodes è as the single byte E8 and ends the line with "\r\n".
    EXPECT_EQ(readFile(target), "apr\xE8s\r\n");
    EXPECT_THAT(files(), ElementsAre("liste.csv"));

    const QString fresh = path("page.htm");
    {
        const FullDisc full(3);
        EXPECT_EQ(errorOf([&] { ::writeFile(fresh, "contenu", Durability::Cached); }), Error::DiscFull);
    }
    // With no earlier file to keep, a failed write must leave neither a partial page.htm nor a
    // work file.
    EXPECT_THAT(files(), ElementsAre("liste.csv"));
    ::writeFile(fresh, "contenu", Durability::Cached);
    EXPECT_EQ(readFile(fresh), "contenu");
    // The missing folder is reported on construction, before there is anything to write.
    EXPECT_EQ(errorOf([&] { FileWriter file(path("absent/liste.csv")); }), Error::FileNotFound);
}

/// A link to a file yet to be made, through a relative path and another link: the file is made behind them, as a
/// shell's redirection makes it, whether it is new or a report that tells of a commit. A link that leads where no
/// file can be made is refused, and named.
TEST_F(Files, AreMadeBehindALinkToAFileYetToBeMade)
{
    ASSERT_TRUE(QDir().mkpath(path("dotfiles")));
    ASSERT_TRUE(QDir().mkpath(path("a")));
    ASSERT_EQ(symlink("../dotfiles", QFile::encodeName(path("a/vers"))), 0);
    // The system follows "vers" to dotfiles before it applies "..", which leads to the test's
    // folder and then to dotfiles/liste.csv. Cancelling "vers/.." as text would give
    // a/dotfiles/liste.csv, in a folder that does not exist.
    ASSERT_EQ(symlink("vers/../dotfiles/liste.csv", QFile::encodeName(path("a/relais"))), 0);
    ASSERT_EQ(symlink("relais", QFile::encodeName(path("a/liste.csv"))), 0);
    ASSERT_EQ(symlink("../dotfiles/rapport.txt", QFile::encodeName(path("a/rapport.txt"))), 0);
    ::writeFile(path("a/liste.csv"), "liste");
    {
        FileWriter report(path("a/rapport.txt"));
        // There is no file behind the link yet, so setting the target aside has nothing to move
        // and must not fail.
        report.setTargetAside();
        report.write("rapport");
        report.commit();
    }
    EXPECT_TRUE(QFileInfo(path("a/liste.csv")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("a/rapport.txt")).isSymLink());
    EXPECT_EQ(readFile(path("dotfiles/liste.csv")), "liste");
    EXPECT_EQ(readFile(path("dotfiles/rapport.txt")), "rapport");
    // Hidden entries are listed so that a work file left beside the real targets would show.
    EXPECT_THAT(QDir(path("dotfiles")).entryList(QDir::Files | QDir::Hidden), ElementsAre("liste.csv", "rapport.txt"));

    const QString nowhere = path("a/nulle part.txt");
    ASSERT_EQ(symlink("../absent/nulle part.txt", QFile::encodeName(nowhere)), 0);
    const QString loop = path("a/boucle.txt");
    // This link leads to itself, so following it has to stop with a failure instead of going round
    // for ever.
    ASSERT_EQ(symlink("boucle.txt", QFile::encodeName(loop)), 0);
    for (const QString& link : {nowhere, loop}) {
        const auto failure = attempt([&] { ::writeFile(link, "rien"); });
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->text().startsWith(compose("Le lien %1 mène à ", link))) << failure->text().toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

/// What a link leads to when the system's protection of links is on, whatever the machine's own setting: in a folder
/// that is sticky and that all may write, as /tmp, another user's link is not followed, by any writer, and what it
/// leads to stays as it was. Anywhere else, and in that folder the links of the one who writes and of the folder's
/// owner, a link is followed, and its path is read as the system reads it.
TEST_F(Files, FollowOnlyTheLinksThatTheSystemWouldFollow)
{
    const QString home = path("maison"); // the one who writes
    for (const char* name : {"maison", "partage", "ouvert", "a", "autrui"})
        ASSERT_TRUE(QDir().mkpath(path(name)));
    // The modes are set with chmod because the umask would reduce those given when a folder is
    // made. 01777 is the sticky bit plus writing for all; "ouvert" below gets the second without
    // the first.
    chmod(QFile::encodeName(path("partage")), 01777);
    chmod(QFile::encodeName(path("autrui")), 01777);
    chmod(QFile::encodeName(path("ouvert")), 0777);
    const QByteArray profile = "export PATH=\"$HOME/bin:$PATH\"\n";
    writeFile("maison/.profile", profile);

    const bool superuser = geteuid() == 0;
    if (superuser) {
        // The folder gets the same owner as the links marked Other, which makes the case of the
        // folder owner's link possible.
        ASSERT_EQ(chown(QFile::encodeName(path("autrui")), Nobody, Nobody), 0);
    }
    enum class Owner { Writer, Other };
    // The place of a link is relative to the test's folder, while its text is stored as it stands,
    // so a relative one counts from the folder that holds the link.
    struct Link {
        const char* at;
        QString to;
        Owner owner;
    };
    // A null refused means that the write must go through and land in behind. Otherwise it names
    // the link that stops the write, which may be a folder on the way or a later link of a chain
    // rather than the path written.
    const struct {
        const char* setup;
        const char* written;
        std::vector<Link> links;
        QString behind; ///< what the links lead to
        const char* refused; ///< the link that is not followed, if any
    } cases[] = {
        {"another's link to a file yet to be made",
         "partage/export.csv",
         {{"partage/export.csv", home + "/.bashrc", Owner::Other}},
         home + "/.bashrc",
         "partage/export.csv"},
        {"another's link to an existing file",
         "partage/profil.csv",
         {{"partage/profil.csv", home + "/.profile", Owner::Other}},
         home + "/.profile",
         "partage/profil.csv"},
        {"another's link to a folder",
         "partage/dossier/.profile",
         {{"partage/dossier", "../maison", Owner::Other}},
         home + "/.profile",
         "partage/dossier"},
        {"a chain whose second link is another's",
         "a/chaîne.csv",
         {{"a/chaîne.csv", "../partage/relais", Owner::Writer}, {"partage/relais", "../maison/.profile", Owner::Other}},
         home + "/.profile",
         "partage/relais"},
        {"the writer's own link",
         "partage/mien.csv",
         {{"partage/mien.csv", "../maison/mien.csv", Owner::Writer}},
         home + "/mien.csv",
         nullptr},
        {"the writer's own link in another's shared folder",
         "autrui/mien.csv",
         {{"autrui/mien.csv", "../maison/mien.csv", Owner::Writer}},
         home + "/mien.csv",
         nullptr},
        {"the link of the folder's owner",
         "autrui/sien.csv",
         {{"autrui/sien.csv", "../maison/sien.csv", Owner::Other}},
         home + "/sien.csv",
         nullptr},
        {"another's link in a folder that is not sticky",
         "ouvert/liste.csv",
         {{"ouvert/liste.csv", "../maison/liste.csv", Owner::Other}},
         home + "/liste.csv",
         nullptr},
        {"a link by an absolute path",
         "a/absolu.csv",
         {{"a/absolu.csv", home + "/absolu.csv", Owner::Writer}},
         home + "/absolu.csv",
         nullptr},
    };
    // The expected bytes are searched for inside the result rather than compared with all of it,
    // since a writer such as the settings puts other text around them.
    struct Writer {
        const char* name;
        std::function<void(const QString&)> write;
        QByteArray writes;
    };
    const Writer writers[] = {
        {"a new file or a copy", [](const QString& target) { ::writeFile(target, "écrit"); }, "écrit"},
        {"a report of a commit",
         [](const QString& target) {
             FileWriter report(target);
             report.setTargetAside();
             report.write("écrit");
             report.commit();
         },
         "écrit"},
        {"a base",
         [](const QString& target) {
             WorkFile base(target);
             base.write("écrit");
             base.moveIntoPlace();
         },
         "écrit"},
        {"the settings",
         [](const QString& target) {
             // The value that save returns is dropped: the loop below judges by the failure that
             // attempt catches and by the file's content.
             Settings settings(target);
             settings.setText("Fonctions", "PasAnnee", "5");
             (void)settings.save();
         },
         "PasAnnee=5"},
    };
    // Gives the link's own text without following it. readlink adds no terminator, so its result
    // sets the length; its -1, for a missing path or a plain file, becomes an empty text that
    // matches no expected link.
    const auto linkText = [](const QString& link) {
        QByteArray text(PATH_MAX, '\0');
        text.resize(std::max<ssize_t>(readlink(QFile::encodeName(link), text.data(), text.size()), 0));
        return text;
    };
    int skipped = 0;
    for (const auto& [setup, written, links, behind, refused] : cases) {
        SCOPED_TRACE(setup);
        // One link of another user anywhere in the chain is enough to need the superuser, as
        // lchown to another owner is refused to others.
        const bool others = std::ranges::any_of(links, [](const Link& link) { return link.owner == Owner::Other; });
        if (others && !superuser) {
            ++skipped; // only the superuser can give a link to another user
            continue;
        }
        for (const auto& [at, to, owner] : links) {
            ASSERT_EQ(symlink(QFile::encodeName(to), QFile::encodeName(path(at))), 0) << at;
            if (owner == Owner::Other) {
                // lchown changes the link itself. chown would follow it and change the owner of
                // the file behind, or fail where that file is yet to be made.
                ASSERT_EQ(lchown(QFile::encodeName(path(at)), Nobody, Nobody), 0) << at;
            }
        }
        // Absence is recorded as an empty optional, so the later comparison covers both cases:
        // .bashrc must still be missing, and .profile must keep its bytes.
        const std::optional<QByteArray> before =
            QFileInfo::exists(behind) ? std::optional(readFile(behind)) : std::nullopt;
        const QString target = path(written);
        for (const Writer& writer : writers) {
            SCOPED_TRACE(writer.name);
            const auto failure = attempt([&] { writer.write(target); });
            if (refused) {
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->number(), Error::NotAccessible);
                // The message names the link that was refused and not the path asked for: writing
                // a/chaîne.csv has to name partage/relais.
                EXPECT_TRUE(failure->text().endsWith(compose(
                    "Le lien %1, dans un dossier que tous peuvent modifier, appartient à un autre utilisateur : "
                    "il n'est pas suivi.",
                    path(refused))))
                    << failure->text().toStdString();
                EXPECT_EQ(QFileInfo::exists(behind) ? std::optional(readFile(behind)) : std::nullopt, before);
                EXPECT_FALSE(QFileInfo(behind).isSymLink());
            } else {
                EXPECT_FALSE(failure) << failure->text().toStdString();
                EXPECT_TRUE(readFile(behind).contains(writer.writes));
                // The next writer must start without this file. Several writers write the same
                // "écrit", so a leftover would let one pass that wrote nothing.
                QFile::remove(behind);
            }
            // Whether the write was refused or not, the links must keep their text. A writer that
            // renamed its work file over the link would leave a plain file here, and linkText
            // would give an empty text.
            for (const auto& [at, to, owner] : links)
                EXPECT_EQ(linkText(path(at)), QFile::encodeName(to)) << at;
        }
        for (const auto& link : links)
            QFile::remove(path(link.at));
    }
    // Every setup removes its links and results, so what is found now beyond .profile is something
    // that a writer left behind.
    for (const char* name : {"maison", "partage", "ouvert", "a", "autrui"})
        EXPECT_THAT(QDir(path(name)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                    QString(name) == "maison" ? QStringList{".profile"} : QStringList())
            << name;
    EXPECT_EQ(readFile(home + "/.profile"), profile);
    // The skip is declared last so that the setups that need no other user are still checked.
    if (skipped > 0)
        GTEST_SKIP() << skipped << " setups need another user's links, which only the superuser can make";
}

TEST_F(Files, AFileThatItsUserMayNotWriteIsNeitherReplacedNorTakenThroughALink)
{
    const QString target = writeFile("rapport.txt", "protégé");
    ASSERT_TRUE(QFile::link(target, path("lien.txt")));
    // Renaming over a file needs rights on the folder only, so a replacement would succeed despite
    // this mode; the writers have to check the file's own permission.
    chmod(QFile::encodeName(target), 0444);
    {
        // The superuser may write whatever the mode, so the attempts are made as an ordinary user
        // for the length of this block.
        const AsOrdinaryUser ordinary({folder()});
        for (const QString& name : {target, path("lien.txt")}) {
            EXPECT_EQ(errorOf([&] { ::writeFile(name, "remplacé"); }), Error::NotAccessible) << name;
            // A work file is refused as soon as it is constructed, before its user has spent any
            // effort on the content.
            EXPECT_EQ(errorOf([&] { const WorkFile report(name); }), Error::NotAccessible) << name;
        }
    }
    EXPECT_EQ(readFile(target), "protégé");
    EXPECT_THAT(files(), ElementsAre("lien.txt", "rapport.txt"));
}

TEST_F(Files, AReportOfACommitGoesFirstAndIsWholeBeforeItsName)
{
    const QString target = writeFile("rapport.txt", "ancien");
    {
        FileWriter report(target);
        report.setTargetAside();
        // The two files are the new report's work file and the former report, which now has a work
        // name as well; "rapport.txt" is free.
        EXPECT_EQ(files().size(), 2);
        EXPECT_EQ(files().filter(QRegularExpression("^\\.corbelune-")).size(), 2) << "only work files are left";
        report.write("trop long");
        // The write above succeeded because its bytes were still held in memory. complete is what
        // sends them to the disc, so that is where the lack of room must show.
        const FullDisc full(3);
        EXPECT_EQ(errorOf([&] { report.complete(); }), Error::DiscFull) << "a full disc fails before the name";
        report.restoreTarget();
        // A second call must do nothing, so that code handling a failure may give the name back
        // without knowing whether it was already done.
        report.restoreTarget();
    }
    EXPECT_THAT(files(), ElementsAre("rapport.txt")) << "a file set aside gets its name back";
    EXPECT_EQ(readFile(target), "ancien");
    {
        // Here the content is completed before the target is set aside, the reverse of the block
        // above; both orders are allowed.
        FileWriter report(target);
        report.write("nouveau");
        report.complete();
        EXPECT_EQ(errorOf([&] { report.write("de trop"); }), Error::Internal) << "nothing may follow the end";
        report.setTargetAside();
        // Between setting aside and commit no file bears the name, so a reader finds no report
        // rather than an outdated one.
        EXPECT_FALSE(QFileInfo::exists(target));
        report.commit();
    }
    EXPECT_EQ(readFile(target), "nouveau");
    EXPECT_THAT(files(), ElementsAre("rapport.txt"));
    {
        // Leaving the scope without commit or restoreTarget removes the new work file but keeps
        // the one set aside, which holds "nouveau".
        FileWriter report(target);
        report.setTargetAside();
    }
    // A file set aside and neither given back nor replaced, as a kill leaves it, may tell of a commit or not: the sweep
    // keeps it under a name that says that it is former, and takes nothing else.
    EXPECT_EQ(files().size(), 1);
    EXPECT_EQ(files().filter(QRegularExpression("^\\.corbelune-")).size(), 1) << "only a work file is left";
    // This takes the first name that the sweep would choose, so the sweep has to number its own
    // instead of replacing it.
    writeFile("rapport (ancien).txt", "plus ancien");
    removeStaleWorkFiles(folder());
    EXPECT_THAT(files(), ElementsAre("rapport (ancien 2).txt", "rapport (ancien).txt"));
    EXPECT_EQ(readFile(path("rapport (ancien 2).txt")), "nouveau");
    EXPECT_EQ(readFile(path("rapport (ancien).txt")), "plus ancien");
}

TEST_F(Files, AFileSetAsideIsKeptFromSweepsAndReplacesNothingWhenItGoesBack)
{
    const QString target = writeFile("rapport.txt", "ancien");
    // Sets the target aside, sweeps, lets meanwhile interfere, then returns the failure of giving
    // the name back, if there is one. The sweep runs while the report still holds the file, so it
    // must not take it. The report is never committed, and "nouveau" goes away with it.
    const auto restore = [&](const std::function<void()>& meanwhile) {
        FileWriter report(target);
        report.write("nouveau");
        report.complete();
        report.setTargetAside();
        removeStaleWorkFiles(folder()); // as another program that writes into the folder does
        meanwhile();
        return attempt([&] { report.restoreTarget(); });
    };
    EXPECT_FALSE(restore([] {}));
    EXPECT_EQ(readFile(target), "ancien");

    // One that may not be written is refused rather than set aside without the lock, even for the superuser.
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    EXPECT_EQ(errorOf([&] { FileWriter(target).setTargetAside(); }), Error::NotAccessible);
    EXPECT_EQ(readFile(target), "ancien");
    // The right to write is given back because the steps below set this same file aside.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Another file takes the name meanwhile, and then the folder refuses it: the earlier file is kept under a name of
    // its own, which the message gives, and no sweep takes.
    const auto first = restore([&] { writeFile("rapport.txt", "autre"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(),
              compose("Le fichier %1 n'a pas pu reprendre son nom : il est resté sous le nom %2.", target,
                      path("rapport (ancien).txt")));
    EXPECT_EQ(readFile(target), "autre");
    // Only the target's name is refused here, so a name such as "rapport (ancien 2).txt" can still
    // be taken. The third attempt refuses the whole folder.
    fileChanges::refuseNamesIn(QFile::encodeName(target));
    const auto second = restore([] {});
    // The refusal outlasts the call, so it is lifted before the next steps, which need to name
    // files again.
    fileChanges::refuseNamesIn({});
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->text().endsWith(compose("il est resté sous le nom %1.", path("rapport (ancien 2).txt"))));
    removeStaleWorkFiles(folder());
    EXPECT_THAT(files(), ElementsAre("rapport (ancien 2).txt", "rapport (ancien).txt"));
    EXPECT_EQ(readFile(path("rapport (ancien).txt")), "ancien");
    // The second attempt set aside "autre", the file that had taken the name during the first.
    // "(ancien)" was in use by then, hence the 2.
    EXPECT_EQ(readFile(path("rapport (ancien 2).txt")), "autre");

    // A folder that takes no name at all: the file stays under its work name, marked so that no sweep takes it.
    writeFile("rapport.txt", "dernier");
    const auto third = restore([&] { fileChanges::refuseNamesIn(QFile::encodeName(folder())); });
    fileChanges::refuseNamesIn({});
    ASSERT_TRUE(third);
    // The work name cannot be predicted, so it is read from the message: what follows the phrase,
    // less the final full stop.
    const QString lies = third->text().section("il est resté sous le nom ", 1).chopped(1);
    removeStaleWorkFiles(folder());
    EXPECT_TRUE(lies.contains("/.corbelune-")) << third->text().toStdString();
    EXPECT_EQ(readFile(lies), "dernier");

    // A work file made under a umask that takes away its owner's right to write is a leftover all the same.
    const pid_t child = fork();
    // The umask belongs to the whole process, so it is changed in a child. 0277 removes the
    // owner's right to write and everything for the others: 0666 becomes 0400. _exit runs no
    // destructors, so the work file stays and the fixture does not clean up the folder from here.
    if (child == 0) {
        umask(0277);
        const WorkFile left(path("autre.txt"));
        _exit(0);
    }
    // Once the child has ended, its file exists and nobody holds it any more.
    waitpid(child, nullptr, 0);
    const QStringList made = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    removeStaleWorkFiles(folder());
    const QStringList swept = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    // The sweep takes exactly the child's file and leaves the marked one that still holds
    // "dernier".
    EXPECT_EQ(made.size(), swept.size() + 1);
    EXPECT_TRUE(swept.contains(QFileInfo(lies).fileName()));
}

TEST_F(Files, AQueueWritesEverythingUntilItsFirstFailure)
{
    {
        // The block makes the queue's destructor run, which completes the pending files before
        // they are read below.
        FileQueue queue(Durability::Cached);
        queue.write(path("un.htm"), "un");
        queue.write(path("deux.htm"), "deux");
    }
    EXPECT_EQ(readFile(path("deux.htm")), "deux");

    // This queue outlives the full disc on purpose: the write after the block finds room again and
    // must still report the first failure.
    FileQueue queue(Durability::Cached);
    {
        const FullDisc full(3);
        queue.write(path("long.htm"), "trop long");
        // write returned without an error, since the failure is only known once the queued work is
        // done; finish waits for it and reports it.
        EXPECT_EQ(errorOf([&] { queue.finish(); }), Error::DiscFull);
    }
    EXPECT_EQ(errorOf([&] { queue.write(path("trois.htm"), "3"); }), Error::DiscFull);
    EXPECT_THAT(files(), ElementsAre("deux.htm", "un.htm"));
}

TEST_F(Files, AFileThatAQueueTakesInPartsIsNamedOnlyOnceWhole)
{
    const QByteArray large(300 * 1024, 'x'); // more than a file writer holds before it writes
    {
        FileQueue queue(Durability::Cached);
        {
            FileQueue::File file(queue, path("long.htm"));
            file.append("début ");
            file.append(large);
            // finish deals with the parts given so far but does not end the open file: it gets no
            // name yet and accepts more parts afterwards.
            queue.finish();
            EXPECT_FALSE(QFileInfo::exists(path("long.htm")));
            file.append(" fin");
            file.end();
        }
        {
            // Destroyed without end, this file must get no name, and the queue must go on to the
            // next one.
            FileQueue::File file(queue, path("abandon.htm"));
            file.append(large);
        }
        queue.write(path("court.htm"), "court");
    }
    EXPECT_THAT(files(), ElementsAre("court.htm", "long.htm"));
    EXPECT_EQ(readFile(path("long.htm")), "début " + large + " fin");

    FileQueue queue(Durability::Cached);
    FileQueue::File file(queue, path("plein.htm"));
    {
        const FullDisc full(1024);
        file.append(large);
        EXPECT_EQ(errorOf([&] { queue.finish(); }), Error::DiscFull);
    }
    EXPECT_EQ(errorOf([&] { file.append("suite"); }), Error::DiscFull);
    // The queue and the file are both still alive here, so the partial work file was removed on
    // failure and not by their destructors.
    EXPECT_THAT(files(), ElementsAre("court.htm", "long.htm"));
}

/// Whether a queue takes a part, or the end of a file, with no file begun.
template <class Queue>
constexpr bool takesLooseParts(Queue* queue = nullptr)
{
    // The calls depend on the template parameter, so a missing member makes the requirement false.
    // Written directly on FileQueue outside a template, they would not compile.
    if constexpr (
        requires { queue->append(QByteArray()); } || requires { queue->end(); })
        return true;
    return false;
}

TEST_F(Files, AQueueTakesOneFileInPartsAtATimeAndNothingOnceItEnds)
{
    static_assert(!takesLooseParts<FileQueue>());
    {
        FileQueue queue(Durability::Cached);
        FileQueue::File a(queue, path("a.htm"));
        a.append("A1 ");
        // While one file is open in parts, starting another is a misuse, reported as an internal
        // error; a whole file, as on the next line, may still go in between.
        EXPECT_EQ(errorOf([&] { FileQueue::File b(queue, path("b.htm")); }), Error::Internal);
        queue.write(path("entier.htm"), "entier");
        a.append("A2");
        a.end();
        EXPECT_EQ(errorOf([&] { a.append("A3"); }), Error::Internal);
        EXPECT_EQ(errorOf([&] { a.end(); }), Error::Internal);
        // end is what frees the queue for another file in parts; the object "a" still exists at
        // this point.
        FileQueue::File b(queue, path("b.htm"));
        b.append("B1");
        b.end();
    }
    EXPECT_THAT(files(), ElementsAre("a.htm", "b.htm", "entier.htm"));
    // "A1 A2" shows that the whole file written between the two parts did not mix with them.
    EXPECT_EQ(readFile(path("a.htm")) + readFile(path("b.htm")), "A1 A2B1");
}

TEST_F(Files, WhatKilledProcessesLeftIsSweptButNotWhatALiveOneHolds)
{
    // Names that the program does not make are someone else's, however close: letter case, other letters.
    const QStringList others{".Corbelune-maj.tmp",       ".CORBELUNE-A.TMP",         ".corbelune-a.TMP",
                             ".corbelune-A.tmp",         ".corbelune-.tmp",          ".corbelune-a.tmp.bak",
                             ".corbelune-notes.txt",     ".corbelune-c.tmp-Journal", "Base.mdb-journal",
                             ".corbelune-A-rapport.txt", ".corbelune--rapport.txt"};
    // The three added names are leftovers to be swept. The journal of "b" has no work file beside
    // it and must go all the same.
    for (const QString& name :
         others + QStringList{".corbelune-a.tmp", ".corbelune-a.tmp-journal", ".corbelune-b.tmp-journal"})
        writeFile(name, "reste");
    const WorkFile held(path("tenu.txt"));
    int channel[2];
    // The pipe carries the name of the child's work file and also tells the parent that the file
    // now exists.
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const WorkFile other(path("autre.txt"));
        const QByteArray name = QFileInfo(other.path()).fileName().toUtf8();
        (void)!::write(channel[1], name.data(), name.size());
        ::close(channel[1]);
        // The child stays alive, and so keeps holding its file, until it is killed.
        pause();
    }
    ::close(channel[1]);
    // The parent has closed its writing end, so if the child died early the read would return 0
    // instead of waiting for ever. The zeros and the byte kept back end the name.
    char name[64] = {};
    ASSERT_GT(::read(channel[0], name, sizeof(name) - 1), 0);
    ::close(channel[0]);
    const QStringList kept = others + QStringList{QFileInfo(held.path()).fileName()};

    // The first file that this process writes in the folder comes with a sweep.
    ::writeFile(path("liste.csv"), "liste");
    // The child's file is among those kept because its process is alive, although this sweep runs
    // in another one.
    EXPECT_THAT(files(), testing::UnorderedElementsAreArray(kept + QStringList{name, "liste.csv"}));

    // SIGKILL lets no destructor run, so the work file remains. Waiting for the child ensures that
    // it no longer holds the file when the sweep starts.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The sweep is called directly because the one that comes with this process's first write in
    // the folder has already taken place.
    removeStaleWorkFiles(folder());
    EXPECT_THAT(files(), testing::UnorderedElementsAreArray(kept + QStringList{"liste.csv"}));
}

TEST_F(Files, AnAppendedExtensionDoesNotOverwriteUnasked)
{
    ScriptedUser user;
    writeFile("v1.2.csv", "");
    // The name given does not exist, but it lacks the extension, and v1.2.csv does exist. The
    // question must therefore be about the completed name; ".2" does not count as an extension
    // already present.
    user.expectFile("", path("v1.2"));
    user.expectQuestion("existe déjà", Answer::No);
    EXPECT_EQ(user.chooseFileToSave({.extension = ".csv"}), std::nullopt);
    // No question is expected this time, since v1.3.csv is free.
    user.expectFile("", path("v1.3"));
    EXPECT_EQ(user.chooseFileToSave({.extension = ".csv"}), path("v1.3.csv"));
}

} // namespace
