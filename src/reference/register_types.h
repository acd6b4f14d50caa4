#pragma once

#include "schema/session.h"

namespace reference {

Verdict Type_Registre_Controle(const Base& base, const TypeRegistre& type);
bool Type_Registre_Suppression(Session& session, int noTypeRegistre);

} // namespace reference
