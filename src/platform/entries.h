#pragma once

#include <QStringList>

#include <vector>

/// One line of a list: the key of the row it stands for, and what the user reads.
struct Entry {
    int key = 0;
    QString text;

    friend bool operator==(const Entry&, const Entry&) = default;
};

using Entries = std::vector<Entry>;

/// One line of a grid.
struct GridRow {
    int key = 0;
    QStringList cells;
};

using GridRows = std::vector<GridRow>;

/// The entries in the order of names; equal texts keep their order.
Entries sortedByText(Entries entries);
