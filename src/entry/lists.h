#pragma once

#include "schema/session.h"

// The archive services and communes that the entry dialogs offer. Collections share a shelf-mark when their COTE_TRI
// are equal; one whose commune is missing is never listed.
namespace entry {

/// The commune of a collection, with the subdivision in brackets when there is one.
QString Commune_Libelle(const Commune& commune, const Collection& collection);

/// The archive services under their short name, by département code.
Entries Saisie_Archives_Chargement(const Base& base);

/// The collections that share the shelf-mark of `modele` and are not validated, under the name of their commune.
/// The user is asked about each one that has another number of views.
Entries Saisie_Communes_Chargement(const Session& session, const Collection& modele);

/// The archive services under their département, by number, with a mark on those that have communes.
Entries Creation_Archives_Liste(const Base& base);

/// The communes of an archive service, sorted, with their progress and a mark on those that have collections.
Entries Creation_Communes_Liste(const Base& base, int noArchives, bool avecCollection);

/// The collections of an archive service that share the shelf-mark of `modele`, sorted under their commune's name.
Entries Mise_A_Jour_Communes_Liste(const Base& base, int noArchives, const Collection& modele);

} // namespace entry
