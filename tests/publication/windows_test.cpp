/*
 * Works the publication commands through the main window: the menu entry that writes the pages,
 * and the dialog that switches the flags of collections. The driver clicks and types as a user
 * would, and the tests then compare what the window shows with what the base holds. Code passed to
 * inDialog() runs while the dialog is open, so checks on its contents belong inside, and those on
 * the stored rows can follow once it has closed. The last test shows a message through DesktopUser
 * instead of the scripted user.
 */
#include "platform/ui/DesktopUser.h"
#include "platform/ui/Grid.h"
#include "support/MainWindowTest.h"

#include <QTest>

namespace {

class PublicationMenu : public ExampleWindowTest {
protected:
    // Judges a cell by its colour on screen: a strong red with little green counts as marked. The
    // sample lies three pixels inside the left edge at mid-height. The picture is in device
    // pixels, so the point is scaled: at a ratio of 2, (10, 20) is read at (20, 40).
    static bool isMarked(Driver& dialog, int row, int column)
    {
        Grid& grid = dialog.get<Grid>("gListe");
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        const QImage picture = grid.viewport()->grab().toImage();
        const QPoint inside(cell.left() + 3, cell.center().y());
        const QColor shown = picture.pixelColor((QPointF(inside) * picture.devicePixelRatio()).toPoint());
        return shown.red() > 200 && shown.green() < 100;
    }
};

TEST_F(PublicationMenu, PublishesAndStaysWhereItWas)
{
    // Both flags are needed for a page: the commune must ask to be published and its collection
    // must be validated.
    base().Table_Communes.all().update({assign(&Commune::PUBLI_COMMUNE, true)});
    base().Table_Collections.all().update({assign(&Collection::VALIDATION, true)});
    goTo(Niveau::Commune, 1);
    const Position before = session.position;

    user.expectQuestion("Voulez-vous créer les pages HTML", Answer::Yes);
    user.expectFile("Création des pages de publication", path("site.htm"));
    // Answering No to the summary means that no page is opened, but the pages are already written
    // by then, as the check on commune_1.htm confirms.
    user.expectQuestion("1 pages \"Communes\"", Answer::No);
    main.click("mOutilsPublication");

    EXPECT_EQ(user.lastFileRequest.folder, session.options.Dossier_Publication);
    EXPECT_TRUE(files().contains("commune_1.htm"));
    EXPECT_EQ(session.position, before);
}

TEST_F(PublicationMenu, SwitchesTheFlagsOfACollection)
{
    // These two communes have no collection. The dialog must leave them out, and with the first
    // one also the archives it belongs to, so that a choice always leads to a filled list.
    add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Sans collection"});
    add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Sans collection"});
    const int billom = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Billom"});
    const int first = add(Collection{.NO_COMMUNE = billom, .NO_AUTEUR = 2, .DATE_MAJ = QDate(2000, 1, 1)});
    const int second = add(Collection{.NO_COMMUNE = billom});
    goTo(Niveau::Commune, billom);

    main.inDialog("mOutilsPublicationMaj", [&](Driver& dialog) {
        EXPECT_EQ(dialog.entries("cbArchives"), QStringList{"Puy-de-Dôme (63)"});
        EXPECT_EQ(dialog.entries("cbCommune"), (QStringList{"Égliseneuve-près-Billom", "Billom"}));
        // Column 3 holds the number of views, not a flag, so this double click must change
        // nothing.
        dialog.doubleClickCell("gListe", 0, 3);
        dialog.doubleClickCell("gListe", 0, 4);
        // The second row is switched on by the double click and off again by the space bar. The
        // arrow then moves to column 5, where the space bar validates the collection: "Non
        // détaillée|Validée".
        dialog.doubleClickCell("gListe", 1, 4);
        dialog.press(Qt::Key_Space);
        dialog.press(Qt::Key_Right);
        dialog.press(Qt::Key_Space);
        const QStringList switched{"5Mi 2|1700|1800|500|Détaillée|Non validée",
                                   "5Mi 3|1700|1800|500|Non détaillée|Validée"};
        EXPECT_EQ(dialog.entries("gListe"), switched);
        // The red records that a cell was switched, not its value: (1, 4) is marked although it is
        // back at "Non détaillée".
        EXPECT_TRUE(isMarked(dialog, 0, 4) && isMarked(dialog, 1, 4) && !isMarked(dialog, 0, 5));
        dialog.picture("fPublication");

        dialog.choose("cbCommune", "Égliseneuve-près-Billom");
        dialog.choose("cbCommune", "Billom");
        // Loading the list anew drops the red marks, while the switched values come back from the
        // base.
        EXPECT_FALSE(isMarked(dialog, 0, 4));

        // A switch that cannot be stored is not shown.
        user.expectMessage("Erreur");
        {
            const FullDisc full;
            dialog.doubleClickCell("gListe", 0, 5);
        }
        EXPECT_EQ(dialog.entries("gListe"), switched);
        EXPECT_FALSE(isMarked(dialog, 0, 5));
        dialog.click("bFermer");
    });

    const Collection stored = base().Table_Collections.get(first);
    // The failed switch of VALIDATION on the first row must not have reached the base either.
    EXPECT_TRUE(stored.PUBLI_VUES && !stored.VALIDATION && base().Table_Collections.get(second).VALIDATION);
    // A switch dates the row anew, from 2000 to today, but leaves its author alone and keeps an
    // empty NO_ADMIN empty.
    EXPECT_EQ(stored.DATE_MAJ, DateTime(today));
    EXPECT_EQ(stored.NO_AUTEUR, 2);
    EXPECT_EQ(stored.NO_ADMIN, std::nullopt);
}

// The current archives are not among the choices, so the dialog opens with nothing chosen rather
// than on other archives. Choosing the listed ones then fills the grid.
TEST_F(PublicationMenu, ChoosesNothingWhenTheCurrentArchivesHaveNoCollection)
{
    goTo(Niveau::Archives, 1);
    main.inDialog("mOutilsPublicationMaj", [&](Driver& dialog) {
        EXPECT_EQ(dialog.text("cbArchives"), "");
        EXPECT_EQ(dialog.entries("gListe"), QStringList{});
        dialog.choose("cbArchives", "Puy-de-Dôme (63)");
        EXPECT_EQ(dialog.entries("gListe"), QStringList{"3E 146-1|1644|1700|2665|Détaillée|Non validée"});
    });
}

TEST_F(MainWindowTest, TheFlagsDialogOpensOnAnEmptyBase)
{
    openInWindow(false);
    main.inDialog("mOutilsPublicationMaj", [&](Driver& dialog) {
        // The grid has no cell here, so neither the double click nor the space bar has a row to
        // switch. The click goes to the viewport because an item view receives its mouse events
        // there.
        QTest::mouseDClick(dialog.get<Grid>("gListe").viewport(), Qt::LeftButton);
        dialog.press(Qt::Key_Space);
        EXPECT_EQ(dialog.entries("cbArchives") + dialog.entries("gListe"), QStringList{});
    });
}

TEST_F(MainWindowTest, AMessageHidesTheProgressBarForAsLongAsItShows)
{
    DesktopUser desktop;
    // The bar belongs to this object, which must stay alive until the last check.
    const Progress progress(desktop, "Publication", "Création des pages collections et vues", 4);
    const Driver sablier(main.get("fSablier"));
    // The first function shows the message and returns when it is closed; the second looks at the
    // bar while the message is still up.
    Driver::inDialog([&] { desktop.fail("Attention"); },
                     [&](Driver&) { EXPECT_FALSE(sablier.isVisible("pbSablier")); });
    EXPECT_TRUE(sablier.isVisible("pbSablier"));
    sablier.picture("fSablier");
}

} // namespace
