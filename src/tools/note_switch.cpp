/*
 * Switches the publication of notes on or off for a whole table. The user picks a mode, confirms
 * it, and a single update then changes the rows that differ. Giving up at either question leaves
 * the base untouched and returns no message. The final message is returned and not shown here, so
 * the caller chooses when it appears.
 */
#include "tools/note_switch.h"

#include "platform/text.h"
#include "schema/session.h"

namespace tools {
namespace {

/// Rows that are already as wanted keep their date.
template <auto table, auto flag>
qint64 setFlags(Session& session, bool published)
{
    // Lasts until the function returns, so it spans the whole update.
    const Busy busy(session.user);
    // Selecting the rows with the opposite flag also makes the returned number that of real
    // changes: if 3 of 10 rows are unpublished, publishing returns 3.
    return (session.base().*table)
        .where(column(flag) == !published)
        .update({assign(flag, published), {"DATE_MAJ", session.clock.today()}});
}

// Indexed by the value of Notes, so the entries must keep the order of that enumeration, and a new
// value needs its entry at the same place. The nouns are singular and the texts add an s, so each
// must have a regular plural.
constexpr struct {
    const char* noun;
    qint64 (*set)(Session&, bool);
} Targets[] = {
    {"commune", setFlags<&Base::Table_Communes, &Commune::PUBLI_NOTE>},
    {"collection", setFlags<&Base::Table_Collections, &Collection::PUBLI_NOTE>},
    {"vue", setFlags<&Base::Table_Vues, &Vue::PUBLI_NOTE>},
};

/// Whether the user wants the notes published; nothing when they want no change.
std::optional<bool> askMode(User& user, const QString& noun)
{
    const QString prompt = compose("Concernant les %1s que voulez-vous faire ?"
                                   "\n\t1. Activer la publication des notes"
                                   "\n\t2. Désactiver la publication des notes"
                                   "\n\t3. Annuler cette action",
                                   noun);
    const QString answer = toText(user.input("Publication des notes", prompt, "1"));
    if (answer == u"1" || answer == u"2")
        return answer == u"1";
    // An empty answer and 3 end quietly; another one, such as 4, is reported first. All of them
    // count as giving up.
    if (!answer.isEmpty() && answer != u"3")
        user.show({.text = compose("Ce choix : \"%1\" ne vous est pas proposé.", answer), .icon = Icon::None});
    return std::nullopt;
}

} // namespace

std::optional<Message> Notes_Publication(Session& session, Notes notes)
{
    const auto& [noun, set] = Targets[int(notes)];
    const std::optional<bool> published = askMode(session.user, noun);
    // Tests whether there is an answer, not what it is: a contained false is the valid choice to
    // unpublish.
    if (!published)
        return std::nullopt;

    const QString title =
        *published ? "Activation des notes pour la publication" : "Désactivation des notes pour la publication";
    const QString question = compose("Voulez-vous vraiment %1 la publication des notes pour les %2s ?",
                                     *published ? "activer" : "désactiver", noun);
    if (!session.user.confirm(question, title))
        return std::nullopt;

    const qint64 changed = set(session, *published);
    // The "%1 " stays outside compose so that it is still there to receive the number: for "vue"
    // the pattern becomes "%1 vues ont été mises à jour."
    return Message{counted(changed, compose("Aucune mise à jour des %1s n'a été réalisée.", noun),
                           compose("Une seule %1 a été mise à jour.", noun),
                           "%1 " + compose("%1s ont été mises à jour.", noun)),
                   title};
}

} // namespace tools
