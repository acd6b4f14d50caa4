#pragma once

#include "hierarchy/collections.h"

// One collection written for several communes. The values have passed the check, and each call writes all its rows
// or none.
namespace entry {

/// Whether there is a current collection to copy from. Tells the user when there is none.
bool Collection_Connue(const Session& session);

/// Gives each commune a new collection, with its single register when asked, even if it already has one with that
/// shelf-mark. The position moves to the last row written.
void Collections_Creation(Session& session, const std::vector<int>& communes,
                          const hierarchy::SaisieCollection& saisie);

/// Copies the chosen fields into each collection, validated or not.
void Collections_Mise_A_Jour(Session& session, const std::vector<int>& collections,
                             const hierarchy::SaisieCollection& saisie, const hierarchy::ChampsCollection& champs);

} // namespace entry
