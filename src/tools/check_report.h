#pragma once

#include "platform/ansi.h"
#include "tools/check.h"

namespace tools {

/// How serious a finding is. Only minor ones are ever corrected.
enum Gravite { Mineure = 1, Moyenne, Majeure };

/// The report of a check, written as the findings come and ended by Fin() or Abandon(), within the transaction that
/// commits the corrections that it tells of: see engine::Database::transaction().
class Fichier_Erreurs {
public:
    /// Writes the head.
    Fichier_Erreurs(const QString& chemin, const QString& cheminBase, const Demande_Controle& demande);

    void Erreur_Ecriture(const QString& titre, Gravite niveau, QString message);

    /// Writes the totals.
    void Fin(qint64 Nb_Corrections);

    /// Ends the file where it stands, with a line that tells of the error that stopped the checks.
    void Abandon(const Error& cause);

    FileWriter& Fichier() { return m_file; }

    /// False once a write of the file has failed.
    bool Ecriture_Reussie() const { return m_writable; }

private:
    void write(const QString& line);
    void finish();
    void writeHeading(const QString& title);
    void writeTotals(qint64 corrections);

    ansi::TextWriter m_file;
    bool m_writable = true;
    bool m_correcting;
    QString m_previousTitle;
    std::array<qint64, 3> m_counts{}; // by level
};

} // namespace tools
