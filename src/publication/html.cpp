/*
 * Turns markup and values into the bytes of a page. Markup goes through appendLines, which settles
 * the line ends and converts the text without escaping it. Text values go through append one
 * character at a time, and those that cannot stand as they are pass to appendSpecial. Both paths
 * end in the same buffer, which take() empties.
 */
#include "publication/html.h"

#include "platform/ansi.h"

#include <charconv>
#include <limits>

namespace mPublication {
namespace {

bool standsForItself(QChar character)
{
    const char16_t c = character.unicode();
    return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"';
}

} // namespace

QByteArray Html::take()
{
    QByteArray taken(m_bytes.data(), m_bytes.size());
    m_bytes.clear(); // keeps its room for the next bytes
    return taken;
}

void Html::appendLines(std::string_view utf8)
{
    std::string_view rest = utf8;
    for (std::size_t end; (end = rest.find('\n')) != rest.npos;) {
        const bool joined = rest.substr(0, end).ends_with('\\');
        appendEncoded(rest.substr(0, joined ? end - 1 : end));
        rest.remove_prefix(end + 1);
        // The indent of the joined line is skipped. If nothing but blanks remains, the search
        // returns npos, and the minimum keeps remove_prefix within the text.
        if (joined)
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        else
            put("\r\n");
    }
    appendEncoded(rest);
}

void Html::appendEncoded(std::string_view utf8)
{
    // In UTF-8 the bytes of a non-ASCII character are all 0x80 or above, so this test is enough to
    // skip the conversion.
    if (std::ranges::all_of(utf8, [](uchar byte) { return byte < 0x80; }))
        put(utf8);
    else
        put(ansi::encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).toStdString());
}

void Html::append(const QString& text)
{
    for (const QChar* c = text.begin(); c != text.end(); ++c) {
        const QChar next = c + 1 == text.end() ? QChar() : c[1];
        if (standsForItself(*c))
            m_bytes.append(char(c->unicode()));
        else if (c->isHighSurrogate() && next.isLowSurrogate())
            appendSpecial(QChar::surrogateToUcs4(*c++, next));
        else if (*c != u'\r' || next != u'\n')
            appendSpecial(c->unicode());
    }
}

void Html::append(Zeros padded)
{
    // The sign is not counted in the width: -5 on 3 digits gives -005. A longer number is not cut:
    // 1234 on 3 digits stays 1234.
    if (padded.number < 0) {
        m_bytes.append('-');
        padded.number = -padded.number;
    }
    char digits[std::numeric_limits<qint64>::digits10 + 1];
    const qsizetype length = std::to_chars(std::begin(digits), std::end(digits), padded.number).ptr - digits;
    m_bytes.resize(m_bytes.size() + std::max<qsizetype>(padded.digits - length, 0), '0');
    m_bytes.append(digits, length);
}

void Html::appendSpecial(char32_t character)
{
    switch (character) {
    case '&':
        put("&amp;");
        break;
    case '<':
        put("&lt;");
        break;
    case '>':
        put("&gt;");
        break;
    case '"':
        put("&quot;");
        break;
    case '\r':
    case '\n':
        put("\r\n");
        break;
    default:
        if (const auto byte = ansi::byteOf(character))
            m_bytes.append(*byte);
        else
            add("&#{};", quint32(character));
    }
}

} // namespace mPublication
