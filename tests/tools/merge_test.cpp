/*
 * Drives the author merge and act type merge dialogs through their widgets, then reads the base to
 * see what was really written. The tests follow one path: seed rows on top of the example base,
 * open the dialog, queue on `user` the question or message to come, and only then click the button
 * that raises it. Dates carry much of the proof. Rows are set to LongAgo beforehand, so a date of
 * `today` shows that a row was stamped and LongAgo that its date was left alone.
 */
#include "support/Driver.h"
#include "support/SessionTest.h"
#include "tools/ui/fAuteurFusion.h"
#include "tools/ui/fTypeActeFusion.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const QDate LongAgo(2001, 2, 3);

class MergeTest : public ExampleTest {
protected:
    MergeTest()
    {
        // Author 1 gets a name that sorts last. The dialog opens on the first two names of its
        // list, so the tests below that keep author 1 or remove it know which author is on which
        // side without choosing.
        base().Table_Auteurs.withKey(1).update(
            {assign(&Auteur::NOM_AUTEUR, "Zoé"), assign(&Auteur::DATE_MAJ, LongAgo)});
        // Renumbering the author of a view must not look like an edit of that view, which only
        // shows if its date is known beforehand.
        base().Table_Vues.all().update({assign(&Vue::DATE_MAJ, LongAgo)});
    }

    /// Every column of the base that holds author numbers and names this one, found by its name alone.
    QStringList columnsNaming(int author) const
    {
        // The result has one entry per matching cell, so a table with several matching rows
        // repeats its column. Callers either reduce it to a set to count columns, or compare the
        // whole list to prove that nothing moved.
        QStringList found;
        engine::Database& database = base().database();
        for (const QString& table : database.tableNames()) {
            for (const engine::Record& row : engine::Selection(database, table).records()) {
                // All tables are asked for the three names, whether or not they have such a
                // column, so a new table is covered without touching this list. A column that
                // holds author numbers under another name would go unnoticed until it is added
                // here.
                for (const char* name : {"NO_AUTEUR", "NO_ADMIN", "NO_PERSONNE"}) {
                    if (row.value(name) == engine::Value(author))
                        found += table + u'.' + name;
                }
            }
        }
        return found;
    }
};

TEST_F(MergeTest, AuthorsLeaveNoRowNamingTheRemovedOne)
{
    // Dated in the past so that the stamp checked at the end can only come from the merge.
    const int kept = add(Auteur{.NOM_AUTEUR = "Émile", .DATE_MAJ = LongAgo});
    // Names author 2 twice in one row, so replacing only one of the two columns would leave a
    // trace.
    add(Avancement{.NO_PERSONNE = 2, .NO_COMMUNE = 1, .NO_AUTEUR = 2});
    // The example rows do not all name author 2 in NO_ADMIN, so the column is filled here.
    // Otherwise its replacement would pass untested.
    for (const char* table : {"Collections", "Registres", "Vues", "Types d'actes"})
        engine::Selection(base().database(), table).update({{"NO_ADMIN", 2}});
    base().Table_General.all().update({assign(&General::NO_AUTEUR, 2)});
    base().Table_Auteurs.withKey(2).update({assign(&Auteur::ASSOCIATION, "Cercle")});
    // Taken before the merge to check the setup itself: the empty list expected afterwards means
    // something only if the columns were filled first.
    const QStringList named = columnsNaming(2);
    EXPECT_EQ(QSet<QString>(named.begin(), named.end()).size(), 16); // every column that can, and the row itself

    fAuteurFusion dialog(session, nullptr);
    const Driver window(dialog);
    EXPECT_THAT(window.entries("cbNomAuteur_1"), ElementsAre("Émile", "Vanisse", "Zoé"));
    // These two buttons copy the mail address and the association from the right author to the
    // left one. The copies stay in the dialog until the merge writes them.
    window.click("bMelversGauche");
    window.click("bAssocaition");
    window.picture("fAuteurFusion");
    user.expectQuestion(
        "Voulez-vous :\n- supprimer l'auteur \"B\" : \"Vanisse\"\n- le remplacer par l'auteur \"A\" : \"Émile\" ?",
        Answer::Yes);
    // The figures count columns set, not rows: one collection naming the author in both NO_AUTEUR
    // and NO_ADMIN gives 2, and 7 views give 14.
    user.expectMessage("Les mise(s) à jour suivantes ont été effectuées : \n\t- Archives : 4\n\t- Communes : 1"
                       "\n\t- Collections : 2\n\t- Registres : 2\n\t- Vues : 14\n\t- Types de registre : 11"
                       "\n\t- Types d'acte : 52\n\t- Logiciels : 11\n\t- Avancement : 2\n\t- Général : 1");
    window.click("bSupprmer_1");

    EXPECT_EQ(columnsNaming(2), QStringList());
    EXPECT_EQ(base().Table_Vues.get(1).DATE_MAJ, LongAgo);
    const Auteur auteur = base().Table_Auteurs.get(kept);
    // The two copied fields arrive, the note stays null because its button was not pressed, and
    // the row is stamped because the copies changed it.
    EXPECT_THAT(std::tie(auteur.MEL_AUTEUR, auteur.ASSOCIATION, auteur.NOTE, auteur.DATE_MAJ),
                FieldsAre("vanisse@courriel.example", "Cercle", std::nullopt, today));
    // The right side falls back to author 1, whose removal is not offered although another author
    // remains. The left one can still be removed, as done below.
    EXPECT_EQ(window.text("lNoAuteur_1"), "n°1");
    EXPECT_FALSE(window.isEnabled("bSupprmer_1"));

    // Choosing again drops a copy, so the last author's row is not written.
    window.click("bNoteVersDroite");
    window.choose("cbNomAuteur_1", "Zoé");
    user.expectQuestion("supprimer l'auteur \"A\"", Answer::Yes);
    user.expectMessage("Les mise(s) à jour");
    window.click("bSupprmer_0");
    EXPECT_EQ(base().Table_Auteurs.get(1).DATE_MAJ, LongAgo);
    // With a single author left there is nothing more to merge and the dialog closes by itself,
    // unlike the act type dialog, which stays open.
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MergeTest, TheAuthorOfAllChangesIsReadAgain)
{
    base().Table_Auteurs.remove(1);
    add(Auteur{.NOM_AUTEUR = "Albert"});
    // Author 1 was deleted directly in the base, so the session has to look up its current author
    // again before the dialog opens.
    session.Auteur_Courant_Lecture();
    fAuteurFusion dialog(session, nullptr);
    user.expectQuestion("supprimer l'auteur \"B\" : \"Vanisse\"", Answer::Yes);
    user.expectMessage("Les mise(s) à jour");
    Driver(dialog).click("bSupprmer_1");
    // The number of the added author. The session must not go on stamping changes with number 2,
    // which no longer exists.
    EXPECT_EQ(session.No_Auteur_Courant, 3);
}

TEST_F(MergeTest, AMergeThatFailsHalfWayChangesNothing)
{
    add(Auteur{.NOM_AUTEUR = "Albert"});
    fAuteurFusion dialog(session, nullptr);
    const Driver window(dialog);
    window.click("bMelversGauche");
    // The kept author's row is written last, and will refuse the copied address.
    base().Table_Auteurs.all().update({assign(&Auteur::MEL_AUTEUR, "")});
    // The addresses were emptied just before so that the stored rows fit the new width of 5. The
    // copy held by the dialog is longer and fails when it is written, after the other tables have
    // been updated.
    base().database().redefineColumn("Auteurs", {"MEL_AUTEUR", engine::ColumnType::Text, 5, true});
    const QStringList before = columnsNaming(2);
    user.expectQuestion("Voulez-vous :", Answer::Yes);
    user.expectMessage("Attention, ce traitement va être abandonné !");
    window.click("bSupprmer_1");
    // Comparing the whole lists, repeats included, shows that the updates made before the failure
    // were undone too.
    EXPECT_EQ(columnsNaming(2), before);
}

TEST_F(MergeTest, ActTypesAreRefusedThenMerged)
{
    // Nature, author and date all differ from what the merge should write, so none of the final
    // values can be there by chance. The name sorts first, which puts this type on the left.
    const int kept = add(TypeActe{.TYPE_ACTE = "Abjurations", .NATURE = "X", .NO_AUTEUR = 2, .DATE_MAJ = LongAgo});
    fTypeActeFusion dialog(session, nullptr);
    const Driver window(dialog);
    window.choose("cbTypeActe_1", "Abjurations");
    user.expectMessage("Les deux types d'acte sont identiques.\nLe type d'acte : \"Abjurations\" ne peut donc pas");
    window.click("bSupprmer_1");
    // A type that serves as the associated table of another one is refused, since removing it
    // would leave that other type pointing at nothing.
    window.choose("cbTypeActe_1", "Table des BMS");
    user.expectMessage("table associée pour le type : Baptêmes-Mariages-Sépultures.\nCe type d'acte ne peut pas");
    window.click("bSupprmer_1");

    window.choose("cbTypeActe_1", "Baptêmes-Mariages-Sépultures");
    EXPECT_EQ(window.text("lTypeActeTableLiee_0"), "Aucune");
    window.click("bNaturelversGauche");
    window.click("bTableLieeVersGauche");
    window.picture("fTypeActeFusion");
    // The numbers 1 and 2 in the question stand for the left and right sides, not for keys.
    // Answering No must leave the dialog usable, as the same button is pressed again just below.
    user.expectQuestion("- supprimer le type d'acte n°2 : \"Baptêmes-Mariages-Sépultures\"", Answer::No);
    window.click("bSupprmer_1");
    EXPECT_TRUE(base().Table_Types_Actes.contains(9));
    user.expectQuestion("- le remplacer par le type d'acte n°1 : \"Abjurations\" ?", Answer::Yes);
    user.expectMessage("7 vues ont été mises à jour.");
    window.click("bSupprmer_1");

    const Vue vue = base().Table_Vues.get(7);
    // The view gets the new type but keeps its author and date: following a merge is not an edit
    // of the view.
    EXPECT_THAT(std::tie(vue.NO_TYPE_ACTE, vue.NO_AUTEUR, vue.DATE_MAJ), FieldsAre(kept, 2, LongAgo));
    const TypeActe type = base().Table_Types_Actes.get(kept);
    // The kept type, on the other hand, has taken a nature and a table, so it is stamped with the
    // session's author and the day.
    EXPECT_THAT(std::tie(type.NATURE, type.NO_TABLE, type.NOTE, type.NO_AUTEUR, type.DATE_MAJ),
                FieldsAre("A", 15, std::nullopt, 1, today));
    EXPECT_EQ(window.entries("cbTypeActe_0").size(), 26);
    EXPECT_EQ(window.text("cbTypeActe_1"), "Adoptions");
}

TEST_F(MergeTest, AnUnknownNatureOrTableIsKeptAndALoneTypeCannotGo)
{
    // Leaves one example type, on which no view depends, so that removing it ends with a single
    // type in the base.
    base().Table_Types_Actes.where(column(&TypeActe::NO_TYPE_ACTE) != 20).remove();
    const int kept = add(TypeActe{.TYPE_ACTE = "Bans", .NO_TABLE = 99, .NATURE = "z", .DATE_MAJ = LongAgo});
    fTypeActeFusion dialog(session, nullptr);
    const Driver window(dialog);
    // Values that match no known nature or table are shown as unknown, and an unknown table cannot
    // be copied to the other side.
    EXPECT_EQ(window.text("lTypeActeNature_1"), "inconnue");
    EXPECT_EQ(window.text("lTypeActeTableLiee_1"), "inconnue");
    EXPECT_FALSE(window.isEnabled("bTableLieeVersGauche"));
    user.expectQuestion("Voulez-vous :", Answer::Yes);
    user.expectMessage("Aucune vue n'a été mise à jour.");
    window.click("bSupprmer_0");

    const TypeActe type = base().Table_Types_Actes.get(kept);
    // Nothing was copied, so the kept row is not written at all: its odd values survive and its
    // date does not move.
    EXPECT_THAT(std::tie(type.NATURE, type.NO_TABLE, type.DATE_MAJ), FieldsAre("z", 99, LongAgo));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(window.isEnabled("bSupprmer_0") || window.isEnabled("bSupprmer_1"));
}

} // namespace
