#pragma once

#include "entry/register_entry.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Window.h"

namespace Ui {
class DialogueRegistre;
}
class LignesVues;
class Pave;

/// The entry of a register with up to nine view ranges, one register after the other: all that fVueSaisie and
/// fRegistreSaisie share. The form holds the controls of both, and each hides those of the other.
/// There must be a current collection.
class DialogueRegistre : public Dialog {
    Q_OBJECT

public:
    ~DialogueRegistre() override;

    /// Every way of closing comes here.
    void reject() override;

protected:
    /// `aide` is the path of the help document on the maker's site.
    DialogueRegistre(Session& session, const QString& titre, const QString& aide, QWidget* parent);

    /// The collection that the entry goes into.
    virtual std::optional<int> collectionVisee() const = 0;
    /// The years by which Ajouter moves the register.
    virtual int decalage() const { return 0; }

    Session& m_session;
    /// The collection that was current at the opening. Each save moves the session's position.
    const Collection m_collection;
    std::unique_ptr<Ui::DialogueRegistre> ui;
    Pave* m_pave = nullptr;
    LignesVues* m_lignes = nullptr;

signals:
    void saved();

private:
    void Branchement();
    void Boutons_Annees_Branchement();
    void Calculette_Branchement();
    void Collection_Affichage();
    void Memoire_Affichage();

    void Saisie_Registre_Modification();
    void Saisie_Vues_Modification();
    void Disposition(bool Effacement_Lignes);
    void Enregistrement_Offert(bool offert);
    views::SaisieRegistre registre() const;
    views::Bornes annees() const;

    void Enregistrer();
    void Ajouter();
    void Annuler();

    ChangeMarks m_marks; ///< of the register block
    bool m_pending = false; ///< something has changed since the opening, the last save or Annuler
};
