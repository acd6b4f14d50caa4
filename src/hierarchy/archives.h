#pragma once

#include "schema/session.h"

namespace hierarchy {

enum class TriArchives { Code, Departement };

/// Code, département, name and number of communes of each service. With `filtre`, only of those that have
/// collections, and of the one that it names.
GridRows Archives_Liste(const Base& base, TriArchives tri, std::optional<int> filtre);

/// Checks a row as the tab would store it; its key is 0 when it is new.
Verdict Archives_Controle(const Base& base, const Archives& archives);

/// Asks, then deletes a service that has no commune. Returns whether it did.
bool Archives_Suppression(Session& session, int noArchives);

} // namespace hierarchy
