#pragma once

#include "exchange/counters.h"
#include "exchange/import_fields.h"
#include "exchange/import_lookup.h"
#include "schema/session.h"

namespace exchange {

/// The creation pass of an import: it adds the rows of lines that have all been verified, and makes the corrections
/// that the verification announced. It must run inside one transaction.
class Creation_Import {
public:
    Creation_Import(Session& session, Rapport_Import& rapport);

    void Ligne(const Champs_Import& champs);
    const Compteurs& Crees() const { return m_counts; }

private:
    void Importation_Creation_Collection(const Champs_Import& line);
    int Auteur_Ecriture(const Champs_Import& line);
    void Archives_Lien_Ecriture(const Commune& commune, QStringView lien);

    void Importation_Ecriture_Registre_Vue(const Champs_Import& line);
    void Registre_Ecriture(const Champs_Import& line);

    Session& m_session;
    Base& m_base;
    Rapport_Import& m_report;
    Repertoire m_names;
    const QDate m_today;
    const int m_addressSize;
    Compteurs m_counts;

    /// The number after `last`, the highest in use. Counting spares a query for each line; the engine is left to
    /// refuse when no number remains.
    static int Numero_Suivant(int last, const engine::TableCore& table);

    // What the next register line belongs to. The numbers are the highest in use, which the rows created last hold.
    int Import_No_Auteur = 0;
    int Import_No_Collection;
    int Import_No_Registre;
    std::array<QString, 3> Import_Cle_Registre; // its type and years, as written
    int Import_No_Vue;
};

} // namespace exchange
