/*
 * Turns collections between their stored row, the text of a form and the lines of a grid, and
 * writes, deletes and finds them. A form starts from `of`, the check judges what was typed, and
 * Collection_Ecriture then puts it on the row with appliedTo, which parses the numbers without
 * reporting an error. The position in the session chooses the row to write, with 0 for a new
 * collection. The list sorts on the key that Texte_Cle makes from the shelf-mark, and the search
 * converts the user's text in the same way.
 */
#include "hierarchy/collections.h"

#include "hierarchy/checks.h"
#include "platform/text.h"
#include "schema/summary.h"
#include "schema/texts.h"

#include <algorithm>

using namespace mCorbelune;

namespace hierarchy {

GridRows Collections_Liste(const Base& base, int noCommune, TriCollections tri)
{
    if (noCommune == 0)
        return {};
    std::vector<Collection> collections = base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune).toVector();
    std::ranges::stable_sort(collections, {}, &Collection::COTE_TRI);
    // The sort is stable, so equal periods stay in the shelf-mark order made above: A 1800-1810, B
    // 1790-1800, C 1800-1810 becomes B, A, C. An absent year is an empty optional and comes before
    // any number.
    if (tri == TriCollections::Annee)
        std::ranges::stable_sort(collections, {},
                                 [](const Collection& row) { return std::pair(row.AN_DEBUT, row.AN_FIN); });

    GridRows rows;
    for (const Collection& row : collections) {
        const qint64 registers = Nb_Enfants(base, Niveau::Collection, row.NO_COLLECTION);
        rows.push_back({row.NO_COLLECTION,
                        {toText(row.COTE), toText(row.SUBDIVISION), Periode_Libelle(row.AN_DEBUT, row.AN_FIN),
                         Nombre_Affiche(row.NB_VUES), counted(registers, {}, "1", "%1"), row.VALIDATION ? "oui" : "",
                         toText(row.NOTE)}});
    }
    return rows;
}

SaisieCollection SaisieCollection::of(const Collection& collection)
{
    return {.cote = toText(collection.COTE),
            .reference = toText(collection.REFERENCE),
            .subdivision = toText(collection.SUBDIVISION),
            .anDebut = toText(collection.AN_DEBUT),
            .anFin = toText(collection.AN_FIN),
            .nbVues = toText(collection.NB_VUES),
            .lien = toText(collection.LIEN_ARCHIVE),
            .accesDirect = collection.ACCES_VUE,
            .formatNoVue = toText(collection.FORMAT_NO_VUE),
            .note = toText(collection.NOTE),
            .publiNote = collection.PUBLI_NOTE,
            .publicationDetaillee = collection.PUBLI_VUES,
            .validation = collection.VALIDATION,
            .dateExport = toText(collection.DATE_EXPORT)};
}

// Works on a copy and overwrites the typed columns, so the number and the commune of the row
// survive. The single register is not a column: Collection_Ecriture deals with it.
Collection SaisieCollection::appliedTo(Collection collection) const
{
    collection.COTE = cote;
    // Must change together with COTE, since Collections_Liste sorts on this key and not on the
    // shelf-mark shown.
    collection.COTE_TRI = Texte_Cle(cote);
    collection.REFERENCE = reference;
    collection.SUBDIVISION = subdivision;
    collection.AN_DEBUT = french::parseInteger(anDebut);
    collection.AN_FIN = french::parseInteger(anFin);
    collection.NB_VUES = french::parseInteger(nbVues);
    collection.LIEN_ARCHIVE = Texte_Sans_Retour(lien);
    collection.ACCES_VUE = accesDirect;
    collection.FORMAT_NO_VUE = formatNoVue;
    collection.NOTE = Texte_Export(note);
    collection.PUBLI_NOTE = publiNote;
    collection.PUBLI_VUES = publicationDetaillee;
    collection.VALIDATION = validation;
    collection.DATE_EXPORT = french::parseDate(dateExport);
    return collection;
}

Registre Registre_Unique(const Collection& collection, std::optional<int> typeRegistre)
{
    // A year that the collection lacks becomes 0: from 1793 with no end, the register gets 1793
    // and 0.
    return {.NO_COLLECTION = collection.NO_COLLECTION,
            .NO_TYPE_REGISTRE = typeRegistre,
            .AN_DEBUT = collection.AN_DEBUT.value_or(0),
            .AN_FIN = collection.AN_FIN.value_or(0),
            .NOTE = ""};
}

int Collection_Ecriture(Session& session, const SaisieCollection& saisie)
{
    Base& base = session.base();
    const Position& position = session.position;
    Collection row = position.No_Collection_Courant == 0 ? Collection{.NO_COMMUNE = position.No_Commune_Courant}
                                                         : base.Table_Collections.get(position.No_Collection_Courant);
    // The stored validation decides, not the typed one. Unticking it on a validated row saves that
    // change alone and drops the other edits; the next write finds the row open and takes them.
    if (row.VALIDATION)
        row.VALIDATION = saisie.validation;
    else
        row = saisie.appliedTo(row);
    // A new row has no number until it is stored, and the register below needs it.
    row.NO_COLLECTION = session.store(base.Table_Collections, row, &Collection::NO_COLLECTION);
    // Nothing here tests that the collection is new. The caller must leave registreUnique false
    // for an existing one, as FormulaireCollection::saisie does when the choice is hidden.
    if (saisie.registreUnique)
        session.store(base.Table_Registres, Registre_Unique(row, saisie.typeRegistre), &Registre::NO_REGISTRE);
    return row.NO_COLLECTION;
}

bool Collection_Suppression(Session& session, int noCollection)
{
    if (!Suppression_Accord(session, Niveau::Collection, noCollection, "cette collection",
                            {"un registre", "%1 registres"}))
        return false;
    session.base().Table_Collections.remove(noCollection);
    return true;
}

std::optional<int> Collection_Recherche(Session& session)
{
    const QString title = "Recherche d'une collection";
    const auto cote = session.user.input(title, "Cote de la collection recherchée :", {});
    if (!cote || cote->isEmpty())
        return std::nullopt;

    const Base& base = session.base();
    Entries found;
    for (const Collection& row : base.Table_Collections.walk(IDX_COLLECTION_COTE, Texte_Cle(*cote))) {
        // A row whose commune is not found is skipped, as its label needs the name and the code.
        // If that leaves nothing, the warning is the same as for an unknown shelf-mark.
        if (const auto commune = base.Table_Communes.find(row.NO_COMMUNE)) {
            found.push_back({row.NO_COLLECTION,
                             compose("%1 (%2) : %3 %4 %5", commune->COMMUNE, commune->CODE_INSEE, row.COTE,
                                     row.SUBDIVISION, Periode_Libelle(row.AN_DEBUT, row.AN_FIN))
                                 .simplified()});
        }
    }
    if (found.empty()) {
        session.user.warn(compose("Aucune collection ne porte la cote : \"%1\".", *cote), title);
        return std::nullopt;
    }
    if (found.size() == 1)
        return found.front().key;
    return session.user.choose(title, "Plusieurs collections portent cette cote. Laquelle voulez-vous afficher ?",
                               sortedByText(found));
}

} // namespace hierarchy
