/*
 * Tests two bulk changes: giving a collection to another author through a dialog, and switching
 * the publication of notes on or off for a whole table. The tests script what the user will be
 * told or asked before the click or call that triggers it, then read the base back. Where a test
 * must show which rows a change has touched, they are first dated far in the past.
 */
#include "support/Driver.h"
#include "support/SessionTest.h"
#include "tools/note_switch.h"
#include "tools/ui/fAuteurChangement.h"

#include <QListWidget>

namespace {

using testing::FieldsAre;

const QDate LongAgo(2001, 2, 3);

using AuthorChangeTest = ExampleTest;

TEST_F(AuthorChangeTest, GivesTheChosenCollectionToOneAuthor)
{
    const int emile = add(Auteur{.NOM_AUTEUR = "Émile"});
    const int no = add(Collection{.NO_COMMUNE = 1, .COTE = "B", .NO_AUTEUR = 2, .DATE_MAJ = LongAgo});
    session.position = Position_De(base(), Niveau::Collection, 1);
    fAuteurChangement dialog(session, nullptr);
    const Driver window(dialog);
    EXPECT_EQ(window.text("lAuteurNom"), "Vanisse");
    EXPECT_FALSE(window.isEnabled("bEnregistrer"));
    window.picture("fAuteurChangement");

    window.choose("cbCollection", "B");
    window.get<QListWidget>("lbAuteur").selectAll();
    user.expectMessage("Veuillez sélectionner qu'un seul auteur.");
    window.click("bEnregistrer");
    window.get<QListWidget>("lbAuteur").clearSelection();
    user.expectMessage("Aucun auteur n'est sélectionné.");
    window.click("bEnregistrer");
    // Vanisse is author 2 and already holds collection B, so saving asks nothing and leaves the
    // old date in place.
    window.choose("lbAuteur", "Vanisse");
    window.click("bEnregistrer");
    EXPECT_EQ(base().Table_Collections.get(no).DATE_MAJ, LongAgo);

    window.choose("lbAuteur", "Émile");
    user.expectQuestion("Voulez-vous attribuer cette collection à \"Émile\" ?", Answer::No);
    window.click("bEnregistrer");
    // The question answered with No saves nothing, so cancelling must show the recorded author
    // again.
    window.click("bAnnuler");
    EXPECT_EQ(window.text("lAuteurNom"), "Vanisse");

    window.choose("lbAuteur", "Émile");
    window.setChecked("ckListeAuteur", false);
    EXPECT_TRUE(window.isVisible("lAuteurNom") && !window.isVisible("lbAuteur"));
    window.picture("fAuteurChangement-nom");
    user.expectQuestion("Émile", Answer::Yes);
    window.click("bEnregistrer");
    const Collection row = base().Table_Collections.get(no);
    EXPECT_THAT(std::tie(row.NO_AUTEUR, row.NO_ADMIN, row.DATE_MAJ), FieldsAre(emile, 1, today));
    // Collection 1, where the session stood when the dialog opened, keeps its author: the choice
    // in cbCollection decides which row is changed.
    EXPECT_EQ(base().Table_Collections.get(1).NO_AUTEUR, 2);
    EXPECT_FALSE(window.isEnabled("bEnregistrer"));
}

TEST_F(AuthorChangeTest, NeedsACollection)
{
    fAuteurChangement dialog(session, nullptr);
    const Driver window(dialog);
    window.choose("lbAuteur", "Vanisse");
    user.expectMessage("Aucune collection n'est sélectionnée.");
    window.click("bEnregistrer");
}

class NoteSwitchTest : public ExampleTest {
protected:
    // Serves accepted answers only: value() needs a result, so a refused or cancelled switch
    // cannot go through here.
    QString run(tools::Notes notes, const QString& answer, const QString& question)
    {
        user.expectInput("que voulez-vous faire ?\n\t1. Activer", answer);
        user.expectQuestion(question, Answer::Yes);
        return tools::Notes_Publication(session, notes).value().text;
    }
};

TEST_F(NoteSwitchTest, ChangesAndDatesOnlyTheRowsThatDiffer)
{
    using enum tools::Notes;
    base().Table_Vues.all().update({assign(&Vue::DATE_MAJ, LongAgo)});
    base().Table_Vues.where(column(&Vue::NO_VUE) <= 3).update({assign(&Vue::PUBLI_NOTE, true)});
    EXPECT_EQ(run(Vues, "2", "vraiment désactiver la publication des notes pour les vues ?"),
              "3 vues ont été mises à jour.");
    EXPECT_FALSE(base().Table_Vues.where(column(&Vue::PUBLI_NOTE) == true).exists());
    // The three rows that were switched on get today's date and keep author 2. A higher count
    // would mean that rows already off are rewritten too.
    EXPECT_EQ(base().Table_Vues.where(column(&Vue::DATE_MAJ) == today && column(&Vue::NO_AUTEUR) == 2).count(), 3);

    EXPECT_EQ(run(Collections, "1", "vraiment activer"), "Une seule collection a été mise à jour.");
    EXPECT_TRUE(base().Table_Collections.get(1).PUBLI_NOTE);
    EXPECT_EQ(run(Communes, "2", "les communes ?"), "Aucune mise à jour des communes n'a été réalisée.");
}

TEST_F(NoteSwitchTest, AnyOtherAnswerChangesNothing)
{
    // The first element is spelled out to give the list its type. An empty optional compares
    // unequal to a string, so a cancelled input scripts no message. " 1" is refused because the
    // answer is not trimmed, and "1" gets as far as the question.
    for (const std::optional<QString>& answer : {std::optional<QString>(), {""}, {"3"}, {" 1"}, {"1"}}) {
        user.expectInput("Concernant les communes", answer);
        if (answer == " 1")
            user.expectMessage("Ce choix : \" 1\" ne vous est pas proposé.");
        if (answer == "1")
            user.expectQuestion("Voulez-vous vraiment", Answer::No);
        EXPECT_FALSE(tools::Notes_Publication(session, tools::Notes::Communes));
    }
    EXPECT_FALSE(base().Table_Communes.get(1).PUBLI_NOTE);
}

} // namespace
