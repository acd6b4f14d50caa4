/*
 * Guards a simple deletion: a row with children is refused with their number, and otherwise the
 * user decides.
 */
#include "hierarchy/checks.h"

#include "platform/text.h"
#include "schema/summary.h"

namespace hierarchy {

bool Suppression_Accord(Session& session, Niveau niveau, int key, const QString& objet, const QStringList& restants)
{
    if (const qint64 count = Nb_Enfants(session.base(), niveau, key)) {
        // The count is not zero here, so the text for none is left empty; `restants` must hold
        // both wordings.
        session.user.warn(compose("Pour %1, il reste %2.\nLa suppression n'est pas possible.", objet,
                                  counted(count, {}, restants[0], restants[1])));
        return false;
    }
    return session.user.confirm(
        compose("Voulez-vous supprimer %1 : \"%2\" ?", objet, Resume_Ligne(session.base(), niveau, key)));
}

} // namespace hierarchy
