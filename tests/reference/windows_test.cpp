// Each window from its menu entry, and what the tabs make of its changes.

#include "platform/ui/Lists.h"
#include "support/MainWindowTest.h"

namespace {

using testing::Contains;
using testing::Not;

using ReferenceWindows = ExampleWindowTest;

// Saving must change the edited fields and the update date, and leave the version and the creation
// date as they were.
TEST_F(ReferenceWindows, TheGeneralInformationIsEditedInPlace)
{
    // Author 9 is not in the base, so the administrator reads "non connu" until saving puts author
    // 1 in his place.
    base().Table_General.update({.VERSION_BASE = Version_Base, .NO_AUTEUR = 9, .DATE_CRE = today});
    session.clock.stopAt(today.addDays(1));
    main.inDialog("mAffichageInfo_0", [&](const Driver& form) {
        EXPECT_EQ(form.text("lBaseNom"), "Base.mdb");
        EXPECT_EQ(form.text("lNomAdministrateur"), "non connu");
        // Each tab moves to the next field: title, association, site, address, note. The address
        // "cercle" lacks an @ and is refused.
        form.type("tTitre", " Auvergne \tCercle\tcercle.example\tcercle\tNote");
        user.expectMessage("L'adresse de messagerie n'est pas correcte.");
        form.click("bEnregistrer");
        // No field is named: the refusal has put the focus on the address, and what is typed
        // replaces the wrong one.
        form.typeKeys("cercle@example");
        form.picture("fGeneral");
        form.click("bEnregistrer");
        EXPECT_EQ(form.text("lNoAuteur"), "No interne : Aut_1");
        form.click("bFermer");
        EXPECT_FALSE(form.window().isVisible());
    });
    const General row = *base().Table_General.all().first();
    // The title keeps its outer blanks, since nothing trims it on the way to the base.
    EXPECT_EQ(std::tie(row.TITRE, row.ASSOCIATION, row.SITE, row.MEL, row.NOTE),
              std::tuple(" Auvergne ", "Cercle", "cercle.example", "cercle@example", "Note"));
    EXPECT_EQ(row.VERSION_BASE, Version_Base);
    EXPECT_EQ(row.DATE_CRE, DateTime(today));
    EXPECT_EQ(row.DATE_MAJ, DateTime(today.addDays(1)));

    // Without its only row there is nothing to edit: the menu entry gives a message and opens no
    // dialog, hence a plain click.
    base().Table_General.all().remove();
    user.expectMessage("Les informations générales de la base sont absentes.");
    main.click("mAffichageInfo_0");
}

// Changes made in the dialog must show in the registers tab once it closes, with no other action.
TEST_F(ReferenceWindows, RegisterTypesReachTheRegistersTab)
{
    main.inDialog("mAffichageInfo_1", [&](const Driver& form) {
        form.choose("lbType", "Mariages");
        form.type("tTypeRegistre", "Noces");
        // The name of this type is locked, so the typed text is lost. Its note can still be
        // edited, as with Décès below.
        EXPECT_EQ(form.text("tTypeRegistre"), "Mariages");
        form.picture("fTypesRegistre");
        user.expectMessage("Ce type est encore cité dans le registre n°1 (1644-1700) de la collection 3E 146-1 de "
                           "Égliseneuve-près-Billom.");
        form.click("bSupprimer");

        form.choose("lbType", "Décès");
        form.type("tNote", "Inutile");
        form.click("bEnregistrer");
        EXPECT_TRUE(form.isVisible("lReference"));
        user.expectQuestion("Voulez-vous supprimer ce type de registre : Décès ?", Answer::Yes);
        form.click("bSupprimer");
        EXPECT_EQ(form.text("tTypeRegistre"), "Autres");

        form.click("bAjouter");
        form.typeKeys("Abjurations");
        form.click("bEnregistrer");
        // The new type takes its alphabetical place at once, ahead of Adoptions or Autres, and
        // unlike Décès it is no reference type.
        EXPECT_EQ(form.entries("lbType").front(), "Abjurations");
        EXPECT_FALSE(form.isVisible("lReference"));
    });
    EXPECT_THAT(main.entries("cbTypeRegistre"), testing::AllOf(Contains("Abjurations"), Not(Contains("Décès"))));
}

// The linked table is stored even when the chosen nature hides its field, so switching natures
// loses nothing.
TEST_F(ReferenceWindows, AnActTypeKeepsItsTableWhateverItsNature)
{
    main.inDialog("mAffichageInfo_2", [&](const Driver& form) {
        form.click("bAjouter");
        EXPECT_TRUE(form.isVisible("lPropose"));
        EXPECT_FALSE(form.isVisible("cbNomTableLiee"));
        form.typeKeys("Contrats");
        user.expectMessage("La nature du type de l'acte n'est pas renseignée.");
        form.click("bEnregistrer");
        form.choose("cbNature", "Acte");
        // Chosen while the nature is Acte, then hidden by the nature Table; the saved row still
        // has NO_TABLE 13.
        form.choose("cbNomTableLiee", "Table des mariages");
        form.picture("fTypesActes_new");
        form.choose("cbNature", "Table");
        EXPECT_FALSE(form.isVisible("cbNomTableLiee"));
        form.click("bEnregistrer");
        EXPECT_THAT(form.entries("lbType"), Contains("Contrats [P]"));
        // A type whose nature is Table can itself be linked to, so the list of tables gains it as
        // soon as it is saved.
        EXPECT_EQ(form.entries("cbNomTableLiee").first(2), QStringList({"Aucune table", "Contrats"}));

        form.choose("lbType", "Naissances [P]");
        // A reference type has its nature and table locked; only the box for a type in creation is
        // changed here.
        EXPECT_FALSE(form.isEnabled("cbNature") || form.isEnabled("cbNomTableLiee"));
        form.click("ckTypeEnCreation");
        EXPECT_TRUE(form.isRed("ckTypeEnCreation"));
        EXPECT_FALSE(form.isVisible("lPropose"));
        form.click("bEnregistrer");
    });
    const TypeActe added = base().Table_Types_Actes.get(27);
    EXPECT_EQ(std::tie(added.NATURE, added.NO_TABLE, added.REFERENCE), std::tuple("T", 13, false));
    const TypeActe edited = base().Table_Types_Actes.get(1);
    EXPECT_EQ(std::tie(edited.NO_TABLE, edited.REFERENCE, edited.ACTE_CHERCHE), std::tuple(12, true, true));
    // A type in creation is no longer proposed for the views, while the new one is.
    EXPECT_THAT(main.entries("cbVueTypeActe_1"), testing::AllOf(Contains("Contrats"), Not(Contains("Naissances"))));
}

TEST_F(ReferenceWindows, TheActTypesReopenOnTheirRowWithFiveMoreInSight)
{
    // The new name sends the current type towards the end of the list, where the window has to
    // scroll to show it. With row 14 gone, its linked table reads "Aucune table".
    base().Table_Types_Actes.withKey(7).update({assign(&TypeActe::TYPE_ACTE, "Table des morts")});
    base().Table_Types_Actes.remove(14);
    session.No_Type_Acte_Courant = 7;
    main.inDialog("mAffichageInfo_2", [&](const Driver& form) {
        EXPECT_EQ(form.text("tType"), "Table des morts");
        EXPECT_EQ(form.text("cbNomTableLiee"), "Aucune table");
        const auto& list = form.get<KeyedList>("lbType");
        // The centre of the last entry is tested, so a row slightly cut by the edge still counts
        // as in sight.
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(list.count() - 1)).center()));
    });
}

// The first click on bSupprimer moves the citations to another type and keeps this one; only the
// second, now that it is unused, deletes it.
TEST_F(ReferenceWindows, AUsedActTypeGoesInTwoSteps)
{
    // View 1 cites the type, so the main window has something to refresh when the dialog closes.
    goTo(Niveau::Vue, 1);
    main.inDialog("mAffichageInfo_2", [&](const Driver& form) {
        form.choose("lbType", "Baptêmes-Mariages-Sépultures [P]");
        EXPECT_EQ(form.text("lnbUtilise"), "7 citations");
        form.picture("fTypesActes");
        user.expectQuestion("le remplacer", Answer::Yes);
        // Rank 1 in the proposed list is Adoptions, whereas key 1 belongs to Naissances.
        user.expectInput("Par quel type", "1");
        user.expectMessage("7 substitutions");
        form.click("bSupprimer");
        EXPECT_EQ(form.text("lnbUtilise"), "Aucune citation");

        user.expectQuestion("Voulez-vous supprimer ce type d'acte : Baptêmes-Mariages-Sépultures ?", Answer::Yes);
        form.click("bSupprimer");
        EXPECT_EQ(form.text("tType"), "Adoptions");
        // The selection falls on the type that received the seven citations, so they were moved
        // and not lost.
        EXPECT_EQ(form.text("lnbUtilise"), "7 citations");
        EXPECT_EQ(form.text("lnbTypesActes"), "25 types d'actes");
    });
    EXPECT_EQ(main.text("cbVueTypeActe_0"), "Adoptions");
}

// The archives tab must offer the program as soon as the dialog has closed.
TEST_F(ReferenceWindows, AViewerProgramReachesTheArchivesTab)
{
    main.inDialog("mAffichageInfo_3", [](const Driver& form) {
        form.type("tLogiciel", "Abaque");
        form.click("bEnregistrer");
    });
    EXPECT_THAT(main.entries("cbArchivesLogiciels"), Contains("Abaque"));
}

TEST_F(ReferenceWindows, AnAuthorIsAddedEditedAndDeleted)
{
    main.inDialog("mAffichageInfo_4", [&](const Driver& form) {
        form.click("bAjouter");
        // The doubled tab skips the address, which brings up the question. Name and association
        // are trimmed when saved, the note is not.
        form.typeKeys(" Zoé \t\t Cercle \t Note ");
        user.expectQuestion("L'adresse de messagerie est absente.", Answer::Yes);
        form.click("bEnregistrer");
        // Answering Yes saves nothing and leads to the empty field; answering No on the next
        // attempt saves the author without an address.
        EXPECT_EQ(form.focus(), "tMelAuteur");
        user.expectQuestion("Voulez-vous la saisir maintenant ?", Answer::No);
        form.click("bEnregistrer");
        EXPECT_EQ(form.text("lNoAuteur"), "No interne : Aut_3");
    });
    const Auteur added = base().Table_Auteurs.get(3);
    EXPECT_EQ(std::tie(added.NOM_AUTEUR, added.ASSOCIATION, added.NOTE), std::tuple("Zoé", "Cercle", " Note "));
    EXPECT_THAT(main.entries("lbCommuneAuteur"), Contains("Zoé"));

    session.clock.stopAt(today.addDays(1));
    main.inDialog("mAffichageInfo_4", [&](const Driver& form) {
        // The dialog reopens on Zoé. Saving a day later moves the update date alone, the creation
        // date staying at 13/08/2016.
        form.type("tMelAuteur", "zoe@cercle.example");
        form.click("bEnregistrer");
        EXPECT_EQ(form.text("ldateCre"), "Création le 13/08/2016");
        EXPECT_EQ(form.text("lDateMaj"), "Mise à jour le 14/08/2016");
        form.picture("fAuteur");
        user.expectQuestion("Voulez-vous supprimer cet auteur ?", Answer::Yes);
        form.click("bSupprimer");

        form.choose("lbAuteur", "Vanisse");
        // Vanisse is cited by the archives, so the refusal replaces the question and both
        // remaining authors stay.
        user.expectMessage("Cet auteur est encore cité dans la table \"Archives\"");
        form.click("bSupprimer");
        EXPECT_EQ(form.text("lnbAuteur"), "2 auteurs");
    });
    EXPECT_FALSE(base().Table_Auteurs.contains(3));
}

} // namespace
