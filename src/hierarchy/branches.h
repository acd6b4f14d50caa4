#pragma once

#include "schema/session.h"

namespace hierarchy {

/// Deletes an archive service, a commune or a collection with all that lies below it, in one transaction.
void Branche_Effacement(Base& base, Niveau niveau, int key);

/// The command that does so to the current row of a level, after a question that gives the counts.
void Branche_Suppression(Session& session, Niveau niveau);

} // namespace hierarchy
