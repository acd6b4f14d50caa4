#pragma once

#include "schema/base.h"
#include "schema/position.h"

/// How a row of the hierarchy is named in summaries and questions; empty when there is no such row.
QString Resume_Ligne(const Base& base, Niveau niveau, int key);

/// How many rows of the level below belong to this one.
qint64 Nb_Enfants(const Base& base, Niveau niveau, int key);

/// "1700 - 1720"; one year alone when the other is missing or 0, or when both are the same.
QString Periode_Libelle(std::optional<int> debut, std::optional<int> fin);

/// A stored number as a field shows it: empty for Null and for 0.
QString Nombre_Affiche(std::optional<int> nombre);

/// Who made and changed a row, and when.
struct Estampille {
    std::optional<DateTime> DATE_CRE;
    std::optional<DateTime> DATE_MAJ;
    std::optional<int> NO_AUTEUR;
    std::optional<int> NO_ADMIN;

    template <class Row>
    static Estampille of(const Row& row)
    {
        Estampille stamps{row.DATE_CRE, row.DATE_MAJ, row.NO_AUTEUR};
        if constexpr (requires { row.NO_ADMIN; })
            stamps.NO_ADMIN = row.NO_ADMIN;
        return stamps;
    }
};
