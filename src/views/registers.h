#pragma once

#include "schema/session.h"

/// The registers of a collection: their list, their check, their writing and their deletion.
namespace views {

enum class TriRegistres { Type, Annee, Vues };

/// Type, period, views, number of view ranges and note of each register of a collection.
GridRows Registres_Liste(const Base& base, int noCollection, TriRegistres tri);

/// A register as typed.
struct SaisieRegistre {
    std::optional<int> typeRegistre;
    QString anDebut;
    QString anFin;
    QString note;

    /// The row with these values, which have passed the check, in place of its own. Keys and stamps stay.
    Registre appliedTo(Registre registre) const;
};

Verdict Registre_Controle(const Session& session, int noCollection, const SaisieRegistre& saisie);

/// Writes a register that has passed the check, as a new one when `noRegistre` is 0. Returns its number.
int Registre_Ecriture(Session& session, int noCollection, int noRegistre, const SaisieRegistre& saisie);

/// Asks, then deletes a register that holds no view range. Returns whether it did.
bool Registre_Suppression(Session& session, int noRegistre);

/// Whether a year lies outside a span. A missing bound refuses nothing.
bool Annee_Hors_Plage(int annee, std::optional<int> debut, std::optional<int> fin);

bool Collection_Validee(const Base& base, int noCollection);

} // namespace views
