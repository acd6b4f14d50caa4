#pragma once

#include "schema/session.h"

// The dialogs by which the user comes to a base. Each gives the path to open, or nothing.

/// Asks for a name and builds a new base under it, with the example on request.
std::optional<QString> Base_Creation(Session& session);

std::optional<QString> Base_Choix(Session& session);
