#pragma once

#include "base/opening.h"

// The dialogs by which the user comes to a base. Each gives the path to open, or nothing.

/// A new base, to be opened, and what was done to make it.
struct Base_Nouvelle {
    QString chemin;
    Traitement_Fait fait;
};

/// Asks for a name and builds a new base under it, with the example on request.
std::optional<Base_Nouvelle> Base_Creation(Session& session);

std::optional<QString> Base_Choix(Session& session);
