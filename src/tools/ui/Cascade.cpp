/*
 * Fills a chain of lists by recursion: fill loads one list and tries the preselected row, and
 * followChoice passes the chosen key to the next fill. The chain stops at the last list, or at the
 * first one without a choice.
 */
#include "tools/ui/Cascade.h"

#include "platform/guard.h"
#include "schema/session.h"

Cascade::Cascade(Session& session, std::vector<Selector> selectors, const Position& preselected, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_selectors(std::move(selectors))
    , m_preselected(preselected)
{
    for (std::size_t rank = 0; rank < m_selectors.size(); ++rank) {
        // Qt sends `activated` for choices of the user, not for those made by code, which is why
        // fill calls followChoice itself.
        connect(m_selectors[rank].list, &QComboBox::activated, this,
                [this, rank] { guarded(m_session.user, [&] { followChoice(rank); }); });
    }
}

void Cascade::fill(std::size_t rank, int parent)
{
    const auto& [list, entries] = m_selectors[rank];
    list->setEntries(entries(m_session.base(), parent));
    if (list == &last())
        emit lastFilled();
    // Ranks are turned into levels by counting from the archives, so the selectors must be
    // consecutive levels starting there.
    list->selectKey(m_preselected[Niveau(int(Niveau::Archives) + rank)]);
    followChoice(rank);
}

void Cascade::followChoice(std::size_t rank)
{
    const std::optional<int> key = m_selectors[rank].list->key();
    if (!key)
        return;
    if (rank + 1 < m_selectors.size())
        fill(rank + 1, *key);
    else
        emit lastChosen();
}
