/*
 * Times the bulk entry of collections through the fCollectionSaisie window, against a floor of two
 * INSERT ... SELECT statements in one transaction. The window is filled in before the clock
 * starts; the two button clicks and the events they leave behind are what is timed. The floor
 * writes the same reference, years, view count and register type as are entered in the window.
 */
#include "bench.h"
#include "entry/ui/fCollectionSaisie.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"

#include <QCoreApplication>

namespace bench {
namespace {

/// From the tick of a thousand communes to their stored collections and registers.
void create(Run& run)
{
    // Twenty archive services of fifty communes become one.
    run.open().Table_Communes.where(column(&Commune::NO_ARCHIVES) <= 20).update({assign(&Commune::NO_ARCHIVES, 1)});
    // The small base has ten services, so there the merged one holds 500 communes instead of a
    // thousand.
    fCollectionSaisie window(run.session, nullptr);
    window.show();
    const std::pair<const char*, const char*> values[] = {{"tCollectionCote", "6E 1"},
                                                          {"tCollectionAnDebut", "1853"},
                                                          {"tCollectionAnFin", "1862"},
                                                          {"tCollectionNbVues", "900"}};
    for (const auto& [field, text] : values)
        window.findChild<TextField*>(field)->setText(text);
    window.findChild<KeyedComboBox*>("cbCollectionTypesRegistre")->selectKey(9);
    // Runs what filling in the window has left queued, so that it is not timed.
    QCoreApplication::processEvents();
    run.time([&] {
        for (const char* button : {"bSelection", "bOk"}) {
            window.findChild<QAbstractButton*>(button)->click();
            QCoreApplication::processEvents();
        }
    });
}

void createFloor(Run& run)
{
    BareBase bare(run.basePath);
    run.time([&] {
        // The large base ends at collection 50000 and register 200000, so these keys are free. Its
        // first twenty services hold communes 1 to 1000.
        bare.execute("BEGIN;"
                     "INSERT INTO Collections (NO_COLLECTION, NO_COMMUNE, COTE, COTE_TRI, AN_DEBUT, AN_FIN, NB_VUES)"
                     " SELECT 50000 + NO_COMMUNE, NO_COMMUNE, '6E 1', '6E1', 1853, 1862, 900"
                     " FROM Communes WHERE NO_COMMUNE <= 1000;"
                     "INSERT INTO Registres (NO_REGISTRE, NO_COLLECTION, NO_TYPE_REGISTRE, AN_DEBUT, AN_FIN)"
                     " SELECT 200000 + NO_COMMUNE, 50000 + NO_COMMUNE, 9, 1853, 1862"
                     " FROM Communes WHERE NO_COMMUNE <= 1000;"
                     "COMMIT");
    });
}

const Registration entryCase({.name = "entry", .measure = create, .floor = createFloor});

} // namespace
} // namespace bench
