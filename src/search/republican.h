#pragma once

#include "platform/user.h"

/// The calendar of the Republic, in which civil acts were dated from An I (1792) to An XIV (1805).
namespace search {

/// Each part counts from 1, and is 0 when it is not given. Month 13 is the complementary days.
struct DateRepublicaine {
    int jour = 0;
    int mois = 0;
    int an = 0;
};

/// A Gregorian date as it is shown. What the republican date does not tell is empty.
struct DateCalculee {
    QString nomJour;
    QString jour;
    QString mois;
    QString an;
};

// Each list begins with an empty entry, numbered 0.
Entries Jours_Republicains();
Entries Mois_Republicains();
Entries Ans_Republicains();

/// The name of the day in its décade; empty unless the date is whole.
QString Nom_Jour(const DateRepublicaine& date);

Verdict Date_Controle(const DateRepublicaine& date);

/// The warning for a complementary day that its year did not have; empty for any other date.
QString Date_Avertissement(const DateRepublicaine& date);

/// The date must have passed its check. Complementary days that never were run on into the next year.
DateCalculee Date_Conversion(const DateRepublicaine& date);

} // namespace search
