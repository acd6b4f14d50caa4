#pragma once

#include "exchange/counters.h"

#include <QString>

class Session;

namespace exchange {

/// The import command: asks for an exchange file, imports it and offers to open the report.
void Importation_Collection(Session& session);

struct Bilan_Import {
    QString rapport; ///< the path of the report
    qint64 Import_Nb_Erreurs = 0;
    Compteurs crees;
};

/// Verifies every line of a file and, only when none has an error, creates all its rows in one transaction.
/// Whatever the file holds ends in a report; an Error comes from the disc or the base, and then nothing is created,
/// unless the rows were committed and what failed is the report that tells of them.
Bilan_Import Importation_Fichier(Session& session, const QString& chemin);

} // namespace exchange
