#pragma once

#include "engine/query.h"
#include "platform/entries.h"
#include "platform/text.h"

#include <functional>
#include <type_traits>

namespace mCorbelune {

/// A list of choices made of rows: the key of each, and its text, which is a member or is made from the whole row.
/// A member is read alone, with its key.
template <class Row, class Text>
Entries entriesOf(const engine::Query<Row>& rows, int Row::*key, Text text)
{
    Entries list;
    const auto add = [&](const Row& row) { list.push_back({row.*key, toText(std::invoke(text, row))}); };
    if constexpr (std::is_member_object_pointer_v<Text>) {
        for (const Row& row : rows.only(key, text))
            add(row);
    } else {
        for (const Row& row : rows)
            add(row);
    }
    return list;
}

} // namespace mCorbelune
