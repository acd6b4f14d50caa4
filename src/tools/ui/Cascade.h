#pragma once

#include "platform/ui/Lists.h"
#include "schema/position.h"
#include "schema/selectors.h"

class Session;

/// Drop-down lists that narrow a choice, from the archives down. A choice refills the list below it, which takes the
/// row of a given position when it has it. Otherwise it has no choice, and those further down stay as they were.
class Cascade : public QObject {
    Q_OBJECT

public:
    struct Selector {
        KeyedComboBox* list;
        mCorbelune::Chargement entries;
    };

    Cascade(Session& session, std::vector<Selector> selectors, const Position& preselected, QObject* parent);

    /// Fills the first list.
    void start() { fill(0, 0); }

    KeyedComboBox& last() const { return *m_selectors.back().list; }

signals:
    void lastFilled();
    /// By the user, or by the preselection.
    void lastChosen();

private:
    void fill(std::size_t rank, int parent);
    void followChoice(std::size_t rank);

    Session& m_session;
    std::vector<Selector> m_selectors;
    Position m_preselected;
};
