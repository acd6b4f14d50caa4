/*
 * Checks that the menu entries and buttons of the main window reach the right export or import,
 * with the right title and on the right rows. Prompts are queued on user and selection dialogs are
 * worked through a Driver; the exports themselves are mostly broken off, as only the way to them
 * matters here.
 */
#include "support/MainWindowTest.h"

#include <QMenu>

namespace {

using ExchangeCommands = ExampleWindowTest;

TEST_F(MainWindowTest, ExportsNeedABaseAndACurrentRow)
{
    for (const char* menu : {"mFichierImporter", "mFichierExporter"})
        EXPECT_FALSE(main.get<QMenu>(menu).menuAction()->isVisible());
    openInWindow(false);
    // In the order of the entries mExporterActes_0 to mExporterActes_5, which the counter below
    // follows.
    const char* const missing[] = {"un département.", "un département.", "une commune.", "une collection de registres.",
                                   "un département.", "une commune."};
    for (int entry = 0; const char* what : missing) {
        user.expectMessage(compose("Veuillez au préalable sélectionner %1", what));
        main.click(compose("mExporterActes_%1", entry++));
    }
}

TEST_F(ExchangeCommands, EachEntryRunsItsExportOnWhatWasTicked)
{
    add(Collection{.NO_COMMUNE = 1, .VALIDATION = true});
    const struct {
        Niveau tab;
        const char* control;
        const char* title;
    } cases[] = {
        {Niveau::Archives, "bExporter_0", "Exportation des collections d'un département"},
        {Niveau::Commune, "bExporter_1", "Exportation des collections d'une commune"},
        {Niveau::Commune, "mExporterActes_4", "Exportation des collections en cours d'un département"},
        {Niveau::Commune, "mExporterActes_5", "Exportation des collections en cours d'une commune"},
    };
    for (const auto& [tab, control, title] : cases) {
        showTab(tab);
        // Cancelling and exporting an empty selection must both end without a question, so none is
        // queued until the third round, where the rows are left ticked as the dialog offers them.
        main.inDialog(control, [](Driver& selection) { selection.click("bAnnuler"); });
        main.inDialog(control, [](Driver& selection) {
            selection.click("bRien");
            selection.click("bExporter");
        });
        user.expectQuestion("Voulez-vous exporter", Answer::No);
        main.inDialog(control, [](Driver& selection) { selection.click("bExporter"); });
        EXPECT_EQ(user.lastQuestion.title, title);
    }
    user.expectFile("Exporter les registres pour AD du Puy-de-Dôme", std::nullopt);
    main.click("mExporterActes_0");
}

TEST_F(ExchangeCommands, TheTabShowsTheExportDateAndTheImportedCollection)
{
    goTo(Niveau::Collection, 1);
    user.expectFile("Exporter les collections pour", path("Billom.csv"));
    user.expectQuestion("7 lignes d'actes.", Answer::No);
    main.click("bExporter_2");
    EXPECT_EQ(main.text("tCollectionDateExport"), "13/08/2016");

    // The example is beyond the usual limits, which hold for a base's own files too.
    user.expectFile("Importer", path("Billom.csv"));
    // With the usual limits the file just exported has 2 errors; once both limits are raised
    // below, the same file creates one collection.
    user.expectQuestion("qui comporte 2 erreurs ?", Answer::No);
    main.click("mFichierImporterActes");

    session.options.Option_Max_Vues_Collection = 3000;
    session.options.Option_Ecart_An_Registre = 60;
    user.expectFile("Importer", path("Billom.csv"));
    user.expectQuestion("avec 1 collections créées ?", Answer::No);
    main.click("bCollectionImporter");
    EXPECT_THAT(main.entries("gCollectionListe").filter("3E 146-1 (Bis)"), testing::SizeIs(1));
    main.picture("fCorbelune_echanges");
}

} // namespace
