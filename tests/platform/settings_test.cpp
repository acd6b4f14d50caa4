#include "faults/file_changes.h"
#include "platform/guard.h"
#include "platform/settings.h"
#include "support/SessionTest.h"

#include <QSettings>

#include <cerrno>

namespace {

using SettingsFile = FolderTest;

/// Texts that the INI format must escape or quote to read them back as they are, under keys that it must escape.
const std::vector<std::pair<QString, QString>> Awkward{
    {"Fonctions/ContrôleVersion", "True"},
    {"Dossiers/Dossier_Bases", "/home/moi/Généalogie, été 2016/a;b=c"},
    {"Dossiers/Dossier_Sauvegarde", " espaces autour "},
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
    const QString file = path("Corbelune.conf");
    {
        QSettings former(file, QSettings::IniFormat);
        for (const auto& [key, value] : Awkward)
            former.setValue(key, value);
    }
    Settings settings(file);
    for (const auto& [key, value] : Awkward) {
        const QString section = key.contains('/') ? key.section('/', 0, 0) : QString();
        EXPECT_EQ(settings.text(section, key.section('/', -1)), value) << key;
    }
    settings.setText("Fonctions", "Ajout", "nouveau");
    EXPECT_FALSE(settings.save());

    const QSettings reread(file, QSettings::IniFormat);
    EXPECT_EQ(reread.allKeys().size(), qsizetype(Awkward.size()) + 1);
    for (const auto& [key, value] : Awkward)
        EXPECT_EQ(reread.value(key).toString(), value) << key << "\n" << readFile(file).toStdString();
    EXPECT_EQ(reread.value("Fonctions/Ajout").toString(), "nouveau");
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
        const auto failure = attempt([&] { disc = settings.save(); });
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
        removeStaleWorkFiles(folder()); // what a disc that died left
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

} // namespace
