#include "tools/check.h"

#include "platform/guard.h"
#include "schema/system.h"
#include "tools/inspection.h"

namespace tools {
namespace {

/// One of the six checks, with its words.
struct TableCheck {
    Table_Controlee id;
    void (*rules)(Inspection&);
    const engine::TableCore& table;
    QString plural;
    QString whenEmpty;
    bool emptyEvenIfNotAsked = true; ///< an empty table says so rather than "non contrôlé"
    bool countsRowsWithErrors = true;
};

std::array<TableCheck, Nb_Controles> tableChecks(const Base& base)
{
    return {{
        {Sur_Types_Actes, Controle_Types_Actes, base.Table_Types_Actes, "types d'actes", "aucun type d'acte"},
        {Sur_Communes, Controle_Commune, base.Table_Communes, "communes", "aucune commune", false},
        {Sur_Collections, Controle_Collections, base.Table_Collections, "collections", "aucune collection"},
        {Sur_Registres, Controle_Registres, base.Table_Registres, "registres", "aucun registre"},
        {Sur_Vues, Controle_Vues, base.Table_Vues, "vues", "aucun ensemble de vues"},
        {Sur_Auteurs, Controle_Auteurs, base.Table_Auteurs, "auteurs", "aucun acteur", false, false},
    }};
}

/// The words of a check that ran whole, with the rows of its table as the base holds them now. A base that a full disc
/// has left unreadable until it has room again gives no count rather than a wrong one.
Bilan outcome(const TableCheck& check, qint64 findings)
{
    QString text = counted(findings, "sans erreur", "une erreur", "%1 erreurs");
    qint64 rows = 0;
    if ((findings == 0 || check.countsRowsWithErrors) && !attempt([&] { rows = check.table.count(); }))
        text += compose(" (%1 %2)", rows, check.plural);
    return {text, findings == 0 ? Bilan::Normal : Bilan::Alerte};
}

/// A check that ran whole, with what it found.
struct Constat {
    Table_Controlee table;
    qint64 erreurs;
};

/// Returns the number of corrections that count. The checks that ran whole go into `done`, if given.
qint64 checkTables(Session& session, const Demande_Controle& request, Suivi_Controle& watcher, Fichier_Erreurs* report,
                   std::vector<Constat>* done = nullptr)
{
    qint64 corrections = 0;
    for (const TableCheck& check : tableChecks(session.base())) {
        const bool asked = request.tables[check.id];
        if (check.table.isEmpty() && (asked || check.emptyEvenIfNotAsked)) {
            watcher.Bilan_Affichage(check.id, {check.whenEmpty});
        } else if (!asked) {
            watcher.Bilan_Affichage(check.id, {"non contrôlé", Bilan::Alerte});
        } else {
            watcher.Bilan_Affichage(check.id, {"analyse en cours", Bilan::En_Cours});
            Inspection inspection(session, request, watcher, report, "Contrôle des " + check.plural);
            const bool whole = inspection.run(check.rules);
            corrections += inspection.Nb_Corrections;
            if (whole && done)
                done->push_back({check.id, inspection.Nb_Erreurs});
            watcher.Bilan_Affichage(
                check.id, whole ? outcome(check, inspection.Nb_Erreurs) : Bilan{"analyse partielle", Bilan::Alerte});
        }
    }
    return corrections;
}

void checkIntoFile(Session& session, const Demande_Controle& request, Suivi_Controle& watcher)
{
    const auto path = session.user.chooseFileToSave({.title = "Création du fichier des erreurs",
                                                     .filter = "nom_base (*.txt)",
                                                     .folder = session.options.Dossier_Controles,
                                                     .name = session.Nom_Base().chopped(4) + "_Erreurs.txt",
                                                     .extension = ".txt"});
    if (!path)
        return;

    Fichier_Erreurs report(*path, session.Chemin_Base(), request);
    // One commit serves every correction, with the report that tells of them. An error stops the checks but not the
    // commit, so that the corrections made until then stay with the part of the report that tells of them, which then
    // ends with the error; unless that part cannot be written, and then none stays. When the commit fails, the error
    // that stopped the checks, if any, is the one that the user needs.
    std::optional<Error> failure;
    engine::Database::Reported committed;
    std::vector<Constat> done;
    const auto commitFailure = attempt([&] {
        committed = session.base().transaction(report.Fichier(), [&] {
            qint64 corrections = 0;
            failure = attempt([&] { corrections = checkTables(session, request, watcher, &report, &done); });
            if (!failure)
                report.Fin(corrections);
            else if (report.Ecriture_Reussie())
                report.Abandon(*failure);
            else
                throw Error(*failure);
        });
    });
    if (commitFailure) {
        // The counts shown were read within the transaction that is undone.
        const auto checks = tableChecks(session.base());
        for (const auto& [table, erreurs] : done)
            watcher.Bilan_Affichage(table, outcome(*std::ranges::find(checks, table, &TableCheck::id), erreurs));
        const Error& error = failure ? *failure : *commitFailure;
        QString text = error.text();
        // A commit that failed for another cause after the error is told too, with where an earlier error file lies
        // when it could not get its name back.
        if (commitFailure->text() != text)
            text += '\n' + commitFailure->text();
        if (!request.correction || !engine::undone(*commitFailure))
            throw Error(error.number(), text);
        throw Error(error.number(), text + "\nAucune correction n'a été enregistrée dans la base.");
    }
    const QString disc = discWarning(committed.discFailure);
    if (failure) {
        // What the error leaves in the base, and where it is told.
        QString kept;
        if (committed.rowsChanged && committed.namingFailure) {
            kept = "\nLes corrections faites jusque-là sont enregistrées dans la base, mais le fichier des erreurs n'a "
                   "pas pu être écrit :\n"
                + committed.namingFailure->text();
        } else if (committed.rowsChanged) {
            kept = "\nLes corrections faites jusque-là sont enregistrées dans la base et listées dans le fichier des "
                   "erreurs.";
        } else if (committed.namingFailure) {
            kept = "\nLe fichier des erreurs n'a pas pu être écrit :\n" + committed.namingFailure->text();
        }
        throw Error(failure->number(), failure->text() + kept + disc);
    }
    if (committed.namingFailure && committed.rowsChanged) {
        session.user.warn(compose("Le contrôle est terminé et ses corrections sont enregistrées dans la base, mais son "
                                  "fichier des erreurs n'a pas pu être écrit :\n%1%2",
                                  committed.namingFailure->text(), disc));
        return;
    }
    if (committed.namingFailure)
        throw Error(committed.namingFailure->number(), committed.namingFailure->text() + disc);
    if (committed.discFailure)
        session.user.warn("Le contrôle est terminé et ses corrections sont enregistrées dans la base." + disc);
    if (request.affichage)
        mCorbelune::Fichier_Ouverture(session.user, *path);
}

} // namespace

void Controles(Session& session, const Demande_Controle& demande, Suivi_Controle& suivi)
{
    // The checks walk every table once, and the publication that often follows them needs none of it.
    const engine::CacheLimit cache(session.base().database().connection());
    const auto error = attempt([&] {
        if (demande.fichier)
            checkIntoFile(session, demande, suivi);
        else
            checkTables(session, demande, suivi, nullptr);
    });
    if (error)
        session.user.fail("Erreur : " + error->text());
}

} // namespace tools
