#pragma once

#include "base/opening.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/Window.h"
#include "schema/session.h"

#include <QMainWindow>

class Onglet;
class OngletVues;
class QLabel;
class QStackedWidget;
class QTabBar;

/// The main window: menus, tab strip and status bar. It only composes: the tabs and the commands do the work.
class fCorbelune : public Window<QMainWindow> {
    Q_OBJECT

public:
    explicit fCorbelune(Session& session);

    /// What follows the first showing: the base named on the command line, if any, then the version check.
    void Demarrage(const QString& chemin);

signals:
    /// A message has told the user that the program cannot go on.
    void fatalError();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = std::function<void()>;

    void Onglets_Creation();
    Onglet& onglet(Niveau niveau) const { return *m_onglets[int(niveau) - 1]; }
    void Onglet_Changement(Niveau niveau);
    void Onglet_Affichage(Niveau niveau);
    void Affiche_Fenetre();

    /// Saves the pending changes of the tabs. False when a check has refused them.
    bool Onglets_Enregistrement();
    /// Has every tab read the base again.
    void Onglets_Actualisation();
    /// The one road of a command: pending changes are saved first (a refusal stops it), and the tabs are refreshed
    /// afterwards, even when it fails. A command moves the window by setting the session's position.
    void Commande(const Command& command);

    // fCorbelune_base.cpp: the life of a base.
    /// Opens a base, and tells what `fait` says was done to it before.
    bool Base_Ouverture(const QString& chemin, std::optional<Traitement_Fait> fait = std::nullopt);
    void Base_Fermeture(bool Sans_Sauvegarde);
    void Base_Changement(const std::function<std::optional<QString>()>& choice);
    void Base_Sauvegarde();
    void Base_Compactage();
    void Bases_Recentes_Affichage();

    // fCorbelune_menus.cpp: which entry or button runs which command.
    void Menus_Creation();
    void Menu_Fichier(QMenu* menu);
    void Menu_Echanges(QMenu* menu);
    void Menu_Edition(QMenu* menu);
    void Menu_Affichage(QMenu* menu);
    void Menu_Outils(QMenu* menu);
    void Menu_Outils_Base(QMenu* menu);
    void Menu_Aide(QMenu* menu);
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, const Command& command);
    void addButton(Niveau niveau, const QString& name, const QString& caption, const QString& toolTip,
                   const Command& command);

    // fCorbelune_saisie.cpp: the ways to the entry dialogs.
    void Menu_Saisie(QMenu* menu);

    // fCorbelune_etats.cpp: the ways to the reports.
    void Menu_Etats(QMenu* menu);

    /// A command that shows a modal window.
    template <class Form, class... Arguments>
    Command modal(Arguments... arguments)
    {
        return [=, this] { Form(m_session, arguments..., this).exec(); };
    }

    /// A command that shows a modal window unless its conditions on the base refuse.
    template <class Form>
    Command modalIf(Verdict (*conditions)(const Base&))
    {
        return [=, this] {
            if (!refused(conditions(m_session.base())))
                Form(m_session, this).exec();
        };
    }

    Session& m_session;
    std::array<Onglet*, Nb_Onglets> m_onglets{};
    OngletVues* m_ongletVues = nullptr;
    Niveau Onglet_Affiche = Niveau::Archives;

    QTabBar* tsOnglet;
    QStackedWidget* m_pages;
    QLabel* lEtatAction;
    ElidedLabel* lEtatBase;
    QList<QAction*> mAffichageOnglet;
    QList<QAction*> mFichierNom;
    QList<QAction*> m_needBase; ///< the entries and menus that are hidden while no base is open
};
