// The part of the main window that opens and closes bases.

#include "base/copies.h"
#include "base/opening.h"
#include "platform/text.h"
#include "schema/ui/Onglet.h"
#include "shell/ui/fCorbelune.h"

#include <QFileInfo>

// Opens the base in the session, then brings the tabs up to date. The result is true only if both
// succeed; when the tabs cannot be loaded, the session is detached and the window returns to its
// closed state.
bool fCorbelune::Base_Ouverture(const QString& chemin, std::optional<Traitement_Fait> fait)
{
    const Busy busy(user());
    const Ouverture outcome = ::Base_Ouverture(m_session, chemin, std::move(fait));
    if (outcome == Ouverture::Fatale) {
        // Demarrage relies on this: it tests isVisible() before the version check.
        hide();
        emit fatalError();
    }
    if (outcome != Ouverture::Reussie)
        return false;

    // The level shown if the position cannot be restored.
    Niveau niveau = Niveau::Archives;
    const bool shown = guarded(user(), [&] {
        niveau = Position_Restauration(m_session);
        for (Onglet* tab : m_onglets)
            tab->Options_Application();
        Onglets_Actualisation();
        onglet(niveau).Actualisation();
    });
    if (!shown)
        m_session.detach();
    Affiche_Fenetre();
    Onglet_Affichage(niveau);
    onglet(niveau).focusList();
    return shown;
}

// Saves the tabs from the last level up to the first, each under its own guard, so one failure
// does not stop the others. The tabs are emptied after the session has closed the base.
void fCorbelune::Base_Fermeture(bool Sans_Sauvegarde)
{
    if (!m_session.isOpen())
        return;
    // A save that is refused or fails does not keep the base open.
    for (int level = Nb_Onglets; level >= 1; --level)
        guarded(user(), [&] { onglet(Niveau(level)).Enregistrement(); });
    ::Base_Fermeture(m_session, Onglet_Affiche, Sans_Sauvegarde);
    Affiche_Fenetre();
    for (Onglet* tab : m_onglets)
        tab->Vidage();
}

// The current base is closed before the choice is made, so a choice that gives no path leaves the
// window without a base.
void fCorbelune::Base_Changement(const std::function<std::optional<QString>()>& choice)
{
    Base_Fermeture(false);
    if (const auto chemin = choice())
        Base_Ouverture(*chemin);
}

void fCorbelune::Base_Sauvegarde()
{
    // Read while the base is open, since the path is needed again after the closing.
    const QString chemin = m_session.Chemin_Base();
    if (!Sauvegarde_Question(user(), chemin))
        return;
    Base_Fermeture(true);
    if (auto fait = ::Base_Sauvegarde(m_session, chemin))
        Base_Ouverture(chemin, std::move(fait));
}

void fCorbelune::Base_Compactage()
{
    const QString chemin = m_session.Chemin_Base();
    Base_Fermeture(true);
    if (!Compactage_Accord(user(), chemin))
        return;
    std::optional<Traitement_Fait> fait;
    guarded(user(), [&] {
        const Busy busy(user());
        fait = ::Base_Compactage(chemin, m_session.Mot_De_Passe());
    });
    // The base is opened again even if the compaction failed; `fait` is then empty and there is
    // nothing to tell.
    Base_Ouverture(chemin, std::move(fait));
}

void fCorbelune::Bases_Recentes_Affichage()
{
    const QStringList paths = Bases_Recentes(m_session);
    for (int place = 0; QAction * entry : mFichierNom) {
        // The place is advanced here, so the caption below counts from 1: the first path is read
        // at 0 and shown as "&1". Past the end of the list the path is empty and the entry is
        // hidden.
        const QString path = paths.value(place++);
        entry->setData(path);
        entry->setText(compose("&%1 %2", place, literalCaption(path)));
        entry->setVisible(!path.isEmpty());
        entry->setChecked(m_session.isOpen() && isSameFile(path, m_session.Chemin_Base()));
    }
}
