#pragma once

#include <vector>

namespace tools {

/// The views from one number to another, both included; none when they are the wrong way round.
struct Plage {
    int debut = 0;
    int fin = 0;

    friend bool operator==(const Plage&, const Plage&) = default;
};

/// The runs of views from 1 to `nbVues` that lie in none of the ranges, in ascending order.
std::vector<Plage> Vues_Non_Couvertes(std::vector<Plage> plages, int nbVues);

} // namespace tools
