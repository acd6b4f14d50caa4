#include "reports/printing.h"
#include "reports/ui/PageView.h"
#include "support/MainWindowTest.h"

#include <QMenu>

namespace reports {
namespace {

void expectOnPage(const Driver& preview, const QString& part)
{
    const std::vector<Texte>& texts = preview.get<PageView>("pCadre").page().textes;
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Texte& text) { return text.texte.contains(part); })) << part;
}

using ReportMenus = ExampleWindowTest;

TEST_F(ReportMenus, EachEntryShowsItsReport)
{
    enum Step { Direct, Prompt, Picker };
    constexpr struct {
        const char* entry;
        Step step;
        const char* title;
    } cases[] = {
        {"mEtatCommuneAvancement_0", Prompt, "AD de l'Ain : Communes  terminées"},
        {"mEtatCommuneAvancement_1", Prompt, "en cours de saisie"},
        {"mEtatCommuneAvancement_2", Prompt, "non commencées"},
        {"mEtatCommuneAvancement_3", Prompt, "non publiées"},
        {"mEtatCollectionsCommune", Direct, "Liste des collections de :"},
        {"mEtatCollectionsValidees_0", Prompt, "collections validées"},
        {"mEtatCollectionsValidees_1", Prompt, "non validées"},
        {"mEtatCollectionsValidees_2", Prompt, "collections exportées"},
        {"mEtatCollectionsValidees_3", Prompt, "non exportées"},
        {"mEtatCommuneRegistresActeDetail_0", Direct, "Liste des registres de :"},
        {"mEtatCommuneRegistresActeDetail_1", Picker, "registres de type \"Décès\""},
        {"mEtatTypesRegistres", Direct, "Liste des types de registres"},
        {"mEtatCommuneActesDetail_0", Direct, "Liste des actes pour la commune"},
        {"mEtatCommuneActesDetail_1", Picker, "\"Décès\" pour la commune"},
        {"mEtatCommuneActesDetail_2", Direct, "Nais. & Bap."},
        {"mEtatCollectionActesDetail_0", Direct, "Liste des actes pour la collection"},
        {"mEtatCollectionActesDetail_1", Picker, "\"Décès\" pour la collection"},
        {"mEtatTypesActes", Direct, "Liste des types d'actes"},
        {"mEtatLiensStatut_0", Prompt, "Liens connus"},
        {"mEtatLiensStatut_1", Prompt, "Liens non connus"},
        {"mEtatAuteursListe", Direct, "Liste des auteurs"},
        {"mEtatAuteursRegistres", Direct, "par auteurs"},
        {"mpEtatsCommuneListe_0", Direct, "Liste des registres de :"},
        {"mpEtatsCommuneListe_1", Direct, "Liste des actes pour la commune"},
        {"bImprimer_2", Direct, "Vues de la collection \"3E 146-1\" (1644-1700)"},
    };
    goTo(Niveau::Collection, 1);
    const Position position = session.position;
    for (const auto& test : cases) {
        if (test.step == Prompt)
            user.expectInput("Pour quel département", "01");
        main.inDialog(test.entry, [&](Driver& dialog) {
            if (test.step != Picker)
                return expectOnPage(dialog, test.title);
            dialog.choose(dialog.window().findChild<QListWidget*>()->objectName(), "Décès");
            dialog.inDialog("bImprimer", [&](Driver& preview) { expectOnPage(preview, test.title); });
        });
    }
    EXPECT_EQ(session.position, position);
}

TEST_F(ReportMenus, TheButtonOfTheCommunesOffersItsLists)
{
    goTo(Niveau::Commune, 1);
    main.click("bImprimer_1");
    EXPECT_TRUE(main.get<QMenu>("mpEtatsCommune").isVisible());
    main.get<QMenu>("mpEtatsCommune").close();
}

TEST_F(MainWindowTest, PrintingIsSetUpWithNoBase)
{
    main.inDialog("mFichierImpression", [](Driver& setUp) {
        setUp.choose("lbImprimante", "Fichier PDF");
        setUp.click("bValider");
    });
    EXPECT_TRUE(Destination::read(settings).pdf);
}

} // namespace
} // namespace reports
