#pragma once

#include "platform/entries.h"

class Base;

// What the drop-down lists offer that narrow a choice from the archives down, in the order of the keys.
namespace mCorbelune {

/// What a selector offers under the row chosen in the one above it.
using Chargement = Entries (*)(const Base& base, int parent);

/// Those that have communes. They have no parent.
Entries Archives_Chargement(const Base& base, int);
/// Those that have a commune with collections.
Entries Archives_Documentees(const Base& base);

/// Those that have collections, with their INSEE code.
Entries Communes_Chargement(const Base& base, int noArchives);
/// All of them, by their name alone.
Entries Communes_Toutes(const Base& base, int noArchives);

/// Those that have registers, with their years.
Entries Collections_Chargement(const Base& base, int noCommune);
/// All of them, with their years.
Entries Collections_Toutes(const Base& base, int noCommune);
/// All of them, by their shelf-mark alone.
Entries Collections_Cotes(const Base& base, int noCommune);

Entries Registres_Chargement(const Base& base, int noCollection);

} // namespace mCorbelune
