/*
 * Builds the lists of archive services, communes and collections that the entry dialogs show, as
 * pairs of a key and a label. Two of them start from sharingShelfMark(), which joins the
 * collections of one shelf-mark to their communes; their keys are collection numbers, while the
 * Creation lists carry archive or commune numbers. One list puts questions to the user while it is
 * being built.
 */
#include "entry/lists.h"

#include "platform/text.h"
#include "schema/entries.h"

namespace entry {
namespace {

std::vector<std::pair<Collection, Commune>> sharingShelfMark(const Base& base, const Collection& modele)
{
    std::vector<std::pair<Collection, Commune>> rows;
    // The rows are gathered in a vector before the caller sees them, so the walk through the index
    // is over by the time a question is put to the user.
    for (const Collection& collection : base.Table_Collections.walk(IDX_COLLECTION_COTE, toText(modele.COTE_TRI))) {
        // A Null commune number and a number without a row both give nothing here, and the
        // collection is dropped.
        if (const auto commune = base.Table_Communes.find(collection.NO_COMMUNE))
            rows.emplace_back(collection, *commune);
    }
    return rows;
}

// The words begin with a space because the label puts them straight after the ">>" mark. Any other
// progress gives an empty text.
const char* progressMark(const Commune& commune)
{
    if (commune.AVANCEMENT == Avancement_En_Cours)
        return " En cours";
    return commune.AVANCEMENT == Avancement_Termine ? " Terminé" : "";
}

} // namespace

QString Commune_Libelle(const Commune& commune, const Collection& collection)
{
    const QString subdivision = toText(collection.SUBDIVISION);
    return subdivision.isEmpty() ? toText(commune.COMMUNE) : compose("%1 (%2)", commune.COMMUNE, subdivision);
}

Entries Saisie_Archives_Chargement(const Base& base)
{
    return mCorbelune::entriesOf(base.Table_Archives.walk(IDX_ARCHIVE_CODE), &Archives::NO_ARCHIVES,
                                 &Archives::NOM_COURT);
}

Entries Saisie_Communes_Chargement(const Session& session, const Collection& modele)
{
    // Called only for a collection whose number of views differs from the model's. Any answer but
    // Yes leaves it out.
    const auto acceptsOtherCount = [&](const Collection& collection, const Commune& commune) {
        const Question question{.text =
                                    compose("Pour la commune : %1 la collection : %2 comprend %3 vues et non %4 vues.\n"
                                            "Voulez-vous la prendre en compte ?",
                                            commune.COMMUNE, modele.COTE, collection.NB_VUES, modele.NB_VUES),
                                .title = "Recherche des communes d'une collection",
                                .icon = Icon::None};
        return session.user.ask(question) == Answer::Yes;
    };

    Entries list;
    for (const auto& [collection, commune] : sharingShelfMark(session.base(), modele)) {
        // The order of the tests decides who is asked about: a validated collection is dropped
        // without a question, and one with the same number of views is taken without a question.
        if (!collection.VALIDATION && (collection.NB_VUES == modele.NB_VUES || acceptsOtherCount(collection, commune)))
            list.push_back({collection.NO_COLLECTION, Commune_Libelle(commune, collection)});
    }
    return list;
}

Entries Creation_Archives_Liste(const Base& base)
{
    Entries list;
    for (const Archives& row : base.Table_Archives.all()) {
        // Looks for a first commune through the index rather than counting them, once for each
        // archive service.
        const bool used = base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, row.NO_ARCHIVES).exists();
        list.push_back({row.NO_ARCHIVES, compose("%1 (%2)%3", row.DEPARTEMENT, row.CODE, used ? ">>" : "")});
    }
    return list;
}

Entries Creation_Communes_Liste(const Base& base, int noArchives, bool avecCollection)
{
    Entries list;
    for (const Commune& row : base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, noArchives)) {
        const bool used = base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, row.NO_COMMUNE).exists();
        // With avecCollection, communes that have no collection are left out; otherwise they are
        // listed without the mark. A used commune in progress reads "Name (code) >> En cours".
        if (used || !avecCollection)
            list.push_back({row.NO_COMMUNE,
                            compose("%1 (%2) %3%4", row.COMMUNE, row.CODE_INSEE, used ? ">>" : "", progressMark(row))});
    }
    return sortedByText(std::move(list));
}

Entries Mise_A_Jour_Communes_Liste(const Base& base, int noArchives, const Collection& modele)
{
    Entries list;
    for (const auto& [collection, commune] : sharingShelfMark(base, modele)) {
        // The shelf-mark is searched across all archive services, so the others are dropped here.
        // A commune with two such collections appears twice, under two keys.
        if (commune.NO_ARCHIVES == noArchives)
            list.push_back({collection.NO_COLLECTION, compose("%1 (%2)", commune.COMMUNE, commune.CODE_INSEE)});
    }
    return sortedByText(std::move(list));
}

} // namespace entry
