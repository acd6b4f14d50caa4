#pragma once

#include "exchange/counters.h"
#include "platform/ansi.h"

class Session;

namespace exchange {

/// The report of an import, a text file beside the imported one. It counts the errors that it is told of, and it
/// reaches the disc with its summary: Abandon(), or Fin() and then Mise_En_Place().
class Rapport_Import {
public:
    /// Begins the report on the file `cheminImporte`, with who imports what and when. An earlier report of that file is
    /// removed at once: it may say that an import was abandoned which this one is about to commit.
    Rapport_Import(const Session& session, const QString& cheminImporte);

    static QString Chemin(const QString& cheminImporte);

    qint64 Import_No_Ligne = 0; ///< the line that findings name, from 1
    qint64 Import_Nb_Erreurs = 0;

    // The blocks, in their order.
    void Controle_Debut(int version);
    void Creation_Debut();
    void Abandon();
    /// Puts the whole report on the disc before the rows that it tells of are committed.
    void Fin(const Compteurs& crees);
    /// Gives the report its name once they are.
    void Mise_En_Place();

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
