#pragma once

#include <vector>

class Session;

// The commands that write a list for people to read. They change nothing in the base, and no list is read back.
namespace exchange {

// Which collections someone is working on, in the current archive service or the current commune.
void Exportation_En_Cours_Departement(Session& session, const std::vector<int>& Collections_Selectionnees);
void Exportation_En_Cours_Commune(Session& session, const std::vector<int>& Collections_Selectionnees);

/// Every register of the current archive service, for a spreadsheet.
void Exportation_Registres_Departement(Session& session);

} // namespace exchange
