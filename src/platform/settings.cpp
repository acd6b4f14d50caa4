#include "platform/settings.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/product.h"
#include "platform/text.h"
#include "platform/user.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

/// The section that holds the keys outside any section.
const QString Root = "General";

bool isPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

QByteArray hex(uint value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

/// A section or key: what is not a plain letter goes as %XX, or %UXXXX beyond Latin-1, and a '/' as '\'.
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

/// A value, which QSettings reads back as the same text: a control character goes as an escape, a value that holds a
/// separator or begins or ends with a space goes between quotes, and one that begins with '@', which marks a typed
/// value, doubles it.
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

/// The content of a settings file that holds `values`, by section and key, as QSettings writes it in its INI format.
QByteArray iniContent(const std::map<QString, std::map<QString, QString>>& values)
{
    QByteArray content;
    for (const auto& [section, keys] : values) {
        if (keys.empty())
            continue;
        if (!content.isEmpty())
            content += '\n';
        // A section that bears the name of the one outside any is told apart from it, as QSettings does.
        const QByteArray name = section.isEmpty() ? Root.toLatin1() : escapedKey(section);
        content +=
            '[' + (!section.isEmpty() && section.compare(Root, Qt::CaseInsensitive) == 0 ? '%' + name : name) + "]\n";
        for (const auto& [key, value] : keys)
            content += escapedKey(key) + '=' + escapedValue(value) + '\n';
    }
    return content;
}

} // namespace

Settings::Settings()
    : m_path(QSettings(product::title(), product::title()).fileName())
{
    read();
}

Settings::Settings(const QString& path)
    : m_path(path)
{
    read();
}

void Settings::read()
{
    m_values = m_saved = valuesOf(m_path).value_or(Values());
}

std::optional<Settings::Values> Settings::valuesOf(const QString& path)
{
    QSettings store(path, QSettings::IniFormat);
    Values values;
    for (const QString& name : store.allKeys()) {
        const qsizetype slash = name.indexOf(u'/');
        const QString section = slash < 0 ? QString() : name.first(slash);
        values[section][name.sliced(slash + 1)] = store.value(name).toString();
    }
    if (store.status() == QSettings::AccessError)
        return std::nullopt;
    return values;
}

QString Settings::text(const QString& section, const QString& key, const QString& fallback) const
{
    const auto keys = m_values.find(section);
    if (keys == m_values.end())
        return fallback;
    const auto value = keys->second.find(key);
    return value == keys->second.end() ? fallback : value->second;
}

bool Settings::flag(const QString& section, const QString& key, bool fallback) const
{
    const QString value = text(section, key).toLower();
    if (value == u"true" || value == u"vrai" || value == u"1" || value == u"-1")
        return true;
    if (value == u"false" || value == u"faux" || value == u"0")
        return false;
    return fallback;
}

int Settings::number(const QString& section, const QString& key, int fallback, int least, int most) const
{
    bool valid = false;
    const int value = text(section, key).toInt(&valid);
    return valid && value >= least && value <= most ? value : fallback;
}

void Settings::setText(const QString& section, const QString& key, const QString& value)
{
    m_values[section][key] = value;
}

void Settings::setFlag(const QString& section, const QString& key, bool value)
{
    setText(section, key, value ? "True" : "False");
}

void Settings::setNumber(const QString& section, const QString& key, int value)
{
    setText(section, key, QString::number(value));
}

std::optional<Error> Settings::save()
{
    if (m_values == m_saved)
        return std::nullopt;
    // Another copy of the program may have saved since this one read the file: what this one changed goes into what
    // the file holds now, key by key, and the rest stays as the other left it.
    Values merged = valuesOf(m_path).value_or(m_saved);
    for (const auto& [section, keys] : m_values) {
        const auto saved = m_saved.find(section);
        for (const auto& [key, value] : keys) {
            if (saved == m_saved.end() || !saved->second.contains(key) || saved->second.at(key) != value)
                merged[section][key] = value;
        }
    }
    std::optional<Error> failure = attempt([&] {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(folder))
            throw fileError(folder, errno);
        writeFile(m_path, iniContent(merged));
    });
    if (failure && !inPlace(*failure)) {
        m_values = m_saved;
        throw Error(failure->number(),
                    compose("Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\n%2",
                            QDir::toNativeSeparators(m_path), failure->text()));
    }
    m_values = m_saved = std::move(merged);
    return failure;
}

bool Settings::save(User& user)
{
    std::optional<Error> disc;
    if (const auto failure = attempt([&] { disc = save(); })) {
        user.warn(failure->text());
        return false;
    }
    if (disc)
        user.warn("Les réglages sont enregistrés." + discWarning(disc));
    return true;
}
