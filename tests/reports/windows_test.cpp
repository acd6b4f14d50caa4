/*
 * Drives the report windows as a user would, clicking named controls through Driver and reading
 * back what is displayed. Answers to message boxes, questions and file dialogs are queued on user
 * before the action that raises them. The Preview fixture stores enough authors for a list of
 * several pages, which its tests open through the shared authors request. Pages are told apart by
 * counting a text in the page that shownPage returns, such as its number or its title.
 */
#include "platform/files.h"
#include "reports/ReportTest.h"
#include "reports/ui/PageView.h"
#include "reports/ui/fEdition.h"
#include "reports/ui/fImpression.h"
#include "reports/ui/launchers.h"
#include "support/Driver.h"

#include <QScrollBar>
#include <QTimer>

namespace reports {
namespace {

using testing::ElementsAre;

// Call it again for each check instead of keeping the result, since a click may change the page
// displayed.
const Page& shownPage(const Driver& preview)
{
    return preview.get<PageView>("pCadre").page();
}

class Preview : public ReportTest {
protected:
    /// The list of the authors then takes three pages.
    Preview()
    {
        // Tests below rely on the three pages this number yields: the entries of cbPage, "sur 3"
        // and the three /MediaBox of the PDF. Change them together.
        times(80, [&](int) { add(Auteur{.NOM_AUTEUR = "Noël", .MEL_AUTEUR = "noel@courriel.example"}); });
    }

    const Demande authors{.code = "AuteursListe"};
};

TEST_F(Preview, TurnsItsPages)
{
    fEdition window(session, authors, nullptr);
    const Driver preview(window);
    preview.picture("fEdition");
    // The number must agree in three places: once in the drawn page, in the noPage label and in
    // the cbPage list.
    const auto expectPage = [&](const QString& number) {
        EXPECT_EQ(countOf(shownPage(preview), "page " + number), 1);
        EXPECT_EQ(preview.text("noPage"), "Page " + number);
        EXPECT_EQ(preview.text("cbPage"), number);
    };
    EXPECT_THAT(preview.entries("cbPage"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(preview.text("nbPages"), "sur 3");
    // Nothing comes before page 1, so this click must change nothing.
    preview.click("bPrecedent");
    expectPage("1");

    // Scrolled down first, so that the 0 read after the turn proves that a new page is shown from
    // its top.
    preview.get<QScrollBar>("vbarre").setValue(50);
    preview.click("bSuivant");
    expectPage("2");
    EXPECT_EQ(preview.get<QScrollBar>("vbarre").value(), 0);

    // The choice jumps from page 2 to the last one, where bSuivant must stay on 3.
    preview.choose("cbPage", "3");
    preview.click("bSuivant");
    expectPage("3");
    preview.click("bFermer");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, KeepsWhatAFailedReportHadDrawn)
{
    // Without this table the report fails after its title is drawn. The message comes while the
    // window is being constructed, so it has to be expected beforehand.
    base().database().dropTable("Vues");
    user.expectMessage("");
    fEdition window(session, {.code = "TypesActes"}, nullptr);
    const Driver preview(window);
    EXPECT_EQ(user.lastMessage.icon, Icon::Exclamation);
    EXPECT_EQ(countOf(shownPage(preview), "Liste des types d'actes"), 1);
    EXPECT_EQ(preview.text("nbPages"), "sur 1");
    EXPECT_FALSE(preview.isVisible("cbPage"));
}

TEST_F(Preview, WithNoPrinterOpensTheSetUpThenPrintsAndCloses)
{
    // The set-up is only forced on the user where the system lists no printer, so elsewhere the
    // test is skipped.
    if (!Imprimantes_Systeme().noms.isEmpty())
        GTEST_SKIP() << "This machine has a printer";
    fEdition window(session, authors, nullptr);
    const Driver preview(window);
    preview.inDialog("bImprimer", [](Driver& setUp) { setUp.click("bAnnuler"); });
    // std::nullopt gives up the file dialog. Neither this nor the cancelled set-up prints
    // anything, so the window must stay open.
    user.expectFile("PDF", std::nullopt);
    preview.inDialog("bImprimer", [](Driver& setUp) { setUp.click("bValider"); });
    EXPECT_TRUE(window.isVisible());

    // The set-up validated above is remembered: this click asks for the file at once. The name is
    // given without extension and the file is written as Auteurs.pdf.
    user.expectFile("PDF", path("Auteurs"));
    preview.click("bImprimer");
    EXPECT_EQ(readFile(path("Auteurs.pdf")).count("/MediaBox"), 3);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, AClickOnTheStatusBarAbandonsThePrinting)
{
    // Stored before the window opens, so that bImprimer goes straight to the file, with no set-up
    // dialog to answer.
    Destination{.pdf = true}.write(settings);
    fEdition window(session, authors, nullptr);
    const Driver preview(window);
    user.expectFile("PDF", path("Auteurs.pdf"));
    user.expectQuestion("Voulez-vous abandonner l'impression en cours", Answer::Yes);
    // The click on bImprimer below returns only once the printing has ended. The checks are
    // therefore posted first and run when the printing lets events through.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_EQ(preview.text("ImpAnnuler") + preview.text("noPageImp"), "IMPPage 1");
        EXPECT_FALSE(preview.isEnabled("bImprimer"));
        QTest::mouseClick(&preview.get("ImpAnnuler"), Qt::LeftButton);
    });
    preview.get<QPushButton>("bImprimer").click();
    // An abandoned printing must leave no file, not even the pages already done.
    EXPECT_FALSE(files().contains("Auteurs.pdf"));
}

TEST_F(ReportTest, TheTallySheetsOpenFromTheValuesOfADialog)
{
    // The launcher returns once its window is closed, so Driver::inDialog calls it and runs the
    // second function on the window it opens.
    Driver::inDialog([&] { Bordereau_Registre_Lancement(session, nullptr, {.An_Debut = 1700, .An_Fin = 1700}); },
                     [](Driver& preview) { EXPECT_EQ(countOf(shownPage(preview), " 1700 "), 1); });
    Driver::inDialog([&] { Bordereau_Collection_Lancement(session, nullptr, {.Communes = {"Billom"}}); },
                     [](Driver& preview) { EXPECT_EQ(countOf(shownPage(preview), "Billom"), 1); });
}

TEST_F(SessionTest, ThePrintingSetUpReopensOnItsChoice)
{
    // "Couloir" is neither the first name nor the one given apart, so the second window can only
    // find it in what the first one stored.
    const Imprimantes office{{"Bureau", "Couloir"}, "Bureau"};
    fImpression first(session, office, nullptr);
    const Driver setUp(first);
    setUp.picture("fImpression");
    setUp.choose("lbImprimante", "Couloir");
    setUp.click("bValider");
    EXPECT_EQ(Destination::read(settings).imprimante, "Couloir");

    fImpression second(session, office, nullptr);
    EXPECT_EQ(Driver(second).get<QListWidget>("lbImprimante").currentItem()->text(), "Couloir");
}

TEST_F(ReportTest, ThePickersNarrowTheListOrAskWhatToDo)
{
    addBillom();
    // The launchers receive no commune: the "Billom" of the titles comes from this position.
    session.position = Position_De(base(), Niveau::Collection, add(Collection{.NO_COMMUNE = 1}));
    const auto acts = [&] { Etat_Commune_Actes_Lancement(session, nullptr, Origine::Commune, true); };
    const auto registers = [&] { Etat_Commune_Registres_Lancement(session, nullptr, true); };
    const auto expectReport = [](const Driver& picker, const QString& title) {
        picker.inDialog("bImprimer", [&](Driver& preview) { EXPECT_EQ(countOf(shownPage(preview), title), 1); });
        EXPECT_FALSE(picker.window().isVisible());
    };

    Driver::inDialog(acts, [&](Driver& picker) {
        picker.picture("fActeSelection");
        picker.choose("lbTypeActe", "Décès");
        expectReport(picker, "Liste des actes de type \"Décès\" pour la commune : Billom (Puy-de-Dôme)");
    });
    Driver::inDialog(registers, [&](Driver& picker) {
        // Answering No to giving up means going on without a type, and the title then names none.
        // In the last case below, Yes closes the picker with no report.
        user.expectQuestion("Aucun type de registre n'a été sélectionné.\nVoulez-vous abandonner", Answer::No);
        expectReport(picker, "Liste des registres de : Billom (Puy-de-Dôme)");
    });
    Driver::inDialog(acts, [&](Driver& picker) {
        user.expectQuestion("Aucun type d'acte n'a été sélectionné.", Answer::Yes);
        picker.click("bImprimer");
        EXPECT_FALSE(picker.window().isVisible());
    });
}

} // namespace
} // namespace reports
