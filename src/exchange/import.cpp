#include "exchange/import.h"

#include "exchange/import_checks.h"
#include "exchange/import_creation.h"
#include "platform/guard.h"
#include "schema/system.h"

#include <QFileInfo>

namespace exchange {
namespace {

/// Whether a line holds one of the bytes with which UTF-8 opens French letters and punctuation.
bool hasUtf8Lead(QStringView line)
{
    return std::ranges::any_of(line, [](QChar c) { return c == u'Â' || c == u'Ã' || c == u'Å' || c == u'â'; });
}

/// The two passes over a file's content, which is read and decoded once so that what is created is what was verified.
class Importation {
public:
    Importation(Session& session, Rapport_Import& rapport, QByteArrayView contenu, QStringView texte, int version)
        : m_session(session)
        , m_report(rapport)
        , m_content(contenu)
        , m_text(texte)
        , Import_Version(version)
    {
    }

    void Controle()
    {
        // Text of our code page is all but never valid UTF-8. Read as ours, every accent would be stored garbled.
        const bool utf8 = m_content.isValidUtf8();
        Controle_Import checks(m_session, m_report, Import_Version);
        m_report.Controle_Debut(Import_Version);
        Parcours([&](QStringView line, const Champs_Import& fields, bool ended) {
            if (!utf8 || !hasUtf8Lead(line))
                return checks.Ligne(fields, ended);
            m_report.Erreur("C1 (Coll.) : Cette ligne est codée en UTF-8. Le fichier doit être enregistré au format "
                            "ANSI (Windows-1252).");
            return false;
        });
    }

    /// Returns what the commit of the rows has done.
    engine::Database::Reported Creation(Compteurs& crees)
    {
        Creation_Import creation(m_session, m_report);
        m_report.Creation_Debut();
        // Should the disc refuse the report, the rows are not committed.
        auto committed = m_session.base().transaction(m_report.Fichier(), [&] {
            Parcours([&](QStringView /*line*/, const Champs_Import& fields, bool /*ended*/) {
                creation.Ligne(fields);
                return true;
            });
            m_report.Fin(creation.Crees());
        });
        crees = creation.Crees();
        return committed;
    }

private:
    /// Hands `visit` each line, its fields and whether it has a line end, until that returns false.
    template <class Visitor>
    void Parcours(Visitor visit)
    {
        const bool lastEnded = m_text.endsWith(u'\n') || m_text.endsWith(u'\r');
        m_report.Import_No_Ligne = 0;
        ansi::LineReader lines(m_text);
        while (const auto Import_Ligne = lines.next()) {
            ++m_report.Import_No_Ligne;
            const Champs_Import fields = Importation_Analyse_Champs(*Import_Ligne, Import_Version, m_report);
            if (!visit(*Import_Ligne, fields, lastEnded || !lines.atEnd()))
                return;
        }
    }

    Session& m_session;
    Rapport_Import& m_report;
    const QByteArrayView m_content;
    const QStringView m_text;
    const int Import_Version;
};

/// Leaves a report that names the failure.
void Rapport_Echec(const Session& session, const QString& chemin, int version, qint64 noLigne, const Error& error)
{
    Rapport_Import report(session, chemin);
    report.Controle_Debut(version);
    report.Import_No_Ligne = noLigne;
    report.Erreur(" : " + error.text());
    report.Abandon();
}

} // namespace

Bilan_Import Importation_Fichier(Session& session, const QString& chemin)
{
    const QByteArray content = readFile(chemin);
    const QString text = ansi::decode(content);
    Rapport_Import report(session, chemin);
    Bilan_Import outcome{.rapport = Rapport_Import::Chemin(chemin)};

    if (const auto version = Importation_Version(ansi::LineReader(text).next().value_or(QStringView()))) {
        const auto failure = attempt([&] {
            Importation passes(session, report, content, text, *version);
            passes.Controle();
            // Should the report fail to take its name once the rows are committed, they stay, and no earlier report
            // of this file is left to say otherwise.
            if (report.Import_Nb_Erreurs == 0) {
                auto committed = passes.Creation(outcome.crees);
                outcome.Echec_Rapport = std::move(committed.namingFailure);
                outcome.Alerte_Disque = std::move(committed.discFailure);
            }
        });
        if (failure && !engine::undone(*failure)) {
            // Of a commit that may have gone through, no report can tell.
            outcome.Issue_Inconnue = failure;
            return outcome;
        }
        if (failure) {
            // Should this fail too, it is the first failure that the user needs.
            attempt([&] { Rapport_Echec(session, chemin, *version, report.Import_No_Ligne, *failure); });
            throw Error(*failure);
        }
    } else {
        report.Erreur_Libre("*** L1C1 (Coll.) : Le fichier n'est pas reconnu par le nom du programme et la version.");
    }

    outcome.Import_Nb_Erreurs = report.Import_Nb_Erreurs;
    if (outcome.Import_Nb_Erreurs > 0)
        report.Abandon();
    return outcome;
}

void Importation_Collection(Session& session)
{
    User& user = session.user;
    const auto path = user.chooseFileToOpen({.title = "Importer une collection de registres",
                                             .filter = "Fichier (*.csv)",
                                             .folder = session.options.Dossier_Importation,
                                             .extension = ".csv"});
    if (!path)
        return;
    if (!QFileInfo(*path).isFile()) {
        user.warn(compose("Le fichier %1 est inconnu.", *path));
        return;
    }

    const Bilan_Import outcome = Importation_Fichier(session, *path);
    // The general report would say that the import is abandoned.
    if (outcome.Issue_Inconnue) {
        user.fail(outcome.Issue_Inconnue->text());
        return;
    }
    const QString disc = discWarning(outcome.Alerte_Disque);
    if (outcome.Echec_Rapport) {
        user.warn(compose("L'importation est terminée avec %1 collections créées, mais son rapport n'a pas pu être "
                          "écrit :\n%2%3",
                          outcome.crees.Nb_Collections_Listees, outcome.Echec_Rapport->text(), disc));
        return;
    }
    if (outcome.Alerte_Disque)
        user.warn(compose("L'importation est terminée avec %1 collections créées.%2",
                          outcome.crees.Nb_Collections_Listees, disc));
    const QString question = outcome.Import_Nb_Erreurs > 0
        ? compose("Voulez-vous visualiser le rapport de l'importation qui comporte %1 erreurs ?",
                  outcome.Import_Nb_Erreurs)
        : compose("Voulez-vous visualiser le rapport de l'importation avec %1 collections créées ?",
                  outcome.crees.Nb_Collections_Listees);
    if (user.confirm(question))
        mCorbelune::Fichier_Ouverture(user, outcome.rapport);
}

} // namespace exchange
