#pragma once

#include "schema/session.h"

namespace hierarchy {

enum class TriCommunes { Nom, Insee };

/// Holds for the communes that have a collection.
engine::Condition Commune_Avec_Collection(const Base& base);

/// Name, INSEE code, progress, number of collections and note of each commune of a service. With `filtre`, only of
/// those that have collections, and of the one that it names.
GridRows Communes_Liste(const Base& base, int noArchives, TriCommunes tri, std::optional<int> filtre);

/// The authors who work on a commune.
std::vector<int> Commune_Auteurs(const Base& base, int noCommune);

/// Checks a row as the tab would store it; its key is 0 when it is new.
Verdict Commune_Controle(const Base& base, const Commune& commune);

/// Stores a commune with the authors who work on it, and returns its number.
int Commune_Ecriture(Session& session, const Commune& commune, const std::vector<int>& auteurs);

/// Asks, then deletes a commune that has no collection. Returns whether it did.
bool Commune_Suppression(Session& session, int noCommune);

} // namespace hierarchy
