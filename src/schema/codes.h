#pragma once

#include <QString>

namespace mCorbelune {

/// Two or three digits, or 2A or 2B.
bool Code_Departement_Valide(const QString& code);

/// Five characters: digits, but for the 2A or 2B that opens a Corsican code.
bool Code_Insee_Valide(const QString& code);

} // namespace mCorbelune
