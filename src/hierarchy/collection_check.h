#pragma once

#include "hierarchy/collections.h"

namespace hierarchy {

/// What the check of a collection must know besides its values.
struct ContexteCollection {
    /// The start of the addresses of its archive service; nothing when the service is not known.
    std::optional<QString> lienArchives;
    /// Whether to ask about an empty reference.
    bool questionReference = false;
    /// The row as stored: the limits of the options do not judge a value that it already has.
    std::optional<Collection> stockee;
};

/// Checks a collection, asking the user where a doubt is theirs to settle. Their answers may change the format.
Verdict Saisie_Controle_Collection(const Session& session, SaisieCollection& saisie,
                                   const ContexteCollection& contexte);

/// The part of that check that concerns the view-number format. It shows its own messages.
bool Saisie_Controle_Format_No_Vue(User& user, SaisieCollection& saisie);

} // namespace hierarchy
