#pragma once

#include "platform/entries.h"
#include "platform/guard.h"
#include "platform/text.h"

#include <gmock/gmock.h>

// How GoogleTest shows our values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const DateTime& moment, std::ostream* out)
{
    *out << toText(moment).toStdString();
}

inline void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.key << ": " << entry.text.toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

/// The number of the Error that `work` throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& work)
{
    const auto error = attempt(work);
    return error ? error->number() : 0;
}
