#pragma once

#include <QString>

#include <array>

class Session;

namespace tools {

/// The six checks, in the order in which they run.
enum Table_Controlee { Sur_Types_Actes, Sur_Communes, Sur_Collections, Sur_Registres, Sur_Vues, Sur_Auteurs };

inline constexpr int Nb_Controles = 6;

/// What the user asks of a consistency check.
struct Demande_Controle {
    std::array<bool, Nb_Controles> tables{true, true, true, true, true, true};
    bool ignorerVuesUniques = false;
    bool ignorerCollectionsIncompletes = false;
    bool fichier = true; ///< findings go to a report file rather than to message boxes
    bool correction = false;
    bool affichage = true; ///< the report is opened at the end
};

/// How the check of one table stands.
struct Bilan {
    enum Etat { Normal, En_Cours, Alerte };

    QString texte;
    Etat etat = Normal;
};

/// Whoever watches a check go by.
class Suivi_Controle {
public:
    enum Etape { Debut, Pas, Fin };

    virtual ~Suivi_Controle() = default;

    /// The progress of a walk over `nombre` rows. A step comes for each of them, so it must be cheap.
    virtual void Sablier(Etape etape, qint64 nombre) = 0;
    virtual void Bilan_Affichage(Table_Controlee table, const Bilan& bilan) = 0;
};

/// Runs the checks. An error ends the run and is reported here; corrections made until then are kept, and so is the
/// part of the report that tells of them, unless the report is what failed: then none is kept, and the message says so.
/// When the report cannot take its name once the corrections are committed, the user is told that they are in the base.
void Controles(Session& session, const Demande_Controle& demande, Suivi_Controle& suivi);

} // namespace tools
