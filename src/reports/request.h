#pragma once

#include <QStringList>

namespace reports {

/// What the list of acts covers.
enum class Origine { Commune, Collection };

/// The archive service that a base-wide list covers.
struct Departement {
    int No_Archives = 0; ///< 0 for all
    QString Nom_Archives_Etat = "Toutes les archives";
};

/// What the tally sheet of one register shows.
struct Bordereau_Registre {
    QString Commune; ///< with the collection's subdivision in brackets, if it has one
    QString Archives;
    QString Cote;
    int An_Debut = 0;
    int An_Fin = 0;
    QStringList Types_Actes; ///< one line each
};

/// What the tally sheet of a shelf-mark shared by several communes shows.
struct Bordereau_Collection {
    QString Archives;
    int No_Commune = 0; ///< its first five collections that are not validated head the columns
    QStringList Communes; ///< one block each
    QStringList Types_Actes; ///< one line each
};

/// A report and all that it depends on besides the base. Each report reads only what concerns it.
struct Demande {
    QString code;
    Departement departement;
    int No_Commune = 0;
    int No_Collection = 0;
    Origine Origine_Etat_Actes = Origine::Commune;
    int No_Type = 0; ///< the type of act or of register to keep; 0 for all
    Bordereau_Registre bordereauRegistre;
    Bordereau_Collection bordereauCollection;
};

} // namespace reports
