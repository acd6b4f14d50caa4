/*
 * Leads the names in a file to the rows of one base, which must outlive the Repertoire, since its
 * lookups keep references to the base's tables.
 */
#include "exchange/import_lookup.h"

#include "schema/texts.h"

namespace exchange {

Repertoire::Repertoire(const Base& base)
    : communes(base.Table_Communes, IDX_COMMUNE_CODE_INSSE)
    , typesRegistres(base.Table_Types_Registres, IDX_TYPE_REGISTRE_NOM)
    , typesActes(base.Table_Types_Actes, IDX_TYPE_ACTE_NOM)
    , m_base(base)
{
}

QString Repertoire::Code_Insee_Complet(QStringView code)
{
    // Only a length of four is completed: "1004" becomes "01004".
    return code.size() == 4 ? u'0' + code.toString() : code.toString();
}

std::optional<QString> Repertoire::Cote_Bis(const Commune& commune, QStringView cote) const
{
    // Sort keys are compared, so shelf-marks with the same key count as the same one.
    const bool taken = m_base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, commune.NO_COMMUNE)
                           .where(column(&Collection::COTE_TRI) == mCorbelune::Texte_Cle(cote.toString()))
                           .exists();
    return taken ? std::optional(cote.toString() + " (Bis)") : std::nullopt;
}

} // namespace exchange
