/*
 * Writes the findings of a check as lines of text, in stages: the constructor gives the head,
 * Erreur_Ecriture() adds and counts one finding at a time, and Fin() or Abandon() ends the file.
 * Lines pass through write() and the end through finish(); each lowers the flag behind
 * Ecriture_Reussie() while it works. The totals come from the counts that Erreur_Ecriture() keeps,
 * so Fin() has to follow the last finding.
 */
#include "tools/check_report.h"

#include "platform/product.h"
#include "platform/text.h"

#include <numeric>

namespace tools {
namespace {

QString dashes(qsizetype count = 90)
{
    return {count, u'-'};
}

QString stars(int level)
{
    return {level, u'*'};
}

/// A text on one line of the file.
QString oneLine(QString text)
{
    for (const QChar blank : {u'\n', u'\r', u'\t'})
        text.replace(blank, u' ');
    return text;
}

} // namespace

Fichier_Erreurs::Fichier_Erreurs(const QString& chemin, const QString& cheminBase, const Demande_Controle& demande)
    : m_file(chemin)
    , m_correcting(demande.correction)
{
    // Indexed by Table_Controlee, like `demande.tables`, so the order must stay that of the enum.
    constexpr const char* subjects[Nb_Controles] = {"types d'actes", "communes",          "collections",
                                                    "registres",     "ensembles de vues", "auteurs"};
    writeHeading("Etat de contrôle");
    write(compose(" - Corbelune : v.%1", product::version()));
    write(" - Base : " + cheminBase);
    write(dashes());
    writeHeading("Contrôles demandées");
    for (int table = 0; table < Nb_Controles; ++table)
        write(compose(" - Contrôle des %1 : %2", subjects[table], demande.tables[table] ? "demandé" : "non demandé"));
    write(m_correcting ? " - Correction automatique : demandée" : " - Correction automatique : non demandée");
}

void Fichier_Erreurs::Erreur_Ecriture(const QString& titre, Gravite niveau, QString message)
{
    // The old title is compared while the new one is stored. Findings of one title must come
    // together: titles A, A, B, A would give three headings.
    if (titre != std::exchange(m_previousTitle, titre)) {
        write(dashes());
        writeHeading(titre);
    }
    // Padding to four columns lines the messages up, whatever the level: Moyenne gives two stars
    // and two blanks.
    write(stars(niveau).leftJustified(4) + oneLine(std::move(message)));
    // Levels start at 1 and the array at 0.
    ++m_counts[niveau - 1];
}

void Fichier_Erreurs::Fin(qint64 Nb_Corrections)
{
    write(dashes());
    writeHeading("Bilan");
    writeTotals(Nb_Corrections);
    write(dashes());
    write("Fin du contrôle");
    write(dashes());
    finish();
}

void Fichier_Erreurs::Abandon(const Error& cause)
{
    write(dashes());
    write("Contrôle interrompu par une erreur : " + oneLine(cause.text()));
    finish();
}

void Fichier_Erreurs::write(const QString& line)
{
    m_writable = false; // stays so if the write fails
    m_file.writeLine(line);
    m_writable = true;
}

void Fichier_Erreurs::finish()
{
    m_writable = false; // stays so if this fails
    m_file.complete();
    m_writable = true;
}

void Fichier_Erreurs::writeHeading(const QString& title)
{
    write(title);
    write(dashes(title.size()));
}

void Fichier_Erreurs::writeTotals(qint64 corrections)
{
    const qint64 total = std::reduce(m_counts.begin(), m_counts.end());
    // With no findings the line about corrections is left out too, even in a correcting run.
    if (total == 0) {
        write("Aucune erreur");
        return;
    }
    for (const Gravite level : {Mineure, Moyenne, Majeure})
        write(zeroPadded(m_counts[level - 1], 3) + " erreurs " + stars(level));
    write(zeroPadded(total, 3) + " total d'erreurs");
    if (m_correcting) {
        write(
            counted(corrections, "Aucune correction réalisée", "Une correction réalisée", "%1 corrections réalisées"));
    }
}

} // namespace tools
