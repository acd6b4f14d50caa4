#pragma once

#include <QString>

class Settings;

/// What the program says of itself.
namespace product {

/// "Corbelune": the title of windows and messages, and the name under which settings are stored.
QString title();

/// Major, minor and revision numbers joined by points.
QString version();

/// The address of the maker's web site, without a final slash: a build option that a setting overrides.
QString site(const Settings& settings);

} // namespace product
