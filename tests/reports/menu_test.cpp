/*
 * Opens the reports through the main window, as a user would, and checks that the preview shows
 * what the report draws when it is run directly. The main test gathers the menu entries, triggers
 * them one by one and strikes the code of the report shown from the list of the catalogue, which
 * must end up empty. Two shorter tests cover the button that opens a menu and the choice of a
 * printer.
 */
#include "reports/catalogue.h"
#include "reports/printing.h"
#include "reports/ui/PageView.h"
#include "reports/ui/fEdition.h"
#include "support/MainWindowTest.h"

#include <QListWidget>
#include <QMenu>

namespace reports {
namespace {

// Keeps the strings of a page in drawing order; positions and fonts are lost, so comparing two
// results says nothing about layout.
QStringList textsOf(const Page& page)
{
    QStringList texts;
    for (const Texte& text : page.textes)
        texts += text.texte;
    return texts;
}

using ReportMenus = ExampleWindowTest;

/// Every entry of the Etats menu and of the Imprimer buttons, whatever it is, shows a report of the catalogue as that
/// report draws it, and every report of the catalogue has its entry.
TEST_F(ReportMenus, EachEntryShowsItsReportAndEveryReportHasAnEntry)
{
    // The title that the caption of an entry leads one to expect, where it tells the report from its neighbours.
    const std::map<QString, QString> titles{
        {"mEtatCommuneAvancement_0", "AD de l'Ain : Communes  terminées"},
        {"mEtatCommuneAvancement_1", "en cours de saisie"},
        {"mEtatCommuneAvancement_2", "non commencées"},
        {"mEtatCommuneAvancement_3", "non publiées"},
        {"mEtatCollectionsCommune", "Liste des collections de :"},
        {"mEtatCollectionsValidees_0", "collections validées"},
        {"mEtatCollectionsValidees_1", "non validées"},
        {"mEtatCollectionsValidees_2", "collections exportées"},
        {"mEtatCollectionsValidees_3", "non exportées"},
        {"mEtatCommuneRegistresActeDetail_0", "Liste des registres de :"},
        {"mEtatCommuneRegistresActeDetail_1", "registres de type \"Décès\""},
        {"mEtatTypesRegistres", "Liste des types de registres"},
        {"mEtatCommuneActesDetail_0", "Liste des actes pour la commune"},
        {"mEtatCommuneActesDetail_1", "\"Décès\" pour la commune"},
        {"mEtatCommuneActesDetail_2", "Nais. & Bap."},
        {"mEtatCollectionActesDetail_0", "Liste des actes pour la collection"},
        {"mEtatCollectionActesDetail_1", "\"Décès\" pour la collection"},
        {"mEtatTypesActes", "Liste des types d'actes"},
        {"mEtatLiensStatut_0", "Liens connus"},
        {"mEtatLiensStatut_1", "Liens non connus"},
        {"mEtatAuteursListe", "Liste des auteurs"},
        {"mEtatAuteursRegistres", "par auteurs"},
        {"mpEtatsCommuneListe_0", "Liste des registres de :"},
        {"mpEtatsCommuneListe_1", "Liste des actes pour la commune"},
        {"bImprimer_2", "Vues de la collection \"3E 146-1\" (1644-1700)"},
    };
    // The tally sheets are drawn from the entry dialogs, whose tests press their Bordereau buttons.
    QStringList unreached = Etats_Codes();
    // The two sheets are struck off beforehand, or the final check for unreached reports would
    // fail on them.
    unreached.removeOne("Bordereau_Registre");
    unreached.removeOne("Bordereau_Collection");

    // This button opens a report directly, so it belongs to neither menu and is added by hand.
    QStringList entries{"bImprimer_2"};
    for (const char* menu : {"mEtats", "mpEtatsCommune"}) {
        for (const QAction* entry : commandsOf(main.get<QMenu>(menu)))
            entries += entry->objectName();
    }
    // Selecting a collection settles its commune too, which reports such as "Vues de la
    // collection" need in order to have a subject. The position is kept to check at the end that
    // no entry has moved it.
    goTo(Niveau::Collection, 1);
    const Position position = session.position;
    // Set before the loop, because the question comes up while an entry is being opened. The
    // answer "01" is what puts "AD de l'Ain" in the expected title.
    user.answerEveryInput("Pour quel département", "01");
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        // An ASSERT that fails in here leaves only this lambda, so the loop goes on with the next
        // entry.
        const auto expectReport = [&](const Driver& preview) {
            const auto* shown = qobject_cast<const fEdition*>(&preview.window());
            ASSERT_TRUE(shown) << "no preview";
            const Demande& request = shown->demande();
            // Several entries can lead to the same report, as the two for "Liste des registres de
            // :" do, so the code may already be gone; removeAll() then does nothing.
            unreached.removeAll(request.code);
            std::vector<Page> pages;
            // Draws the report again from the very request held by the preview, so that any
            // difference comes from the window and not from the parameters.
            Edition_Lancement(session, request, Mode::Apercu, [&](Page page) { pages.push_back(std::move(page)); });
            const QStringList texts = textsOf(preview.get<PageView>("pCadre").page());
            // An entry without an expected title is still compared with the direct drawing below.
            if (const auto title = titles.find(entry); title != titles.end()) {
                EXPECT_TRUE(std::ranges::any_of(texts, [&](const QString& text) {
                    return text.contains(title->second);
                })) << title->second;
            }
            // Must stop here when nothing was drawn, since front() on an empty vector is
            // undefined.
            ASSERT_FALSE(pages.empty()) << request.code;
            EXPECT_EQ(texts, textsOf(pages.front())) << request.code;
        };
        main.inDialog(entry, [&](Driver& dialog) {
            // A picker of types comes first.
            if (const auto* types = dialog.window().findChild<QListWidget*>()) {
                // The choice of "Décès" is why that word stands in several expected titles. The
                // preview then opens from the picker, not from the entry itself.
                dialog.choose(types->objectName(), "Décès");
                dialog.inDialog("bImprimer", expectReport);
            } else {
                expectReport(dialog);
            }
        });
    }
    EXPECT_THAT(unreached, testing::IsEmpty()) << "no entry shows these reports";
    EXPECT_EQ(session.position, position);
}

TEST_F(ReportMenus, TheButtonOfTheCommunesOffersItsLists)
{
    // The button is pressed at the level of the communes, and it opens a menu instead of a
    // preview, which is why the test above reads that menu and does not press the button.
    goTo(Niveau::Commune, 1);
    main.click("bImprimer_1");
    EXPECT_TRUE(main.get<QMenu>("mpEtatsCommune").isVisible());
    // An open popup holds the mouse and keyboard, so it is closed before the test ends.
    main.get<QMenu>("mpEtatsCommune").close();
}

TEST_F(MainWindowTest, PrintingIsSetUpWithNoBase)
{
    main.inDialog("mFichierImpression", [](Driver& setUp) {
        setUp.choose("lbImprimante", "Fichier PDF");
        setUp.click("bValider");
    });
    // Read back from the settings, which shows that bValider saved the choice and did not merely
    // close the dialog.
    EXPECT_TRUE(Destination::read(settings).pdf);
}

} // namespace
} // namespace reports
