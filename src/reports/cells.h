#pragma once

#include "platform/text.h"
#include "schema/base.h"

// The values that several reports print, and how they write them.
namespace reports {

/// "1700-1750"; the first number alone when there is no last one, nothing when there is no first one.
QString Intervalle(std::optional<int> debut, std::optional<int> fin);

/// The years of a row as they are stored, zeros included.
template <class Row>
QString Annees(const Row& row)
{
    return compose("%1-%2", row.AN_DEBUT, row.AN_FIN);
}

/// "1 500".
QString Milliers(std::optional<int> nombre);

/// " 1700 ": with a blank in the place of its sign, and one after it.
QString Nombre_Espace(qint64 nombre);

/// The names of a commune and of its archive service; "inconnu" for a row that is missing.
struct Lieu {
    QString commune = "inconnu";
    QString archives = "inconnu";
    QString departement = "inconnu";

    /// "Billom (Puy-de-Dôme)".
    QString titre() const { return compose("%1 (%2)", commune, departement); }
};

Lieu Lieu_De(const Base& base, std::optional<int> noCommune);

/// The collection that a title names; its shelf-mark is "inconnu" when it is missing.
Collection Collection_Titre(const Base& base, int noCollection);

inline engine::Query<Collection> Collections_De(const Base& base, int noCommune)
{
    return base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune);
}

inline engine::Query<Registre> Registres_De(const Base& base, const Collection& collection)
{
    return base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, collection.NO_COLLECTION);
}

} // namespace reports
