/*
 * Works the main window with clicks and keys, as a user would, and checks the grid, the focus, the
 * fields and the stored rows. Changes typed in a tab wait there until a save, and going to another
 * row, tab or file saves them too, through checks that can refuse and hold the user back. VuesTab
 * starts on the views of the example base, EmptyBase with no rows. Questions and messages are
 * queued on `user` before the action that raises them.
 */
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Grid.h"
#include "support/MainWindowTest.h"

#include <QPlainTextEdit>

namespace {

using testing::ElementsAre;
using EmptyBase = MainWindowTest;

class VuesTab : public ExampleWindowTest {
protected:
    VuesTab() { showTab(Niveau::Vue); }

    // Starts a new row and leaves it unsaved, so the caller decides how it gets saved. The type is
    // chosen before the year because choosing it may raise a message of its own. A line break in
    // the keys is the Enter key, which goes on to the next field.
    void typeRange(const QString& type, const QString& keys)
    {
        main.click("bAjouter_4");
        main.choose("cbVueTypeActe_1", type);
        main.type("tVueAnDebut", keys);
    }
};

TEST_F(EmptyBase, AWholeBranchIsTypedFromTheKeyboard)
{
    openInWindow(false);
    // The number of line breaks matters: each one leaves a field, empty or not, so a field added
    // to the tab shifts what follows.
    main.type("tArchiveNom",
              "Archives de la Corse-du-Sud\nAD 2A\nCorse-du-Sud\n2a\n\n\n\n\n\n\nhttps://corse.example/visu\n\n\n\n\n");
    showTab(Niveau::Commune);
    main.type("tCommuneNom", "Ajaccio\n2A004\n");
    main.toggle("lbCommuneAuteur", "Odile");
    showTab(Niveau::Collection); // leaving a tab saves it
    main.type("tCollectionCote", "6 Mi 4/1\n\n\n1800\n1810\n300\n");
    main.choose("cbCollectionTypesRegistre", "Naissances");
    // The register tab is not visited after this, yet the views typed below find the register they
    // need.
    main.click("ckRegistreUnique");
    main.type("tCollectionLien", "/vue/123");
    main.click("ckCollectionAccesDirect");
    // find() searches forward from the cursor, which typing left at the end, so it goes back to
    // the start first. The "123" found becomes the selection, and the insertion puts the marker in
    // its place.
    main.get<QPlainTextEdit>("tCollectionLien").moveCursor(QTextCursor::Start);
    main.get<QPlainTextEdit>("tCollectionLien").find("123");
    main.click("mpInsertionVueNo");
    main.type("tCollectionFormatNoVue", "000+10");
    user.expectQuestion("L'autre référence de cette collection est absente.", Answer::No);

    showTab(Niveau::Vue);
    // These options prepare the next entry after a save: the type and year carry over, the year
    // moves on by one, the views follow on, and a table is proposed after the acts.
    for (const char* box : {"ckVueTypeActe", "ckVueTableAssociee", "ckVueMemoriseAnnee", "obVueProgressionAn_1",
                            "ckVueEnchaineVue", "obVueProgressionVue_1"})
        main.click(box);
    main.choose("cbVueTypeActe_1", "Naissances");
    main.typeKeys("\n1806\n\n1\n12\n30\nAn; après\n\n\n"); // the acts, up to Enregistrer
    EXPECT_EQ(main.text("cbVueTypeActe_1"), "Table des naissances");
    // Accepts what was proposed for the table: the view after 12, with the year, number of acts
    // and note of the acts before it.
    main.typeKeys(QString(9, u'\n')); // their table, as proposed
    main.typeKeys("\n"); // Ajouter
    // The first four keys accept the proposed type, years and first view, 14. Only the last view,
    // 20, is typed.
    main.typeKeys("\n\n\n\n20\n\n\n\n\n");
    main.click("bAnnuler_4"); // no table this time

    EXPECT_THAT(main.entries("gVueListe"),
                ElementsAre("0001 - 0012|1806 - 1806|Naissances|Acte|30 actes|An  après",
                            "0013 - 0013|1806 - 1806|Table des naissances|Table|30 actes|An  après",
                            "0014 - 0020|1807 - 1807|Naissances|Acte||"));
    EXPECT_EQ(base().Table_Avancement.get(1).NO_PERSONNE, 1);
    // The sorting key is the reference in capitals, without spaces or slash.
    EXPECT_EQ(base().Table_Collections.get(1).COTE_TRI, "6MI41");
    EXPECT_EQ(base().Table_Vues.get(3).NO_ADMIN, 0);
    main.clickCell("gVueListe", 2);
    user.expectQuestion(
        "Voulez-vous visualiser la vue n°14 pour : \n- la collection : \"6 Mi 4/1\" (1800-1810\n- de la commune de : \"Ajaccio\" ?",
        Answer::Yes);
    main.click("bVueVisualisation");
    // View 14 with the format "000+10" gives 24 on three digits, in place of the marker.
    EXPECT_THAT(user.opened, ElementsAre("https://corse.example/visu/vue/024"));
}

TEST_F(EmptyBase, NothingIsSavedWithoutAParent)
{
    openInWindow(false);
    showTab(Niveau::Registre);
    main.type("tRegistreAnDebut", "1700");
    user.expectMessage("Vous devez au préalable créer ou sélectionner une collection avant de créer un registre.");
    // The year alone is enough to try a save, but there is no collection for the register to
    // belong to.
    main.click("bEnregistrer_3");
    EXPECT_TRUE(base().Table_Registres.isEmpty());
}

TEST_F(VuesTab, ARefusedChangeKeepsItsRowItsTabAndItsOrder)
{
    main.type("tVueVueFinale", "0");
    EXPECT_TRUE(main.isRed("lVueTitre_4"));
    // The three ways out are a click on another row, another tab and another sort order. Each
    // refusal has to put things back as they were, as the next way starts from the same unsaved
    // entry.
    for (const auto& leave : std::initializer_list<std::function<void()>>{[&] { main.clickCell("gVueListe", 3); },
                                                                          [&] { showTab(Niveau::Commune); },
                                                                          [&] { main.click("obVueTri_1"); }}) {
        user.expectMessage("Le numéro de la dernière vue est inférieur");
        leave();
        EXPECT_EQ(user.lastMessage.title, "Contrôle des vues");
        EXPECT_EQ(main.focus(), "tVueVueFinale");
    }
    // Row, sort order and tab still match the entry being corrected, not the one that was clicked.
    EXPECT_EQ(main.get<Grid>("gVueListe").key(), 1);
    EXPECT_TRUE(main.isChecked("obVueTri_0"));
    EXPECT_TRUE(main.isChecked("mAffichageOnglet_4"));

    main.click("bAnnuler_4");
    EXPECT_EQ(main.text("tVueVueFinale"), "8");
    EXPECT_FALSE(main.isRed("lVueTitre_4"));
}

TEST_F(VuesTab, AClickSavesThenGoesToTheRowClicked)
{
    session.options.Option_ConfirmeEcriture = true;
    // The Enter key moves on to the last view, which is where "75" is typed next.
    main.type("tVueVueInitiale", "70\n"); // leaving the field of a stored range copies nothing
    EXPECT_EQ(main.text("tVueVueFinale"), "8");
    main.typeKeys("75");
    user.expectQuestion("pour le type d'acte : \"Baptêmes-Mariages-Sépultures\" ?", Answer::Yes);
    // The click saves view 1 first and then selects view 2. Done the other way round, the typed
    // values would be lost or go to the wrong row.
    main.clickCell("gVueListe", 1);
    EXPECT_EQ(session.position.No_Vue_Courant, 2);
    const Vue saved = base().Table_Vues.get(1);
    // An edit leaves the author who entered the view and notes the session's author in NO_ADMIN.
    EXPECT_EQ(std::tuple(saved.NO_VUE_FIN, saved.NO_AUTEUR, saved.NO_ADMIN), std::tuple(75, 2, 1));

    main.type("tVueNbActes", "5");
    user.expectQuestion("Voulez-vous enregistrer", Answer::No);
    main.clickCell("gVueListe", 1);
    EXPECT_EQ(base().Table_Vues.get(2).NB_ACTES, 0);
}

TEST_F(VuesTab, ATableIsNeverPreparedOnLeavingTheTab)
{
    main.click("ckVueTableAssociee");
    typeRange("Mariages", "1690\n\n70\n71");
    showTab(Niveau::Registre);
    showTab(Niveau::Archives);
    // The 7 views of the example and the one typed. The table offered after a normal save is not
    // added when the save comes from leaving the tab.
    EXPECT_EQ(base().Table_Vues.count(), 8);

    showTab(Niveau::Vue);
    // Raised as soon as the type is chosen, inside typeRange, so it has to be expected beforehand.
    user.expectMessage("La table associée pour l'acte : \"Autres\" n'est pas définie");
    typeRange("Autres", "");
    EXPECT_TRUE(main.isChecked("obNatureVue_5"));
}

TEST_F(VuesTab, SavesLeaveNoObjectBehind)
{
    // Qt deletes some of what a save makes, such as the animations of the layouts, once back in the event loop.
    const auto save = [&](int firstView) {
        typeRange("Mariages", compose("1690\n\n%1\n%2", firstView, firstView + 1));
        main.click("bEnregistrer_4");
        // Counts the whole tree of objects under the window, so anything a save creates there and
        // does not release shows up.
        return window.findChildren<QObject*>().size();
    };
    save(70); // the first makes what the next ones use
    // The reference for the saves that follow. The ranges are two views long and the first view
    // advances by two, so they never overlap.
    const qsizetype objects = save(72);
    for (const int firstView : {74, 76, 78})
        EXPECT_EQ(save(firstView), objects);
    EXPECT_EQ(base().Table_Vues.count(), 12);
}

TEST_F(VuesTab, ASingleViewIsCopiedEvenWhenItsFieldIsNotLeft)
{
    typeRange("Décès", "1690");
    main.click("ckVueUnique");
    EXPECT_FALSE(main.isVisible("tVueVueFinale"));
    // No line break follows, so the field keeps the focus and the copy made on leaving it does not
    // take place.
    main.type("tVueVueInitiale", "42");
    main.click("mFichierAction_2");
    main.click("mFichierNom_0");
    // Opening a file saved the entry, and the save itself has to copy the first view to the last
    // one, whose field is hidden.
    EXPECT_EQ(base().Table_Vues.get(8).NO_VUE_FIN, 42);
}

TEST_F(VuesTab, TheRegistersYearsNeitherCountAsAChangeNorDropOne)
{
    main.click("ckVueMemoriseAnnee");
    main.click("obVueProgressionAn_3");
    EXPECT_EQ(main.text("tVueAnDebut"), "1644");
    // The years shown were put there by the option and not typed, so there is nothing to save.
    EXPECT_FALSE(main.isEnabled("bEnregistrer_4"));

    main.clickCell("gVueListe", 1);
    main.type("tVueNbActes", "9");
    main.click("bEnregistrer_4");
    // A stored view shows its own year again, not the one the option proposes.
    EXPECT_EQ(main.text("tVueAnDebut"), "1682");
    main.click("bAjouter_4");
    EXPECT_EQ(main.text("tVueAnFin"), "1700");
    main.click("obVueProgressionAn_0");
    main.click("obVueProgressionAn_3");
    // Taking the option away and back must not make the new entry look unchanged.
    EXPECT_TRUE(main.isEnabled("bEnregistrer_4"));
}

TEST_F(VuesTab, ARepublicanSpanWritesItsNote)
{
    // The final year is typed first, so the span is complete when the initial year is left, and
    // that is when the note is written.
    main.type("tVueAnFin", "1795");
    main.type("tVueAnDebut", "1794\n");
    EXPECT_EQ(main.text("tVueNote"), "An III de la République");
    EXPECT_TRUE(main.isChecked("ckVuePubli"));
    // 1794-1796 is no republican year, so nothing is asked yet. The question comes when 1795 is
    // entered below, and answering No keeps the note already written.
    main.typeKeys("1796");
    user.expectQuestion("par l'année républicaine : \"An IV\"", Answer::No);
    main.type("tVueAnDebut", "1795\n");
    EXPECT_EQ(main.text("tVueNote"), "An III de la République");
}

TEST_F(VuesTab, AHiddenComplementIsShownWhenItIsRefused)
{
    // The collection numbers its views by itself, so this field is normally hidden. The old value
    // is stored before the row is clicked, because the click loads it.
    base().Table_Vues.withKey(2).update({assign(&Vue::ADRESSE_VUE, "ancien")});
    main.clickCell("gVueListe", 1);
    main.type("tVueNbActes", "3");
    user.expectMessage("doit être généré automatiquement");
    main.click("bEnregistrer_4");
    EXPECT_EQ(main.focus(), "tVueAdresse");
    // A refusal about a hidden field would leave the user stuck, so the field is shown and given
    // the focus.
    EXPECT_TRUE(main.isVisible("tVueAdresse"));
}

TEST_F(VuesTab, ALongAddressEndsWithAnEllipsisBeforeItsButton)
{
    const QString link = "/295856/[NO_VUE]/" + QString("daogrp/0/layout:table/").repeated(8);
    base().Table_Collections.withKey(1).update({assign(&Collection::LIEN_ARCHIVE, link)});
    goTo(Niveau::Vue, 2);
    // The size is fixed because whether the text is cut depends on the width available.
    window.resize(1366, 768);
    main.picture("fCorbelune_lien");
    const auto& shown = main.get<ElidedLabel>("lVueLien");
    EXPECT_TRUE(shown.isCut());
    // Only the drawing is shortened, text() keeps the full address. The comparison starts at
    // "daogrp" because the marker before it has been replaced by a number.
    EXPECT_TRUE(shown.text().endsWith(link.sliced(link.indexOf("daogrp"))));
    EXPECT_GT(main.get<QWidget>("bVueVisualisation").x(), shown.geometry().right());
}

TEST_F(VuesTab, ARegisterGoesOnlyOnceItIsEmpty)
{
    // Leaves exactly one view, so that a single deletion empties the register.
    base().Table_Vues.where(column(&Vue::NO_VUE) > 1).remove();
    showTab(Niveau::Registre);
    user.expectMessage("Pour ce registre, il reste une vue acte..\nLa suppression n'est pas possible.");
    main.click("bSupprimer_3");
    showTab(Niveau::Vue);
    user.expectQuestion("(1683-1683) pour le registre : Mariages (1644-1700) ?", Answer::Yes);
    main.click("bSupprimer_4");
    EXPECT_TRUE(main.isVisible("lVueInformation"));
    showTab(Niveau::Registre);
    user.expectQuestion("Voulez-vous supprimer ce registre : \"Mariages\" 1644-1700 ?", Answer::Yes);
    main.click("bSupprimer_3");
    // The position goes up to the parent collection, with neither register nor view selected.
    EXPECT_EQ(session.position, (Position{4, 1, 1}));
}

} // namespace
