/*
 * Turns a collection and the number of a view into an address, and opens it once the user agrees.
 * Visualisation_Vue leads: it checks the access, finds the archives, has linkFault judge the two
 * halves of the link, then looks for the range that holds the view. fillMarker puts that range's
 * data into the joined link and prepares the wording of the question. Each obstacle ends the run
 * with a message, except when the user has just given up, and nothing is stored.
 */
#include "search/found_view.h"

#include "platform/desktop.h"
#include "platform/text.h"
#include "schema/session.h"
#include "schema/system.h"
#include "views/address.h"

using namespace views;

namespace search {
namespace {

constexpr char Title[] = "Affichage d'une vue";

/// What the last question is about.
struct Destination {
    QString address;
    QString view;
    // Ends the question. It stays empty unless the user must still move from the opened view to
    // the sought one.
    QString complement;
};

std::optional<Archives> archivesOf(const Base& base, const Collection& collection)
{
    // A collection knows its archives only through its commune, so a gap at either step gives
    // nothing.
    const std::optional<Commune> commune = base.Table_Communes.find(collection.NO_COMMUNE);
    return commune ? base.Table_Archives.find(commune->NO_ARCHIVES) : std::nullopt;
}

/// Why the two links make no address; empty when they make one.
QString linkFault(const Archives& archives, const Collection& collection, const QString& view)
{
    const bool hasStart = !toText(archives.LIEN_ARCHIVE).isEmpty();
    const QString rest = toText(collection.LIEN_ARCHIVE);
    if (!hasStart && rest.isEmpty())
        return compose("Aucune adresse n'est présente au niveau \"Archives\" et \"Collection\" pour visualiser cette "
                       "vue n°%1 de la collection : \"%2\".",
                       view, collection.COTE);
    // The collection's half is required even when the archives have theirs; the reverse is allowed
    // if the collection's half is a full web address.
    if (rest.isEmpty())
        return "La suite de l'adresse au niveau de la collection est absente.\n"
               "L'affichage de la vue n'est pas donc possible.";
    if (!hasStart && !desktop::isWebAddress(rest))
        return "La suite de l'adresse au niveau de la collection est incorrecte. Elle devrait commencer par "
               "\"http://\" or \"https://\" du fait qu'aucune adresse est définie au niveau des archives.\n"
               "L'affichage de la vue n'est donc pas possible.";
    return {};
}

std::optional<Vue> rangeHolding(const Base& base, int collection, const QString& view)
{
    // A result may show words in place of a number, and these belong to no range.
    const std::optional<int> number = french::parseInteger(view);
    if (!number)
        return std::nullopt;
    for (const Registre& registre : base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, collection)) {
        for (const Vue& range : base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, registre.NO_REGISTRE)) {
            // Both ends are included: view 52 is in the range 10 to 129. A range without a last
            // view is passed over, and the first match in the order of the walk wins.
            if (range.NO_VUE_FIN && range.NO_VUE_DEBUT <= *number && *number <= *range.NO_VUE_FIN)
                return range;
        }
    }
    return std::nullopt;
}

/// Makes the link lead to the first view of the range. Nothing when the user gives up on a wrong format.
std::optional<Destination> fillMarker(User& user, const QString& link, const QString& format, const Vue& range,
                                      const QString& view)
{
    // This marker takes precedence if the link holds both. The number put in is the first of the
    // range, not the one sought.
    if (link.contains(Marque_No_Vue)) {
        const auto [formatted, fault] = Vue_Calcul_No_Vue(range.NO_VUE_DEBUT, format);
        if (!formatted && !user.confirm(fault + "\nVoulez-vous malgré tout afficher cette vue ?", Title))
            return std::nullopt;
        // If the format failed and the user goes on, the link gets the plain number and the
        // question names the sought view. Otherwise both use the formatted number.
        return Destination{Marque_Remplacement(link, Marque_No_Vue, formatted.value_or(toText(range.NO_VUE_DEBUT))),
                           formatted.value_or(view)};
    }
    if (link.contains(Marque_Adr_Vue)) {
        // The stored address leads to the start of the range, so the question adds a notice: for a
        // range starting at 10, it tells the user to go on from 10 to 52.
        return Destination{Marque_Remplacement(link, Marque_Adr_Vue, toText(range.ADRESSE_VUE)), view,
                           compose("\nEtant sur la vue n°%1, vous devrez ensuite vous positionner sur la vue n°%2 que "
                                   "vous recherchez.",
                                   range.NO_VUE_DEBUT, view)};
    }
    // Without a marker the link is opened as it stands, whatever the view.
    return Destination{link, view};
}

} // namespace

void Visualisation_Vue(const Session& session, int noCollection, const QString& vue, const QString& commune)
{
    const Base& base = session.base();
    User& user = session.user;
    const QString unreachable = compose("L'accès à la vue n°%1 est impossible dans cette collection.", vue);

    const std::optional<Collection> collection = base.Table_Collections.find(noCollection);
    if (collection && !collection->ACCES_VUE)
        return user.warn("L'accès aux vues de cette collection n'est pas autorisé.", Title);
    // A missing collection, commune or archives all end in the same message. Past this test,
    // `collection` can be dereferenced too.
    const std::optional<Archives> archives = collection ? archivesOf(base, *collection) : std::nullopt;
    if (!archives)
        return user.fail(unreachable, Title);
    if (const QString fault = linkFault(*archives, *collection, vue); !fault.isEmpty())
        return user.warn(fault, Title);
    const std::optional<Vue> range = rangeHolding(base, noCollection, vue);
    if (!range)
        return user.fail(unreachable, Title);

    // The halves are joined with nothing between them, so any separator must be part of one of
    // them.
    const QString link = toText(archives->LIEN_ARCHIVE) + toText(collection->LIEN_ARCHIVE);
    const auto destination = fillMarker(user, link, toText(collection->FORMAT_NO_VUE), *range, vue);
    // The user has already answered no in fillMarker, so no message follows.
    if (!destination)
        return;
    const QString question =
        compose("Voulez-vous visualiser la vue n°%1 de la collection : \"%2\" (%3-%4) de %5 ?%6", destination->view,
                collection->COTE, collection->AN_DEBUT, collection->AN_FIN, commune, destination->complement);
    if (user.confirm(question, Title)) {
        // Created after the answer and released at the end of the block, so it spans the opening
        // but not the question.
        const Busy busy(user);
        mCorbelune::Adresse_Ouverture(user, destination->address);
    }
}

} // namespace search
