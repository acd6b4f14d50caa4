/*
 * Provides the steps that the export commands chain together: confirming, choosing a file,
 * reporting the result, and looking up authors and type names. The steps report trouble by
 * throwing, and Exportation_Execution, wrapped around the whole command, turns that into a
 * warning.
 */
#include "exchange/export_steps.h"

#include "platform/guard.h"
#include "platform/text.h"
#include "schema/system.h"
#include "schema/texts.h"

namespace exchange {

void Exportation_Execution(User& user, const std::function<void()>& commande, const QString& titreErreur)
{
    if (const auto error = attempt(commande))
        user.warn(error->text(), titreErreur);
}

bool Exportation_Confirmation(User& user, const QString& question, const QString& titre)
{
    return user.ask({question, titre, Icon::None}) == Answer::Yes;
}

std::optional<QString> Exportation_Fichier_Choix(Session& session, const QString& titre, const QString& nom)
{
    // The extension is added after Nom_Fichier_Valide, which therefore sees the name alone.
    return session.user.chooseFileToSave({.title = titre,
                                          .filter = "Texte (*.csv)",
                                          .folder = session.options.Dossier_Exportation,
                                          .name = mCorbelune::Nom_Fichier_Valide("Corbelune - " + nom) + ".csv",
                                          .extension = ".csv"});
}

void Exportation_Fin(User& user, const QString& chemin, const QStringList& contenu, const QString& titre,
                     const std::optional<Error>& disque)
{
    // The pattern holds the first dash and join() adds the others, so two items give two dashed
    // lines.
    const QString question = compose("Le fichier : \"%1\" contient :\n\t- %2%3\nVoulez-vous le visualiser ?", chemin,
                                     contenu.join(u"\n\t- "), discWarning(disque));
    if (user.confirm(question, titre))
        mCorbelune::Fichier_Ouverture(user, chemin);
}

Auteur Collection_Auteur(const Base& base, const Collection& collection)
{
    std::optional<Auteur> author = base.Table_Auteurs.find(collection.NO_AUTEUR);
    if (!author)
        throw Error(Error::NoSuchRow, compose("Auteur n°%1 introuvable", collection.NO_AUTEUR.value_or(0)));
    return std::move(*author);
}

QString Commune_Designation(const Commune& commune)
{
    return compose("%1 (%2)", commune.COMMUNE, commune.CODE_INSEE);
}

bool Commune_Exportable(Session& session, const Commune& commune, const QString& titre)
{
    // One collection is enough, even without registers.
    if (session.base().Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, commune.NO_COMMUNE).exists())
        return true;
    session.user.warn(compose("Cette commune : \"%1\" ne comporte aucune collection.", commune.COMMUNE), titre);
    return false;
}

// A missing number is a key like any other. The reference returned stays valid as long as this
// object, since a std::map does not move its elements.
const QString& Libelles::operator[](std::optional<int> numero)
{
    auto found = m_known.find(numero);
    if (found == m_known.end()) {
        QString text = m_read(m_base, numero);
        // Checked before it is stored: if the check throws, nothing is remembered, and a later
        // call reads and checks the text again.
        if (m_check)
            m_check(text);
        found = m_known.emplace(numero, std::move(text)).first;
    }
    return found->second;
}

} // namespace exchange
