#pragma once

#include "schema/session.h"

namespace reference {

Verdict Logiciel_Controle(const Base& base, const Logiciel& logiciel);
bool Logiciel_Suppression(Session& session, int noLogiciel);

} // namespace reference
