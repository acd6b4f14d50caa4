/*
 * Supplies the lists for choosing a commune and then one of its collections, and switches a flag
 * on the chosen collection. The rows carry the record's number beside its texts, and that number
 * is what the next step takes.
 */
#include "publication/flags.h"

#include "hierarchy/communes.h"
#include "platform/text.h"
#include "schema/session.h"

namespace mPublication {

Entries Communes_Chargement(const Base& base, int noArchives)
{
    Entries list;
    for (const Commune& commune :
         base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, noArchives).where(hierarchy::Commune_Avec_Collection(base)))
        list.push_back({commune.NO_COMMUNE, toText(commune.COMMUNE)});
    return list;
}

GridRows Collections_Chargement(const Base& base, int noCommune)
{
    GridRows rows;
    for (const Collection& collection : base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune)) {
        // NB_VUES is the figure stored in the collection, not the count of view ranges that the
        // published pages show.
        rows.push_back({collection.NO_COLLECTION,
                        {toText(collection.COTE), toText(collection.AN_DEBUT), toText(collection.AN_FIN),
                         toText(collection.NB_VUES), Marque_Publication.libelle(collection.PUBLI_VUES),
                         Marque_Validation.libelle(collection.VALIDATION)}});
    }
    return rows;
}

bool Marque_Inversion(Session& session, int noCollection, const Marque& marque)
{
    auto& collections = session.base().Table_Collections;
    Collection collection = collections.get(noCollection);
    // The member pointer in the Marque picks the field, so the same code serves both flags.
    // Switching twice restores the flag, but DATE_MAJ keeps the day of the last switch.
    collection.*marque.champ = !(collection.*marque.champ);
    collection.DATE_MAJ = session.clock.today();
    collections.update(collection);
    return collection.*marque.champ;
}

} // namespace mPublication
