/*
 * Works the main window on the example base through the names of its controls, then compares what
 * it shows with what the tables and the session's position hold. Messages, questions and inputs
 * are scripted on `user` before the click that raises them. A change of tab saves what was typed,
 * as a click on the save button does, and several tests rely on it. The digit that ends a button's
 * name is its level: 0 for archives, 1 for communes, 2 for collections.
 */
#include "support/MainWindowTest.h"

namespace {

using testing::ElementsAre;
using HierarchyTabs = ExampleWindowTest;

TEST_F(HierarchyTabs, ValidationLocksTheBranchUntilItIsUntickedAndSaved)
{
    showTab(Niveau::Collection);
    main.click("ckCollectionValidation"); // with its 2665 views, beyond the limit of the options
    main.click("ckCollectionExport");
    // Leaving the tab saves both ticks without a click on the save button, which is why the table
    // already holds the date of export.
    showTab(Niveau::Vue);
    EXPECT_EQ(base().Table_Collections.get(1).DATE_EXPORT, DateTime(today));
    EXPECT_TRUE(main.isVisible("lVueEtat"));
    // One condition for three controls: it fails as soon as any of them is still open. The lock of
    // the collection thus reaches the registers and views below it.
    EXPECT_FALSE(main.isEnabled("tVueNote") || main.isVisible("bAjouter_4") || main.isEnabled("tRegistreNote"));
    EXPECT_TRUE(main.isEnabled("bVueVisualisation"));

    // As after an import: values that the check would refuse must not keep the collection locked.
    base().Table_Collections.all().update(
        {assign(&Collection::AN_FIN, std::nullopt), assign(&Collection::AN_DEBUT, 0)});
    showTab(Niveau::Collection);
    main.click("ckCollectionValidation");
    // Unticking is not enough: the fields stay locked until the save that follows, which must go
    // through despite the missing final year.
    EXPECT_FALSE(main.isEnabled("tCollectionCote"));
    main.click("bEnregistrer_2");
    main.type("tCollectionAnDebut", "1644\n1700");
    main.click("ckCollectionExport");
    main.click("bEnregistrer_2");
    EXPECT_EQ(base().Table_Collections.get(1).DATE_EXPORT, std::nullopt);
    EXPECT_EQ(main.text("lMajAdmin_2"), "Administrateur : Odile");
}

TEST_F(HierarchyTabs, ARowJustSavedStaysVisibleUnderTheFilter)
{
    showTab(Niveau::Commune);
    main.click("ckCommuneTraite");
    for (const char* typed : {"Billom\n63040", "Ambert\n63003"}) {
        main.click("bAjouter_1");
        main.typeKeys(typed);
        main.click("bEnregistrer_1");
    }
    // Billom is hidden again once Ambert is saved: only the latest row saved escapes the filter.
    // Ambert is the third commune, hence the position {4, 3}.
    EXPECT_THAT(main.entries("gCommuneListe"),
                ElementsAre("Ambert|63003|en attente||", "Égliseneuve-près-Billom|63146|en cours|1|"));
    EXPECT_EQ(session.position, (Position{4, 3}));
}

TEST_F(HierarchyTabs, ACommuneKeepsItsAuthorsAndTakesThemWithIt)
{
    const int commune = add(Commune{.NO_ARCHIVES = 4});
    const int kept = add(Avancement{.NO_PERSONNE = 2, .NO_COMMUNE = commune});
    goTo(Niveau::Commune, commune);
    // The first toggle adds Odile beside the author already stored, and the second takes her off.
    // The table still counts 2 before the second save, since a toggle writes nothing by itself.
    main.toggle("lbCommuneAuteur", "Odile");
    main.click("bEnregistrer_1");
    main.toggle("lbCommuneAuteur", "Odile");
    EXPECT_EQ(base().Table_Avancement.count(), 2);
    main.click("bEnregistrer_1");
    // The first author's row keeps its number through both saves, so it was not deleted and
    // written anew.
    EXPECT_EQ(base().Table_Avancement.all().max(&Avancement::NO_AVANCE), kept);

    user.expectQuestion("Voulez-vous supprimer cette commune", Answer::Yes);
    main.click("bSupprimer_1");
    EXPECT_TRUE(base().Table_Avancement.isEmpty());
    // After the deletion the current commune is one that still has a collection: it is refused
    // with a message, and no question is asked.
    user.expectMessage("Pour cette commune, il reste une collection.");
    main.click("bSupprimer_1");
}

TEST_F(HierarchyTabs, ABranchIsDeletedWholeAndAlone)
{
    // A second branch, under other archives, shows that the deletion stops at its own.
    const int elsewhere = add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 1})});
    add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = elsewhere})});
    add(Avancement{.NO_PERSONNE = 1, .NO_COMMUNE = 1});
    const QString content = "\n- une commune\n- une collection\n- un registre\n- 7 ensembles de vues";
    user.expectQuestion("les archives \"AD du Puy-de-Dôme\" avec :" + content, Answer::Yes);
    user.expectMessage("ont été supprimées avec :" + content);
    main.click("mEditionSuppression_0");
    EXPECT_EQ(user.lastQuestion.byDefault, Answer::No);
    EXPECT_TRUE(base().Table_Avancement.isEmpty());
    EXPECT_EQ(base().Table_Vues.count(), 1);
    // The position moves to the branch that is left. Its view is number 8, after the 7 of the
    // example that have just been deleted.
    EXPECT_EQ(session.position, (Position{1, 2, 2, 2, 8}));

    user.expectQuestion("la collection", Answer::Yes);
    user.expectMessage("a été supprimée");
    main.click("mEditionSuppression_2");
    // The levels below the commune are back to their defaults, so the next deletion finds no
    // collection selected.
    EXPECT_EQ(session.position, (Position{1, 2}));
    user.expectMessage("Veuillez d'abord sélectionner une collection.");
    main.click("mEditionSuppression_2");
}

TEST_F(HierarchyTabs, ANameThatTheExchangeFileWouldChangeIsRefused)
{
    showTab(Niveau::Commune);
    main.type("tCommuneNom", "Saint-Łukasz");
    user.expectMessage("Le nom de la commune contient le caractère \"Ł\" (U+0141), que le fichier d'échange ne peut "
                       "pas contenir.\nRemplacez-le ou supprimez-le.");
    main.click("bEnregistrer_1");
    EXPECT_EQ(user.lastMessage.title, "Contrôle de la commune");
    // The refused name stays in its field, with the focus, to be corrected; the table keeps the
    // former one.
    EXPECT_EQ(main.focus(), "tCommuneNom");
    EXPECT_EQ(main.text("tCommuneNom"), "Saint-Łukasz");
    EXPECT_EQ(base().Table_Communes.get(1).COMMUNE, "Égliseneuve-près-Billom");
}

TEST_F(HierarchyTabs, ACodeIsJudgedAsItWasTyped)
{
    showTab(Niveau::Commune);
    // Capitals letter for letter: a ß that became SS would be refused for a length that the user did not type.
    main.type("tCommuneInsee", "6314ß");
    // "6314ß" counts five characters and starts with 63, so it is refused for its end, "14ß".
    user.expectMessage("Le code INSEE doit finir par trois chiffres, comme 63146 ou 2A004.");
    main.click("bEnregistrer_1");
    EXPECT_EQ(main.focus(), "tCommuneInsee");
    // The small letter is accepted and stored as a capital.
    main.type("tCommuneInsee", "2a004");
    main.click("bEnregistrer_1");
    EXPECT_EQ(base().Table_Communes.get(1).CODE_INSEE, "2A004");
}

TEST_F(HierarchyTabs, AShelfMarkLeadsToItsCollection)
{
    // Case, spaces and the slash do not count in the search: "3e146/1" and "3 E 1461" both come
    // down to 3E1461. The example holds another match, hence the choice between several.
    const int other = add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 2}), .COTE = "3 E 1461"});
    user.expectInput("Cote", "3e146/1");
    user.expectChoice("Plusieurs collections", other);
    main.click("mEditionCote");
    EXPECT_EQ(session.position, (Position{2, 2, other}));
    EXPECT_TRUE(main.isVisible("tCollectionCote"));
    EXPECT_EQ(main.text("tCollectionCote"), "3 E 1461");

    user.expectInput("Cote", "9Z");
    user.expectMessage("Aucune collection ne porte la cote");
    main.click("mEditionCote");
}

TEST_F(HierarchyTabs, AFailedWriteKeepsWhatWasTyped)
{
    main.type("tArchiveNote", "à garder");
    user.expectMessage("< Erreur n°");
    {
        // The disc is full only while `full` lives. The change of tab must stay within this block,
        // as it is what attempts the save.
        const FullDisc full;
        showTab(Niveau::Commune);
    }
    // The failed save cancels the change of tab, and the note is still there for the save that
    // succeeds once the disc has room.
    EXPECT_TRUE(main.isVisible("tArchiveNote"));
    main.click("bEnregistrer_0");
    EXPECT_EQ(base().Table_Archives.get(4).NOTE, "à garder");
}

} // namespace
