/*
 * Opens bases of earlier formats through the File menu, as a user would, and checks the prompts,
 * the state of the session and the files left in the folder. Each test puts its file in place
 * first, then calls `openFromMenu`, which queues the expected prompts before the click that sets
 * them off. A base that cannot be opened is told by a message and one `fatalError`; declining a
 * conversion is no such error.
 */
#include "support/MainWindowTest.h"
#include "support/jet_samples.h"
#include "support/old_bases.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;

class OldBases : public MainWindowTest {
protected:
    /// The prompts of the opening are expected by `script`.
    void openFromMenu(const std::function<void()>& script)
    {
        user.expectFile("Ouvrir une base", file);
        script();
        main.click("mFichierAction_1");
        user.verify();
    }

    const QString file = path("Ancienne.mdb");
    const QSignalSpy fatal{&window, &fCorbelune::fatalError};
};

TEST_F(OldBases, AnUpgradedBaseIsReadyForWork)
{
    createOldBase(file, session.Mot_De_Passe(), OldSchema::Earliest);
    openFromMenu([&] { user.expectMessage("Cette base en version 1 est passée des versions v1 à v30 avec :\n- "); });
    goTo(Niveau::Vue, 2);
    EXPECT_EQ(main.text("tVueAnDebut"), "1700");

    // The upgrade was written to the file, so a second opening expects no message, and it comes
    // back to the row left by `goTo`.
    openFromMenu([] {});
    EXPECT_EQ(session.position, (Position{1, 2, 2, 2, 2}));
}

TEST_F(OldBases, AFailedUpgradeEndsTheProgram)
{
    // A row with a number but no NOM_AUTEUR is what stops the upgrade.
    createOldBase(file, session.Mot_De_Passe(), OldSchema::Middle)->database().insert("Auteurs", {{"NO_AUTEUR", 3}});
    // Read after the insert, so that the comparison at the end isolates what the upgrade changed.
    const QByteArray before = readFile(file);
    openFromMenu([&] {
        user.expectMessage("Cette base de données \"Ancienne.mdb\" ne peut pas être mise à niveau.\n"
                           "Le champ \"NOM_AUTEUR\" doit avoir une valeur.\nL'application va être arrêtée.");
    });
    EXPECT_EQ(user.lastMessage.icon, Icon::Critical);
    EXPECT_EQ(fatal.count(), 1);
    EXPECT_FALSE(session.isOpen());
    EXPECT_TRUE(readFile(file) == before);
}

TEST_F(OldBases, AJetBaseOpensOnceConverted)
{
    SKIP_WITHOUT_JET_SAMPLES();
    writeFile("Ancienne.mdb", jetSample("version-21"));
    openFromMenu([&] { user.expectQuestion("Voulez-vous la convertir ?", Answer::No); });
    EXPECT_FALSE(session.isOpen());

    openFromMenu([&] {
        user.expectQuestion("Voulez-vous la convertir ?", Answer::Yes);
        user.expectMessage("Cette base en version 21");
    });
    EXPECT_EQ(main.text("lEtatBase"), "Ancienne.mdb");
    goTo(Niveau::Collection, 2);
    EXPECT_EQ(main.text("tCollectionCote"), "6 E 3/12");

    openFromMenu([] {});
    main.click("mFichierAction_2");
    // The match is exact and ordered: a leftover working file would fail it.
    EXPECT_THAT(files(), ElementsAre("Ancienne (format Jet).mdb", "Ancienne.mdb"));
    // Covers all three openings, the declined one included.
    EXPECT_EQ(fatal.count(), 0);
}

TEST_F(OldBases, AJetFileThatIsNoBaseIsRefused)
{
    // The signature is all that tells a Jet file; version 0 is Jet 3.
    writeFile("Ancienne.mdb", QByteArray("\0\1\0\0Standard Jet DB\0\0", 21) + QByteArray(50'000, 'x'));
    // The signature suffices for the question; the filler after it fails only once the conversion
    // is accepted.
    openFromMenu([&] {
        user.expectQuestion("Voulez-vous la convertir ?", Answer::Yes);
        user.expectMessage("La base Ancienne.mdb n'a pas un format connu ou elle est détériorée.");
    });
    EXPECT_EQ(fatal.count(), 1);
    EXPECT_THAT(files(), ElementsAre("Ancienne.mdb"));
}

} // namespace
