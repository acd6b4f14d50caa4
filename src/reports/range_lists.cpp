// The lists that follow the numbering of a collection's views, across its registers.

#include "reports/etats.h"
#include "schema/act_types.h"
#include "schema/labels.h"

namespace reports {
namespace {

using namespace mCorbelune;

// A view range is kept with its own register because sorting mixes the ranges of several
// registers, and each line still prints the type or the years of the register it came from.
struct Range {
    Registre registre;
    Vue vue;

    // Views 12 to 45 with "-" give "0012-0045". A range without a last view shows zero there.
    QString views(const QString& dash) const
    {
        return zeroPadded(vue.NO_VUE_DEBUT, 4) + dash + zeroPadded(vue.NO_VUE_FIN.value_or(0), 4);
    }
};

/// The view ranges of these registers by first view; those that start together keep the order of their registers.
std::vector<Range> byFirstView(const Base& base, const engine::Query<Registre>& registers)
{
    std::vector<Range> ranges;
    for (const Registre& registre : registers) {
        for (const Vue& vue : base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, registre.NO_REGISTRE))
            ranges.push_back({registre, vue});
    }
    // With ranges 1-50 and 120-160 in one register and 51-119 in another, the result runs 1, 51,
    // 120, so the registers alternate.
    std::ranges::stable_sort(ranges, {}, [](const Range& range) { return range.vue.NO_VUE_DEBUT; });
    return ranges;
}

/// The column that counts the acts of each standard type.
QHash<int, int> countColumns(const Base& base)
{
    const Types_Actes types = Types_Actes_Chargement(base);
    // The values are column indexes in the layout of Etat_Commune_Collection_Fiche: births share
    // column 4 with baptisms, and deaths share column 6 with burials. A change to that layout's
    // columns must be made here too.
    QHash<int, int> columns{{types.No_Type_Acte_Naissances, 4},
                            {types.No_Type_Acte_Baptemes, 4},
                            {types.No_Type_Acte_Mariages, 5},
                            {types.No_Type_Acte_Deces, 6},
                            {types.No_Type_Acte_Sepultures, 6}};
    // Without this, a view that has no type, which the caller looks up as 0, would be counted
    // under a type that does not exist.
    columns.remove(0); // a type that the base lacks
    return columns;
}

template <class Row>
QString spacedYears(const Row& row)
{
    return compose("%1-%2", Nombre_Espace(row.AN_DEBUT), row.AN_FIN);
}

} // namespace

void Etat_Commune_Collection_Fiche(Edition& edition, const Base& base, const Demande& demande)
{
    edition.debut({.Titre_Etat = "Liste des collections ",
                   .Sous_Titre_Etat = Lieu_De(base, demande.No_Commune).titre(),
                   .Titres_Colonnes = {"Collections", "Registres", "      Vues", "   Période", "Nais. & Bap.",
                                       "    Mariage", "Déc. & Sép."},
                   .X_Colonnes = {10, 40, 70, 95, 120, 145, 170, 195}});
    Surface& out = edition.Sortie;
    Groupes groups(edition);
    const QHash<int, int> columns = countColumns(base);
    for (const Collection& collection : base.Table_Collections.walk(IDX_COLLECTION_COTE)
                                            .where(column(&Collection::NO_COMMUNE) == demande.No_Commune)) {
        groups.ouvre(0, collection.COTE);
        for (const Range& range : byFirstView(base, Registres_De(base, collection))) {
            const Vue& vue = range.vue;
            const auto countColumn = columns.constFind(vue.NO_TYPE_ACTE.value_or(0));
            // Only views of the five standard types have a count column. The others are left out
            // of the list altogether, as are views without a type.
            if (countColumn == columns.cend())
                continue;
            groups.ligne();
            edition.cellule(1, Type_Registre_Libelle(base, range.registre.NO_TYPE_REGISTRE));
            out.ecrit(edition.X(2) + 2, range.views("-"));
            out.ecrit(edition.X(3) + 2, Annees(vue));
            // X_Colonnes holds one position more than there are titles, so index + 1 is the right
            // edge of any column. For marriages, column 5, the count ends at 170 - 11 = 159. A
            // count that is zero or missing is shown as dots.
            out.ecritADroite(edition.X(*countColumn + 1) - 11,
                             vue.NB_ACTES.value_or(0) == 0 ? "..." : Milliers(vue.NB_ACTES));
            out.finLigne();
        }
        // Tested after a whole collection, so stopping never cuts one in the middle.
        if (edition.Edition_Arret_Apercu())
            break;
    }
}

// Both numbers of the request matter here: the collection gives the ranges, and the commune only
// completes the title. Unlike the list by commune, this one keeps the ranges of every type of act.
void Etat_Collection_Vues(Edition& edition, const Base& base, const Demande& demande)
{
    const Collection collection = Collection_Titre(base, demande.No_Collection);
    edition.debut({.Titre_Etat = compose("Vues de la collection \"%1\" (%2) %3", collection.COTE, Annees(collection),
                                         Lieu_De(base, demande.No_Commune).commune),
                   .Titres_Colonnes = {"No des vues", "Registre", "   Période", "Type d'actes", "   Période", "Actes"},
                   .X_Colonnes = {10, 35, 75, 100, 155, 180, 195}});
    Surface& out = edition.Sortie;
    for (const Range& range :
         byFirstView(base, base.Table_Registres.walk(IDX_REGISTRE_ANDEBUT_PERIODE, demande.No_Collection))) {
        // Called before the first cell, so that all the cells of a line share one page and one
        // height.
        edition.Edition_Page(Genre::Continuer);
        out.ecrit(edition.X(0), range.views(" - "));
        edition.cellule(1, Type_Registre_Libelle(base, range.registre.NO_TYPE_REGISTRE));
        out.ecrit(edition.X(2), spacedYears(range.registre));
        edition.cellule(3, Type_Acte_Libelle(base, range.vue.NO_TYPE_ACTE));
        out.ecrit(edition.X(4), spacedYears(range.vue));
        // Only a count of exactly 0 leaves the cell blank. A missing count differs from 0 and is
        // handed to Milliers.
        if (range.vue.NB_ACTES != 0)
            out.ecritADroite(edition.X(6) - 8, Milliers(range.vue.NB_ACTES));
        out.finLigne();
    }
}

} // namespace reports
