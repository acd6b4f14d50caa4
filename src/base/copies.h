#pragma once

#include "schema/session.h"

// The work done on the file of a base while it is closed.

bool Sauvegarde_Question(User& user, const QString& chemin);

/// Asks where, then makes a dated copy. Returns whether it did; a failure has been reported.
bool Base_Sauvegarde(Session& session, const QString& chemin);

/// Where the compaction keeps the former file.
QString Compactage_Ancien_Fichier(const QString& chemin);

/// Whether the compaction may go on: when an earlier one has left its former file, the user must give that up.
bool Compactage_Accord(User& user, const QString& chemin);

/// Replaces a base by a compact copy. Whenever it stops, the base is whole under its own name. Returns the disc's error
/// that came once the files were in place: the compaction is done all the same.
[[nodiscard]] std::optional<Error> Base_Compactage(const QString& chemin, const QString& motDePasse);
