/*
 * Deletes a whole branch of the base, from an archive service, a commune or a collection down to
 * its views. Branch describes the rows concerned as one selection for each table, each built on
 * the one above. The same description serves to count the rows for the question and then to remove
 * them. The command works on the current row of the level and leaves that level without one.
 */
#include "hierarchy/branches.h"

#include "platform/text.h"
#include "schema/summary.h"

namespace hierarchy {
namespace {

/// The rows of each table that belong to one branch; the levels above its root select nothing.
struct Branch {
    // The root is picked by its key and the tables below it through their parents. For commune 12,
    // archives tests the key for null and matches nothing, communes is row 12, and the rest
    // follows from it. For a collection, communes and avancement are empty because archives is.
    Branch(const Base& base, Niveau niveau, int key)
        : archives(base.Table_Archives.where(niveau == Niveau::Archives ? column(&Archives::NO_ARCHIVES) == key
                                                                        : column(&Archives::NO_ARCHIVES).isNull()))
        , communes(niveau == Niveau::Commune
                       ? base.Table_Communes.withKey(key)
                       : below(base.Table_Communes, &Commune::NO_ARCHIVES, archives, &Archives::NO_ARCHIVES))
        , avancement(below(base.Table_Avancement, &Avancement::NO_COMMUNE, communes, &Commune::NO_COMMUNE))
        , collections(niveau == Niveau::Collection
                          ? base.Table_Collections.withKey(key)
                          : below(base.Table_Collections, &Collection::NO_COMMUNE, communes, &Commune::NO_COMMUNE))
        , registres(below(base.Table_Registres, &Registre::NO_COLLECTION, collections, &Collection::NO_COLLECTION))
        , vues(below(base.Table_Vues, &Vue::NO_REGISTRE, registres, &Registre::NO_REGISTRE))
    {
    }

    // Selects the rows whose link is the key of one of the parents; with no parents there are no
    // rows.
    template <class Row>
    static engine::Query<Row> below(const engine::Table<Row>& table, const engine::Column& link,
                                    const engine::Selection& parents, const engine::Column& parentKey)
    {
        return table.where(link.in(parents.values(parentKey)));
    }

    // Members are initialised in this order, and each builds on an earlier one, so a parent has to
    // stay before its children.
    engine::Selection archives, communes, avancement, collections, registres, vues;
};

/// One line for each level under the root.
QString contentOf(const Branch& branch, Niveau root)
{
    // Each piece starts with a line break, so that the text can follow a colon. With a collection
    // as root, neither test holds and just the registers and views are listed. The avancement rows
    // are deleted too but have no line.
    QString lines;
    if (root < Niveau::Commune)
        lines += counted(branch.communes.count(), "\n- aucune commune", "\n- une commune", "\n- %1 communes");
    if (root < Niveau::Collection)
        lines +=
            counted(branch.collections.count(), "\n- aucune collection", "\n- une collection", "\n- %1 collections");
    lines += counted(branch.registres.count(), "\n- aucun registre", "\n- un registre", "\n- %1 registres");
    return lines
        + counted(branch.vues.count(), "\n- aucun ensemble de vues", "\n- un ensemble de vues",
                  "\n- %1 ensembles de vues");
}

} // namespace

void Branche_Effacement(Base& base, Niveau niveau, int key)
{
    const Branch branch(base, niveau, key);
    base.transaction([&] {
        // From the leaves up, since each level is found through the one above.
        for (const engine::Selection* rows : {&branch.vues, &branch.registres, &branch.collections, &branch.avancement,
                                              &branch.communes, &branch.archives})
            rows->remove();
    });
}

void Branche_Suppression(Session& session, Niveau niveau)
{
    constexpr struct {
        const char *any, *the, *done;
    } words[] = {{"des archives", "les archives", "Les archives \"%1\" ont été supprimées avec :%2"},
                 {"une commune", "la commune", "La commune \"%1\" a été supprimée avec :%2"},
                 {"une collection", "la collection", "La collection \"%1\" a été supprimée avec :%2"}};
    // The levels are numbered from 1 in the order of this table; another level would read outside
    // it.
    const auto& wording = words[int(niveau) - 1];
    const int key = session.position[niveau];
    if (key == 0)
        return session.user.warn(compose("Veuillez d'abord sélectionner %1.", wording.any));

    Base& base = session.base();
    const QString title = "Suppression complète";
    // The name and the counts are read before the deletion, as the closing message uses them again
    // when the rows are gone.
    const QString name = Resume_Ligne(base, niveau, key);
    const QString content = contentOf(Branch(base, niveau, key), niveau);
    const Question question{
        .text = compose("Voulez-vous supprimer définitivement %1 \"%2\" avec :%3 ?", wording.the, name, content),
        .title = title,
        .byDefault = Answer::No};
    if (session.user.ask(question) != Answer::Yes)
        return;
    {
        // The block ends the busy state before the closing message is shown.
        const Busy busy(session.user);
        Branche_Effacement(base, niveau, key);
    }
    // The deleted key must not stay current: with 0, a second call asks for a selection instead.
    session.position.moveTo(niveau, 0);
    session.user.inform(compose(wording.done, name, content + u'.'), title);
}

} // namespace hierarchy
