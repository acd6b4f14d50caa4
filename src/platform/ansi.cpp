/*
 * Converts between UTF-16 text and Windows-1252 bytes through one table for 0x80 to 0x9F, the
 * range where the code page departs from Latin-1. Encoding searches the table and decoding indexes
 * it; the line writer builds on the encoding, while the line reader splits text already decoded.
 */
#include "platform/ansi.h"

#include <algorithm>

namespace ansi {
namespace {

/// Bytes 0x80 to 0x9F; all others are those of Latin-1. The five unassigned ones stand for themselves.
constexpr std::u16string_view HighCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// decode() relies on one entry for each byte from 0x80 to 0x9F.
static_assert(HighCharacters.size() == 0x20);

bool isHigh(char32_t code)
{
    return code >= 0x80 && code < 0xA0;
}

} // namespace

std::optional<char> byteOf(char32_t character)
{
    if (character <= 0xFF && !isHigh(character))
        return char(character);
    const auto found = std::ranges::find(HighCharacters, character);
    if (found == HighCharacters.end())
        return std::nullopt;
    // The position gives the byte: "€" is at 0, hence 0x80, and "Ÿ" at 31, hence 0x9F.
    return char(0x80 + (found - HighCharacters.begin()));
}

std::optional<char32_t> firstMissing(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80)
            continue;
        // A surrogate pair is one character and is reported whole; a lone surrogate falls through
        // and is reported as it stands.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[i + 1]);
        if (!byteOf(c.unicode()))
            return c.unicode();
    }
    return std::nullopt;
}

void append(QByteArray& bytes, QStringView text)
{
    if (text.isEmpty())
        return;
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            *out++ = char(c.unicode());
        else if (!c.isLowSurrogate())
            *out++ = byteOf(c.unicode()).value_or('?');
    }
    // A surrogate pair takes two units but gives one "?": "a", a pair and "b" reserve 4 bytes and
    // fill 3.
    if (out != bytes.constEnd())
        bytes.resize(out - bytes.constData());
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    append(bytes, text);
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (isHigh(c.unicode()))
            c = HighCharacters[c.unicode() - 0x80];
    }
    return text;
}

void TextWriter::writeLine(const QString& line)
{
    m_line.resize(0);
    append(m_line, line);
    write(m_line += "\r\n");
}

void TextWriter::writeEncodedLine(QByteArrayView line)
{
    write(line);
    write("\r\n");
}

std::optional<QStringView> LineReader::next()
{
    if (m_rest.isEmpty())
        return std::nullopt;
    const auto* end = std::find_if(m_rest.begin(), m_rest.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    const QStringView line(m_rest.begin(), end);
    m_rest = m_rest.sliced(line.size());
    // CR LF counts as one end, and min() covers a last line without any. "a\r\n\nb" gives "a", an
    // empty line and "b".
    m_rest = m_rest.sliced(m_rest.startsWith(u"\r\n") ? 2 : std::min<qsizetype>(m_rest.size(), 1));
    return line;
}

} // namespace ansi
