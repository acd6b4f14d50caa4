#pragma once

#include "engine/value.h"
#include "platform/user.h"

#include <array>

class Base;
class Session;

namespace tools {

/// A field of a merge window, which can be copied to the other side.
struct Champ {
    QString texte;
    /// What it stands for in the base. An unknown nature or table has nothing: it is neither copied nor written.
    std::optional<engine::Value> valeur;
};

using Champs = std::array<Champ, 3>;

/// What one side of a merge window holds.
struct Fiche {
    int no = 0;
    QString nom;
    QString numero; ///< the text beside the name
    Champs champs;
    bool supprimable = false;
};

/// All that sets apart the merge of authors and that of act types.
struct Famille_Fusion {
    Entries (*liste)(const Base& base);
    Fiche (*fiche)(const Base& base, int no);
    /// Whether a row may go, whatever replaces it.
    Verdict (*suppression)(const Base& base, int no);
    /// Does the merge, all or none, and returns what to tell the user.
    QString (*fusion)(Session& session, int supprime, const Fiche& conserve);

    QString identiques; ///< %1 is the name
    std::array<QString, 2> cotes; ///< how the question calls the left and the right row
    bool fermerSiSeul; ///< the window closes once a single row is left
};

const Famille_Fusion& Fusion_Auteurs();
const Famille_Fusion& Fusion_Types_Actes();

/// Whether the base has authors to merge.
Verdict Fusion_Auteurs_Conditions(const Base& base);

/// Checks, asks, merges the row of side `supprime` into the other and reports. Returns whether the base changed.
bool Fusion(Session& session, const Famille_Fusion& famille, const std::array<Fiche, 2>& fiches, int supprime);

} // namespace tools
