/*
 * Builds the grid in which collections are chosen for export, and reads the choice back from it.
 * Collections_Lecture() makes the rows, all ticked, with the collection's number as key;
 * Collections_Cochees() turns the rows that are still ticked into those numbers. Selection_Titre()
 * and Selection_Bilan put the filters and the rows into words. The order of the cells ties these
 * together: it must agree with the Colonne_ constants.
 */
#include "exchange/selection.h"

#include "exchange/fields.h"
#include "schema/session.h"

namespace exchange {
namespace {

bool passes(Filtre filter, bool marked)
{
    // Avec lets only marked collections pass. A filter that is neither Toutes nor Avec makes the
    // right side false, so only unmarked ones pass.
    return filter == Filtre::Toutes || marked == (filter == Filtre::Avec);
}

bool isTicked(const GridRow& row)
{
    return row.cells[Colonne_Selection] == Coche;
}

/// Adds the collections of a commune that pass the filters. Returns whether the commune has any collection at all.
bool addCommune(GridRows& rows, const Base& base, const Commune& commune, Filtres filters)
{
    bool any = false;
    // Only the fields named here are asked for: another one used by the filters or the cells has
    // to be added to the list.
    const auto collections = base.Table_Collections.walk(IDX_COLLECTION_COTE)
                                 .where(column(&Collection::NO_COMMUNE) == commune.NO_COMMUNE)
                                 .only(&Collection::NO_COLLECTION, &Collection::COTE, &Collection::AN_DEBUT,
                                       &Collection::AN_FIN, &Collection::VALIDATION, &Collection::DATE_EXPORT);
    for (const Collection& collection : collections) {
        // Set before the filters, so a commune whose collections are all filtered out still
        // counts.
        any = true;
        if (passes(filters.validees, collection.VALIDATION)
            && passes(filters.exportees, collection.DATE_EXPORT.has_value())) {
            rows.push_back({collection.NO_COLLECTION,
                            {toText(Coche), toText(commune.COMMUNE), toText(collection.COTE), Periode(collection),
                             collection.VALIDATION ? "V" : "", toText(collection.DATE_EXPORT)}});
        }
    }
    return any;
}

/// The rows of one commune stand together.
int tickedCommunes(const GridRows& rows)
{
    int count = 0;
    QString last;
    for (const GridRow& row : rows) {
        // Only a ticked row changes `last`. With A ticked, A unticked, A ticked and B ticked, the
        // count is 2.
        if (isTicked(row) && std::exchange(last, row.cells[Colonne_Commune]) != row.cells[Colonne_Commune])
            ++count;
    }
    return count;
}

} // namespace

bool Mode_En_Cours(Mode_Appel mode)
{
    return mode == Mode_Appel::Archive_En_Cours || mode == Mode_Appel::Commune_En_Cours;
}

Liste_Collections Collections_Lecture(const Session& session, Mode_Appel mode, Filtres filtres)
{
    const Base& base = session.base();
    Liste_Collections list;
    if (mode == Mode_Appel::Commune_Exporter || mode == Mode_Appel::Commune_En_Cours) {
        addCommune(list.lignes, base, base.Table_Communes.get(session.position.No_Commune_Courant), filtres);
        // Stays 1 even if no row passes. Selection_Bilan then still says "Aucune commune", as it
        // looks at the rows first.
        list.Nb_Communes_Listees = 1;
        return list;
    }
    for (const Commune& commune : base.Table_Communes.walk(IDX_COMMUNE_CODE_INSSE)
                                      .where(column(&Commune::NO_ARCHIVES) == session.position.No_Archives_Courant)) {
        if (addCommune(list.lignes, base, commune, filtres))
            ++list.Nb_Communes_Listees;
    }
    return list;
}

QString Selection_Titre(Mode_Appel mode, Filtres filtres)
{
    // Indexed by the value of the filter, so both arrays must follow the order of the Filtre
    // enumerators.
    constexpr const char* validated[] = {"validées", "non validées", "validées ou non"};
    constexpr const char* exported[] = {"exportées", "non exportées", "exportées ou non"};
    return compose("%1 (%2 et %3)",
                   Mode_En_Cours(mode) ? "Liste des collections en cours" : "Liste des collections à exporter",
                   validated[int(filtres.validees)], exported[int(filtres.exportees)]);
}

std::vector<int> Collections_Cochees(const GridRows& lignes)
{
    std::vector<int> numbers;
    for (const GridRow& row : lignes) {
        if (isTicked(row))
            numbers.push_back(row.key);
    }
    return numbers;
}

// Emptiness is tested first because front() needs a row. With the rows and the count of
// Collections_Lecture(), a count of 1 means that all rows come from one commune, so the first can
// name it.
Selection_Bilan::Selection_Bilan(const GridRows& lignes, int Nb_Communes_Listees)
    : communes(lignes.empty() ? "Aucune commune"
                              : counted(Nb_Communes_Listees, {},
                                        "Une seule commune : " + lignes.front().cells[Colonne_Commune], "%1 communes"))
    , communesSelectionnees(counted(tickedCommunes(lignes), "Aucune commune sélectionnée", "Une commune sélectionnée",
                                    "%1 communes sélectionnées"))
    , collections(counted(std::ssize(lignes), "Aucune collection", "Une collection", "%1 collections au total"))
    , selection(counted(std::ranges::count_if(lignes, isTicked), "Aucune collection sélectionnée",
                        "Une seule collection sélectionnée", "%1 collections sélectionnées"))
{
}

} // namespace exchange
