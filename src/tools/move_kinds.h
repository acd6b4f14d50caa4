#pragma once

#include "platform/user.h"
#include "schema/position.h"
#include "schema/selectors.h"

class Session;

namespace tools {

/// Why a row is in the list of a move window.
enum class Provenance {
    Base, ///< it has been read with its parent's rows
    Attente, ///< it has been moved here, and is not saved yet
    Retour, ///< it has been moved back to its own parent
};

/// All that sets apart the moves of view ranges, of registers and of collections.
struct Famille_Deplacement {
    /// The level of the rows between which the others move.
    Niveau niveauParent;
    /// The selectors of a panel, from the archives down to that level.
    std::vector<mCorbelune::Chargement> selecteurs;

    /// Whether the window may open from where the main window stands.
    Verdict (*conditions)(const Base& base, const Position& position);
    std::vector<int> (*elements)(const Base& base, int parent);
    QString (*texte)(const Base& base, int element, Provenance provenance);
    /// Gives rows their new parent and their stamps, and returns their number.
    qint64 (*ecriture)(Session& session, const std::vector<int>& elements, int parent);

    QString titre;
    QString nom; ///< ends the names of the lists and of their count labels
    QString titreListe;
    QString aideAjout;
    QString aideRetrait;

    QString listeVide;
    QString compte;
    QString compteApresDeplacement;

    QString sansSelection;
    QString memeParent;
    QString sansParent; ///< %1 is the side
    QString parentsIdentiques;
    QString branchesDifferentes;
    QStringList resultats; ///< for 0 rows, for 1 and so on; the last holds for any number
};

const Famille_Deplacement& Deplacement_Vues();
const Famille_Deplacement& Deplacement_Registres();
const Famille_Deplacement& Deplacement_Collections();

} // namespace tools
