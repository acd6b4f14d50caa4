#pragma once

#include "exchange/counters.h"
#include "platform/ansi.h"

class Session;

namespace exchange {

/// The report of an import, a text file beside the imported one. It counts the errors that it is told of, and it
/// reaches the disc with its summary: Abandon(), or Fin() within the transaction that commits what it tells of.
class Rapport_Import {
public:
    /// Begins the report on the file `cheminImporte`, with who imports what and when. An earlier report of that file
    /// stays until this one replaces it, or until the rows are about to be committed.
    Rapport_Import(const Session& session, const QString& cheminImporte);

    static QString Chemin(const QString& cheminImporte);

    qint64 Import_No_Ligne = 0; ///< the line that findings name, from 1
    qint64 Import_Nb_Erreurs = 0;

    // The blocks, in their order.
    void Controle_Debut(int version);
    void Creation_Debut();
    void Abandon();
    /// Writes the summary of the rows that are to be committed with the report: see engine::Database::transaction().
    void Fin(const Compteurs& crees);
    FileWriter& Fichier() { return m_file; }

    // Findings on the current line. Their text begins with the column concerned: "C3 (Coll.) : ...".
    void Erreur(const QString& texte);
    void Avertissement(const QString& texte);
    void Type_Cree(const QString& texte);

    /// An error whose text names its line itself.
    void Erreur_Libre(const QString& texte);
    void Ligne(const QString& texte) { m_file.writeLine(texte); }

private:
    void Titre(const QString& titre);
    void Bilan();
    void Conclusion(const QString& phrase);

    const Session& m_session;
    ansi::TextWriter m_file;
};

} // namespace exchange
