#include "reference/register_types.h"

#include "platform/text.h"
#include "reference/rows.h"
#include "schema/exchange_texts.h"
#include "schema/text_checks.h"

namespace reference {

Verdict Type_Registre_Controle(const Base& base, const TypeRegistre& type)
{
    const auto& table = base.Table_Types_Registres;
    if (Verdict refusal = mCorbelune::Echange_Controle(type, {{&TypeRegistre::TYPE_REGISTRE, "tTypeRegistre"}}))
        return refusal;
    if (Verdict refusal = mCorbelune::Textes_Controle(
            {{type.TYPE_REGISTRE, "tTypeRegistre", table.sizeOf(&TypeRegistre::TYPE_REGISTRE),
              "Le type de registre est trop long :\n\"%1...\"", "Le type de registre est absent."}}))
        return refusal;
    if (Nom_Pris(table, type, &TypeRegistre::NO_TYPE_REGISTRE, &TypeRegistre::TYPE_REGISTRE))
        return Refusal{"Ce type de registre existe déjà.", "tTypeRegistre"};
    return std::nullopt;
}

bool Type_Registre_Suppression(Session& session, int noTypeRegistre)
{
    Base& base = session.base();
    if (const auto use = base.Table_Registres.where(column(&Registre::NO_TYPE_REGISTRE) == noTypeRegistre).first()) {
        const Lieu lieu = Lieu_De(base, Niveau::Registre, use->NO_REGISTRE);
        session.user.warn(compose("Ce type est encore cité dans le registre n°%1 (%2-%3) de la collection %4 de %5.",
                                  use->NO_REGISTRE, use->AN_DEBUT, use->AN_FIN, lieu.cote, lieu.commune));
        return false;
    }
    if (!session.user.confirm(compose("Voulez-vous supprimer ce type de registre : %1 ?",
                                      base.Table_Types_Registres.get(noTypeRegistre).TYPE_REGISTRE)))
        return false;
    base.Table_Types_Registres.remove(noTypeRegistre);
    return true;
}

} // namespace reference
