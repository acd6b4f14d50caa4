#pragma once

#include <vector>

class Session;

// The commands that write an exchange file, from the first question to the offer to open it. The collections go in
// the order given, and get their export date once the file is on the disc.
namespace exchange {

/// Collections of the current archive service.
void Exportation_Collections_Departement(Session& session, const std::vector<int>& Collections_Selectionnees);

/// Collections of the current commune.
void Exportation_Collections_Commune(Session& session, const std::vector<int>& Collections_Selectionnees);

/// The current collection.
void Exportation_Collection(Session& session);

} // namespace exchange
