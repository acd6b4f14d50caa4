/*
 * Reads and writes numbers and dates by fixed French rules. The parsers return nothing on bad
 * input instead of throwing: digitsValue() gives -1 for a malformed field, and the date and time
 * checks turn that into a refusal. takeUntil() shortens the text it is given, so the fields must
 * be read in their written order.
 */
#include "platform/french.h"

#include <QLocale>

#include <cmath>

namespace french {
namespace {

/// The value of `shortest` to `longest` ASCII digits, or -1.
int digitsValue(QStringView text, qsizetype shortest, qsizetype longest)
{
    // Callers ask for 9 digits at most, which keeps the value within an int.
    if (text.size() < shortest || text.size() > longest)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

/// Removes from `text` what precedes the first separator (all of it when there is none) and returns that.
QStringView takeUntil(QStringView& text, QChar separator)
{
    // Not indexOf(), which is made for long texts: an import reads millions of dates.
    const auto end = std::find(text.begin(), text.end(), separator);
    const QStringView head(text.begin(), end);
    text = end == text.end() ? QStringView() : QStringView(end + 1, text.end());
    return head;
}

QTime parseTime(QStringView text)
{
    const int hour = digitsValue(takeUntil(text, u':'), 1, 2);
    const int minute = digitsValue(takeUntil(text, u':'), 1, 2);
    // "8:11" leaves a null text and gets 0 seconds; "8:11:" leaves an empty one that is not null,
    // so it gets -1 and the time is invalid.
    return {hour, minute, text.isNull() ? 0 : digitsValue(text, 1, 2)};
}

} // namespace

std::optional<double> parseNumber(QStringView text)
{
    text = text.trimmed();
    if (const int plain = digitsValue(text, 1, 9); plain >= 0)
        return plain;

    QByteArray ascii;
    for (const QChar c : text) {
        if (!QStringView(u"0123456789+-,eE").contains(c))
            return std::nullopt;
        ascii += c == u',' ? '.' : c.toLatin1();
    }
    bool valid = false;
    const double value = ascii.toDouble(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<int> parseInteger(QStringView text)
{
    const auto number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number);
    // Tested after rounding and before the conversion, which is undefined for a double outside
    // int: 32767,4 passes, 32767,5 becomes 32768 and is refused.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}

QString formatNumber(double value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0,3".
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

QString formatCount(qint64 count)
{
    QString digits = QString::number(count);
    // Goes from the right, so an insertion does not shift the places still to come: 1234567 is cut
    // at 4, then at 1.
    for (qsizetype place = digits.size() - 3; place > 0; place -= 3)
        digits.insert(place, u' ');
    return digits;
}

std::optional<DateTime> parseDate(QStringView text)
{
    text = text.trimmed();
    const int day = digitsValue(takeUntil(text, u'/'), 1, 2);
    const int month = digitsValue(takeUntil(text, u'/'), 1, 2);
    const int year = digitsValue(takeUntil(text, u' '), 4, 4);
    const QDate date(year, month, day);
    const QTime time = text.isEmpty() ? QTime(0, 0) : parseTime(text.trimmed());
    // The year needs its own test, since QDate accepts -1 as a year before our era.
    if (year < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    const DateTime moment(date, time);
    if (!DateTime::isStorable(moment.toSeconds()))
        return std::nullopt;
    return moment;
}

QString formatDate(DateTime moment)
{
    QByteArray text;
    appendDate(text, moment);
    return QString::fromLatin1(text);
}

void appendDate(QByteArray& bytes, DateTime moment)
{
    // Written digit by digit: an export formats millions of dates.
    int year = 0, month = 0, day = 0;
    moment.date().getDate(&year, &month, &day);
    // Keeps the last digit only: for 2016, year / 100 is 20 and gives '0'.
    const auto digit = [](int value) { return char('0' + std::abs(value) % 10); };
    const char date[] = {
        digit(day / 10),   digit(day),       '/',        digit(month / 10), digit(month), '/', digit(year / 1000),
        digit(year / 100), digit(year / 10), digit(year)};
    bytes.append(date, std::size(date));
    if (moment.hasTime())
        bytes += moment.time().toString(u" HH:mm:ss").toLatin1();
}

QString formatLongDate(QDate date)
{
    return formatDate(date, u"dddd d MMMM yyyy");
}

QString formatDate(QDate date, QStringView pattern)
{
    return QLocale(QLocale::French, QLocale::France).toString(date, pattern);
}

} // namespace french
