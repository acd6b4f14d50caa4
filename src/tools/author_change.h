#pragma once

#include "platform/user.h"

class Session;

namespace tools {

/// Whether the window's choices name one collection and one author.
Verdict Collection_Auteur_Controle(std::optional<int> noCollection, const std::vector<int>& auteurs);

/// Gives a collection to an author, once the user agrees. Returns whether the collection is now theirs.
bool Collection_Auteur_Attribution(Session& session, int noCollection, int noAuteur);

} // namespace tools
