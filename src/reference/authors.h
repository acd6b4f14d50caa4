#pragma once

#include "schema/session.h"

namespace reference {

/// Asks whether an empty mail address is meant. Only a new author must bear a name of their own.
Verdict Auteur_Controle(const Session& session, const Auteur& auteur);

/// Stores the author, with the one-line texts trimmed, and returns the key.
int Auteur_Ecriture(const Session& session, Auteur auteur);

/// The message on the first row that still names this author. Having been a mere NO_ADMIN does not count.
std::optional<QString> Auteur_Citation(const Base& base, int noAuteur);

bool Auteur_Suppression(Session& session, int noAuteur);

} // namespace reference
