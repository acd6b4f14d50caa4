#pragma once

#include <QString>

/// What the program asks of the system it runs on.
namespace desktop {

/// The login name; empty when the system gives none.
QString userName();

/// The path of the first of the usual calculators that is installed; empty when there is none.
QString findCalculator();

/// Whether a text begins with "http://" or "https://", in any letter case: the only addresses we open or link to.
bool isWebAddress(QStringView address);

} // namespace desktop
