#include "platform/settings.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/product.h"
#include "platform/text.h"
#include "platform/user.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

/// The section that holds the keys outside any section.
const QString Root = "General";

/// How long a save waits for another copy of the program to end its own. QLockFile takes a lock that is older than 30
/// seconds for one whose holder hangs, so a longer wait ends with the lock.
constexpr int LockWait = 40'000;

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

/// A section or key as QSettings reads it: what escapedKey() makes, or what a user typed.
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

QByteArray sectionLine(const QString& section)
{
    // A section that bears the name of the one outside any is told apart from it, as QSettings does.
    const QByteArray name = section.isEmpty() ? Root.toLatin1() : escapedKey(section);
    return '[' + (!section.isEmpty() && section.compare(Root, Qt::CaseInsensitive) == 0 ? '%' + name : name) + "]\n";
}

/// One entry of a settings file, with its end of line: a section's title, a key and its value, or another line.
struct Entry {
    QByteArray text;
    QString section; ///< that it belongs to, or that it opens
    std::optional<QString> key;
    bool opens = false;
};

/// The entries of a settings file as QSettings reads them. A value that ends with a '\' goes on over the next line.
std::vector<Entry> entriesOf(QByteArrayView content)
{
    std::vector<Entry> entries;
    QString section;
    bool continued = false;
    while (!content.isEmpty()) {
        const qsizetype end = content.indexOf('\n');
        const QByteArrayView text = end < 0 ? content : content.first(end + 1);
        content = content.sliced(text.size());
        QByteArrayView line = text;
        while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
            line.chop(1);
        qsizetype backslashes = 0;
        while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\')
            ++backslashes;
        if (continued) {
            entries.back().text += text;
            continued = backslashes % 2 == 1;
            continue;
        }
        Entry entry{.text = text.toByteArray(), .section = section};
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.indexOf(']') > 0) {
            const QByteArrayView name = trimmed.sliced(1, trimmed.indexOf(']') - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1));
            else
                section = unescapedKey(name);
            entry.section = section;
            entry.opens = true;
        } else if (const qsizetype equals = trimmed.indexOf('=');
                   equals > 0 && !trimmed.startsWith(';') && !trimmed.startsWith('#')) {
            entry.key = unescapedKey(trimmed.first(equals).trimmed());
            continued = backslashes % 2 == 1;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// What a settings file holds once the keys of `changes` are given their values: each line of another key stays as it
/// is, byte for byte, a new key goes after the last of its section, and a new section at the end.
QByteArray edited(QByteArrayView content, const std::map<QString, std::map<QString, QString>>& changes)
{
    const auto line = [](const QString& key, const QString& value, const QByteArray& end) {
        return escapedKey(key) + '=' + escapedValue(value) + end;
    };
    std::vector<Entry> entries = entriesOf(content);
    std::map<QString, std::map<QString, QString>> added = changes;
    std::map<QString, size_t> lastOfSection;
    for (size_t at = 0; at < entries.size(); ++at) {
        Entry& entry = entries[at];
        if (entry.key || entry.opens)
            lastOfSection[entry.section] = at;
        const auto keys = changes.find(entry.section);
        if (!entry.key || keys == changes.end() || !keys->second.contains(*entry.key))
            continue;
        // Each line of a key that the file holds twice, of which QSettings reads the last.
        entry.text = line(*entry.key, keys->second.at(*entry.key), entry.text.endsWith("\r\n") ? "\r\n" : "\n");
        added[entry.section].erase(*entry.key);
    }
    std::map<size_t, QByteArray> after;
    QByteArray appended;
    for (const auto& [section, keys] : added) {
        QByteArray lines;
        for (const auto& [key, value] : keys)
            lines += line(key, value, "\n");
        if (keys.empty())
            continue;
        if (const auto last = lastOfSection.find(section); last != lastOfSection.end())
            after[last->second] = lines;
        else
            appended += (appended.isEmpty() && entries.empty() ? "" : "\n") + sectionLine(section) + lines;
    }
    QByteArray result;
    for (size_t at = 0; at < entries.size(); ++at) {
        result += entries[at].text;
        if (const auto lines = after.find(at); lines != after.end())
            result += (result.endsWith('\n') ? "" : "\n") + lines->second;
    }
    if (!appended.isEmpty() && !result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    return result + appended;
}

/// Why a save could not take the lock of the settings file at `path`, or make its folder: what refuses, the folder or
/// the disc, or another copy of the program that holds the lock. `code` is the errno value of the failure.
Error lockError(const QString& path, int code, bool held)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const int refusal = QFileInfo(folder).isDir() ? creationRefusal(folder) : code;
    if (refusal == EACCES || refusal == EPERM || refusal == EROFS)
        return {Error::NotAccessible, compose("Le dossier %1 n'accepte pas de nouveau fichier.", folder)};
    if (refusal != 0)
        return fileError(path, refusal);
    if (held)
        return {Error::InUse, compose("Le fichier %1 est tenu par une autre copie du programme.", path)};
    return fileError(path, code == 0 ? EIO : code);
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

Settings::Values Settings::changes() const
{
    Values changes;
    for (const auto& [section, keys] : m_values) {
        const auto saved = m_saved.find(section);
        for (const auto& [key, value] : keys) {
            if (saved == m_saved.end() || !saved->second.contains(key) || saved->second.at(key) != value)
                changes[section][key] = value;
        }
    }
    return changes;
}

std::optional<Error> Settings::save()
{
    const Values changed = changes();
    if (changed.empty())
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(m_path);
    bool existed = QFileInfo::exists(m_path);
    std::optional<QString> refusal; // of a file that its user set up so
    std::optional<Values> merged;
    std::optional<Error> failure = attempt([&] {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(folder))
            throw lockError(m_path, errno, false);
        // The lock that QSettings takes too, so that no other copy of the program, of this version or an earlier one,
        // saves between the reading and the renaming.
        QLockFile lock(m_path + ".lock");
        errno = 0;
        if (!lock.tryLock(LockWait))
            throw lockError(m_path, errno, lock.error() == QLockFile::LockFailedError);
        // A file that the user made so, as the system tells: not a disc that fails to look it up.
        const QByteArray name = QFile::encodeName(m_path);
        struct stat status = {};
        if (::stat(name, &status) == 0) {
            existed = true;
            if (!S_ISREG(status.st_mode) || (::access(name, W_OK) != 0 && errno == EACCES))
                refusal = "n'accepte pas l'écriture";
            else if (::access(name, R_OK) != 0 && errno == EACCES)
                refusal = "ne peut pas être lu, et reste tel quel";
        }
        if (refusal)
            return;
        // What another copy saved since this one read the file stays as it left it, and so does what this one did not
        // change: only the lines of the keys changed here are written anew.
        const QByteArray content = existed ? readFile(m_path) : QByteArray();
        Values values = existed ? valuesOf(m_path).value_or(Values()) : Values();
        for (const auto& [section, keys] : changed) {
            for (const auto& [key, value] : keys)
                values[section][key] = value;
        }
        merged = std::move(values);
        writeFile(m_path, edited(content, changed));
    });
    if (refusal) {
        // The user chose this: the changes hold until the program ends.
        m_keptForThisSession = true;
        throw Error(Error::NotAccessible,
                    compose("Les réglages ne seront pas gardés : le fichier %1 %2. Ceux que vous choisissez valent "
                            "jusqu'à la fin du programme.",
                            shown, *refusal));
    }
    m_keptForThisSession = false;
    if (failure && !inPlace(*failure)) {
        m_values = m_saved;
        throw Error(failure->number(),
                    compose(existed
                                ? "Les réglages n'ont pas pu être enregistrés : le fichier %1 garde ceux d'avant.\n%2"
                                : "Les réglages n'ont pas pu être enregistrés : il n'y a pas encore de fichier %1 "
                                  "pour les garder.\n%2",
                            shown, failure->text()));
    }
    m_values = m_saved = std::move(*merged);
    return failure;
}

bool Settings::save(User& user, Telling telling)
{
    const bool told = m_keptForThisSession;
    std::optional<Error> disc;
    if (const auto failure = attempt([&] { disc = save(); })) {
        if (telling == Telling::Always || !told || !m_keptForThisSession)
            user.warn(failure->text());
        return false;
    }
    if (disc)
        user.warn("Les réglages sont enregistrés." + discWarning(disc));
    return true;
}
