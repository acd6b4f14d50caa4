#pragma once

#include "platform/ui/Window.h"
#include "tools/merge.h"

class KeyedComboBox;
class QLabel;

/// The merge of two rows shown side by side. Fields can be copied across first: those of the side that stays are
/// written with the merge, and not before.
class fFusion : public Dialog {
    Q_OBJECT

protected:
    /// The controls of one side, with the fields in the order of tools::Fiche.
    struct Side {
        KeyedComboBox* list;
        QLabel* number;
        std::array<QWidget*, 3> fields; ///< a TextField or a NoteField
        std::array<QAbstractButton*, 3> copyButtons; ///< towards the other side
        QAbstractButton* removeButton;
    };

    fFusion(Session& session, const tools::Famille_Fusion& famille, QWidget* parent);

    /// Brings the form to life, once it is built.
    void setUpSides(const Side& left, const Side& right, const QAbstractButton* closeButton);

private:
    void Remplissage_Listes();
    void Listes_Initialisation();
    void read(int side);
    void display(int side);
    void merge(int removed);

    Session& m_session;
    const tools::Famille_Fusion& m_kind;
    std::array<Side, 2> m_sides{};
    std::array<tools::Fiche, 2> m_cards;
};
