#pragma once

#include "platform/date_time.h"

#include <QString>

#include <optional>

/// Numbers and dates as they are written in France, whatever the machine's locale.
namespace french {

/// The value of a text that is wholly a number: blanks around, a sign, a decimal comma and an exponent are allowed.
std::optional<double> parseNumber(QStringView text);

/// The same, rounded to a whole number (a half to the even one). Nothing when it does not fit 16 bits.
std::optional<int> parseInteger(QStringView text);

/// "1711", "12,5": no grouping, and no decimal part on a whole number.
QString formatNumber(double value);

/// "1 234 567": a count, with a blank between its groups of three digits.
QString formatCount(qint64 count);

/// Reads d/M/yyyy, optionally followed by H:mm or H:mm:ss. A moment that a base cannot hold, before the year 100, is
/// no date: whatever reads one may store it.
std::optional<DateTime> parseDate(QStringView text);

/// "13/08/2016", followed by " 08:11:00" unless it is midnight.
QString formatDate(DateTime moment);
/// The same, appended to a text of one byte a character.
void appendDate(QByteArray& bytes, DateTime moment);

/// "samedi 13 août 2016".
QString formatLongDate(QDate date);

/// A date in a pattern of QDate::toString, with French day and month names.
QString formatDate(QDate date, QStringView pattern);

} // namespace french
