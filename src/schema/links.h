#pragma once

#include <QStringList>

#include <vector>

class Base;

// The columns that name an author or an act type. Rows that are pointed elsewhere get no new stamp.

namespace mCorbelune {

struct Champs_Modifies {
    QString table;
    qint64 nombre = 0; ///< a row that named the author twice counts twice
};

/// Makes every column that names one author name another. Gives the tables changed: the hierarchy from
/// the top, then the others.
std::vector<Champs_Modifies> Auteur_Remplacement(Base& base, int ancien, int nouveau);

/// Gives the view ranges of one act type to another, and returns their number.
qint64 Type_Acte_Remplacement(Base& base, int ancien, int nouveau);

} // namespace mCorbelune
