#pragma once

#include "platform/files.h"

#include <QString>

#include <optional>

/// Windows-1252, the code page of every text file that the program reads or writes.
namespace ansi {

/// The byte of a character, if the code page has it.
std::optional<char> byteOf(char32_t character);

/// The first character of a text that the code page lacks.
std::optional<char32_t> firstMissing(QStringView text);

/// Appends a text to `bytes`. A character outside the code page becomes "?".
void append(QByteArray& bytes, QStringView text);

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

/// Writes a text file with CR LF line ends, whole or not at all.
class TextWriter : public FileWriter {
public:
    using FileWriter::FileWriter;

    void writeLine(const QString& line = {});
    /// A line in the code page already.
    void writeEncodedLine(QByteArrayView line);

private:
    QByteArray m_line;
};

/// Gives the lines of a text file's content, decoded, one by one. They end with CR LF, or a bare LF or CR.
class LineReader {
public:
    /// The text must outlive the reader and its lines.
    explicit LineReader(QStringView text)
        : m_rest(text)
    {
    }

    std::optional<QStringView> next();
    bool atEnd() const { return m_rest.isEmpty(); }

private:
    QStringView m_rest;
};

} // namespace ansi
