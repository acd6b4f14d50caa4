#pragma once

#include "base/opening.h"

// The work done on the file of a base while it is closed.

bool Sauvegarde_Question(User& user, const QString& chemin);

/// Asks where, then makes a dated copy. Returns what it did, to be told, unless it did not: a failure has been
/// reported.
std::optional<Traitement_Fait> Base_Sauvegarde(Session& session, const QString& chemin);

/// Where the compaction keeps the former file.
QString Compactage_Ancien_Fichier(const QString& chemin);

/// Whether the compaction may go on: when an earlier one has left its former file, the user must give that up.
bool Compactage_Accord(User& user, const QString& chemin);

/// Replaces a base by a compact copy. Whenever it stops, the base is whole under its own name. Returns what it did, to
/// be told, with the disc's error that came once the files were in place: the compaction is done all the same.
[[nodiscard]] Traitement_Fait Base_Compactage(const QString& chemin, const QString& motDePasse);
