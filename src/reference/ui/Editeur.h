#pragma once

#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Window.h"
#include "schema/session.h"
#include "schema/summary.h"

namespace Ui {
class Editeur;
}

/// A window that edits one row: red captions on what has changed, the stamps, Enregistrer, Annuler (which Escape
/// presses) and the question on closing. A subclass builds its fields in fiche(), then calls Fiche_Branchement().
class Editeur : public Dialog {
    Q_OBJECT

public:
    ~Editeur() override;

    void reject() override;

protected:
    Editeur(Session& session, QWidget* parent);

    Session& session() const { return m_session; }
    Base& base() const { return m_session.base(); }
    /// The controls around the fields. Those of the list are hidden until EditeurListe shows them.
    const Ui::Editeur& cadre() const { return *m_cadre; }
    QWidget* fiche() const;
    ChangeMarks& marks() { return m_marks; }

    /// Gives the window the title of its fields' form, and the fields their habits. Enter does not move on from the
    /// `ordinaires`, and entering them selects nothing.
    void Fiche_Branchement(QWidget* first, const QList<QWidget*>& ordinaires = {});
    void focusFirstField();

    /// Shows the row as it is stored, and drops what was typed.
    virtual void Affichage();
    void Estampille_Affichage(const QString& numero, const Estampille& stamps);

    /// Saves the pending changes, if any. False when the check has refused them; they stay then, as after an Error.
    bool Enregistrement();
    bool isModified() const { return Modif; }
    virtual void Boutons_Affichage();

    void keyPressEvent(QKeyEvent* event) override;

private:
    virtual void Affichage_Champs() = 0;
    virtual Verdict Controle_Saisie() = 0;
    /// Stores what was typed, and shows the row again.
    virtual void Ecriture() = 0;

    void Modification();
    bool Fermeture_Accord();

    Session& m_session;
    const std::unique_ptr<Ui::Editeur> m_cadre;
    ChangeMarks m_marks;
    QWidget* m_firstField = nullptr;
    bool Modif = false;
};
