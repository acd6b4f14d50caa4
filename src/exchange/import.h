#pragma once

#include "exchange/counters.h"
#include "platform/error.h"

#include <QString>

#include <optional>

class Session;

namespace exchange {

/// The import command: asks for an exchange file, imports it and offers to open the report.
void Importation_Collection(Session& session);

struct Bilan_Import {
    QString rapport; ///< the path of the report
    qint64 Import_Nb_Erreurs = 0;
    Compteurs crees;
    /// What kept the report from taking its name once the rows were committed: they are in the base all the same.
    std::optional<Error> Echec_Rapport;
    /// The disc's error that came once the rows were in the base.
    std::optional<Error> Alerte_Disque;
    /// The failure of a commit that may have gone through, of which no report tells: the base may hold the rows or not.
    std::optional<Error> Issue_Inconnue;
};

/// Verifies every line of a file and, only when none has an error, creates all its rows in one transaction.
/// Whatever the file holds ends in a report, but for a commit that may have gone through (Issue_Inconnue). An Error
/// comes from the disc or the base, and then nothing is created.
Bilan_Import Importation_Fichier(Session& session, const QString& chemin);

} // namespace exchange
