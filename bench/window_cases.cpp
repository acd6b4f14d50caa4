/*
 * Times the main window opening a base, moving through its lists, and the deletion of a whole
 * archives branch. Opening counts the life of the window, while navigation starts the clock only
 * once the base is shown. The deletion works on the session without a window, and its floor
 * removes the same branch by number ranges.
 */
#include "bench.h"
#include "hierarchy/branches.h"
#include "platform/ui/Grid.h"
#include "shell/ui/fCorbelune.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>

namespace bench {
namespace {

void open(Run& run)
{
    run.time([&] {
        // Built and destroyed inside the lambda, so both are part of the measured time.
        fCorbelune window(run.session);
        window.show();
        window.Demarrage(run.basePath);
        QCoreApplication::processEvents();
    });
}

/// One step is the choice of a row, or a change of tab, with the repainting that follows.
void navigate(Run& run)
{
    constexpr int Rounds = 40;
    fCorbelune window(run.session);
    window.show();
    window.Demarrage(run.basePath);
    auto& tabs = *window.findChild<QTabBar*>("tsOnglet");
    const char* const grids[] = {"gArchiveListe", "gCommuneListe", "gCollectionListe", "gRegistreListe", "gVueListe"};
    QCoreApplication::processEvents();
    run.time(
        [&] {
            // Each pass makes two steps, a key press and a tab change, hence the factor 2 in the
            // count given below.
            for (int step = 0; step < Rounds * Nb_Onglets; ++step) {
                auto& grid = *window.findChild<Grid*>(grids[step % Nb_Onglets]);
                // On the last row Down would have nowhere to go, and the step would measure no new
                // selection; Page Up moves back instead.
                const bool atTheEnd = grid.selectedPlace() == std::ssize(grid.rows()) - 1;
                QKeyEvent key(QEvent::KeyPress, atTheEnd ? Qt::Key_PageUp : Qt::Key_Down, {});
                QCoreApplication::sendEvent(&grid, &key);
                QCoreApplication::processEvents();
                // Shows the tab whose grid the next pass uses; the modulo returns from the last
                // tab to the first.
                tabs.setCurrentIndex((step + 1) % Nb_Onglets);
                QCoreApplication::processEvents();
            }
        },
        2 * Rounds * Nb_Onglets);
}

void remove(Run& run)
{
    run.open();
    run.session.position.No_Archives_Courant = 5;
    run.time([&] { hierarchy::Branche_Suppression(run.session, Niveau::Archives); });
}

void removeFloor(Run& run)
{
    // The sample base numbers the rows of a branch without a gap.
    BareBase bare(run.basePath);
    // Archives 5 come after four branches of equal size: with 50 communes each, theirs are 4 × 50
    // + 1 = 201 to 250, and with 10000 ranges each, 40001 to 50000. Rows go from the deepest table
    // up, so none is left without its parent.
    run.time([&] {
        bare.execute("BEGIN;"
                     "DELETE FROM Vues WHERE NO_VUE BETWEEN 40001 AND 50000;"
                     "DELETE FROM Registres WHERE NO_REGISTRE BETWEEN 8001 AND 10000;"
                     "DELETE FROM Collections WHERE NO_COLLECTION BETWEEN 2001 AND 2500;"
                     "DELETE FROM Avancement WHERE NO_COMMUNE BETWEEN 201 AND 250;"
                     "DELETE FROM Communes WHERE NO_ARCHIVES = 5;"
                     "DELETE FROM Archives WHERE NO_ARCHIVES = 5;"
                     "COMMIT");
    });
}

const Registration openCase({.name = "open", .measure = open, .floorSize = Size::Example});
const Registration navigateCase({.name = "navigate", .measure = navigate});
const Registration deleteCase({.name = "delete", .measure = remove, .floor = removeFloor});

} // namespace
} // namespace bench
