#pragma once

#include "platform/entries.h"
#include "schema/tables.h"

class Base;
class Session;

// The two flags of a collection that the publication reads, and the lists that lead to them.
namespace mPublication {

struct Marque {
    bool Collection::*champ;
    const char* oui;
    const char* non;

    QString libelle(bool valeur) const { return valeur ? oui : non; }
};

inline constexpr Marque Marque_Publication{&Collection::PUBLI_VUES, "Détaillée", "Non détaillée"};
inline constexpr Marque Marque_Validation{&Collection::VALIDATION, "Validée", "Non validée"};

/// Only those that have collections, by number.
Entries Communes_Chargement(const Base& base, int noArchives);

/// Shelf-mark, first year, last year, number of views, then the two flags.
GridRows Collections_Chargement(const Base& base, int noCommune);

/// Switches a flag and dates the change; the collection's authors stay. Returns the flag's new value.
bool Marque_Inversion(Session& session, int noCollection, const Marque& marque);

} // namespace mPublication
