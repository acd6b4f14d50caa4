#include "faults/file_changes.h"
#include "platform/guard.h"
#include "platform/settings.h"
#include "support/ScriptedUser.h"
#include "support/SessionTest.h"
#include "support/ordinary_user.h"

#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

using SettingsFile = FolderTest;

/// Texts that the INI format must escape or quote to read them back as they are, under keys that it must escape.
const std::vector<std::pair<QString, QString>> Awkward{
    {"Fonctions/ContrôleVersion", "True"},
    {"Dossiers/Dossier_Bases", "/home/moi/Généalogie, été 2016/a;b=c"},
    {"Dossiers/Dossier_Sauvegarde", " espaces autour "},
    // Quoted for the comma alone, or for the space at the end alone.
    {"Dossiers/Bases", "/home/moi/Généalogie, été 2016"},
    {"Dossiers/Sauvegarde", "/home/moi/Sauvegardes "},
    {"Données/Fichier0", "guillemet \" et barre \\ inverse"},
    {"Données/Fichier1", "@Variant(0)"},
    {"Données/Fichier2",
     "ligne\nautre\tcolonne\r\x01"
     "a1"},
    {"Données/Fichier3", "€ 😀 #[x]"},
    {"Données/Fichier4", ""},
    {"Clé à espace/a%b", "valeur"},
    {"General/clé", "section qui porte le nom des clés hors section"},
    {"racine", "hors section"},
};

TEST_F(SettingsFile, ReadWhatQSettingsWroteAndWriteWhatItReads)
{
    const QString former = path("Ancien.conf");
    {
        QSettings earlier(former, QSettings::IniFormat);
        for (const auto& [key, value] : Awkward)
            earlier.setValue(key, value);
    }
    const auto sectionOf = [](const QString& key) { return key.contains('/') ? key.section('/', 0, 0) : QString(); };
    const Settings read(former);
    for (const auto& [key, value] : Awkward)
        EXPECT_EQ(read.text(sectionOf(key), key.section('/', -1)), value) << key;

    const QString file = path("Corbelune.conf");
    Settings settings(file);
    for (const auto& [key, value] : Awkward)
        settings.setText(sectionOf(key), key.section('/', -1), value);
    EXPECT_FALSE(settings.save());
    const QSettings reread(file, QSettings::IniFormat);
    EXPECT_EQ(reread.allKeys().size(), qsizetype(Awkward.size()));
    for (const auto& [key, value] : Awkward)
        EXPECT_EQ(reread.value(key).toString(), value) << key << "\n" << readFile(file).toStdString();
    // The very text that QSettings writes, so that an earlier version reads it as it reads its own.
    EXPECT_EQ(readFile(file).toStdString(), readFile(former).toStdString());
}

/// Earlier settings, and a save of a change to them that fails at each change of the disc in turn, after which the
/// disc holds only what was synced.
TEST_F(SettingsFile, AreSavedWholeOrNotAtAllAndAFailureNamesTheFile)
{
    const QString file = path("Corbelune.conf");
    {
        Settings earlier(file);
        earlier.setText("Dossiers", "Dossier_Bases", "/home/moi/bases");
        earlier.setText("Données", "Fichier0", "/home/moi/bases/Famille.mdb");
        ASSERT_FALSE(earlier.save());
    }
    const QByteArray before = readFile(file);
    const auto saveOnce = [&](const std::function<void()>& failing) {
        ::writeFile(file, before);
        Settings settings(file);
        settings.setText("Dossiers", "Dossier_Bases", "/home/moi/autres");
        fileChanges::trackSyncs();
        failing();
        std::optional<Error> disc;
        // A disc that fails the removal of the lock leaves it, as it would leave QSettings', and Qt says so.
        const QtMessageHandler warnings =
            qInstallMessageHandler([](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
                if (!text.contains("lock file"))
                    ADD_FAILURE() << "Qt warns: " << text.toStdString();
            });
        const auto failure = attempt([&] { disc = settings.save(); });
        qInstallMessageHandler(warnings);
        fileChanges::stop();
        fileChanges::refuseWritesIn({});
        // A power cut then: the disc holds only what was synced.
        fileChanges::dropUnsynced();
        const QByteArray after = readFile(file);
        const QString held = Settings(file).text("Dossiers", "Dossier_Bases");
        if (failure) {
            EXPECT_EQ(after, before) << "the earlier file is not whole";
            EXPECT_TRUE(failure->text().startsWith(
                compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\n", file)))
                << failure->text().toStdString();
            EXPECT_EQ(settings.text("Dossiers", "Dossier_Bases"), held) << "the settings are not those of the file";
        } else if (!disc) {
            EXPECT_EQ(held, "/home/moi/autres") << "a save told as done is not in the file";
        } else {
            // Told as done with the disc's warning: the sync of its folder failed, and may have lost the new name.
            EXPECT_TRUE(held == "/home/moi/autres" || after == before) << "the earlier file is not whole";
        }
        // What the failing disc left of this copy's lock is taken at once by its next save.
        ScriptedUser user;
        Settings next(file, std::chrono::seconds(2));
        next.setText("Fonctions", "PasAnnee", "7");
        EXPECT_TRUE(next.save(user));
        EXPECT_EQ(user.busySpells, 0) << "the next save waits";
        removeStaleWorkFiles(folder()); // what a disc that died left
        QFile::remove(file + ".lock.rmlock");
        EXPECT_EQ(files(), QStringList{"Corbelune.conf"}) << "something is left";
        return failure ? failure->number() : disc ? disc->number() : 0;
    };

    EXPECT_EQ(saveOnce([] { fileChanges::start(); }), 0);
    const qint64 changes = fileChanges::count();
    ASSERT_GT(changes, 0);
    int failures = 0;
    for (const fileChanges::Fault fault :
         {fileChanges::Fault::Once, fileChanges::Fault::Dies, fileChanges::Fault::ReadOnly}) {
        for (qint64 failAt = 1; failAt <= changes; ++failAt) {
            SCOPED_TRACE(compose("change %1 of %2 fails, %3", failAt, changes, int(fault)).toStdString());
            failures += saveOnce([&] { fileChanges::startFailing(failAt, EIO, fault); }) != 0;
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(saveOnce([&] { fileChanges::refuseWritesIn(QFile::encodeName(folder())); }), Error::DiscFull);
}

TEST_F(SettingsFile, TwoCopiesOfTheProgramKeepWhatTheOtherSaved)
{
    const QString file = path("Corbelune.conf");
    Settings first(file);
    Settings second(file);
    first.setText("Dossiers", "Dossier_Bases", "/home/moi/bases");
    first.setText("Fonctions", "PasAnnee", "5");
    ASSERT_FALSE(first.save());
    second.setText("Fonctions", "PasAnnee", "10");
    second.setText("Données", "Fichier0", "/home/moi/bases/Famille.mdb");
    ASSERT_FALSE(second.save());

    const Settings reread(file);
    EXPECT_EQ(reread.text("Dossiers", "Dossier_Bases"), "/home/moi/bases");
    EXPECT_EQ(reread.text("Données", "Fichier0"), "/home/moi/bases/Famille.mdb");
    // A key that both changed holds the latest save.
    EXPECT_EQ(reread.text("Fonctions", "PasAnnee"), "10");
    EXPECT_EQ(second.text("Dossiers", "Dossier_Bases"), "/home/moi/bases");
}

/// Two processes that save keys of their own into one file at the same moment, each key by a save of its own: one
/// with this program's settings, the other with them too or with QSettings, as an earlier version of the program
/// saved them. Each key told as saved is in the file.
TEST_F(SettingsFile, TwoProcessesThatSaveAtOnceKeepAllThatEachSaved)
{
    constexpr int Keys = 150;
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "beside QSettings" : "beside the same");
        const QString file = path(earlier ? "Beside.conf" : "Same.conf");
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const auto saver = [&](const QString& section, bool byQSettings) {
            const pid_t child = fork();
            if (child != 0)
                return child;
            char go = 0;
            (void)::read(start[0], &go, 1);
            bool saved = true;
            for (int key = 0; key < Keys; ++key) {
                if (byQSettings) {
                    QSettings former(file, QSettings::IniFormat);
                    former.setValue(compose("%1/Cle%2", section, key), key);
                    former.sync();
                    saved = saved && former.status() == QSettings::NoError;
                } else {
                    Settings settings(file);
                    settings.setNumber(section, compose("Cle%1", key), key);
                    saved = saved && !attempt([&] { (void)settings.save(); });
                }
            }
            _exit(saved ? 0 : 1);
        };
        const pid_t first = saver("Premier", earlier);
        const pid_t second = saver("Second", false);
        ASSERT_EQ(::write(start[1], "gg", 2), 2);
        for (const pid_t child : {first, second}) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        }
        ::close(start[0]);
        ::close(start[1]);
        const Settings reread(file);
        int lost = 0;
        for (const QString section : {"Premier", "Second"}) {
            for (int key = 0; key < Keys; ++key)
                lost += reread.number(section, compose("Cle%1", key), -1) != key;
        }
        EXPECT_EQ(lost, 0) << "keys told as saved are lost";
        EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
    }
}

/// What QSettings reads as something else than a text, or reads back from another text than its own: as the user left
/// it, whatever this copy changes beside.
TEST_F(SettingsFile, KeepByteForByteTheKeysThatThisCopyDoesNotChange)
{
    const QByteArray before = "; réglages faits à la main\r\n"
                              "[Dossiers]\r\n"
                              "Bases=/home/moi/Généalogie, été 2016\r\n"
                              "Sauvegarde = \"/home/moi/Sauvegardes \"\r\n"
                              "\r\n"
                              "[Fenetre]\n"
                              "Place=@Rect(0 0 640 480)\n"
                              "Taille=@Size(640 480)\n"
                              "Police=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint\\0\\0\\0\\0\\x1\\0\\0\\0\\x2)\n"
                              "Octets=@ByteArray(abc)\n"
                              "Largeur=10\n"
                              "[Fonctions]\n"
                              "Long=une ligne \\\n"
                              "   qui continue\n"
                              "PasAnnee=1";
    const QString file = writeFile("Corbelune.conf", before);
    Settings settings(file);
    settings.setNumber("Fenetre", "Largeur", 20);
    settings.setNumber("Fonctions", "PasAnnee", 5);
    settings.setText("Fonctions", "Ajout", "oui");
    settings.setText("Vue_suivante", "Table", "True");
    ASSERT_FALSE(settings.save());
    QByteArray expected = before;
    expected.replace("Largeur=10", "Largeur=20").replace("PasAnnee=1", "PasAnnee=5\nAjout=oui\n");
    expected += "\n[Vue_suivante]\nTable=True\n";
    EXPECT_EQ(readFile(file).toStdString(), expected.toStdString());
}

/// A file that can be written and not read, or that its user made read-only, or that leads to /dev/null: told once,
/// left as it is, and what this copy changes holds until it ends.
TEST_F(SettingsFile, AFileThatRefusesOnPurposeIsToldOnceAndLeftAsItIs)
{
    const struct {
        const char* setup;
        mode_t mode; ///< of the file; none for a link to /dev/null
        QString told;
    } cases[] = {
        {"can be written and not read", 0200, "ne peut pas être lu"},
        {"read-only", 0444, "n'accepte pas l'écriture"},
        {"a link to /dev/null", 0, "n'accepte pas l'écriture"},
    };
    for (const auto& setup : cases) {
        SCOPED_TRACE(setup.setup);
        const QString file = path("Corbelune.conf");
        if (setup.mode != 0) {
            writeFile("Corbelune.conf", "[Dossiers]\nBases=/home/moi\n");
            chmod(QFile::encodeName(file), setup.mode);
        } else {
            ASSERT_TRUE(QFile::link("/dev/null", file));
        }
        const QByteArray before = QFileInfo(file).isFile() ? QByteArray("[Dossiers]\nBases=/home/moi\n") : "";
        {
            const AsOrdinaryUser ordinary({folder()});
            ScriptedUser user;
            Settings settings(file);
            settings.setText("Fonctions", "PasAnnee", "5");
            user.expectMessage(compose("Les réglages ne seront pas gardés : le fichier %1 %2", file, setup.told));
            EXPECT_FALSE(settings.save(user));
            user.verify();
            settings.setText("Fenetre", "Largeur", "20");
            EXPECT_FALSE(settings.save(user)) << "told again";
            user.verify();
            EXPECT_EQ(settings.text("Fonctions", "PasAnnee"), "5") << "the change does not hold";
            EXPECT_TRUE(settings.keptForThisSession());
        }
        if (QFileInfo(file).isFile()) {
            chmod(QFile::encodeName(file), 0600);
            EXPECT_EQ(readFile(file), before);
        } else {
            EXPECT_EQ(QFileInfo(file).symLinkTarget(), "/dev/null");
        }
        EXPECT_EQ(files(), QStringList{"Corbelune.conf"});
        QFile::remove(file);
    }
}

/// What the message tells is what the disc holds: no earlier settings, or the earlier ones, and whether the folder or
/// the disc refuses.
TEST_F(SettingsFile, AFailedSaveTellsWhatTheDiscHolds)
{
    const QString file = path("Corbelune.conf");
    {
        fileChanges::refuseWritesIn(QFile::encodeName(folder()));
        Settings settings(file);
        settings.setText("Fonctions", "PasAnnee", "5");
        const auto failure = attempt([&] { (void)settings.save(); });
        fileChanges::refuseWritesIn({});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text(),
                  compose("Les réglages n'ont pas pu être enregistrés : il n'y a pas encore de fichier %1 pour les "
                          "garder.\nLe disque est plein : le fichier %1 ne peut pas être écrit.",
                          file));
        EXPECT_EQ(files(), QStringList());
    }
    writeFile("Corbelune.conf", "[Fonctions]\nPasAnnee=1\n");
    chmod(QFile::encodeName(folder()), 0555);
    {
        const AsOrdinaryUser ordinary({folder()});
        Settings settings(file);
        settings.setText("Fonctions", "PasAnnee", "5");
        const auto failure = attempt([&] { (void)settings.save(); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text(),
                  compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\nLe dossier "
                          "%2 n'accepte pas de nouveau fichier.",
                          file, folder()));
        EXPECT_EQ(settings.text("Fonctions", "PasAnnee"), "1");
        EXPECT_FALSE(settings.keptForThisSession());
    }
    chmod(QFile::encodeName(folder()), 0700);
    EXPECT_EQ(readFile(file), "[Fonctions]\nPasAnnee=1\n");
}

/// The usual setup of a dotfiles folder: the settings file is a link to one that is yet to be made.
TEST_F(SettingsFile, AreWrittenBehindALinkToAFileYetToBeMade)
{
    ASSERT_TRUE(QDir().mkpath(path("dotfiles")));
    ASSERT_TRUE(QDir().mkpath(path("config")));
    const QString file = path("config/Corbelune.conf");
    ASSERT_EQ(symlink("../dotfiles/Corbelune.conf", QFile::encodeName(file)), 0);
    Settings settings(file);
    settings.setText("Fonctions", "PasAnnee", "5");
    ASSERT_FALSE(settings.save());
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), path("dotfiles/Corbelune.conf"));
    EXPECT_EQ(readFile(path("dotfiles/Corbelune.conf")), "[Fonctions]\nPasAnnee=5\n");
}

/// What QSettings reads from a settings file, each value as it shows it, type included.
std::map<QString, QString> readByQSettings(const QString& file)
{
    const QSettings store(file, QSettings::IniFormat);
    std::map<QString, QString> values;
    for (const QString& key : store.allKeys()) {
        QString shown;
        QDebug(&shown) << store.value(key);
        values[key] = shown;
    }
    return values;
}

/// Files edited by hand, in which a line editor may read lines otherwise than QSettings does, and a save that changes a
/// key of each, adds one to a section, a section and a key outside any section: QSettings then reads back each key
/// saved, and each other as it read it before. The lines that the save did not change stay byte for byte, unless
/// QSettings reads them otherwise once others follow: then the file is written whole, as QSettings writes it.
TEST_F(SettingsFile, AreReadBackByQSettingsAsItReadTheFileEditedByHand)
{
    const QByteArray added = "\n[General]\nracine=x\n\n[Vue_suivante]\nTable=True\n";
    const struct {
        const char* shape;
        QByteArray text;
        QByteArray after;
        bool refused = false; ///< left as it is, since the program cannot write its values anew
    } cases[] = {
        {"a quote left open", "[Dossiers]\nBases=\"/home/moi/bases\n[Fonctions]\nPasAnnee=1\n",
         "[General]\nracine=x\n\n[Dossiers]\nBases=\"/home/moi/bases\\n[Fonctions]\\nPasAnnee=1\\n\"\n\n"
         "[Fonctions]\nAjout=3\nPasAnnee=5\n\n[Vue_suivante]\nTable=True\n"},
        {"a title without its ']'", "[Fonctions]\nPasAnnee=1\n[Notes\nTexte=x\n",
         "[Fonctions]\nPasAnnee=5\nAjout=3\n[Notes\nTexte=x\n" + added},
        {"lone CR line ends", "[Dossiers]\rBases=/home/moi\r[Fonctions]\rPasAnnee=1\r",
         "[Dossiers]\rBases=/home/moi\r[Fonctions]\rPasAnnee=5\rAjout=3\n" + added},
        {"a last line without its end", "[Fonctions]\nPasAnnee=1\nCalendrier=True",
         "[Fonctions]\nPasAnnee=5\nCalendrier=True\nAjout=3\n" + added},
        {"a value that ends with an escaped '\\'", "[Fonctions]\nChemin=C:\\\\\nPasAnnee=1\n",
         "[Fonctions]\nChemin=C:\\\\\nPasAnnee=5\nAjout=3\n" + added},
        {"a value that goes on over the next line", "[Fonctions]\nPasAnnee=1\nLong=une \\\n  suite\n",
         "[Fonctions]\nPasAnnee=5\nLong=une \\\n  suite\nAjout=3\n" + added},
        {"a value between quotes over two lines", "[Fonctions]\nPasAnnee=1\nTexte=\"deux\nlignes\"\n",
         "[Fonctions]\nPasAnnee=5\nTexte=\"deux\nlignes\"\nAjout=3\n" + added},
        {"an empty title", "[Fonctions]\nPasAnnee=1\n[]\nA=1\n", "[Fonctions]\nPasAnnee=5\nAjout=3\n[]\nA=1\n" + added},
        {"a comment after a value", "[Fonctions]\nPasAnnee=1 ; \"pas\n[Notes]\nTexte=x\n",
         "[Fonctions]\nPasAnnee=5\nAjout=3\n[Notes]\nTexte=x\n" + added},
        {"a quote left open beside a value that is not a text",
         "[Fenetre]\nPlace=@Rect(0 0 640 480)\n[Dossiers]\nBases=\"/home/moi\n",
         "[Fenetre]\nPlace=@Rect(0 0 640 480)\n[Dossiers]\nBases=\"/home/moi\n", true},
    };
    const std::pair<QString, QString> changes[] = {
        {"Fonctions/PasAnnee", "5"}, {"Fonctions/Ajout", "3"}, {"Vue_suivante/Table", "True"}, {"racine", "x"}};
    int number = 0;
    for (const auto& setup : cases) {
        SCOPED_TRACE(setup.shape);
        // QSettings reads each file once only, since it keeps what it read of a path.
        const QString name = compose("Main%1.conf", ++number);
        std::map<QString, QString> expected = readByQSettings(writeFile("Avant_" + name, setup.text));
        const QString file = writeFile(name, setup.text);
        Settings settings(file);
        for (const auto& [key, value] : changes) {
            settings.setText(key.contains('/') ? key.section('/', 0, 0) : QString(), key.section('/', -1), value);
            if (!setup.refused)
                QDebug(&(expected[key] = QString())) << QVariant(value);
        }
        ScriptedUser user;
        if (setup.refused)
            user.expectMessage(compose("Les réglages ne seront pas gardés : le fichier %1 tient des valeurs", file));
        EXPECT_EQ(settings.save(user), !setup.refused);
        user.verify();
        EXPECT_EQ(settings.keptForThisSession(), setup.refused);
        EXPECT_EQ(readByQSettings(file), expected);
        EXPECT_EQ(readFile(file).toStdString(), setup.after.toStdString());
    }
}

/// A lock that this copy cannot make or remove, or that is its own, left by a disc that failed to remove it, or that of
/// a copy that has ended: none is waited for. Each that cannot be taken is told by what refuses, and the file stays.
TEST_F(SettingsFile, ALockThatNoLiveCopyHoldsIsNeverWaitedFor)
{
    const QString file = path("Corbelune.conf");
    const QString lock = file + ".lock";
    const QByteArray before = "[Fonctions]\nPasAnnee=1\n";
    pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const auto lockOf = [&](qint64 holder) {
        return [&, holder] {
            writeFile("Corbelune.conf.lock",
                      compose("%1\ncorbelune_tests\n%2\n", holder, QSysInfo::machineHostName()).toUtf8());
        };
    };
    const struct {
        const char* setup;
        std::function<void()> make;
        QString told; ///< nothing for a lock that is taken
        bool ordinary = false; ///< as a user who may not remove what the folder holds
    } cases[] = {
        {"a folder", [&] { QDir().mkdir(lock); },
         compose(
             "le fichier %1 garde ceux d'avant.\nLe fichier %2 ne peut pas être créé : un dossier porte déjà ce nom.",
             file, lock)},
        {"a dangling link", [&] { QFile::link(path("absent"), lock); },
         compose("Le fichier %1 ne peut pas être créé : un lien porte déjà ce nom.", lock)},
        {"a full disc", [&] { fileChanges::refuseWritesIn(QFile::encodeName(folder())); },
         compose("Le disque est plein : le fichier %1 ne peut pas être écrit.", file)},
        {"a read-only disc", [&] { fileChanges::startFailing(1, EROFS, fileChanges::Fault::ReadOnly); },
         compose("Le dossier %1 est sur un disque qui n'accepte pas l'écriture.", folder())},
        {"a disc that fails", [&] { fileChanges::startFailing(1, EIO, fileChanges::Fault::Dies); },
         compose("Erreur de lecture ou d'écriture du fichier %1.", file)},
        {"this copy's own", lockOf(::getpid()), {}},
        {"this copy's own, without its number", [&] { writeFile("Corbelune.conf.lock", ""); }, {}},
        {"a copy's that has ended", lockOf(ended), {}},
        {"a copy's that has ended, in a folder that keeps it", lockOf(ended),
         compose("Le fichier %1 n'est pas accessible.", lock), true},
    };
    for (const auto& setup : cases) {
        SCOPED_TRACE(setup.setup);
        writeFile("Corbelune.conf", before);
        // Short, so that a wait that should not be fails soon.
        Settings settings(file, std::chrono::seconds(2));
        settings.setText("Fonctions", "PasAnnee", "5");
        setup.make();
        ScriptedUser user;
        if (!setup.told.isEmpty())
            user.expectMessage(setup.told);
        {
            std::optional<AsOrdinaryUser> ordinary;
            if (setup.ordinary) {
                ordinary.emplace(QStringList{folder()});
                chmod(QFile::encodeName(folder()), 0555);
            }
            EXPECT_EQ(settings.save(user), setup.told.isEmpty());
            chmod(QFile::encodeName(folder()), 0700);
        }
        fileChanges::stop();
        fileChanges::refuseWritesIn({});
        user.verify();
        EXPECT_EQ(user.busySpells, 0) << "waited";
        EXPECT_EQ(readFile(file), setup.told.isEmpty() ? "[Fonctions]\nPasAnnee=5\n" : before);
        if (setup.told.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(lock)) << "the lock is left";
        }
        QFile::remove(lock);
        QDir().rmdir(lock);
    }
}

/// Another copy of the program, in a process of its own, holds the lock: the save waits with the busy cursor, then
/// tells it and leaves the file as it was; once that copy has ended, the lock is taken.
TEST_F(SettingsFile, ALockThatAnotherLiveCopyHoldsIsWaitedForThenTold)
{
    const QString file = writeFile("Corbelune.conf", "[Fonctions]\nPasAnnee=1\n");
    int taken[2];
    int ending[2];
    ASSERT_EQ(pipe(taken), 0);
    ASSERT_EQ(pipe(ending), 0);
    const pid_t other = fork();
    if (other == 0) {
        QLockFile lock(file + ".lock");
        char end = 0;
        if (lock.lock() && ::write(taken[1], "x", 1) == 1)
            (void)::read(ending[0], &end, 1);
        lock.unlock();
        _exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(taken[0], &ready, 1), 1);
    Settings settings(file, std::chrono::milliseconds(300));
    settings.setText("Fonctions", "PasAnnee", "5");
    ScriptedUser user;
    user.expectMessage(compose("le fichier %1 garde ceux d'avant.\nLe fichier %1 est tenu par une autre copie du "
                               "programme.",
                               file));
    EXPECT_FALSE(settings.save(user));
    user.verify();
    EXPECT_EQ(user.busySpells, 1);
    EXPECT_EQ(readFile(file), "[Fonctions]\nPasAnnee=1\n");

    ASSERT_EQ(::write(ending[1], "x", 1), 1);
    ASSERT_EQ(waitpid(other, nullptr, 0), other);
    settings.setText("Fonctions", "PasAnnee", "5");
    EXPECT_TRUE(settings.save(user));
    EXPECT_EQ(readFile(file), "[Fonctions]\nPasAnnee=5\n");
    for (const int end : {taken[0], taken[1], ending[0], ending[1]})
        ::close(end);
}

/// Once the user mends a file that refused on purpose, a save is told as any other: a failure of the disc too.
TEST_F(SettingsFile, AMendedFileIsNoLongerKeptForTheSession)
{
    const QString file = path("Corbelune.conf");
    ASSERT_TRUE(QFile::link("/dev/null", file));
    Settings settings(file);
    settings.setText("Fonctions", "PasAnnee", "5");
    ScriptedUser user;
    user.expectMessage("Les réglages ne seront pas gardés");
    EXPECT_FALSE(settings.save(user));
    EXPECT_TRUE(settings.keptForThisSession());

    QFile::remove(file);
    writeFile("Corbelune.conf", "[Fonctions]\nPasAnnee=1\n");
    EXPECT_TRUE(settings.save(user));
    EXPECT_FALSE(settings.keptForThisSession());
    EXPECT_EQ(readFile(file), "[Fonctions]\nPasAnnee=5\n");

    settings.setText("Fonctions", "PasAnnee", "10");
    user.expectMessage(compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\nLe "
                               "disque est plein",
                               file));
    fileChanges::refuseWritesIn(QFile::encodeName(folder()));
    EXPECT_FALSE(settings.save(user));
    fileChanges::refuseWritesIn({});
    user.verify();
    EXPECT_FALSE(settings.keptForThisSession());
    EXPECT_EQ(settings.text("Fonctions", "PasAnnee"), "5");
}

} // namespace
