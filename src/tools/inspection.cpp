/*
 * Carries the check of one table: run() calls its rules, which hand back findings through
 * Traitement_Message() or correctIfAsked(). A finding goes to the report if there is one, else to
 * a message box. An answer other than Yes throws Stopped, which unwinds the rules up to run();
 * other exceptions pass through to its caller.
 */
#include "tools/inspection.h"

#include "platform/guard.h"

namespace tools {

Inspection::Inspection(Session& session, const Demande_Controle& demande, Suivi_Controle& suivi,
                       Fichier_Erreurs* fichier, QString titre)
    : session(session)
    , base(session.base())
    , demande(demande)
    , m_watcher(suivi)
    , m_report(fichier)
    , m_title(std::move(titre))
    , m_authors(base.Table_Auteurs.all(), &Auteur::NO_AUTEUR)
{
}

bool Inspection::run(void (*rules)(Inspection&))
{
    // Without a report, each correction is committed on its own, so that none waits on a message box.
    try {
        rules(*this);
        return true;
    } catch (const Stopped&) {
        // The exception left walk() before its own last step, so the watcher is told of the end
        // here.
        m_watcher.Sablier(Suivi_Controle::Fin, 0);
        return false;
    }
}

void Inspection::Traitement_Message(Gravite niveau, const QString& message)
{
    // Counted before the box opens, so the finding at which the user stops is included.
    ++Nb_Erreurs;
    if (m_report)
        m_report->Erreur_Ecriture(m_title, niveau, message);
    else if (session.user.ask({.text = message, .title = m_title, .icon = Icon::Exclamation, .okOrCancel = true})
             != Answer::Yes)
        throw Stopped();
}

bool Inspection::correctIfAsked(const QString& message, const std::function<void()>& correction, const QString& remedy)
{
    if (!demande.correction) {
        Traitement_Message(Mineure, message);
        return false;
    }
    const QString corrected = message + u'\n' + remedy;
    if (!m_report) {
        Traitement_Message(Mineure, corrected);
        correction();
        return true;
    }
    try {
        correction();
    } catch (...) {
        Traitement_Message(Mineure, message);
        throw;
    }
    Traitement_Message(Mineure, corrected);
    return true;
}

void Inspection::correct(const engine::Selection& row, std::vector<engine::Assignment> changes) const
{
    changes.push_back({"DATE_MAJ", session.clock.today()});
    row.update(changes);
}

} // namespace tools
