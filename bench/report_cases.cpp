#include "bench.h"
#include "reports/ui/fEdition.h"

#include <QCoreApplication>

namespace bench {
namespace {

/// From the request to the first page on the screen.
void preview(Run& run)
{
    run.open();
    run.time([&] {
        fEdition window(run.session, {.code = "CollectionsValidees"}, nullptr);
        window.show();
        QCoreApplication::processEvents();
    });
}

const Registration reportCase({.name = "report", .measure = preview});

} // namespace
} // namespace bench
