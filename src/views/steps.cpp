/*
 * Computes the next or previous value of year and view fields, from text to text. Each step parses
 * its input, checks that the move is possible and formats the result, without keeping any state. A
 * single field that cannot move comes back as it was, while a span that cannot be read gives no
 * value. Moving years forward and backward shares one routine, which treats a republican year
 * apart.
 */
#include "views/steps.h"

#include "platform/text.h"

#include <utility>

namespace views {
namespace {

constexpr int AnII = 1793;
constexpr int AnXIII = 1804;

std::optional<Bornes> moved(const Bornes& annees, int direction)
{
    const auto debut = french::parseInteger(annees.debut);
    // An empty last year means a span of one year: 1820 alone moves forward to 1821-1821.
    const auto fin = annees.fin.isEmpty() ? debut : french::parseInteger(annees.fin);
    if (!debut || !fin)
        return std::nullopt;
    // Two consecutive years within these limits count as one republican year and move by one:
    // 1795-1796 gives 1796-1797. Any other span moves by its length: 1800-1809 gives 1810-1819.
    const bool republican = *fin == *debut + 1 && *debut >= AnII && *debut <= AnXIII;
    const int shift = direction * (republican ? 1 : *fin - *debut + 1);
    return Bornes{toText(*debut + shift), toText(*fin + shift)};
}

} // namespace

QString Vue_Pas(const QString& numero, int pas)
{
    // From an empty field, a step of 5 starts at 5 and any other forward step starts at 1, even a
    // step of 10.
    if (numero.isEmpty() && pas > 0)
        return pas == 5 ? "5" : "1";
    const auto number = french::parseNumber(numero);
    // A step back that would reach zero is refused, so 5 with a step of -5 stays 5. The upper
    // limit is 32767, the largest qint16.
    if (!number || (pas < 0 && *number <= -pas) || *number + pas > std::numeric_limits<qint16>::max())
        return numero;
    return french::formatNumber(*number + pas);
}

QString Annee_Pas(const QString& annee, int pas, bool initiale)
{
    // A forward step on the initial year takes an empty field as 0, so a step of 10 gives 10. It
    // also accepts years of 1 or less, which otherwise come back unchanged.
    const bool fromAnything = initiale && pas > 0;
    const auto year = annee.isEmpty() && fromAnything ? 0 : french::parseInteger(annee);
    if (!year || (*year <= 1 && !fromAnything) || !std::in_range<qint16>(*year + pas))
        return annee;
    return toText(*year + pas);
}

std::optional<Bornes> Annees_Suivantes(const Bornes& annees)
{
    return moved(annees, +1);
}

std::optional<Bornes> Annees_Precedentes(const Bornes& annees)
{
    return moved(annees, -1);
}

std::optional<Bornes> Vues_Suivantes(const Bornes& vues)
{
    // Only the last view counts: 3-7 is followed by 8-8, and an empty or unreadable last view
    // proposes nothing.
    const auto last = french::parseInteger(vues.fin);
    return last ? std::optional(Bornes{toText(*last + 1), toText(*last + 1)}) : std::nullopt;
}

QString Annee_Republicaine(const Bornes& annees)
{
    constexpr const char* numerals[] = {"II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII"};
    for (int year = AnII; year <= AnXIII; ++year) {
        // The texts must match exactly. The distance from the first year indexes the numerals:
        // 1795-1796 is at position 2, which gives "An IV".
        if (annees == Bornes{toText(year), toText(year + 1)})
            return compose("An %1", numerals[year - AnII]);
    }
    return {};
}

} // namespace views
