#include "platform/text.h"

#include <charconv>
#include <limits>

namespace {

/// The capital of a letter of Windows-1252; any other character as it is.
char16_t capital(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'à' && c <= u'þ' && c != u'÷'))
        return c - 0x20;
    if (c == u'œ' || c == u'š' || c == u'ž')
        return c - 1;
    return c == u'ÿ' ? u'Ÿ' : c;
}

/// The plain letters under which a capital sorts; nothing when it sorts as itself.
std::u16string_view plainLetters(char16_t c)
{
    constexpr std::u16string_view latin1 = u"AAAAAAÆCEEEEIIIIDNOOOOO×OUUUUYÞß"; // from À
    switch (c) {
    case u'Æ':
        return u"AE";
    case u'Œ':
        return u"OE";
    case u'ß':
        return u"SS";
    case u'Š':
        return u"S";
    case u'Ÿ':
        return u"Y";
    case u'Ž':
        return u"Z";
    default:
        return c >= u'À' && c < u'ß' ? latin1.substr(c - u'À', 1) : std::u16string_view();
    }
}

/// Reads a text as plain capitals.
class PlainReader {
public:
    explicit PlainReader(QStringView text)
        : m_rest(text)
    {
    }

    /// The next character, or -1 at the end.
    int next()
    {
        if (m_pending.empty()) {
            if (m_rest.isEmpty())
                return -1;
            const char16_t c = capital(m_rest.front().unicode());
            m_rest = m_rest.sliced(1);
            m_pending = plainLetters(c);
            if (m_pending.empty())
                return c;
        }
        const char16_t letter = m_pending.front();
        m_pending.remove_prefix(1);
        return letter;
    }

private:
    QStringView m_rest;
    std::u16string_view m_pending;
};

} // namespace

QString withoutAccents(const QString& text)
{
    // Each accented letter splits into its letter and its accent, which goes.
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    return plain;
}

QString zeroPadded(qint64 number, int digits)
{
    if (number < 0)
        return u'-' + zeroPadded(-number, digits);
    // Pages show millions of view numbers: one allocation each.
    char written[std::numeric_limits<qint64>::digits10 + 1];
    const qsizetype length = std::to_chars(std::begin(written), std::end(written), number).ptr - written;
    QString padded(std::max<qsizetype>(digits, length), u'0');
    std::copy_n(written, length, padded.end() - length);
    return padded;
}

QString counted(qint64 count, const QString& none, const QString& one, const QString& many)
{
    if (count == 0)
        return none;
    return count == 1 ? one : many.arg(count);
}

int compareNames(QStringView left, QStringView right)
{
    PlainReader leftLetters(left), rightLetters(right);
    for (int letter = 0; letter >= 0;) {
        letter = leftLetters.next();
        if (const int difference = letter - rightLetters.next())
            return difference;
    }
    // The same plain letters: the first accent that differs decides.
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (const int difference = capital(left[i].unicode()) - capital(right[i].unicode()))
            return difference;
    }
    return 0;
}
