/*
 * Builds the lists of a step-by-step choice, from archives through communes and collections to
 * registers, by turning queries into entries of a key and a label. Below the archives, each list
 * walks an index under the parent's number. Some lists keep only the rows that lead to something
 * further down, through an existence condition, and the others offer every row under the parent.
 */
#include "schema/selectors.h"

#include "platform/text.h"
#include "schema/base.h"
#include "schema/entries.h"
#include "schema/labels.h"

namespace mCorbelune {
namespace {

/// Holds for the rows whose key some row of `children` bears in its column `link`.
template <class Child>
engine::Condition named(const engine::Column& key, const engine::Table<Child>& children, const engine::Column& link)
{
    // Compares two columns, not a column and a value, so the condition refers to the row that the
    // outer query is testing. It therefore belongs in a query over the table that owns key.
    return children.where(link.matches(key)).any();
}

// Fits only queries over the communes, since it refers to their key.
engine::Condition hasCollections(const Base& base)
{
    return named(&Commune::NO_COMMUNE, base.Table_Collections, &Collection::NO_COMMUNE);
}

QString withCode(const Archives& archives)
{
    return compose("%1 (%2)", archives.DEPARTEMENT, archives.CODE);
}

QString withYears(const Collection& collection)
{
    // A collection with shelf-mark 4E12 and years 1700 and 1750 reads "4E12 (1700-1750)".
    return compose("%1 (%2-%3)", collection.COTE, collection.AN_DEBUT, collection.AN_FIN);
}

} // namespace

// The unnamed number is there to match the signature of Chargement, which the lower selectors
// share.
Entries Archives_Chargement(const Base& base, int)
{
    return entriesOf(
        base.Table_Archives.where(named(&Archives::NO_ARCHIVES, base.Table_Communes, &Commune::NO_ARCHIVES)),
        &Archives::NO_ARCHIVES, withCode);
}

Entries Archives_Documentees(const Base& base)
{
    // Two nested existence tests, archives to commune and commune to collection. Archives whose
    // communes all lack collections appear in Archives_Chargement but not here.
    const auto communes = base.Table_Communes.where(column(&Commune::NO_ARCHIVES).matches(&Archives::NO_ARCHIVES)
                                                    && hasCollections(base));
    return entriesOf(base.Table_Archives.where(communes.any()), &Archives::NO_ARCHIVES, withCode);
}

Entries Communes_Chargement(const Base& base, int noArchives)
{
    return entriesOf(base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, noArchives).where(hasCollections(base)),
                     &Commune::NO_COMMUNE,
                     [](const Commune& commune) { return compose("%1 (%2)", commune.COMMUNE, commune.CODE_INSEE); });
}

Entries Communes_Toutes(const Base& base, int noArchives)
{
    return entriesOf(base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, noArchives), &Commune::NO_COMMUNE,
                     &Commune::COMMUNE);
}

Entries Collections_Chargement(const Base& base, int noCommune)
{
    // A collection without registers is left out here, though Collections_Toutes offers it.
    const auto inUse = named(&Collection::NO_COLLECTION, base.Table_Registres, &Registre::NO_COLLECTION);
    return entriesOf(base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune).where(inUse),
                     &Collection::NO_COLLECTION, withYears);
}

Entries Collections_Toutes(const Base& base, int noCommune)
{
    return entriesOf(base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune), &Collection::NO_COLLECTION,
                     withYears);
}

Entries Collections_Cotes(const Base& base, int noCommune)
{
    return entriesOf(base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune), &Collection::NO_COLLECTION,
                     &Collection::COTE);
}

Entries Registres_Chargement(const Base& base, int noCollection)
{
    return entriesOf(base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, noCollection), &Registre::NO_REGISTRE,
                     [&](const Registre& registre) {
                         // The row holds only the number of its type, so the name is looked up in
                         // the base for each label. A number that no type bears still gives a
                         // label, the wording for an unknown one.
                         return compose("%1 (%2-%3)", Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE),
                                        registre.AN_DEBUT, registre.AN_FIN);
                     });
}

} // namespace mCorbelune
