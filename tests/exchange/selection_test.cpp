/*
 * Drives the selection dialog through its widgets and checks its titles, rows, counters and final
 * choice. The fixture gives both opening modes collections to keep and to leave out; each test
 * opens the dialog in one mode, changes ticks or filters, then reads the selection.
 */
#include "exchange/ExchangeTest.h"
#include "exchange/ui/fCollectionsSelection.h"
#include "support/Driver.h"

using exchange::Mode_Appel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CollectionsSelection : public ExchangeTest {
protected:
    // The collections get the numbers 1, 2, 3 in the order they are added, and the first test
    // expects those numbers back, so a new one belongs after them.
    CollectionsSelection()
    {
        add(Collection{.NO_COMMUNE = 1, .COTE = "3E 2", .VALIDATION = true, .DATE_EXPORT = today});
        add(Collection{.NO_COMMUNE = 1, .COTE = "3e-1", .VALIDATION = true});
        add(Collection{.NO_COMMUNE = 2, .COTE = "5Mi 9", .VALIDATION = true});
        // Not validated, so the export mode leaves it out; in another commune, so the current
        // commune's list does too.
        add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Trévoux"}), .COTE = "GG 1"});
        add(Commune{.NO_ARCHIVES = 1});
        add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = add(Archives{.CODE = "02"})}), .VALIDATION = true});
    }

    static QStringList counters(const Driver& window)
    {
        return {window.text("lnbCommunes"), window.text("lnbCommunesSelectionnees"), window.text("lnbCollections"),
                window.text("lnbSelection")};
    }
};

TEST_F(CollectionsSelection, HandsOverTheTickedCollectionsInListOrder)
{
    fCollectionsSelection dialog(session, Mode_Appel::Archive_Exporter, nullptr);
    const Driver window(dialog);
    EXPECT_EQ(window.text("lTitre"), "Liste des collections à exporter (validées et exportées ou non)");
    EXPECT_FALSE(window.isEnabled("obCollectionValidees_1") || window.isEnabled("obCollectionValidees_2"));
    // Communes go by name, and 3e-1 precedes 3E 2 although a space sorts before a hyphen: neither
    // case nor separator decides.
    EXPECT_THAT(window.entries("gListe"),
                ElementsAre("X|Belley|5Mi 9|1700-1800|V|", "X|Pérouges|3e-1|1700-1800|V|",
                            "X|Pérouges|3E 2|1700-1800|V|13/08/2016"));
    EXPECT_THAT(
        counters(window),
        ElementsAre("3 communes", "2 communes sélectionnées", "3 collections au total", "3 collections sélectionnées"));

    window.click("bRien");
    window.clickCell("gListe", 2, 2);
    EXPECT_THAT(counters(window).mid(1),
                ElementsAre("Une commune sélectionnée", "3 collections au total", "Une seule collection sélectionnée"));
    window.click("bTout");
    // Rows count from 0: this unticks 3E 2, Space ticks it again, Up goes to 3e-1 and Space
    // unticks that, which leaves collections 3 and 1.
    window.clickCell("gListe", 2);
    window.press(Qt::Key_Space);
    window.press(Qt::Key_Up);
    window.press(Qt::Key_Space);
    window.picture("fCollectionsSelection");
    window.click("bExporter");
    EXPECT_THAT(dialog.Collections_Selectionnees(), ElementsAre(3, 1));
}

TEST_F(CollectionsSelection, FiltersRefillTheListOfACommune)
{
    fCollectionsSelection dialog(session, Mode_Appel::Commune_En_Cours, nullptr);
    const Driver window(dialog);
    EXPECT_EQ(window.text("lTitre"), "Liste des collections en cours (non validées et non exportées)");
    EXPECT_FALSE(window.isEnabled("obCollectionExportees_0") || window.isEnabled("obCollectionExportees_2"));
    window.click("bTout");
    EXPECT_THAT(counters(window),
                ElementsAre("Aucune commune", "Aucune commune sélectionnée", "Aucune collection",
                            "Aucune collection sélectionnée"));

    // Admitting validated collections brings in 3e-1, already ticked; 3E 2 stays out because it
    // has an export date.
    window.click("obCollectionValidees_2");
    EXPECT_EQ(window.text("lTitre"), "Liste des collections en cours (validées ou non et non exportées)");
    EXPECT_THAT(window.entries("gListe"), ElementsAre("X|Pérouges|3e-1|1700-1800|V|"));
    EXPECT_EQ(window.text("lnbCommunes"), "Une seule commune : Pérouges");
    dialog.close();
    // A row was still ticked: closing without bExporter hands over nothing.
    EXPECT_THAT(dialog.Collections_Selectionnees(), IsEmpty());
}

} // namespace
