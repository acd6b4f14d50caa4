#pragma once

#include "tools/move_kinds.h"

#include <array>

namespace tools {

/// The two lists of a move window, numbered 0 (left) and 1 (right), and the moves between them that are not saved
/// yet. A row is in one list at most, and is pending there when its stored parent is not the list's.
class Deplacement {
public:
    Deplacement(Session& session, const Famille_Deplacement& famille);

    /// In the order of their texts.
    Entries lignes(int panneau) const;
    const QString& compte(int panneau) const { return m_lists[panneau].count; }

    /// Lists the rows of a parent, or none. The moves that were pending in this list are dropped.
    void Liste_Chargement(int panneau, std::optional<int> parent);

    struct Arrivee {
        int place;
        Entry ligne;
    };

    /// Moves the line at `place` to the other list.
    Arrivee Element_Deplacement(int panneau, int place);

    /// Whether the parents chosen on the two sides allow a save. `selecteur` names the pair that chooses them.
    Verdict Parents_Controle(const std::array<std::optional<int>, 2>& parents, const QString& selecteur) const;

    /// Saves the pending moves, all or none, tells the user and reads both lists again. Returns false, with nothing
    /// changed, when the user declines. Each list must have its parent.
    bool Changement_Enregistrement();

private:
    struct Line {
        Entry entry;
        int storedParent;
    };

    struct List {
        std::optional<int> parent;
        std::vector<Line> lines;
        QString count;

        bool isPending(const Line& line) const { return line.storedParent != parent; }
    };

    bool crossesBranches() const;
    qint64 write() const;

    Session& m_session;
    const Famille_Deplacement& m_kind;
    std::array<List, 2> m_lists;
};

} // namespace tools
