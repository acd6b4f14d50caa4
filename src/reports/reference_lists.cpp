// The lists of the reference tables: authors, types of acts, types of registers.

#include "reports/etats.h"
#include "schema/labels.h"

namespace reports {
namespace {

using namespace mCorbelune;

// The loop shared by the plain lists. It deals with the page before the row and ends the line
// after it, so `cells` must only write: ending the line there as well would leave a blank one.
template <class Row, class Cells>
void oneLineEach(Edition& edition, const engine::Query<Row>& rows, Cells cells)
{
    for (const Row& row : rows) {
        edition.Edition_Page(Genre::Continuer);
        cells(row);
        edition.Sortie.finLigne();
        // Tested once the line is ended, so what has been drawn consists of whole lines.
        if (edition.Edition_Arret_Apercu())
            break;
    }
}

/// No index leads from authors to their collections: one walk finds them for all.
QHash<int, std::vector<int>> collectionsByAuthor(const Base& base)
{
    QHash<int, std::vector<int>> collections;
    // Only the two fields used below are asked for. Reading another one here means adding it to
    // this list.
    for (const Collection& collection :
         base.Table_Collections.all().only(&Collection::NO_COLLECTION, &Collection::NO_AUTEUR)) {
        // Collections without an author are passed over, so an author who is missing from the
        // result has none.
        if (collection.NO_AUTEUR)
            collections[*collection.NO_AUTEUR].push_back(collection.NO_COLLECTION);
    }
    return collections;
}

// Writes one collection under its author. Level 0 belongs to the caller, which opens it first;
// this opens levels 1 to 3 for the archives, the commune and the shelf-mark, then writes the
// registers in column 4.
void registerLines(Edition& edition, Groupes& groups, const Base& base, const Collection& collection)
{
    const Lieu place = Lieu_De(base, collection.NO_COMMUNE);
    groups.ouvre(1, place.archives);
    groups.ouvre(2, place.commune);
    groups.ouvre(3, collection.COTE);

    QStringList registers;
    for (const Registre& registre : Registres_De(base, collection))
        registers += compose("%1 [%2]", Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE), Annees(registre));
    // A collection without registers still gets one line, with an empty last cell. Otherwise the
    // loop below would not run and no line would be written for it.
    if (registers.isEmpty())
        registers += QString();
    // The constant view keeps the loop from detaching the shared list.
    for (const QString& text : std::as_const(registers)) {
        groups.ligne();
        edition.cellule(4, text);
        edition.Sortie.finLigne();
    }
}

} // namespace

void Etat_Auteurs_Liste(Edition& edition, const Base& base, const Demande& /*demande*/)
{
    // The columns run to 285, well past those of the other lists, hence a format of its own.
    edition.debut({.format = A4H,
                   .Titre_Etat = "Liste des auteurs",
                   .Titres_Colonnes = {"Nom", "Mél", "Association", "Note"},
                   .X_Colonnes = {10, 70, 130, 210, 285}});
    oneLineEach(edition, base.Table_Auteurs.walk(IDX_AUTEUR_NOM), [&](const Auteur& author) {
        edition.cellule(0, author.NOM_AUTEUR);
        edition.cellule(1, toText(author.MEL_AUTEUR));
        edition.cellule(2, toText(author.ASSOCIATION));
        edition.cellule(3, toText(author.NOTE));
    });
}

void Etat_Auteurs_Registres(Edition& edition, const Base& base, const Demande& /*demande*/)
{
    edition.debut({.Titre_Etat = "Liste des registres par auteurs",
                   .Titres_Colonnes = {"Noms", "Archives", "Villes", "Collections", "Registes"},
                   .X_Colonnes = {10, 50, 95, 125, 152, 198}});
    const QHash<int, std::vector<int>> collections = collectionsByAuthor(base);
    Groupes groups(edition);
    for (const Auteur& author : base.Table_Auteurs.all()) {
        groups.ouvre(0, author.NOM_AUTEUR);
        // Such an author gets a single line in red. The loop that follows then runs over the empty
        // list that value() returns for a missing key.
        if (!collections.contains(author.NO_AUTEUR)) {
            groups.ligne();
            edition.cellule(1, "Auteur sans publication", Style::Rouge);
            edition.Sortie.finLigne();
        }
        // The hash holds only numbers, so the full record is fetched here, one collection at a
        // time.
        for (const int collection : collections.value(author.NO_AUTEUR))
            registerLines(edition, groups, base, base.Table_Collections.get(collection));
        if (edition.Edition_Arret_Apercu())
            break;
    }
}

void Etat_Types_Actes(Edition& edition, const Base& base, const Demande& /*demande*/)
{
    edition.debut({.Titre_Etat = "Liste des types d'actes",
                   .Titres_Colonnes = {"Type d'actes", "Référence", "Nature", "Table associée", "Utilisé"},
                   .X_Colonnes = {10, 70, 92, 115, 182, 197}});
    // One pass counts the views of all types, which avoids a search for each line. Only the
    // presence of a type is used below: one that no view has is absent from the hash and gets no
    // mark.
    const QHash<int, qint64> uses = base.Table_Vues.all().countBy(&Vue::NO_TYPE_ACTE);
    oneLineEach(edition, base.Table_Types_Actes.walk(IDX_TYPE_ACTE_NOM), [&](const TypeActe& type) {
        edition.cellule(0, type.TYPE_ACTE);
        // The mark stands 8 into the column that starts at 70; the last one stands 4 into the
        // column that starts at 182. Both must move with X_Colonnes.
        edition.Sortie.ecrit(78, type.REFERENCE ? "X" : "");
        edition.Sortie.ecrit(edition.X(2), Nature_Libelle(type.NATURE));
        // NO_TABLE is the number of another type of act, whose label is shown. At 0 or below the
        // cell stays empty.
        if (type.NO_TABLE > 0)
            edition.cellule(3, Type_Acte_Libelle(base, type.NO_TABLE));
        edition.Sortie.ecrit(186, uses.contains(type.NO_TYPE_ACTE) ? "X" : "");
    });
}

void Etat_Types_Registres(Edition& edition, const Base& base, const Demande& /*demande*/)
{
    edition.debut({.Titre_Etat = "Liste des types de registres",
                   .Titres_Colonnes = {"Type de registres", "   Référence"},
                   .X_Colonnes = {60, 110, 140}});
    oneLineEach(edition, base.Table_Types_Registres.walk(IDX_TYPE_REGISTRE_NOM), [&](const TypeRegistre& type) {
        edition.cellule(0, type.TYPE_REGISTRE);
        // Falls in the second column, which runs from 110 to 140.
        edition.Sortie.ecrit(120, type.REFERENCE ? "X" : "");
    });
}

} // namespace reports
