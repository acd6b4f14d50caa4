/*
 * Tests the entries of the Tools menu from the main window: when they refuse to open, and what the
 * tabs show once a dialog has changed the base. The example base is filled step by step until an
 * entry has something to work on. Position and tabs are then compared with the rows, for both must
 * follow a change made elsewhere.
 */
#include "support/MainWindowTest.h"

namespace {

class ToolsMenuTest : public ExampleWindowTest {
protected:
    void expectRefusal(const QString& entry, const QString& text)
    {
        user.expectMessage(text);
        main.click(entry);
        // Checked at once, so that a message that did not come is blamed on this entry and not on
        // a later one.
        user.verify();
    }

    void expectWindow(const QString& entry, const QString& title)
    {
        // The function runs while the dialog is open; reaching it means that the entry was not
        // refused.
        main.inDialog(entry, [&](const Driver& dialog) { EXPECT_EQ(dialog.window().windowTitle(), title); });
    }
};

TEST_F(ToolsMenuTest, WindowsOpenOnlyWhenTheyHaveSomethingToWorkOn)
{
    expectRefusal("mOutilsChangement_0", "au moins deux registres");
    expectRefusal("mOutilsChangement_1", "au moins deux collections");
    expectRefusal("mOutilsChangement_2", "au moins deux collections");

    // A second row in each table lifts the first refusals. The new collection has no register and
    // the new register no views, so selecting them brings out the next ones.
    const int collection = add(Collection{.NO_COMMUNE = 1});
    const int registre = add(Registre{.NO_COLLECTION = 1});
    goTo(Niveau::Archives, 1);
    expectRefusal("mOutilsChangement_0", "Aucun registre n'est sélectionné.");
    expectRefusal("mOutilsChangement_1", "Aucune collection n'est sélectionnée.");
    goTo(Niveau::Collection, collection);
    expectRefusal("mOutilsChangement_2", "ne contient aucun registre");
    goTo(Niveau::Registre, registre);
    expectRefusal("mOutilsChangement_0", "ne contient aucune vue");

    goTo(Niveau::Registre, 1);
    expectWindow("mOutilsControle", "Contrôle des données");
    expectWindow("mOutilsChangement_0", "Changement de registre des ensemble de vues");
    expectWindow("mOutilsChangement_1", "Changement de collection des registres");
    expectWindow("mOutilsFusion_1", "Fusion des types d'actes");
    expectWindow("mOutilsAuteur", "Changement d'auteur des collections");
}

TEST_F(ToolsMenuTest, TheTabsLetGoOfACollectionThatHasMovedAway)
{
    add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom"});
    const int staying = add(Collection{.NO_COMMUNE = 1});
    goTo(Niveau::Vue, 3);
    user.expectMessage("Une seule collection a changé de commune.");
    main.inDialog("mOutilsChangement_2", [](const Driver& dialog) {
        dialog.choose("cbCommune_1", "Billom");
        dialog.choose("lbListeCollections_0", dialog.entries("lbListeCollections_0").front());
        dialog.click("bAjout");
        dialog.click("bEnregistrer");
    });
    // The session stood on a view inside the collection that moved. It falls back to the
    // collection still in the old commune, and the list of views must not keep the old rows.
    EXPECT_EQ(session.position, Position_De(base(), Niveau::Collection, staying));
    EXPECT_TRUE(main.entries("gVueListe").isEmpty());
}

TEST_F(ToolsMenuTest, TheTabsShowTheAuthorWhoIsLeftAfterAMerge)
{
    base().Table_Auteurs.withKey(1).update({assign(&Auteur::NOM_AUTEUR, "Zoé")});
    user.expectQuestion("Vanisse", Answer::Yes);
    user.expectMessage("Les mise(s) à jour");
    main.inDialog("mOutilsFusion_0", [](const Driver& dialog) { dialog.click("bSupprmer_0"); });
    EXPECT_EQ(main.text("lMajAuteur_0"), "Auteur : Zoé");
    // The merge has left one author, too few for another.
    expectRefusal("mOutilsFusion_0", "au moins deux auteurs");
}

TEST_F(ToolsMenuTest, APendingEditIsSavedBeforeTheNoteSwitchAndDoesNotUndoIt)
{
    goTo(Niveau::Commune, 1);
    main.type("tCommuneNote", "Lacunes");
    user.expectInput("Concernant les communes", "1");
    user.expectQuestion("activer", Answer::Yes);
    user.expectMessage("Une seule commune a été mise à jour.");
    main.click("mOutilsDesactivationDetail_0");
    EXPECT_TRUE(main.isChecked("ckCommunePubliNote"));

    // Leaving the tab is the moment when an outdated copy of the commune could be written back
    // over the switch. The row is therefore read after it, and must hold both the typed note and
    // the new setting.
    showTab(Niveau::Archives);
    const Commune commune = base().Table_Communes.get(1);
    EXPECT_EQ(commune.NOTE, "Lacunes");
    EXPECT_TRUE(commune.PUBLI_NOTE);
}

} // namespace
