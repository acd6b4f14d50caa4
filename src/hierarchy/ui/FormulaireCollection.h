#pragma once

#include "hierarchy/collection_check.h"
#include "platform/ui/Window.h"

namespace Ui {
class FormulaireCollection;
}
class ChangeMarks;

/// The fields of a collection with their check, as the Collections tab and the two collection dialogs show them.
class FormulaireCollection : public Panel {
    Q_OBJECT

public:
    enum class Usage {
        Onglet,
        Creation, ///< no validation and no export mark
        Mise_A_Jour, ///< a box beside each field says whether it is to be copied
    };

    FormulaireCollection(Session& session, Usage usage, QWidget* parent);
    ~FormulaireCollection() override;

    /// Fills the list of register types again.
    void Chargement();

    /// Shows these values, but for the single register, which stays as the user left it. That choice is offered only
    /// for a new collection.
    void Affichage(const hierarchy::SaisieCollection& valeurs, const QString& lienArchives, bool nouvelle);
    hierarchy::SaisieCollection saisie() const;

    /// The fields whose update box is ticked.
    hierarchy::ChampsCollection champsCoches() const;

    /// Runs the check and shows its refusal. Returns whether the values may be written.
    bool Controle(const hierarchy::ContexteCollection& contexte);

    /// Leaves nothing to change but the validation.
    void Verrouillage(bool locked);

    /// Has the boxes, which have no label of their own, turn red on a change.
    void watchBoxes(ChangeMarks& marks) const;

    QWidget* firstField() const;
    QWidget* lastField() const;
    /// What typing skips, in the order of reading: it follows the buttons of the window in the order of the Tab key.
    QList<QWidget*> aids() const;

private:
    void Mise_A_Jour_Disposition();
    void Mise_A_Jour_Branchement();
    void Saisie_Insertion_Marque_Vue(QStringView marque);
    void Format_Affichage();

    Session& m_session;
    const Usage m_usage;
    std::unique_ptr<Ui::FormulaireCollection> ui;
    ChangeMarks* m_marks; ///< for an update alone: the tab has its own
};
