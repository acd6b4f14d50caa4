/*
 * Checks the choice of one collection and one author, then gives the first to the second after a
 * confirmation.
 */
#include "tools/author_change.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "schema/session.h"

namespace tools {

Verdict Collection_Auteur_Controle(std::optional<int> noCollection, const std::vector<int>& auteurs)
{
    if (!noCollection)
        return Refusal{"Aucune collection n'est sélectionnée."};
    if (auteurs.size() > 1)
        return Refusal{"Veuillez sélectionner qu'un seul auteur."};
    if (auteurs.empty())
        return Refusal{"Aucun auteur n'est sélectionné."};
    return std::nullopt;
}

bool Collection_Auteur_Attribution(Session& session, int noCollection, int noAuteur)
{
    Base& base = session.base();
    // A collection that is already this author's counts as done: no question is asked and DATE_MAJ
    // stays as it is.
    if (base.Table_Collections.get(noCollection).NO_AUTEUR == noAuteur)
        return true;
    if (!session.user.confirm(
            compose("Voulez-vous attribuer cette collection à \"%1\" ?", mCorbelune::Auteur_Nom(base, noAuteur))))
        return false;

    // The new author, the current one as NO_ADMIN and today's date go in with one update.
    base.Table_Collections.withKey(noCollection)
        .update({assign(&Collection::NO_AUTEUR, noAuteur), assign(&Collection::NO_ADMIN, session.No_Auteur_Courant),
                 assign(&Collection::DATE_MAJ, session.clock.today())});
    return true;
}

} // namespace tools
