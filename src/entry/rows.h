#pragma once

#include "schema/session.h"

namespace entry {

/// Stamps and stores a new register or view range, and returns its key. Unlike the tabs, the entry dialogs leave
/// NO_ADMIN Null.
template <class Row>
int Ligne_Ajout(const Session& session, engine::Table<Row>& table, Row row, int Row::*key)
{
    row.*key = table.nextKey();
    session.stampNew(row);
    row.NO_ADMIN.reset();
    table.insert(row);
    return row.*key;
}

} // namespace entry
