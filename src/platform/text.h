#pragma once

#include "platform/french.h"

#include <QString>

#include <concepts>
#include <optional>

/// A value as the program writes it in a text. Null gives the empty text.
inline QString toText(QString text)
{
    return text;
}

inline QString toText(QStringView text)
{
    return text.toString();
}

inline QString toText(DateTime moment)
{
    return french::formatDate(moment);
}

template <std::integral Number>
QString toText(Number number)
{
    return QString::number(number);
}

template <class T>
QString toText(const std::optional<T>& value)
{
    return value ? toText(*value) : QString();
}

/// Fills %1, %2... in one pass, so that a value that holds "%2" stays as it is (chained QString::arg does not).
template <class... Values>
QString compose(const QString& pattern, const Values&... values)
{
    return pattern.arg(toText(values)...);
}

/// The text with no accent on its letters: "Contrôle" gives "Controle".
QString withoutAccents(const QString& text);

/// A number with zeros in front up to `digits` digits; a longer one is written whole.
QString zeroPadded(qint64 number, int digits);

/// `none`, `one`, or `many` with %1 standing for the count.
QString counted(qint64 count, const QString& none, const QString& one, const QString& many);

/// The order of names, in the base's indexes and in sorted lists alike: letter case is ignored, and an accented
/// letter sorts with its plain one but is not equal to it. It comes from a fixed table, never from the locale,
/// because stored indexes depend on it. Returns less than, equal to or greater than zero.
int compareNames(QStringView left, QStringView right);

inline bool nameBefore(QStringView left, QStringView right)
{
    return compareNames(left, right) < 0;
}
