#pragma once

#include "platform/entries.h"

class Session;

// What the user chooses from before an export.
namespace exchange {

/// Whose collections are offered, and for which file.
enum class Mode_Appel { Archive_Exporter, Commune_Exporter, Archive_En_Cours, Commune_En_Cours };

bool Mode_En_Cours(Mode_Appel mode);

/// A filter on a mark, in the order of its option buttons.
enum class Filtre { Avec, Sans, Toutes };

struct Filtres {
    Filtre validees = Filtre::Toutes;
    Filtre exportees = Filtre::Toutes;
};

enum Colonne { Colonne_Selection, Colonne_Commune };

/// What the first cell of a ticked row reads.
inline constexpr QStringView Coche = u"X";

struct Liste_Collections {
    GridRows lignes; ///< by INSEE code, then by shelf-mark; all ticked
    int Nb_Communes_Listees = 0; ///< those that have a collection, whatever the filters let through
};

Liste_Collections Collections_Lecture(const Session& session, Mode_Appel mode, Filtres filtres);

QString Selection_Titre(Mode_Appel mode, Filtres filtres);

/// The numbers of the ticked collections, in the order of the rows.
std::vector<int> Collections_Cochees(const GridRows& lignes);

/// The four counters, as the user reads them.
struct Selection_Bilan {
    Selection_Bilan(const GridRows& lignes, int Nb_Communes_Listees);

    QString communes;
    QString communesSelectionnees;
    QString collections;
    QString selection;
};

} // namespace exchange
