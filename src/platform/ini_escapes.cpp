#include "platform/ini_escapes.h"

namespace ini {

namespace {

bool isPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

QByteArray hex(uint value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

} // namespace

QByteArray escapedKey(const QString& key)
{
    QByteArray escaped;
    for (const QChar c : key) {
        const char16_t code = c.unicode();
        if (code == u'/')
            escaped += '\\';
        else if (isPlain(code))
            escaped += char(code);
        else if (code <= 0xFF)
            escaped += '%' + hex(code, 2);
        else
            escaped += "%U" + hex(code, 4);
    }
    return escaped;
}

QString unescapedKey(QByteArrayView raw)
{
    const QString decoded = QString::fromUtf8(raw);
    QString key;
    for (qsizetype at = 0; at < decoded.size(); ++at) {
        const QChar c = decoded[at];
        if (c == u'\\') {
            key += u'/';
            continue;
        }
        const qsizetype digits = at + 1 < decoded.size() && decoded[at + 1] == u'U' ? 4 : 2;
        const qsizetype first = at + 1 + (digits == 4 ? 1 : 0);
        bool valid = false;
        const ushort code = c == u'%' && first + digits <= decoded.size()
            ? QStringView(decoded).sliced(first, digits).toUShort(&valid, 16)
            : 0;
        if (valid) {
            key += QChar(code);
            at = first + digits - 1;
        } else {
            key += c;
        }
    }
    return key;
}

// A control character goes as an escape, a value that holds a separator or begins or ends with a space goes between
// quotes, and one that begins with '@', which marks a typed value, doubles it.
QByteArray escapedValue(const QString& value)
{
    QByteArray escaped = value.startsWith(u'@') ? "@" : "";
    bool quoted = false;
    bool afterHex = false; // a hex digit after a \x escape would be read as part of it
    for (qsizetype at = 0; at < value.size(); ++at) {
        const QChar c = value[at];
        const char16_t code = c.unicode();
        quoted = quoted || code == u';' || code == u',' || code == u'=';
        const bool hexDigit =
            (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
        if (afterHex && hexDigit) {
            escaped += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        afterHex = false;
        switch (code) {
        case u'\a':
            escaped += "\\a";
            break;
        case u'\b':
            escaped += "\\b";
            break;
        case u'\f':
            escaped += "\\f";
            break;
        case u'\n':
            escaped += "\\n";
            break;
        case u'\r':
            escaped += "\\r";
            break;
        case u'\t':
            escaped += "\\t";
            break;
        case u'\v':
            escaped += "\\v";
            break;
        case u'"':
            escaped += "\\\"";
            break;
        case u'\\':
            escaped += "\\\\";
            break;
        default:
            if (code <= 0x1F) {
                escaped += "\\x" + QByteArray::number(code, 16);
                afterHex = true;
            } else {
                // A character beyond the first plane comes in two halves, which only go into UTF-8 together.
                const qsizetype size = c.isHighSurrogate() && at + 1 < value.size() ? 2 : 1;
                escaped += value.sliced(at, size).toUtf8();
                at += size - 1;
            }
        }
    }
    if (quoted || value.startsWith(u' ') || value.endsWith(u' '))
        escaped = '"' + escaped + '"';
    return escaped;
}

} // namespace ini
