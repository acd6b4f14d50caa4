/*
 * Writes one set of entered collection values to several communes, either as new rows or over
 * chosen fields of existing ones. Both writers turn the entry into a Collection once, then loop
 * over the keys inside a single transaction. Creation also moves the session's position, once the
 * transaction is over.
 */
#include "entry/collection_entry.h"

#include "entry/rows.h"
#include "platform/text.h"

using namespace hierarchy;

namespace entry {
namespace {

void Saisie_Ecriture_Collection(Collection& row, const Collection& values, const ChampsCollection& champs)
{
    // Copies a group of columns together or leaves them all alone. COTE_TRI has to travel with
    // COTE, because the lists look collections up by COTE_TRI: copied alone, COTE would leave the
    // row listed under its former shelf-mark.
    const auto copy = [&](bool chosen, auto... columns) {
        if (chosen)
            ((row.*columns = values.*columns), ...);
    };
    copy(champs.cote, &Collection::COTE, &Collection::COTE_TRI);
    copy(champs.reference, &Collection::REFERENCE);
    copy(champs.subdivision, &Collection::SUBDIVISION);
    copy(champs.annees, &Collection::AN_DEBUT, &Collection::AN_FIN);
    copy(champs.nbVues, &Collection::NB_VUES);
    copy(champs.lien, &Collection::LIEN_ARCHIVE);
    copy(champs.acces, &Collection::ACCES_VUE, &Collection::FORMAT_NO_VUE);
    copy(champs.note, &Collection::NOTE, &Collection::PUBLI_NOTE);
    copy(champs.publicationDetaillee, &Collection::PUBLI_VUES);
    copy(champs.validation, &Collection::VALIDATION);
    copy(champs.dateExport, &Collection::DATE_EXPORT);
}

} // namespace

bool Collection_Connue(const Session& session)
{
    const int noCollection = session.position.No_Collection_Courant;
    const bool found = session.base().Table_Collections.contains(noCollection);
    if (!found)
        session.user.fail(compose("La collection courante n°%1 est inconnue.", noCollection));
    return found;
}

void Collections_Creation(Session& session, const std::vector<int>& communes, const SaisieCollection& saisie)
{
    Base& base = session.base();
    // The row is filled and stamped once. In the loop only its key and its commune change.
    Collection row = saisie.appliedTo({});
    session.stampNew(row);
    int noRegistre = 0;
    base.transaction([&] {
        for (const int commune : communes) {
            // The key is asked for again on each turn, after the previous insert, since nextKey()
            // is the highest key plus one: 41, then 42.
            row.NO_COLLECTION = base.Table_Collections.nextKey();
            row.NO_COMMUNE = commune;
            base.Table_Collections.insert(row);
            if (saisie.registreUnique)
                noRegistre = Ligne_Ajout(session, base.Table_Registres, Registre_Unique(row, saisie.typeRegistre),
                                         &Registre::NO_REGISTRE);
        }
    });
    // The row still holds the key of the last insert. The register number is set afterwards
    // because this assignment replaces the whole position; it is 0 when no single register was
    // asked for.
    session.position = Position_De(base, Niveau::Collection, row.NO_COLLECTION);
    session.position.No_Registre_Courant = noRegistre;
}

void Collections_Mise_A_Jour(Session& session, const std::vector<int>& collections, const SaisieCollection& saisie,
                             const ChampsCollection& champs)
{
    Base& base = session.base();
    const Collection values = saisie.appliedTo({});
    base.transaction([&] {
        for (const int key : collections) {
            // A key that no longer exists makes get() throw NoSuchRow, which abandons the whole
            // update.
            Collection row = base.Table_Collections.get(key);
            Saisie_Ecriture_Collection(row, values, champs);
            session.store(base.Table_Collections, row, &Collection::NO_COLLECTION);
        }
    });
}

} // namespace entry
