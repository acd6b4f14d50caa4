#pragma once

#include <QString>

/// A file's path in a folder, with the system's separators.
QString joinPath(const QString& folder, const QString& name);
