#include "reference/programs.h"

#include "platform/text.h"
#include "reference/rows.h"
#include "schema/text_checks.h"

namespace reference {

Verdict Logiciel_Controle(const Base& base, const Logiciel& logiciel)
{
    const auto& table = base.Table_Logiciel;
    if (Verdict refusal = mCorbelune::Textes_Controle(
            {{logiciel.LOGICIEL, "tLogiciel", table.sizeOf(&Logiciel::LOGICIEL),
              "Le nom du logiciel est trop long :\n\"%1...\"", "Le nom du logiciel est absent."}}))
        return refusal;
    if (Nom_Pris(table, logiciel, &Logiciel::NO_LOGICIEL, &Logiciel::LOGICIEL))
        return Refusal{"Ce logiciel existe déjà.", "tLogiciel"};
    return mCorbelune::Textes_Controle({{toText(logiciel.SOCIETE), "tSociete", table.sizeOf(&Logiciel::SOCIETE),
                                         "Le nom de la société est trop long :\n\"%1...\""}});
}

bool Logiciel_Suppression(Session& session, int noLogiciel)
{
    Base& base = session.base();
    if (const auto use = base.Table_Archives.where(column(&Archives::NO_LOGICIEL) == noLogiciel).first()) {
        session.user.warn(compose("Ce logiciel est encore cité dans les archives n°%1", use->NOM_ARCHIVES));
        return false;
    }
    if (!session.user.confirm(
            compose("Voulez-vous supprimer ce logiciel : %1 ?", base.Table_Logiciel.get(noLogiciel).LOGICIEL)))
        return false;
    base.Table_Logiciel.remove(noLogiciel);
    return true;
}

} // namespace reference
