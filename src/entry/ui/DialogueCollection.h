#pragma once

#include "hierarchy/ui/FormulaireCollection.h"

namespace Ui {
class DialogueCollection;
}

/// A list of communes to tick beside the form of a collection: all that fCollectionSaisie and fCollectionMaj share.
class DialogueCollection : public Dialog {
    Q_OBJECT

public:
    ~DialogueCollection() override;

protected:
    struct Description {
        FormulaireCollection::Usage usage;
        QString titre;
        QString information;
        QString titreMessages;
        QString sansCommune; ///< what cannot be done while no commune is ticked
        QString abandon; ///< the question of Annuler, up to the communes
    };

    DialogueCollection(Session& session, Description description, QWidget* parent);

    /// What Ok does with the keys of the ticked entries, of which there is at least one.
    virtual void Validation(const std::vector<int>& keys) = 0;

    /// Fills the list, with nothing ticked.
    void Communes_Affichage(const Entries& communes);

    /// Asks whether to `action` the collection for so many communes.
    bool Accord(const QString& action, const QString& cote, qsizetype nombre);
    /// Asks once more before writing, when the options say so.
    bool Ecriture_Confirmee();
    /// Says that the work is done: `une` for one collection, `plusieurs` with %1 standing for their count.
    void Bilan(qsizetype nombre, const QString& une, const QString& plusieurs);

    void keyPressEvent(QKeyEvent* event) override;

    Session& m_session;
    const Description m_description;
    std::unique_ptr<Ui::DialogueCollection> ui;
    FormulaireCollection* m_form = nullptr;

private:
    void Selection_Proposee(bool toutes);
    void Ok();
    void Annuler();

    bool m_ticksAll = true; ///< what the next press of bSelection does
};
