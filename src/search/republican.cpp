/*
 * Converts dates of the French Republican calendar to the Gregorian one and supplies the lists
 * from which they are chosen. A part equal to 0 has not been given. Date_Controle must accept a
 * date before Date_Conversion, which counts days from the first day of its year.
 * Date_Avertissement only words a notice about too many complementary days and changes nothing in
 * the date.
 */
#include "search/republican.h"

#include "platform/text.h"

#include <algorithm>
#include <array>

namespace search {
namespace {

constexpr int DaysPerMonth = 30;
// The complementary days follow the twelve months of 30 days and are treated as a thirteenth
// month.
constexpr int ComplementaryMonth = 13;
constexpr std::array SextileYears{3, 7, 11}; // those with a sixth complementary day

constexpr std::array Noms_Jours{"Primidi", "Duodi",   "Tridi",  "Quartidi", "Quintidi",
                                "Sextidi", "Septidi", "Octidi", "Nonidi",   "Décadi"};
constexpr std::array Noms_Mois{"Vendémiaire", "Brumaire", "Frimaire", "Nivôse",    "Pluviôse",  "Ventose", "Germinal",
                               "Floréal",     "Prairial", "Messidor", "Thermidor", "Fructidor", "Comp."};
constexpr std::array Noms_Ans{"An I",    "An II", "An III", "An IV", "An V",   "An VI",   "An VII",
                              "An VIII", "An IX", "An X",   "An XI", "An XII", "An XIII", "An XIV"};

template <class Name>
Entries numbered(int count, Name name)
{
    // A blank entry comes first, so the choice can be left empty.
    Entries entries{Entry()};
    for (int number = 1; number <= count; ++number)
        entries.push_back({number, name(number)});
    return entries;
}

QDate newYearsDay(int year)
{
    // The extra day ends its year, so only earlier sextile years count. Year 4 starts 3 × 365 + 1
    // = 1096 days after 22 September 1792, on 23 September 1795; year 3 is not shifted.
    const auto extraDays = std::ranges::count_if(SextileYears, [year](int sextile) { return sextile < year; });
    return QDate(1792, 9, 22).addDays((year - 1) * 365 + extraDays);
}

} // namespace

Entries Jours_Republicains()
{
    return numbered(DaysPerMonth, [](int day) { return toText(day); });
}

Entries Mois_Republicains()
{
    return numbered(Noms_Mois.size(), [](int month) { return Noms_Mois[month - 1]; });
}

Entries Ans_Republicains()
{
    return numbered(Noms_Ans.size(), [](int year) { return Noms_Ans[year - 1]; });
}

QString Nom_Jour(const DateRepublicaine& date)
{
    // The names recur every ten days: day 10 is Décadi and day 11 Primidi again.
    return date.jour > 0 && date.mois > 0 && date.an > 0 ? Noms_Jours[(date.jour - 1) % Noms_Jours.size()] : "";
}

Verdict Date_Controle(const DateRepublicaine& date)
{
    constexpr char Title[] = "Calcul de la date";
    if (date.an == 0)
        return Refusal{"La saisie de l'année républicaine est obligatoire.", "cbAnRepub", Title};
    // A month without a day is accepted, but not a day without a month.
    if (date.mois == 0 && date.jour > 0)
        return Refusal{"La saisie du mois est obligatoire quand le mois de l'année républicaine est saisie.",
                       "cbMoisRepub", Title};
    return std::nullopt;
}

QString Date_Avertissement(const DateRepublicaine& date)
{
    const bool sextile = std::ranges::count(SextileYears, date.an) > 0;
    // Day 6 passes in year 3 but not in year 4. Beyond this test the year must be from 1 to 14, as
    // `at` throws otherwise.
    if (date.mois != ComplementaryMonth || date.jour <= (sextile ? 6 : 5))
        return {};
    return compose(sextile ? "Le nombre de jours complémentaires pour l'%1 est limité à six jours."
                           : "Le nombre de jours complémentaires pour l'%1 est limité à cinq jours.",
                   Noms_Ans.at(date.an - 1));
}

DateCalculee Date_Conversion(const DateRepublicaine& date)
{
    // A month or a year given alone stands for its first day.
    const QDate day =
        newYearsDay(date.an).addDays((std::max(date.mois, 1) - 1) * DaysPerMonth + std::max(date.jour, 1) - 1);
    // A part that was not given stays empty, so the first day assumed above does not show as if it
    // had been entered.
    const auto part = [&](int given, QStringView pattern) {
        return given > 0 ? french::formatDate(day, pattern) : QString();
    };
    return {.nomJour = part(date.jour, u"dddd"),
            .jour = part(date.jour, u"dd"),
            .mois = part(date.mois, u"MM"),
            .an = part(date.an, u"yyyy")};
}

} // namespace search
