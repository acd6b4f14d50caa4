#pragma once

#include <QString>

class User;

/// Offers to convert a base in the Jet format, and returns whether the user agreed. The converted base then bears the
/// name of the Jet file, which is kept beside it as "<name> (format Jet).mdb", unless a conversion cut short has kept
/// the very same file already.
///
/// Whenever it fails or is killed, `chemin` is either the Jet file, untouched, or the complete new base with the Jet
/// file beside it. It fails with NotABase on a damaged file, on one that is not a base of ours, and on one that lacks
/// a table or a column that its version must have, as the opening would. A disc that fails once the new base bears
/// the name is told as a warning, and the base is converted.
bool Base_Conversion(const QString& chemin, const QString& motDePasse, User& user);
