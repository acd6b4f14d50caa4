/*
 * Takes the main window through the life of a base file: creation, opening, closing, backup,
 * compaction, and the options that outlive the program. BaseLife begins with no base open,
 * OpenBase with the example open as Base.mdb. A test queues the answers and messages it expects,
 * in the order in which they will come, then clicks the menu entry that raises them. It judges the
 * result by the screen, by the session, and by the names and bytes of the files left behind.
 * Failures of the disc are switched on for a short stretch, so that the checks after it read the
 * files normally.
 */
#include "base/opening.h"
#include "faults/file_changes.h"
#include "shell/ui/fOptions.h"
#include "support/MainWindowTest.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest-spi.h>

namespace {

using testing::ElementsAre;
using BaseLife = MainWindowTest;
using OpenBase = ExampleWindowTest;

TEST_F(BaseLife, CreatedClosedAndReopenedAtTheSamePlace)
{
    EXPECT_EQ(main.text("lEtatAction"), "Veuiller ouvrir une base avec le menu : Fichier");
    EXPECT_FALSE(main.isVisible("tsOnglet"));
    EXPECT_FALSE(main.isVisible("mFichierTraiter_1"));

    user.expectQuestion("Voulez-vous vraiment créer une nouvelle base ?", Answer::Yes);
    // The extension is added although the name already holds a dot, and the ampersand, which marks
    // a shortcut in a Qt menu, must not spoil the path when the recent entry is clicked.
    user.expectFile("Création de la base", path("Pierre & Paul v1.2"));
    user.expectQuestion("initialiser la base : \"Pierre & Paul v1.2.mdb\" avec un exemple ?", Answer::Yes);
    main.click("mFichierAction_0");
    EXPECT_EQ(main.text("lEtatBase"), "Pierre & Paul v1.2.mdb");
    main.clickCell("gArchiveListe", 3);
    main.click("mAffichageOnglet_4");
    main.clickCell("gVueListe", 4);
    // Nothing here saves this field explicitly: the closing has to do it, which the reopening
    // checks.
    main.type("tVueNbActes", "12");
    main.click("mFichierAction_2");
    EXPECT_FALSE(session.isOpen());
    EXPECT_THAT(files(), ElementsAre("Pierre & Paul v1.2.mdb"));

    main.click("mFichierNom_0");
    // Grid rows count from 0 and keys from 1 here: row 3 is archives 4 and row 4 is view 5.
    EXPECT_EQ(session.position, (Position{4, 1, 1, 1, 5}));
    EXPECT_TRUE(main.isVisible("gVueListe"));
    EXPECT_EQ(main.text("tVueNbActes"), "12");
    EXPECT_TRUE(main.isChecked("mFichierNom_0"));
}

TEST_F(BaseLife, TheRecentListKeepsTheLatestOnceEach)
{
    for (const char* name : {"a.mdb", "b.mdb", "c.MDB", "d.mdb"})
        createBase(name, false);
    // The link leads to b.mdb, which is opened too; it is listed under the path by which it was
    // opened.
    QFile::link(path("b.mdb"), path("lien.mdb"));
    for (const char* name : {"a.mdb", "b.mdb", "c.MDB", "d.mdb", "lien.mdb"}) {
        user.expectFile("Ouvrir une base", path(name));
        main.click("mFichierAction_1");
    }
    main.click("mFichierNom_1"); // c, although closing the open base shifts the entries
    EXPECT_EQ(session.Nom_Base(), "c.MDB");
    // Closing lien.mdb puts it first, which makes d.mdb entry 1 by the time c.MDB opens, so the
    // path has to be taken before the closing. Reopening c.MDB neither repeats it nor moves it to
    // the front.
    EXPECT_THAT(Bases_Recentes(session), ElementsAre(path("lien.mdb"), path("d.mdb"), path("c.MDB")));
}

TEST_F(BaseLife, ARefusedOpeningLeavesNoBase)
{
    const QSignalSpy fatal(&window, &fCorbelune::fatalError);
    const QString sound = createBase("a.mdb", false);
    user.expectMessage("n'existe pas");
    window.Demarrage(path("absente.mdb"));
    // A folder with the right extension counts as a missing base.
    QDir().mkdir(path("dossier.mdb"));
    user.expectMessage("La base de données \"" + path("dossier.mdb") + "\" n'existe pas.");
    window.Demarrage(path("dossier.mdb"));
    user.expectMessage("La base a.txt n'a pas un format connu ou elle est détériorée.");
    // The content is that of a sound base, so it is the extension alone that is refused.
    window.Demarrage(writeFile("a.txt", readFile(sound)));
    {
        // While this second connection lives, the file is in use. It removes the authors after the
        // refusal, and the end of the block releases the file, so that the next opening gets as
        // far as the check of the authors.
        Base held(engine::Database::open(sound, session.Mot_De_Passe()));
        user.expectMessage("est utilisé par une autre application.");
        window.Demarrage(sound);
        held.Table_Auteurs.all().remove();
    }
    user.expectMessage("La base ne contient aucun auteur.");
    window.Demarrage(sound);
    // The refusals so far, up to the empty list of authors, are not fatal; a wrong password and an
    // .mdb file with unreadable content are, which makes two.
    EXPECT_EQ(fatal.count(), 0);

    settings.setText("Fonctions", "MotDePasse", "autre");
    user.expectMessage("Le mot de passe de la base est refusé.");
    window.Demarrage(sound);
    user.expectMessage("La base b.mdb n'a pas un format connu");
    window.Demarrage(writeFile("b.mdb", "Bonjour"));
    EXPECT_EQ(fatal.count(), 2);
    EXPECT_FALSE(session.isOpen());
}

TEST_F(BaseLife, ABaseInUseIsNotReplaced)
{
    // Held until the end of the test, through both attempts: the consent to replace the base does
    // not override its use elsewhere.
    const auto held = engine::Database::open(createBase("a.mdb", true), session.Mot_De_Passe());
    user.expectQuestion("créer une nouvelle base", Answer::Yes);
    user.expectFile("Création de la base", path("a.mdb"));
    user.expectQuestion("La base de données \"a.mdb\" existe déjà", Answer::Yes);
    user.expectMessage("est utilisé par une autre application.");
    main.click("mFichierAction_0");
    EXPECT_FALSE(session.isOpen());

    // Behind a link, the question names the base that would be replaced.
    ASSERT_TRUE(QDir().mkpath(path("liens")));
    // The target of the link is relative to the folder liens, so it resolves to a.mdb one level
    // up.
    ASSERT_TRUE(QFile::link("../a.mdb", path("liens/b.mdb")));
    user.expectQuestion("créer une nouvelle base", Answer::Yes);
    user.expectFile("Création de la base", path("liens/b.mdb"));
    user.expectQuestion(compose("La base de données \"a.mdb\" existe déjà dans le répertoire %1.", folder()),
                        Answer::Yes);
    user.expectMessage("est utilisé par une autre application.");
    main.click("mFichierAction_0");
    EXPECT_FALSE(session.isOpen());
}

TEST_F(OpenBase, ReferenceCodesAreTexts)
{
    const int commune = add(Commune{.NO_ARCHIVES = 1, .CODE_INSEE = "01001"});
    // With the remembered position switched off, the reopening has the reference codes to go by.
    // Read as numbers, "01" and "01001" would lose their leading zero and become 1 and 1001.
    session.options.Option_DemarrageMemorise = false;
    session.options.Option_Archives = "01";
    session.options.Option_Commune = "01001";
    main.click("mFichierAction_2");
    main.click("mFichierNom_0");
    EXPECT_EQ(session.position, (Position{1, commune}));
    EXPECT_TRUE(main.isVisible("gCommuneListe"));
}

TEST_F(OpenBase, ABackupNeverHarmsTheBaseOrAnEarlierBackup)
{
    const auto backUpTo = [&](const QString& target, const QString& outcome) {
        user.expectQuestion("Voulez-vous faire la sauvegarde de la base : \"Base.mdb\" ?", Answer::Yes);
        user.expectFile("Sauvegarde de la base Corbelune", target);
        user.expectMessage(outcome);
        main.click("mFichierTraiter_0");
    };
    backUpTo(path("copie.mdb"), "a été sauvegardé :\n- Dossier : " + folder() + "\n- Fichier : copie.mdb");
    EXPECT_EQ(user.lastFileRequest.name, "Base (Sauvegarde du 2016-08-13 08h11).mdb");
    EXPECT_EQ(session.position.No_Archives_Courant, 4);
    const QByteArray backup = readFile(path("copie.mdb"));
    EXPECT_EQ(backup, readFile(path("Base.mdb")));

    backUpTo(path("Base.mdb"), "copiée sur elle-même");
    main.click("mFichierNom_0");
    // The removal makes the base differ from its earlier backup; otherwise a target overwritten in
    // spite of the full disc could still hold the same bytes.
    base().Table_Vues.remove(1);
    {
        const FullDisc full(10'000);
        backUpTo(path("copie.mdb"), "Le disque est plein");
    }
    EXPECT_EQ(readFile(path("copie.mdb")), backup);
    // No partial copy may remain beside the two files.
    EXPECT_THAT(files(), ElementsAre("Base.mdb", "copie.mdb"));
}

TEST_F(OpenBase, CompactionKeepsTheFormerFileUntilItHasSucceeded)
{
    // The former backup may go only once the compaction has succeeded, and Base_new.mdb, which has
    // nothing to do with it, must still be there at the end.
    writeFile("Base.bak", "ancien");
    writeFile("Base_new.mdb", "sans rapport");
    user.expectQuestion("Acceptez-vous de supprimer l'ancien fichier : \"Base.bak\" créé le", Answer::Yes);
    user.expectMessage("< Erreur n°");
    {
        const FullDisc full(10'000);
        main.click("mFichierTraiter_1");
    }
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(readFile(path("Base.bak")), "ancien");

    // Read after the failed attempt: Base.bak has to end up as the base was just before it was
    // compacted.
    const QByteArray before = readFile(path("Base.mdb"));
    user.expectQuestion("Acceptez-vous de supprimer", Answer::Yes);
    user.expectMessage(
        "Le fichier : Base.mdb a été compacté\nUne copie du fichier initial a été faite sous le nom : Base.bak");
    main.click("mFichierTraiter_1");
    // Counting through the session also shows that the base is usable again after the compaction.
    EXPECT_EQ(base().Table_Vues.count(), 7);
    EXPECT_EQ(readFile(path("Base.bak")), before);
    EXPECT_THAT(files(), ElementsAre("Base.bak", "Base.mdb", "Base_new.mdb"));
}

TEST_F(OpenBase, ARefusedSaveStopsACommandButNotTheClosing)
{
    session.options.Option_Sauvegarde = true;
    main.type("tArchiveNom", "");
    user.expectMessage("Le nom de ces archives est absent.");
    // The refused record keeps the options dialog from opening, hence a plain click. The closing
    // gives the same message, then goes on to offer the backup and closes all the same.
    main.click("mOutilsOptions");
    user.expectMessage("Le nom de ces archives est absent.");
    user.expectQuestion("Voulez-vous faire la sauvegarde", Answer::No);
    main.click("mFichierAction_2");
    EXPECT_FALSE(session.isOpen());
}

TEST_F(OpenBase, OptionsApplyAtOnceAndAllIsKeptForTheNextRun)
{
    main.inDialog("mOutilsOptions", [&](Driver& options) {
        user.expectFile("Choix du dossier", settingsFolder.path());
        options.click("bSauvegarde");
        options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
        options.type("tFichiers_Connus", "4");
        options.type("tPasAnnee", "5");
        options.type("tCommune", "02 01");
        options.get<QTabWidget>("tsOptions").setCurrentIndex(2);
        options.click("ckArchiveListe");
        user.expectMessage("compris entre 0 et 3");
        options.click("bOk");
        EXPECT_EQ(options.focus(), "tFichiers_Connus");
        // The key has to replace the refused 4, so its text must be selected: beside it, the 2
        // would give 42 or 24, again above 3, and the message about the range would come back
        // instead of the one about the INSEE code.
        options.typeKeys("2");
        user.expectMessage("Le code INSEE doit finir par trois chiffres, comme 63146 ou 2A004.");
        options.click("bOk");
        EXPECT_EQ(options.focus(), "tCommune");
        options.type("tCommune", "");
        options.click("bOk");
    });
    EXPECT_EQ(main.entries("gArchiveListe").size(), 1);
    EXPECT_EQ(main.text("bVueAnRecule_1"), "-5");

    showTab(Niveau::Vue);
    main.click("bAjouter_4");
    main.click("ckVueUnique");
    main.click("ckVueMemoriseAnnee");
    main.click("obVueProgressionAn_2");
    // Cancelling drops the new view but not the choices made for it, which the next run must find
    // again.
    main.click("bAnnuler_4");
    main.clickCell("gVueListe", 0); // grays the box
    // This place is off the screen to the left; the next run must bring the window back to an x of
    // at least 0.
    window.move(-5000, 20);
    main.click("mFichierQuitter");

    Settings reread(settings.path()); // as the next run reads the file
    Session next(user, reread);
    fCorbelune restarted(next);
    const Driver again(restarted);
    EXPECT_TRUE(next.options == session.options);
    EXPECT_EQ(next.options.Dossier_Sauvegarde, settingsFolder.path());
    EXPECT_GE(restarted.geometry().x(), 0);
    EXPECT_TRUE(again.isChecked("obVueProgressionAn_2"));
    EXPECT_TRUE(reread.flag("Vue_suivante", "Vue_unique", false));
}

/// A disc that is full, or that dies at once: the options are neither saved nor applied, the dialog stays open and the
/// earlier file is whole.
TEST_F(OpenBase, OptionsThatTheDiscCannotSaveAreToldAndChangeNothing)
{
    // This first save succeeds and gives the file a content to compare with.
    user.expectFile("Choix du dossier", folder());
    main.inDialog("mOutilsOptions", [&](Driver& options) {
        options.click("bSauvegarde");
        options.click("bOk");
    });
    const QString file = settings.path();
    const QByteArray earlier = readFile(file);
    const Options before = session.options;
    const std::function<void()> failures[] = {
        [&] { fileChanges::refuseWritesIn(QFile::encodeName(settingsFolder.path())); },
        [&] { fileChanges::startFailing(1, EIO, fileChanges::Fault::Dies); },
    };
    for (const auto& failing : failures) {
        main.inDialog("mOutilsOptions", [&](Driver& options) {
            options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
            options.type("tPasAnnee", "5");
            user.expectMessage(
                compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\n", file));
            failing();
            options.click("bOk");
            // Both faults are lifted, whichever was set, before the dialog is closed and the file
            // read back.
            fileChanges::stop();
            fileChanges::refuseWritesIn({});
            options.picture("options-non-enregistrees");
            EXPECT_TRUE(options.isVisible("bOk")) << "the dialog closes as if the options were saved";
            options.click("bAnnuler");
        });
        EXPECT_EQ(readFile(file), earlier);
        EXPECT_TRUE(session.options == before);
        EXPECT_TRUE(Options::read(Settings(file)) == before);
    }
}

/// Another copy of the program has saved every option since this one started, each kind of them: the dialog stores
/// only what its own user changes, and leaves the others as that copy saved them.
TEST_F(OpenBase, TheOptionsDialogStoresOnlyWhatItsUserChanges)
{
    // save() reports an error, so false means success.
    ASSERT_FALSE(settings.save()); // as the fixture's earlier run left them
    const Options before = session.options;
    Options other = before;
    for (const auto& [key, member] : Options_Dossiers()) {
        other.*member = QDir::toNativeSeparators(path(compose("autre_%1", key)));
        ASSERT_TRUE(QDir().mkpath(other.*member));
    }
    // A number at its minimum goes to its maximum, and any other to its minimum, which keeps it in
    // range and different from before.
    for (const OptionNombre& option : Options_Nombres()) {
        if (option.member == &Options::Option_PasAnnee)
            other.*option.member = before.*option.member == 10 ? 5 : 10;
        else if (option.member != &Options::Option_Apercu) // which the user changes
            other.*option.member = before.*option.member == option.least ? option.most : option.least;
    }
    for (const auto& [key, member] : Options_Fonctions())
        other.*member = !(before.*member);
    other.Option_Archives = before.Option_Archives == "63" ? "01" : "63";
    other.Option_Commune = before.Option_Commune == "63040" ? "01004" : "63040";
    {
        Settings copy(settings.path());
        other.write(copy, before);
        ASSERT_FALSE(copy.save());
    }
    // Set only after the copy has been saved, so the file still holds the former value and 40 can
    // come from the dialog alone.
    other.Option_Apercu = 40;
    // The second pass presses Ok with nothing typed and must leave the file as the first left it.
    // The casts give both elements one pointer type, without which the type of the list could not
    // be deduced.
    for (const char* apercu : {static_cast<const char*>("40"), static_cast<const char*>(nullptr)}) {
        main.inDialog("mOutilsOptions", [&](Driver& options) {
            options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
            if (apercu)
                options.type("tApercu", apercu);
            options.click("bOk");
        });
        const Options reread = Options::read(Settings(settings.path()));
        // Going through text lets one comparison serve folders, numbers, flags and codes, and the
        // key tells which option failed.
        const auto differs = [&](const auto& member, const char* key) {
            EXPECT_EQ(toText(reread.*member), toText(other.*member))
                << key << " after " << (apercu ? "a change" : "none");
        };
        for (const auto& [key, member] : Options_Dossiers())
            differs(member, key);
        for (const OptionNombre& option : Options_Nombres())
            differs(option.member, option.key);
        for (const auto& [key, member] : Options_Fonctions())
            differs(member, key);
        differs(&Options::Option_Archives, "Archives");
        differs(&Options::Option_Commune, "Commune");
    }
    EXPECT_EQ(session.options.Option_Apercu, 40);
}

/// A settings file that leads to /dev/null keeps nothing: the options chosen apply until the program ends, and each
/// press of Ok says that they will not be kept.
TEST_F(OpenBase, OptionsThatTheFileRefusesOnPurposeApplyUntilTheEnd)
{
    const QString file = settings.path();
    QFile::remove(file);
    ASSERT_TRUE(QFile::link("/dev/null", file));
    for (const char* pas : {"5", "10"}) {
        main.inDialog("mOutilsOptions", [&](Driver& options) {
            options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
            options.type("tPasAnnee", pas);
            user.expectMessage(compose("Les réglages ne seront pas gardés : le fichier %1 n'accepte pas l'écriture. "
                                       "Ceux que vous choisissez valent jusqu'à la fin du programme.",
                                       file));
            options.click("bOk");
            options.picture("options-gardees-pour-la-session");
        });
        EXPECT_EQ(main.text("bVueAnRecule_1"), compose("-%1", pas));
    }
    // Saving must not put a real file in the place of the link.
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), "/dev/null");

    // Once the file is mended, options that the disc cannot save are told, and neither saved nor applied.
    QFile::remove(file);
    ::writeFile(file, "[Fonctions]\nPasAnnee=1\n");
    // The mended file says 1 while the session still holds 10; the 5 typed now is the last value
    // to reach the disc and must outlive the failure that follows.
    main.inDialog("mOutilsOptions", [&](Driver& options) {
        options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
        options.type("tPasAnnee", "5");
        options.click("bOk");
    });
    EXPECT_EQ(Settings(file).text("Fonctions", "PasAnnee"), "5");
    main.inDialog("mOutilsOptions", [&](Driver& options) {
        options.get<QTabWidget>("tsOptions").setCurrentIndex(1);
        options.type("tPasAnnee", "1");
        user.expectMessage(
            compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\n", file));
        fileChanges::refuseWritesIn(QFile::encodeName(settingsFolder.path()));
        options.click("bOk");
        fileChanges::refuseWritesIn({});
        EXPECT_TRUE(options.isVisible("bOk")) << "the dialog closes as if the options were saved";
        options.click("bAnnuler");
    });
    EXPECT_EQ(main.text("bVueAnRecule_1"), "-5");
    EXPECT_EQ(session.options.Option_PasAnnee, 5);
}

TEST(OptionControl, IsNamedAfterItsKeyWithoutAccents)
{
    // Case and underscores are kept; the accents alone go.
    EXPECT_EQ(fOptions::controlName("ck", "ContrôleVersion"), "ckControleVersion");
    EXPECT_EQ(fOptions::controlName("ck", "ConfirmeArrêt"), "ckConfirmeArret");
    EXPECT_EQ(fOptions::controlName("t", "Écart_Année_Reçue"), "tEcart_Annee_Recue");
}

TEST_F(OpenBase, EachOptionIsSetByItsOwnControl)
{
    Options expected = session.options;
    main.inDialog("mOutilsOptions", [&](Driver& dialog) {
        // The name of the control, once its page is shown.
        const auto shown = [&](const char* prefix, const char* key) {
            // The page is found by ancestry, so the test does not depend on which tab holds an
            // option.
            const QString name = fOptions::controlName(prefix, key);
            auto& pages = dialog.get<QTabWidget>("tsOptions");
            for (int page = 0; page < pages.count(); ++page) {
                if (pages.widget(page)->isAncestorOf(&dialog.get(name)))
                    pages.setCurrentIndex(page);
            }
            return name;
        };
        // Each folder of its own, so that a button that fills the field of another is seen.
        for (const auto& [key, member] : Options_Dossiers()) {
            const QString chosen = QDir::toNativeSeparators(path(key));
            ASSERT_TRUE(QDir().mkpath(chosen));
            const QString field = fOptions::controlName("t", key);
            user.expectFile("Choix du dossier", chosen);
            dialog.click(shown("b", key));
            // The folder dialog has to open at the value held before the choice, so this check
            // comes before expected is updated.
            EXPECT_EQ(user.lastFileRequest.folder, expected.*member) << "the dialog of " << field;
            EXPECT_EQ(dialog.text(field), chosen);
            expected.*member = chosen;
        }
        for (const OptionNombre& option : Options_Nombres()) {
            const int value = expected.*option.member == option.least ? option.most : option.least;
            dialog.type(shown("t", option.key), QString::number(value));
            expected.*option.member = value;
        }
        for (const auto& [key, member] : Options_Fonctions()) {
            dialog.click(shown("ck", key));
            expected.*member = !(expected.*member);
        }
        dialog.click("bOk");
    });
    // Comparing whole sets of options also reveals a control that altered an option other than its
    // own, in the session or in the settings.
    EXPECT_TRUE(session.options == expected);
    EXPECT_TRUE(Options::read(settings) == expected);
}

/// Fails on each control of the options dialog that the user works and that no option owns, save the dialog's own
/// buttons: its box or field would show a value that nothing stores.
void expectEachControlSetsAnOption(const QWidget& dialog)
{
    QStringList owned = optionControls() + QStringList{"bOk", "bAnnuler"};
    for (const auto& option : Options_Dossiers())
        owned += fOptions::controlName("b", option.key); // its "Parcourir..." button
    // A label or a frame needs no option: the types listed are those by which a user enters or
    // changes something.
    const auto worked = [](const QWidget* control) {
        return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control)
            || qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
            || qobject_cast<const QTabBar*>(control);
    };
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // The tab strip, and the parts of a control, such as the field of a spin box, are the dialog's own.
        if (worked(control) && !worked(control->parentWidget()) && !qobject_cast<const QTabBar*>(control)
            && !owned.contains(control->objectName())) {
            ADD_FAILURE() << control->objectName() << " of fOptions sets no option: add its option to its list in "
                          << "schema/options.cpp (Options_Fonctions, Options_Nombres or Options_Dossiers), under "
                          << "the key that its name bears";
        }
    }
}

TEST_F(OpenBase, EachControlOfTheOptionsSetsAnOptionOfTheLists)
{
    main.inDialog("mOutilsOptions", [&](const Driver& dialog) {
        expectEachControlSetsAnOption(dialog.window());

        // The checker is checked in turn: a box that no option owns has to produce exactly one
        // failure with this text. Its name is set before the call, since both the check and its
        // message go by the name.
        auto* stray = new QCheckBox("Mémoriser la fenêtre", &dialog.get("frGeneral"));
        stray->setObjectName("ckFenetre");
        EXPECT_NONFATAL_FAILURE(expectEachControlSetsAnOption(dialog.window()),
                                "ckFenetre of fOptions sets no option: add its option to its list in "
                                "schema/options.cpp");
        delete stray;
    });
}

} // namespace

TEST_F(OpenBase, TheReferenceCommuneOfTheRememberedArchivesReplacesTheRememberedBranch)
{
    // The options are set while the base is still open, because the reopening uses them. Tabs
    // count from 0 and Niveau from 1, hence the + 1.
    const auto reopen = [&](const QString& commune) {
        session.options.Option_Archives = "63";
        session.options.Option_Commune = commune;
        main.click("mFichierAction_2");
        main.click("mFichierNom_0");
        return main.get<QTabBar>("tsOnglet").currentIndex() + 1;
    };
    const int billom = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom", .CODE_INSEE = "63040"});
    add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Ambérieu", .CODE_INSEE = "01004"});

    goTo(Niveau::Vue, 5);
    // Commune 01004 belongs to other archives than the remembered ones, so the remembered branch
    // stays.
    EXPECT_EQ(reopen("01004"), int(Niveau::Vue));
    EXPECT_EQ(session.position, (Position{4, 1, 1, 1, 5}));
    // 63146 is the commune already on the remembered branch, so the view stays selected too.
    EXPECT_EQ(reopen("63146"), int(Niveau::Vue));
    EXPECT_EQ(session.position, (Position{4, 1, 1, 1, 5}));
    // Billom is another commune of the same archives, so it takes over, and the levels below it
    // are left without a selection.
    EXPECT_EQ(reopen("63040"), int(Niveau::Commune));
    EXPECT_EQ(session.position, (Position{4, billom}));
}
