#pragma once

#include <QDateTime>

#include <compare>
#include <optional>

/// A date and time as a wall clock shows them, to the second and with no time zone: what a base stores.
class DateTime {
public:
    DateTime(QDate date, QTime time = QTime(0, 0))
        : m_seconds(date.toJulianDay() * SecondsPerDay + time.msecsSinceStartOfDay() / 1000)
    {
    }

    static DateTime fromSeconds(qint64 seconds) { return DateTime(seconds); }
    /// Whether a number of seconds is a moment of the years 100 to 9999, the span that a base can hold.
    static bool isStorable(qint64 seconds)
    {
        static const qint64 first = DateTime(QDate(100, 1, 1)).toSeconds();
        static const qint64 last = DateTime(QDate(9999, 12, 31), QTime(23, 59, 59)).toSeconds();
        return seconds >= first && seconds <= last;
    }
    qint64 toSeconds() const { return m_seconds; }

    QDate date() const { return QDate::fromJulianDay(m_seconds / SecondsPerDay); }
    QTime time() const { return QTime::fromMSecsSinceStartOfDay(int(m_seconds % SecondsPerDay) * 1000); }
    bool hasTime() const { return m_seconds % SecondsPerDay != 0; }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    static constexpr qint64 SecondsPerDay = 86'400;

    explicit DateTime(qint64 seconds)
        : m_seconds(seconds)
    {
    }

    qint64 m_seconds; // since the start of Julian day 0
};

/// The time of day. Nothing else reads the system's clock, so that a test can stop this one.
class Clock {
public:
    DateTime now() const
    {
        if (m_stopped)
            return *m_stopped;
        const QDateTime local = QDateTime::currentDateTime();
        return {local.date(), local.time()};
    }

    QDate today() const { return now().date(); }
    void stopAt(DateTime moment) { m_stopped = moment; }

private:
    std::optional<DateTime> m_stopped;
};
