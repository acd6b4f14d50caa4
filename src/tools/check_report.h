#pragma once

#include "platform/ansi.h"
#include "tools/check.h"

namespace tools {

/// How serious a finding is. Only minor ones are ever corrected.
enum Gravite { Mineure = 1, Moyenne, Majeure };

/// The report of a check, written as the findings come.
class Fichier_Erreurs {
public:
    /// Writes the head.
    Fichier_Erreurs(const QString& chemin, const QString& cheminBase, const Demande_Controle& demande);

    void Erreur_Ecriture(const QString& titre, Gravite niveau, QString message);

    /// Writes the totals and puts the file in place.
    void Fin(qint64 Nb_Corrections);

    /// Puts the file in place as far as it goes, unless the file itself is what failed.
    void Abandon();

private:
    void write(const QString& line);
    void writeHeading(const QString& title);
    void writeTotals(qint64 corrections);

    ansi::TextWriter m_file;
    bool m_writable = true;
    bool m_correcting;
    QString m_previousTitle;
    std::array<qint64, 3> m_counts{}; // by level
};

} // namespace tools
