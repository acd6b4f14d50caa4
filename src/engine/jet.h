#pragma once

#include "engine/database.h"

// The Jet format, in which earlier versions of the program kept their bases. It is read, never written.

namespace engine {

/// Whether the file begins as a Jet 3 or Jet 4 database does.
bool isJetFile(const QString& path);

/// Copies the tables of a Jet file, with their columns, indexes and rows, into a base that has none. It copies all or
/// nothing, and fails with NotABase when the file is damaged.
void copyJetTables(const QString& path, Database& target);

} // namespace engine
