#pragma once

#include "schema/session.h"
#include "schema/text_checks.h"

/// The tables whose rows the rest of the base names by number, and the general information.
///
/// A check takes the row as typed, with the key 0 when it is new. A deletion makes its own tests, asks its own
/// question, and returns whether the row is gone.
namespace reference {

/// Whether another row of the table bears the name of this one, in any letter case.
template <class Row>
bool Nom_Pris(const engine::Table<Row>& table, const Row& row, int Row::*key, QString Row::*name)
{
    return table.where(column(name) == row.*name && column(key) != row.*key).exists();
}

/// Stores an act type, a register type or a viewer program, and returns its key. These are dated anew at every save.
template <class Row>
int Ligne_Ecriture(const Session& session, engine::Table<Row>& table, Row row, int Row::*key)
{
    row.DATE_CRE = session.clock.today();
    return session.store(table, std::move(row), key);
}

/// Where a row of the hierarchy lies, for the messages. A missing parent reads "inconnue".
struct Lieu {
    QString cote;
    QString commune;
};

Lieu Lieu_De(const Base& base, Niveau niveau, int key);

} // namespace reference
