/*
 * Turns stored values into the text that the reports print, with a fallback for rows that are
 * missing.
 */
#include "reports/cells.h"

namespace reports {

QString Intervalle(std::optional<int> debut, std::optional<int> fin)
{
    // An absent, zero or negative first number gives an empty text, even when there is a last one.
    if (debut.value_or(0) <= 0)
        return {};
    return fin.value_or(0) == 0 ? toText(debut) : compose("%1-%2", debut, fin);
}

QString Milliers(std::optional<int> nombre)
{
    QString text = toText(nombre);
    // Puts one blank before the last three digits: 1500 becomes "1 500", and -1500 "-1 500".
    if (std::abs(nombre.value_or(0)) >= 1000)
        text.insert(text.size() - 3, u' ');
    return text;
}

QString Nombre_Espace(qint64 nombre)
{
    return compose(nombre < 0 ? "%1 " : " %1 ", nombre);
}

Lieu Lieu_De(const Base& base, std::optional<int> noCommune)
{
    Lieu place;
    if (const auto commune = base.Table_Communes.find(noCommune)) {
        place.commune = toText(commune->COMMUNE);
        // A commune whose archive service is missing keeps its own name, with "inconnu" for the
        // other two.
        if (const auto archives = base.Table_Archives.find(commune->NO_ARCHIVES)) {
            place.archives = toText(archives->NOM_COURT);
            place.departement = toText(archives->DEPARTEMENT);
        }
    }
    return place;
}

Collection Collection_Titre(const Base& base, int noCollection)
{
    return base.Table_Collections.find(noCollection).value_or(Collection{.COTE = "inconnu"});
}

} // namespace reports
