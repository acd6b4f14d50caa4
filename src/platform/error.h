#pragma once

#include <QString>

#include <exception>

/// The program's one exception: a number, and a French text that can be shown as it is.
class Error : public std::exception {
public:
    enum Number {
        InvalidArgument = 5,
        Overflow = 6,
        OutOfMemory = 7,
        TypeMismatch = 13,
        Internal = 51,
        FileNotFound = 53,
        InputOutput = 57,
        DiscFull = 61,
        InUse = 70,
        NotAccessible = 75,
        AlreadyExists = 3010,
        NoSuchRow = 3021,
        DuplicateKey = 3022,
        PasswordRefused = 3031,
        NullRefused = 3058,
        TextTooLong = 3163,
        NoSuchItem = 3265,
        ColumnIndexed = 3280,
        EmptyTextRefused = 3315,
        NotABase = 3343,
        /// A commit that failed, and the base could not be read to tell whether it holds the changes.
        Uncertain = 3344,
        /// A file that took its name whole, after which the disc failed: it is in place, and the disc is to be checked.
        Unsynced = 3345,
    };

    Error(Number number, QString text)
        : m_number(number)
        , m_text(std::move(text))
        , m_utf8(m_text.toUtf8())
    {
    }

    Number number() const { return m_number; }
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    Number m_number;
    QString m_text;
    QByteArray m_utf8;
};
