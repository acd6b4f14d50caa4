#pragma once

#include "reports/cells.h"
#include "reports/edition.h"
#include "reports/request.h"

namespace reports {

/// A report opens its first page and writes its lines; Edition_Lancement closes the last page.
using Procedure = void(Edition& edition, const Base& base, const Demande& demande);

// departement_lists.cpp
void Etat_Avancement(Edition& edition, const Base& base, const Demande& demande, int Etat);
Procedure Etat_Communes_Non_Publiees;
Procedure Etat_Collections_Validees;
Procedure Etat_Collections_Non_Validees;
Procedure Etat_Collections_Exportees;
Procedure Etat_Collections_Non_Exportees;
Procedure Etat_Liens_Connus;
Procedure Etat_Liens_Non_Connus;

// commune_lists.cpp
Procedure Etat_Commune_Collections;
Procedure Etat_Commune_Registres;
Procedure Etat_Commune_Actes;

// range_lists.cpp
Procedure Etat_Commune_Collection_Fiche;
Procedure Etat_Collection_Vues;

// reference_lists.cpp
Procedure Etat_Auteurs_Liste;
Procedure Etat_Auteurs_Registres;
Procedure Etat_Types_Actes;
Procedure Etat_Types_Registres;

// tally_sheets.cpp
Procedure Etat_Bordereau_Registre;
Procedure Etat_Bordereau_Collection;

} // namespace reports
