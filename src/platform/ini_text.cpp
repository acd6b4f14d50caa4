#include "platform/ini_text.h"

#include "platform/file_calls.h"
#include "platform/file_errors.h"
#include "platform/ini_escapes.h"

#include <QFileInfo>
#include <QSettings>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ini {

namespace {

/// The section that holds the keys outside any section.
const QString Root = "General";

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
    bool named = true; ///< whether QSettings reads the keys of its section by their names: not under an empty title
    std::optional<QString> key;
    bool opens = false;
};

/// Where the key of a line ends: at its first '=' outside quotes, if any.
qsizetype equalsOf(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '\\')
            ++at;
        else if (line[at] == '"')
            quoted = !quoted;
        else if (line[at] == '=' && !quoted)
            return at;
    }
    return -1;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

/// The length of the entry at the start of `content`, with its end of line, as QSettings reads it: a line ends with LF,
/// CR or both, except after a '\', which escapes the next character, and between quotes; it may end sooner, at a ';'
/// outside quotes, where the rest of it is a comment. `used` is the length of what QSettings reads before that.
qsizetype entryLength(QByteArrayView content, qsizetype& used)
{
    bool quoted = false;
    used = -1;
    qsizetype at = 0;
    while (at < content.size()) {
        const char c = content[at];
        if (isLineEnd(c) && !quoted)
            break;
        if (c == ';' && !quoted && used < 0)
            used = at;
        if (used >= 0) {
            ++at;
            continue;
        }
        if (c == '\\') {
            at += 2;
            // An escaped end of line takes its pair with it.
            if (at < content.size() && isLineEnd(content[at - 1]) && isLineEnd(content[at])
                && content[at] != content[at - 1])
                ++at;
            continue;
        }
        quoted = quoted != (c == '"');
        ++at;
    }
    at = std::min(at, content.size());
    if (used < 0)
        used = at;
    if (at < content.size())
        at += content.sliced(at).startsWith("\r\n") ? 2 : 1;
    return at;
}

/// The entries of a settings file, as QSettings reads them.
std::vector<Entry> entriesOf(QByteArrayView content)
{
    std::vector<Entry> entries;
    QString section;
    bool named = true;
    while (!content.isEmpty()) {
        qsizetype used = 0;
        const QByteArrayView text = content.first(entryLength(content, used));
        content = content.sliced(text.size());
        const QByteArrayView line = text.first(used).trimmed();
        Entry entry{.text = text.toByteArray(), .section = section, .named = named};
        if (line.startsWith('[')) {
            // Without its ']', a title runs to the end of its line.
            const qsizetype end = line.indexOf(']');
            const QByteArrayView name = line.sliced(1, (end < 0 ? line.size() : end) - 1).trimmed();
            named = !name.isEmpty();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1));
            else
                section = unescapedKey(name);
            entry.section = section;
            entry.named = named;
            entry.opens = true;
        } else if (const qsizetype equals = equalsOf(line); equals > 0) {
            entry.key = unescapedKey(line.first(equals).trimmed());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The end of line of an entry: empty for the last one of a file that has none.
QByteArray endOf(QByteArrayView text)
{
    if (text.endsWith("\r\n"))
        return "\r\n";
    return !text.isEmpty() && isLineEnd(text.back()) ? QByteArray(1, text.back()) : QByteArray();
}

} // namespace

QByteArray edited(QByteArrayView content, const Lines& changes)
{
    const auto line = [](const QString& key, const QByteArray& value, const QByteArray& end) {
        return escapedKey(key) + '=' + value + end;
    };
    std::vector<Entry> entries = entriesOf(content);
    Lines added = changes;
    std::map<QString, size_t> lastOfSection;
    for (size_t at = 0; at < entries.size(); ++at) {
        Entry& entry = entries[at];
        if (!entry.named)
            continue;
        if (entry.key || entry.opens)
            lastOfSection[entry.section] = at;
        const auto keys = changes.find(entry.section);
        if (!entry.key || keys == changes.end() || !keys->second.contains(*entry.key))
            continue;
        // Each line of a key that the file holds twice, of which QSettings reads the last.
        const QByteArray end = endOf(entry.text);
        entry.text = line(*entry.key, keys->second.at(*entry.key), end.isEmpty() ? "\n" : end);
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
            result += (endOf(result).isEmpty() ? "\n" : "") + lines->second;
    }
    if (!appended.isEmpty() && !result.isEmpty() && endOf(result).isEmpty())
        result += '\n';
    return result + appended;
}

QString keyOf(const QString& section, const QString& key)
{
    return section.isEmpty() ? key : section + u'/' + key;
}

std::pair<QString, QString> sectionAndKey(const QString& name)
{
    const qsizetype slash = name.indexOf(u'/');
    return {slash < 0 ? QString() : name.first(slash), name.sliced(slash + 1)};
}

std::optional<QByteArray> wholeText(const Values& values)
{
    Lines lines;
    for (const auto& [name, value] : values) {
        const auto [section, key] = sectionAndKey(name);
        QByteArray& text = lines[section][key];
        if (value.typeId() == QMetaType::QString) {
            text = escapedValue(value.toString());
        } else if (value.typeId() == QMetaType::QStringList && value.toStringList().size() > 1) {
            QByteArrayList parts;
            for (const QString& part : value.toStringList())
                parts += escapedValue(part);
            text = parts.join(", ");
        } else {
            return std::nullopt;
        }
    }
    return edited({}, lines);
}

Values readBack(QByteArrayView content, const QString& shownAs)
{
    // QSettings reads only files. One in memory, reached through its descriptor, leaves the disc alone.
    const int descriptor = ::memfd_create("settings", MFD_CLOEXEC);
    if (descriptor < 0)
        throw fileError(shownAs, errno);
    const auto closing = qScopeGuard([&] { ::close(descriptor); });
    writeAll(descriptor, content, shownAs);
    // QSettings keeps what it read of a path, and reads the file again only when its size or time differs: a time drawn
    // from the text makes what it kept that of the very same text.
    const size_t hash = qHash(content, 0);
    const timespec time{.tv_sec = time_t(hash & 0x3FFFFFFF), .tv_nsec = long((hash >> 30) % 1000 * 1'000'000)};
    const timespec times[] = {time, time};
    if (::futimens(descriptor, times) != 0)
        throw fileError(shownAs, errno);
    const QString reached = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
    // Where the system does not show it, QSettings would read nothing, and say nothing of it.
    if (::access(QFile::encodeName(reached), R_OK) != 0)
        throw fileError(shownAs, errno);
    QSettings store(reached, QSettings::IniFormat);
    Values values;
    for (const QString& name : store.allKeys())
        values[name] = store.value(name);
    if (store.status() == QSettings::AccessError)
        throw fileError(shownAs, EIO);
    return values;
}

} // namespace ini
