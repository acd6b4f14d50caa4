#pragma once

#include "views/ranges.h"
#include "views/registers.h"

/// The entry of many rows at once: a register with its view ranges, or one collection for several communes.
namespace entry {

inline constexpr int Nb_Lignes = 9;

/// The view range of one act type, as typed.
struct Ligne {
    bool cochee = true; ///< a line that is not ticked is neither checked nor written
    views::SaisieVue vue; ///< its nature is left unset: it follows from the act type
};

/// A register and its lines, as typed.
struct SaisieActes {
    std::optional<int> noCollection; ///< nothing while no commune is chosen
    views::SaisieRegistre registre;
    std::vector<Ligne> lignes;

    // The marks to set on the collection. They are never taken off.
    bool valider = false;
    bool detailler = false;
};

/// Whether there is a current collection to enter registers into. Tells the user when there is none.
bool Collection_Choisie(const Session& session);

/// The act types that a line offers: the acts and tables proposed in creation, by number.
Entries Saisie_Types_Actes_Chargement(const Base& base);

/// Checks the register, then each ticked line. A field of a line is named with its line: "tVueAnFin_2".
Verdict Saisie_Controle(const Session& session, const SaisieActes& saisie);

/// Writes an entry that has passed the check, whole or not at all, and moves the position to its last row.
/// A register of the collection with the same type and years takes the lines; otherwise one is created.
void Saisie_Enregistrement(Session& session, const SaisieActes& saisie);

/// The years of the next register. One that is no number becomes 0, but an empty final year stays empty.
views::Bornes Annees_Decalees(const views::Bornes& annees, int decalage);

} // namespace entry
