#pragma once

#include "schema/tables.h"

#include <vector>

class Base;

// What a base has to publish, read and grouped once for all the pages. View ranges are only counted: there are too
// many to hold.
namespace mPublication {

/// A validated collection.
struct Collection_Publiee : Collection {
    qint64 Nb_Registres = 0;
    qint64 Nb_Vues = 0; ///< view ranges, not views
};

/// A commune whose PUBLI_COMMUNE is set.
struct Commune_Publiee : Commune {
    std::vector<Collection_Publiee> collections; ///< by shelf-mark

    bool aSaPage() const { return !collections.empty(); }
    bool estEnCours() const { return AVANCEMENT == Avancement_En_Cours; }
};

/// An archive service, whether or not it has anything to publish.
struct Service : Archives {
    std::vector<Commune_Publiee> communes; ///< by number

    qint64 Nb_Communes_Avec_Page() const;
    qint64 Nb_Communes_En_Cours() const;
};

/// All the archive services, by number.
std::vector<Service> Services_Lecture(const Base& base);

/// Leaves PUBLICATION set on the communes that have a page and on their services, and nowhere else.
void Marques_Ecriture(Base& base, const std::vector<Service>& services);

} // namespace mPublication
