#include "bench.h"
#include "reference/ui/fLogiciels.h"
#include "reference/ui/fTypesActes.h"

#include <QCoreApplication>

namespace bench {
namespace {

/// Opens the act-types window and steps through every type, with the repainting of each step.
void stepThroughTypes(Run& run)
{
    const qint64 types = run.open().Table_Types_Actes.count();
    // In the program, the main window has loaded the style and the fonts long before.
    fLogiciels(run.session).grab();
    run.time([&] {
        fTypesActes window(run.session);
        window.show();
        auto& next = *window.findChild<QAbstractButton*>("bApres");
        for (qint64 step = 0; step < types; ++step) {
            QCoreApplication::processEvents();
            next.click();
        }
    });
}

void scanFloor(Run& run)
{
    BareBase bare(run.basePath);
    run.time([&] { bare.readAll(bare.prepare("SELECT NO_TYPE_ACTE FROM Vues")); });
}

const Registration referenceCase({.name = "reference", .measure = stepThroughTypes, .floor = scanFloor, .repeats = 7});

} // namespace
} // namespace bench
