#pragma once

#include "base/opening.h"

/// Offers to convert a base in the Jet format, and returns what it did, to be told, unless the user refused. The
/// converted base then bears the name of the Jet file, which is kept beside it as "<name> (format Jet).mdb", unless a
/// conversion cut short has kept the very same file already.
///
/// Whenever it fails or is killed, `chemin` is either the Jet file, untouched, or the complete new base with the Jet
/// file beside it. It fails with NotABase on a damaged file, on one that is not a base of ours, and on one that lacks
/// a table or a column that its version must have, as the opening would. Once the new base bears the name, the base is
/// converted, and a disc that fails after that is told beside it.
std::optional<Traitement_Fait> Base_Conversion(const QString& chemin, const QString& motDePasse, User& user);
