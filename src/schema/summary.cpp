/*
 * Names a row of any level in one line and counts the rows directly below it. The level picks the
 * table: a name is found by the row's own number, while a count walks the child table's index on
 * the parent number. Labels for types and natures come from the labels module, and the two
 * formatters at the end keep Null and 0 out of what is shown.
 */
#include "schema/summary.h"

#include "platform/text.h"
#include "schema/labels.h"

using namespace mCorbelune;

namespace {

// The years bring their own leading blank, so the type is followed directly by "%2". 1700 and 1720
// give " [1700-1720]"; 1700 with an end of Null or 0 gives " [1700]"; a start of 0 drops the
// period, whatever the end.
QString Vue_Resume(const Base& base, const Vue& vue)
{
    QString years;
    if (vue.AN_DEBUT != 0)
        years = vue.AN_FIN.value_or(0) == 0 ? compose(" [%1]", vue.AN_DEBUT)
                                            : compose(" [%1-%2]", vue.AN_DEBUT, vue.AN_FIN);
    return compose("%1%2 %3", Type_Acte_Libelle(base, vue.NO_TYPE_ACTE), years, Nature_Libelle(vue.NATURE_VUE));
}

} // namespace

QString Resume_Ligne(const Base& base, Niveau niveau, int key)
{
    switch (niveau) {
    case Niveau::Archives:
        // A missing row is replaced by a default one, whose Null name then takes the same path as
        // a stored Null.
        return toText(base.Table_Archives.find(key).value_or(Archives()).NOM_COURT);
    case Niveau::Commune:
        return toText(base.Table_Communes.find(key).value_or(Commune()).COMMUNE);
    case Niveau::Collection:
        return toText(base.Table_Collections.find(key).value_or(Collection()).COTE);
    case Niveau::Registre:
        if (const auto row = base.Table_Registres.find(key))
            return compose("%1 (%2-%3)", Type_Registre_Libelle(base, row->NO_TYPE_REGISTRE), row->AN_DEBUT,
                           row->AN_FIN);
        break;
    case Niveau::Vue:
        if (const auto row = base.Table_Vues.find(key))
            return Vue_Resume(base, *row);
        break;
    }
    // Reached when the register or view range does not exist.
    return {};
}

qint64 Nb_Enfants(const Base& base, Niveau niveau, int key)
{
    switch (niveau) {
    case Niveau::Archives:
        return base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, key).count();
    case Niveau::Commune:
        return base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, key).count();
    case Niveau::Collection:
        return base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, key).count();
    case Niveau::Registre:
        return base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, key).count();
    case Niveau::Vue:
        // View ranges are the lowest level, so they count 0.
        break;
    }
    return 0;
}

QString Periode_Libelle(std::optional<int> debut, std::optional<int> fin)
{
    const QString first = Nombre_Affiche(debut);
    const QString last = Nombre_Affiche(fin);
    // (0, 1720) gives "1720" and (1700, 1700) gives "1700"; when both are empty the result is
    // empty too.
    if (first.isEmpty() || first == last)
        return last;
    return last.isEmpty() ? first : first + " - " + last;
}

QString Nombre_Affiche(std::optional<int> nombre)
{
    // An empty optional is not equal to 0, so Null goes on to toText.
    return nombre == 0 ? QString() : toText(nombre);
}
