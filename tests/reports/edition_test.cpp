/*
 * Checks how an Edition breaks, frames and stops pages, and how a Surface cuts a text to a width.
 * Finished pages are handed to a callback that collects them, so positions can be read back
 * without a printer. An edition must be started by debut(), and its last page arrives only with
 * Genre::Fin.
 */
#include "reports/ReportTest.h"

namespace reports {
namespace {

using testing::ElementsAre;

class EditionTest : public testing::Test {
protected:
    Edition open(Mode mode, const QString& title = "Titre")
    {
        // The callback keeps a reference to the fixture, so an edition must not outlive its test.
        Edition edition(mode, {QDate(2016, 2, 3), QTime(9, 5)}, [this](const Page& page) { pages.push_back(page); });
        edition.debut({A4V, title, "Sous-titre", {"Nom", "Note"}, {10, 60, 195}});
        return edition;
    }

    Pages pages;
};

TEST_F(EditionTest, BreaksAtTheLimitAndFramesEveryPage)
{
    Edition edition = open(Mode::Apercu);
    // The limit is 262: at 261 the page goes on, at 262 it is turned and the cell lands on the
    // second one.
    edition.Sortie.CurrentY = 261;
    EXPECT_FALSE(edition.Edition_Page(Genre::Continuer));
    edition.Sortie.CurrentY = 262;
    EXPECT_TRUE(edition.Edition_Page(Genre::Continuer));
    edition.cellule(1, "ligne");
    edition.Edition_Page(Genre::Fin);

    ASSERT_EQ(pages.size(), 2);
    // Vertical rules stand 3 before the column positions: 10, 60 and 195 give 7, 57 and 192.
    EXPECT_THAT(pages[0].traits,
                ElementsAre(QLineF(7, 26, 192, 26), QLineF(7, 32, 192, 32), QLineF(7, 263, 192, 263),
                            QLineF(7, 26, 7, 263), QLineF(57, 26, 57, 263), QLineF(192, 26, 192, 263)));
    const Page& second = pages[1];
    // Start plus end equals 195 when the middle of the text is at 97.5.
    for (const char* centred : {"Titre", "Sous-titre", "page 2"})
        EXPECT_NEAR(textOf(second, centred).x + endOf(textOf(second, centred)), 195, 0.01) << centred;
    for (const char* right : {"3/2/2016", "09h05"})
        EXPECT_NEAR(endOf(textOf(second, right)), 195, 0.01) << right;
    EXPECT_EQ(textOf(second, "page 2").y, 272);
    EXPECT_EQ(textOf(second, "Note").y, 27);
    EXPECT_EQ(textOf(second, "ligne").police.taille, 10);
    EXPECT_EQ(textOf(second, "ligne").police.style, Style::Normal);
}

TEST_F(EditionTest, WithoutATitleOnlyTheSubtitleAndColumnTitlesRemain)
{
    open(Mode::Apercu, "").Edition_Page(Genre::Fin);
    EXPECT_EQ(pages.at(0).textes.size(), 3);
    EXPECT_TRUE(pages.at(0).traits.empty());
}

TEST_F(EditionTest, OnlyAPreviewStopsAndOnlyAfterPageFifty)
{
    constexpr struct {
        Mode mode;
        int page;
        double y;
        bool stops;
    } cases[] = {{Mode::Apercu, 50, 260, false},
                 {Mode::Apercu, 51, 247, false},
                 {Mode::Apercu, 51, 248, true},
                 {Mode::Apercu, 52, 40, true},
                 {Mode::Impression, 60, 260, false}};
    for (const auto& [mode, page, y, stops] : cases) {
        Edition edition = open(mode);
        // The first page is already open, so reaching page 51 takes 50 turns.
        for (int turned = 1; turned < page; ++turned)
            edition.Edition_Page(Genre::Saut);
        edition.Sortie.CurrentY = y;
        EXPECT_EQ(edition.Edition_Arret_Apercu(), stops) << page << " " << y;
        EXPECT_EQ(countOf(edition.Sortie.page, "... arrêt de l'aperçu"), stops);
    }
}

TEST(Surface, FitsATextToItsColumn)
{
    const Surface out;
    const QString ten(10, u'n');
    EXPECT_EQ(out.Edition_Texte_Ajuste(ten, out.police.largeur(ten)), ten);
    // Five letters fill half the width exactly, and the two dots come on top. This is why the
    // bound below allows Retrait_Trait beyond 40.
    EXPECT_EQ(out.Edition_Texte_Ajuste(ten, out.police.largeur(ten) / 2), "nnnnn..");
    EXPECT_EQ(out.Edition_Texte_Ajuste("un\r\ndeux\ntrois", 40), "un deux trois");

    // Wide letters before narrow ones defeat a cut estimated from the average width of a
    // character.
    for (const QString& text : {QString(5000, u'n'), QString(20, u'W') + QString(200, u'i')}) {
        const double width = out.police.largeur(out.Edition_Texte_Ajuste(text, 40));
        EXPECT_GT(width, 38);
        EXPECT_LT(width, 40 + Retrait_Trait);
    }
}

} // namespace
} // namespace reports
