/*
 * Exercises three dialogs built on the same pattern, which move views between registers, registers
 * between collections and collections between communes. Each has a left side, whose widgets end in
 * _0, and a right side ending in _1, with selectors above a list. A move only changes the lists
 * and marks the row with " +" until bEnregistrer stores the pending moves together. What the
 * dialogs open on comes from `session.position`, so the fixture sets it before they are built.
 */
#include "support/Driver.h"
#include "support/SessionTest.h"
#include "tools/ui/fCollectionChange.h"
#include "tools/ui/fRegistreChange.h"
#include "tools/ui/fVueChange.h"

#include <QListWidget>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

const QDate LongAgo(2001, 2, 3);
const QString ExampleRegister = "Mariages (1644-1700)";

/// Beside the example's branch: register 2 in the same collection, and register 3 under the first archives.
class MoveTest : public ExampleTest {
protected:
    MoveTest()
    {
        // Keeps views 1 and 2 of register 1, shown as v0001 and v0009. The view added below is
        // number 3, shown as v0005 between them, which makes the sorting of mixed lists visible.
        base().Table_Vues.where(column(&Vue::NO_VUE) > 2).remove();
        base().Table_Vues.all().update({assign(&Vue::DATE_MAJ, LongAgo)});
        add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 4, .AN_DEBUT = 1690, .AN_FIN = 1690, .NO_AUTEUR = 2});
        add(Vue{.NO_REGISTRE = 2, .NATURE_VUE = "C", .NO_VUE_DEBUT = 5});
        // These two communes are entered out of alphabetical and code order. Only the first
        // receives a collection, so the tests can tell selectors that list empty communes from
        // those that leave them out.
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Bourg", .CODE_INSEE = "01053"});
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Ars", .CODE_INSEE = "01021"});
        // Validated and entered by author 2, unlike the example's collection: the last test needs
        // one of each kind.
        add(Collection{.NO_COMMUNE = 2, .COTE = "B", .VALIDATION = true, .NO_AUTEUR = 2, .NO_ADMIN = 0});
        // Stays without registers, to be offered as a destination for registers but not in the
        // selectors for views.
        add(Collection{.NO_COMMUNE = 1, .COTE = "Vide"});
        add(Registre{.NO_COLLECTION = 2});
        // Set once the rows exist, because the position is worked out from the base for register
        // 1.
        session.position = Position_De(base(), Niveau::Registre, 1);
    }

    // The place counts in the list as it is at the time of the call, so it shifts after each move.
    // The button follows from the suffix: a row of the left list goes right with bAjout, one of
    // the right list comes back with bRetrait.
    static void move(const Driver& window, const QString& list, int place)
    {
        window.choose(list, window.entries(list).at(place));
        window.click(list.endsWith("_0") ? "bAjout" : "bRetrait");
    }

    // A name is filled with spaces up to 30 characters and followed by a tab. leftJustified does
    // not cut a longer name.
    static QString padded(const QString& name, const QString& years) { return name.leftJustified(30) + u'\t' + years; }
};

TEST_F(MoveTest, RangesMoveBothWaysAndAreStamped)
{
    fVueChange dialog(session, nullptr);
    const Driver window(dialog);
    EXPECT_THAT(window.entries("cbArchives_0"), ElementsAre("Ain (01)", "Puy-de-Dôme (63)"));
    // The empty collection of the same commune is missing here, since it has no register to
    // choose.
    EXPECT_THAT(window.entries("cbCollection_1"), ElementsAre("3E 146-1 (1644-1700)"));
    EXPECT_EQ(window.text("cbRegistre_0"), ExampleRegister);
    EXPECT_EQ(window.text("cbRegistre_1") + window.text("lnbVues_1"), "");

    window.choose("cbRegistre_1", "Décès (1690-1690)");
    // The second view is moved before the first, so the order found on the right comes from
    // sorting by view number and not from the order of the moves.
    move(window, "lbListeVues_0", 1);
    move(window, "lbListeVues_0", 0);
    EXPECT_THAT(window.entries("lbListeVues_1"),
                ElementsAre("v0001 +\t1683-1683 (Acte)", "v0005\t\t (Couverture)", "v0009 +\t1682-1682 (Acte)"));
    EXPECT_EQ(window.text("lnbVues_0"), "0 vues");
    // Sends v0001 back to the register it is stored in, where it is at home again and loses its
    // mark.
    move(window, "lbListeVues_1", 0);

    // An item view takes a double click only on the item last pressed, hence the plain click
    // first. The events go to the viewport because visualItemRect gives its coordinates.
    auto& right = window.get<QListWidget>("lbListeVues_1");
    const QPoint first = right.visualItemRect(right.item(0)).center();
    QTest::mouseClick(right.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(right.viewport(), Qt::LeftButton, {}, first);
    EXPECT_THAT(window.entries("lbListeVues_0"), ElementsAre("v0001\t1683-1683 (Acte)", "v0005 +\t\t (Couverture)"));
    window.picture("fVueChange");
    // The double click moved the row away and left nothing selected, so the button has nothing to
    // act on.
    user.expectMessage("Veuillez au préalable sélection une vue.");
    window.click("bRetrait");
    // Up to here the moves exist only in the dialog.
    EXPECT_EQ(base().Table_Vues.get(2).NO_REGISTRE, 1);

    user.expectMessage("2 vues ont changé de registre.");
    window.click("bEnregistrer");
    const auto stored = [&](int no) {
        const Vue vue = base().Table_Vues.get(no);
        return std::tuple(vue.NO_REGISTRE, vue.NO_AUTEUR, vue.DATE_MAJ);
    };
    // This view went over and came back, so it is not among the two counted and keeps its author
    // and date.
    EXPECT_THAT(stored(1), FieldsAre(1, 2, LongAgo));
    EXPECT_THAT(stored(2), FieldsAre(2, 1, today));
    EXPECT_THAT(stored(3), FieldsAre(1, 1, today));
    EXPECT_THAT(window.entries("lbListeVues_0"), ElementsAre("v0001\t1683-1683 (Acte)", "v0005\t\t (Couverture)"));
    EXPECT_EQ(window.text("lnbVues_1"), "1 vues");
}

TEST_F(MoveTest, RefusalsAndAFailedSaveKeepThePendingMoves)
{
    fVueChange dialog(session, nullptr);
    const Driver window(dialog);
    // A row may be moved before a register is chosen on the right. It waits there, without a
    // destination, until the save refuses.
    move(window, "lbListeVues_0", 0);
    user.expectMessage("Vous ne pouvez pas sélectionner le même registre.");
    window.choose("cbRegistre_1", ExampleRegister);
    user.expectMessage("Aucun registre n'est sélectionné à droite.");
    window.click("bEnregistrer");
    EXPECT_EQ(window.focus(), "cbRegistre_1");
    // Neither the refused choice nor the refused save loses the pending move.
    EXPECT_EQ(window.text("lnbVues_1"), "1 vues");

    // Loading register 2 replaces the right list, and the waiting v0001 goes with it. The left
    // still holds v0009 alone, so the next two moves swap v0009 and v0005.
    window.choose("cbRegistre_1", "Décès (1690-1690)");
    move(window, "lbListeVues_0", 0);
    move(window, "lbListeVues_1", 0);
    user.expectMessage("Attention, ce traitement va être abandonné !");
    {
        // Writes fail as long as this object lives, so the block holds nothing but the save and
        // ends before the checks.
        const FullDisc full;
        window.click("bEnregistrer");
    }
    // The mark is still there, so the same moves could be saved again once there is room.
    EXPECT_THAT(window.entries("lbListeVues_1"), ElementsAre("v0009 +\t1682-1682 (Acte)"));
    window.click("bAnnuler");
    EXPECT_FALSE(dialog.isVisible());
    // Both moved views are in their first registers, so no half of the swap was stored.
    EXPECT_EQ(base().Table_Vues.get(2).NO_REGISTRE, 1);
    EXPECT_EQ(base().Table_Vues.get(3).NO_REGISTRE, 2);
}

TEST_F(MoveTest, ARowIsListedOnceAndIsPendingWhereverItIsNotAtHome)
{
    add(Registre{.NO_COLLECTION = 1, .AN_DEBUT = 1650});
    fVueChange dialog(session, nullptr);
    const Driver window(dialog);
    window.choose("cbRegistre_1", "Décès (1690-1690)");
    move(window, "lbListeVues_0", 0);
    window.choose("cbRegistre_0", ExampleRegister);
    // v0001 is still stored in this register, but it waits on the right, so loading the list again
    // leaves it out.
    EXPECT_THAT(window.entries("lbListeVues_0"), ElementsAre("v0009\t1682-1682 (Acte)"));

    // Sent back to the left, which has meanwhile gone to a third register.
    window.choose("cbRegistre_0", "Naissances (1650-1660)");
    EXPECT_EQ(window.text("lnbVues_0"), "aucune vue");
    // v0001 returns to the side it came from, but that side now shows register 4, not its home, so
    // it remains pending and is written there.
    move(window, "lbListeVues_1", 0);
    user.expectMessage("Une seule vue a changé de registre.");
    window.click("bEnregistrer");
    EXPECT_EQ(base().Table_Vues.get(1).NO_REGISTRE, 4);

    // The left list outlives a refused choice, until the right one takes its register.
    user.expectMessage("le même registre");
    window.choose("cbRegistre_0", "Décès (1690-1690)");
    window.choose("cbRegistre_1", "Naissances (1650-1660)");
    // The left still listed v0001 from register 4. It is emptied when the right takes that
    // register, or the view would appear on both sides.
    EXPECT_THAT(window.entries("lbListeVues_0"), IsEmpty());
    EXPECT_THAT(window.entries("lbListeVues_1"), ElementsAre("v0001\t1683-1683 (Acte)"));
}

TEST_F(MoveTest, RegistersAskAcrossStoredCommunesWhateverTheSelectorsShow)
{
    fRegistreChange dialog(session, nullptr);
    const Driver window(dialog);
    // Registers are the rows here, so the selector below the collection has no use.
    EXPECT_FALSE(window.isVisible("cbRegistre_0"));
    // Register 2 comes before register 1, so place 0 is register 2. A list just loaded shows a
    // single year once, while the moved row below shows both ends.
    EXPECT_THAT(window.entries("lbListeRegistres_0"),
                ElementsAre(padded("Décès", "1690\t"), padded("Mariages", "1644-1700")));
    window.choose("cbCollection_1", "Vide (1700-1800)");
    EXPECT_EQ(window.text("lnbRegistres_1"), "aucune registre");
    move(window, "lbListeRegistres_0", 0);
    EXPECT_THAT(window.entries("lbListeRegistres_1"), ElementsAre(padded("Décès +", "1690-1690")));
    window.picture("fRegistreChange");

    // No commune is chosen on the right any more, but its collection still is.
    window.choose("cbArchives_1", "Ain (01)");
    // The other commune of these archives has no collection and is left out, since a register
    // could not go there.
    EXPECT_THAT(window.entries("cbCommune_1"), ElementsAre("Bourg (01053)"));
    // No question comes first: the destination is collection 3, stored in the same commune as the
    // source, although the selectors now show other archives.
    user.expectMessage("Un seul registre a changé de collection.");
    window.click("bEnregistrer");
    const Registre moved = base().Table_Registres.get(2);
    EXPECT_THAT(std::tie(moved.NO_COLLECTION, moved.NO_AUTEUR), FieldsAre(3, 1));

    window.choose("cbCommune_1", "Bourg (01053)");
    EXPECT_THAT(window.entries("lbListeRegistres_1"), IsEmpty());
    window.choose("cbCollection_1", "B (1700-1800)");
    move(window, "lbListeRegistres_0", 0);
    // Collection 2 belongs to another commune than collection 1, so this time the save asks.
    // Answering No stores nothing and keeps the row pending beside the one already there.
    user.expectQuestion("Ces collections appartiennent à des communes différentes !\nVoulez-vous vraiment", Answer::No);
    window.click("bEnregistrer");
    EXPECT_EQ(base().Table_Registres.get(1).NO_COLLECTION, 1);
    EXPECT_EQ(window.text("lnbRegistres_1"), "2 registres");
}

TEST_F(MoveTest, AMovedCollectionKeepsItsAuthorOnlyWhenValidated)
{
    fCollectionChange dialog(session, nullptr);
    const Driver window(dialog);
    window.choose("cbArchives_1", "Ain (01)");
    // The commune without a collection is listed too, because here a commune is the destination
    // itself.
    EXPECT_THAT(window.entries("cbCommune_1"), ElementsAre("Bourg", "Ars"));
    window.choose("cbCommune_1", "Bourg");
    // Moves collection 2 to the left first. Place 0 there is still collection 1, which then goes
    // right, so the two change places.
    move(window, "lbListeCollections_1", 0);
    move(window, "lbListeCollections_0", 0);
    EXPECT_EQ(window.text("lnbCollections_0"), "2 Collections");
    window.picture("fCollectionChange");

    user.expectQuestion("Ces communes appartiennent à des archives différentes !", Answer::Yes);
    user.expectMessage("Deux collections ont changé de commune.");
    window.click("bEnregistrer");
    const auto stored = [&](int no) {
        const Collection row = base().Table_Collections.get(no);
        return std::tuple(row.NO_COMMUNE, row.NO_AUTEUR, row.NO_ADMIN);
    };
    EXPECT_THAT(stored(1), FieldsAre(2, 1, 0));
    // The validated collection keeps author 2 and notes the session's author in NO_ADMIN, while
    // the other one takes that author in NO_AUTEUR.
    EXPECT_THAT(stored(2), FieldsAre(1, 2, 1));
    EXPECT_EQ(window.text("lnbCollections_0"), "2 collections");
}

} // namespace
