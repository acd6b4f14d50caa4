#pragma once

#include "schema/session.h"

/// The three upper levels of a base: archive services, communes and collections.
namespace hierarchy {

/// Refuses to delete a row that has rows below it, or else asks. Returns whether it may go.
/// `restants` words the count of those rows: one, then several.
bool Suppression_Accord(Session& session, Niveau niveau, int key, const QString& objet, const QStringList& restants);

} // namespace hierarchy
