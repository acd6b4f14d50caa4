#pragma once

#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Window.h"
#include "schema/session.h"
#include "schema/summary.h"

namespace Ui {
class Onglet;
}
class QLabel;
class QPushButton;
class RadioGroup;

/// What the five tabs of the main window share: the list of the rows under the current parent, the current row with
/// its summary and stamps, and the cycle of adding, changing, saving and deleting. A tab brings its form and its rules.
///
/// A tab reads its parents from the base and from the session's position, never from another tab's controls.
class Onglet : public Panel {
    Q_OBJECT

public:
    ~Onglet() override;

    Niveau niveau() const { return m_description.niveau; }

    /// Refills the list and shows the current row, or else the first, or else a blank one. Unsaved changes are lost.
    void Liste();

    /// Saves the pending changes, if any. False only when the check has refused them.
    bool Enregistrement();

    /// Forgets all that was shown of a base that has been closed.
    void Vidage();

    /// Fills the lists of choices again from the reference tables.
    virtual void Chargement() {}
    /// Follows the options: order, filter, optional buttons.
    virtual void Options_Application() = 0;
    /// The tab is about to come to the front.
    virtual void Actualisation() { Liste(); }

    /// Has the tab below list the children of each row that this one shows, so that the position is always one whole
    /// branch. It is a call, not a signal: a failure down there must stop whatever started the chain.
    void lead(Onglet& below) { m_below = &below; }

    void focusList();

    /// Adds a button for a command that the main window runs.
    QPushButton* addCommand(const QString& name, const QString& caption, const QString& toolTip);

protected:
    /// The texts and names by which one tab differs from another.
    struct Description {
        Niveau niveau;
        QString nom; ///< in the names of its controls: "Vue" gives gVueListe, lVueNb, obVueTri_0
        QString prefixe; ///< of its internal numbers
        QString titreListe;
        QStringList tris;
        QString filtre; ///< caption of the filter box; empty for none
        QStringList nombre; ///< of rows listed: one, several
        QStringList enfants; ///< of rows below the current one: none, one, several
        QString objet; ///< "ce registre"
        QString nouveau; ///< the prompt above a new row
        QString verrou; ///< the notice on a locked row
        QString sansParent; ///< the refusal to add a row under nothing
        QString sansSelection;
        QStringList bulles; ///< tooltips of Ajouter, Enregistrer, Annuler, Supprimer
    };

    struct Listing {
        std::vector<GridColumn> columns;
        GridRows rows;
        QString toolTip;
    };

    Onglet(Session& session, Description description, QWidget* parent);

    /// The rows under the current parent, in the order and under the filter that the user has chosen.
    virtual Listing listing() const = 0;
    /// Writes a stored row into the form and returns its stamps; with key 0, a blank row.
    virtual Estampille Affichage_Champs(int key) = 0;
    /// Locks or unlocks the form. Returns whether the row shown may not be changed at all.
    virtual bool Verrouillage() { return false; }
    /// Runs the check and shows its refusal. Returns whether the form may be written.
    virtual bool Controle() = 0;
    virtual QString Question_Enregistrement() const;
    /// Writes the form and returns the key of its row.
    virtual int Ecriture() = 0;
    /// Asks, then deletes the current row. Returns whether it did.
    virtual bool Suppression() = 0;
    /// What follows a save, once the stored row is shown. `parBouton` tells Enregistrer from a save on leaving.
    virtual void Apres_Enregistrement(bool /*nouveau*/, bool /*parBouton*/) {}
    /// Ajouter has just shown a blank row.
    virtual void Apres_Ajout() {}
    virtual QWidget* Premier_Champ() const { return m_firstField; }

    /// Where a tab builds its form.
    QWidget* fiche() const;
    /// Once the form is built: watches the buddies of its labels, and has Tab lead from the list and its options,
    /// through the form from `first` to `last`, to the buttons. Enter, when it moves as Tab does, thus ends on
    /// Enregistrer; the `aides`, which typing skips, come after the buttons.
    void Fiche_Branchement(QWidget* first, QWidget* last, const QList<QWidget*>& aides = {});

    void Nouveau();
    void Modification();
    /// Writes into the form without counting that as a change.
    void Sans_Modification(const std::function<void()>& write);
    void Tri_Filtre_Choix(int tri, bool filtre = false);

    Session& session() const { return m_session; }
    Base& base() const { return m_session.base(); }
    ChangeMarks& marks() { return m_marks; }
    /// The key of the row shown, 0 for a new one.
    int key() const { return m_session.position[niveau()]; }
    int parentKey() const;
    bool Ajout() const { return key() == 0; }
    int tri() const;
    /// With the filter on, the one row that it must let through all the same (0 for none).
    std::optional<int> filtre() const;

private:
    void describe();
    std::array<QLabel*, Nb_Onglets> summaryLines() const;
    void Affichage(int key);
    void Resume_Affichage();
    void Estampille_Affichage(const Estampille& stamps);
    void Boutons_Affichage();
    bool Enregistrement(bool parBouton);
    bool Parent_Present();
    void Ajouter();
    void Supprimer();
    void Selection(int key);
    void Presentation_Changement();
    void Ordre_Tabulation();

    Session& m_session;
    const Description m_description;
    std::unique_ptr<Ui::Onglet> ui;
    Onglet* m_below = nullptr;
    RadioGroup* m_tris = nullptr;
    ChangeMarks m_marks;
    QWidget* m_firstField = nullptr;
    QList<QWidget*> m_champs; ///< those of the form that Tab reaches, in its order
    QList<QWidget*> m_aides;
    bool Modif = false;
    int m_tri = 0;
    bool m_filtre = false;
    int m_lastSaved = 0;
};
