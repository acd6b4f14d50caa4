/*
 * Times the search window as a user drives it: combo boxes, year field, button, then the grid. The
 * window is built and first painted before the clock starts, so only the 200 searches and their
 * repaints count. The widgets are reached by object name, so renaming one in the form breaks this
 * case.
 */
#include "bench.h"
#include "platform/text.h"
#include "platform/ui/Grid.h"
#include "search/ui/fChercher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace bench {
namespace {

/// One step chooses other archives, a commune, an act type and a year, searches, and repaints.
void searchActs(Run& run)
{
    constexpr int Steps = 200;
    run.open();
    fChercher window(run.session, nullptr);
    window.show();
    QCoreApplication::processEvents();
    const auto pick = [&](const char* name, int step) {
        auto& list = *window.findChild<QComboBox*>(name);
        // The modulo wraps short lists: with 3 entries, step 4 picks entry 1. An empty list would
        // divide by zero.
        list.setCurrentIndex(step % list.count());
    };

    int found = 0;
    run.time(
        [&] {
            for (int step = 0; step < Steps; ++step) {
                for (const char* list : {"cbArchives", "cbCommunes", "cbTypeActe"})
                    pick(list, step);
                window.findChild<QLineEdit*>("tAnChercher")->setText(toText(1680 + step));
                window.findChild<QAbstractButton*>("bChercher")->click();
                QCoreApplication::processEvents();
                found += window.findChild<Grid*>("msResultat")->rows().front().key != 0;
            }
        },
        Steps);
    if (found == 0)
        qFatal("No search has found anything");
}

const Registration searchCase({.name = "search", .measure = searchActs});

} // namespace
} // namespace bench
