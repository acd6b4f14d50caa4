#include "tools/coverage.h"

#include <algorithm>

namespace tools {

std::vector<Plage> Vues_Non_Couvertes(std::vector<Plage> plages, int nbVues)
{
    std::erase_if(plages, [&](const Plage& range) { return range.debut > std::min(range.fin, nbVues); });
    std::ranges::sort(plages, {}, &Plage::debut);

    std::vector<Plage> gaps;
    int next = 1; // the first view that the ranges swept so far do not reach
    for (const Plage& range : plages) {
        if (range.debut > next)
            gaps.push_back({next, range.debut - 1});
        next = std::max(next, range.fin + 1);
    }
    if (next <= nbVues)
        gaps.push_back({next, nbVues});
    return gaps;
}

} // namespace tools
