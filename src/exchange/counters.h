#pragma once

#include <QtGlobal>

namespace exchange {

/// What an export wrote or an import created, for the message that ends the command.
struct Compteurs {
    qint64 Nb_Communes_Listees = 0;
    qint64 Nb_Collections_Listees = 0;
    qint64 Nb_Registres_Listes = 0;
    qint64 Nb_Vues_Listees = 0;
};

} // namespace exchange
