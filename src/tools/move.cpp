/*
 * Keeps the two lists of a move window in memory and touches the base only on a save. Loading a
 * list reads the rows of a parent, minus those the other list holds. Moving a line shifts it
 * between the lists and rewrites its text. Whether a row is pending follows from its stored
 * parent, so a row moved there and back needs no undoing. A save writes both lists in one
 * transaction, then reads them again.
 */
#include "tools/move.h"

#include "platform/text.h"
#include "schema/session.h"

#include <QSet>

#include <algorithm>

namespace tools {
namespace {

constexpr auto byText = [](const auto& left, const auto& right) {
    return nameBefore(left.entry.text, right.entry.text);
};

} // namespace

Deplacement::Deplacement(Session& session, const Famille_Deplacement& famille)
    : m_session(session)
    , m_kind(famille)
{
}

Entries Deplacement::lignes(int panneau) const
{
    Entries entries;
    for (const Line& line : m_lists[panneau].lines)
        entries.push_back(line.entry);
    return entries;
}

void Deplacement::Liste_Chargement(int panneau, std::optional<int> parent)
{
    List& list = m_lists[panneau];
    List& other = m_lists[1 - panneau];
    // Emptied before the test below, so that a panel without a parent ends with no lines and an
    // empty count.
    list = {parent};
    if (!parent)
        return;
    // A list outlives the choice that filled it, so the other side may still show these very rows.
    if (other.parent == parent)
        other = {};

    // If row 7 of this parent waits in the other list, reading the parent again must leave 7 out,
    // or it would stand in both lists.
    QSet<int> movedAway;
    for (const Line& line : other.lines)
        movedAway.insert(line.entry.key);

    const Base& base = m_session.base();
    const std::vector<int> keys = m_kind.elements(base, *parent);
    for (const int key : keys) {
        if (!movedAway.contains(key))
            list.lines.push_back({{key, m_kind.texte(base, key, Provenance::Base)}, *parent});
    }
    std::ranges::stable_sort(list.lines, byText);
    // The test is on the rows read, not on those listed: with two rows read and both moved away,
    // the count is composed with 0 and the text for an empty parent is not used.
    list.count = keys.empty() ? m_kind.listeVide : compose(m_kind.compte, list.lines.size());
}

Deplacement::Arrivee Deplacement::Element_Deplacement(int panneau, int place)
{
    List& from = m_lists[panneau];
    List& to = m_lists[1 - panneau];
    // A copy, since the erase below destroys the original. A place out of range throws here,
    // before either list has changed.
    Line line = from.lines.at(place);
    line.entry.text =
        m_kind.texte(m_session.base(), line.entry.key, to.isPending(line) ? Provenance::Attente : Provenance::Retour);

    from.lines.erase(from.lines.begin() + place);
    // The search needs a list sorted by byText and the line's new text, so the text is set first.
    // Among equal texts the line goes last.
    const auto arrival = to.lines.insert(std::ranges::upper_bound(to.lines, line, byText), line);
    for (List& list : m_lists)
        list.count = compose(m_kind.compteApresDeplacement, list.lines.size());
    return {int(arrival - to.lines.begin()), line.entry};
}

Verdict Deplacement::Parents_Controle(const std::array<std::optional<int>, 2>& parents, const QString& selecteur) const
{
    if (!parents[0])
        return Refusal{compose(m_kind.sansParent, "gauche"), selecteur + "_0"};
    if (!parents[1])
        return Refusal{compose(m_kind.sansParent, "droite"), selecteur + "_1"};
    if (parents[0] == parents[1])
        return Refusal{m_kind.parentsIdentiques};
    return std::nullopt;
}

bool Deplacement::Changement_Enregistrement()
{
    User& user = m_session.user;
    if (crossesBranches()
        && !user.confirm(m_kind.branchesDifferentes + "\nVoulez-vous vraiment faire cette mise à jour ?"))
        return false;

    const qint64 moved = write();
    const QStringList& results = m_kind.resultats;
    // With three texts, 0 and 1 take the first two, and 2 or more fill the last one.
    user.inform(moved < results.size() - 1 ? results[moved] : compose(results.last(), moved));

    // Both lists are emptied before either is read again: lines left in one would be taken for
    // moved rows and kept out of the other.
    const auto saved = std::exchange(m_lists, {});
    for (const int panel : {0, 1})
        Liste_Chargement(panel, saved[panel].parent);
    return true;
}

bool Deplacement::crossesBranches() const
{
    // From the base: the selectors above the two parents may have lost their choice since.
    const auto branch = [this](const List& list) {
        const Niveau level = m_kind.niveauParent;
        // The branch is the level just above the parents, so for registers their collections are
        // compared. A list without a parent makes value() throw.
        return Position_De(m_session.base(), level, list.parent.value())[Niveau(int(level) - 1)];
    };
    return branch(m_lists[0]) != branch(m_lists[1]);
}

qint64 Deplacement::write() const
{
    qint64 moved = 0;
    m_session.base().transaction([&] {
        for (const List& list : m_lists) {
            std::vector<int> pending;
            for (const Line& line : list.lines) {
                if (list.isPending(line))
                    pending.push_back(line.entry.key);
            }
            // Also called when nothing is pending in the list, so a writer must accept an empty
            // vector.
            moved += m_kind.ecriture(m_session, pending, list.parent.value());
        }
    });
    return moved;
}

} // namespace tools
