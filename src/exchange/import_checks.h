#pragma once

#include "exchange/import_fields.h"
#include "exchange/import_lookup.h"
#include "exchange/import_report.h"
#include "schema/session.h"

namespace exchange {

/// The verification pass of an import. It reports whatever the creation could not store, and writes nothing to the
/// base but the act types that the user asks for.
///
/// A step that returns a bool tells whether the checks of the line go on.
class Controle_Import {
public:
    Controle_Import(Session& session, Rapport_Import& rapport, int version);

    /// Verifies the next line of the file; the last one may lack its line end. Returns whether the pass goes on.
    bool Ligne(const Champs_Import& champs, bool terminee);

private:
    /// What a collection line asks of the address complements of its register lines.
    struct Acces_Demande {
        bool direct;
        bool parAdresse;
    };

    /// Reports an error that ends the checks of the line.
    bool Arret(const QString& erreur);
    /// Whether a text fits its column; when it does not, `erreur` is reported with the part that does.
    bool Longueur(QStringView texte, int taille, const char* erreur);

    void Importation_Controle_Entete();
    bool Code_Insee();

    // import_checks_collection.cpp
    bool Importation_Controle_Collection();
    const Commune* Collection_Commune();
    bool Collection_Cote(const Commune* commune);
    bool Collection_Annees();
    bool Collection_Nb_Vues();
    bool Collection_Dates();
    bool Collection_Auteur();
    void Collection_Lien_Archives(const Commune* commune);
    void Collection_Acces();

    // import_checks_register.cpp
    bool Importation_Controle_Registre_Vue();
    bool Registre_Type();
    bool Registre_Annees();
    bool Registre_Dates();
    bool Vue_Type_Acte();
    void Type_Acte_Creation();
    bool Vue_Annees();
    bool Vue_Numeros();
    bool Vue_Nb_Actes();
    void Vue_Dates();
    void Vue_Adresse();

    Session& m_session;
    Base& m_base;
    const Options& m_options;
    Rapport_Import& m_report;
    const int m_version;
    Repertoire m_names;

    Champs_Import m_line;
    QString m_correctedCode; // what the line's INSEE code views once corrected
    std::optional<Acces_Demande> m_access; // that of the last collection line
};

} // namespace exchange
