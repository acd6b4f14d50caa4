/*
 * Sorts its own copy of the entries with nameBefore.
 */
#include "platform/entries.h"

#include "platform/text.h"

#include <algorithm>

Entries sortedByText(Entries entries)
{
    std::ranges::stable_sort(entries, nameBefore, &Entry::text);
    return entries;
}
