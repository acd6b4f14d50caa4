#pragma once

#include "schema/session.h"

namespace reference {

/// Refuses a base that has lost its row of general information.
Verdict General_Conditions(const Base& base);

/// That row; an Error when it is missing.
General General_Lecture(const Base& base);

Verdict General_Controle(const Base& base, const General& general);
void General_Ecriture(const Session& session, General general);

} // namespace reference
