#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>
#include <utility>

/// The text of a settings file in the INI format that QSettings reads and writes: its lines, and what QSettings reads
/// from it. A file edited by hand may hold what the line editor reads otherwise than QSettings does, so that QSettings
/// is the judge of every text written: see readBack().
namespace ini {

/// What QSettings reads from a text, by its own keys: "Section/key", or "key" for one outside any section.
using Values = std::map<QString, QVariant>;

/// The texts of values after their key's '=', escaped as QSettings escapes them, by section and key; the keys outside
/// any section are in the section "".
using Lines = std::map<QString, std::map<QString, QByteArray>>;

/// The key of QSettings for a key of a section.
QString keyOf(const QString& section, const QString& key);
/// The section and the key of a key of QSettings, as keyOf() joins them.
std::pair<QString, QString> sectionAndKey(const QString& name);

/// What a settings file holds once the keys of `changes` are given their values: each line of another key stays as it
/// is, byte for byte, a new key goes after the last of its section, and a new section at the end.
QByteArray edited(QByteArrayView content, const Lines& changes);

/// The text that QSettings writes for these values, or nothing when one of them is neither a text nor a list of texts.
std::optional<QByteArray> wholeText(const Values& values);

/// What QSettings reads from `content`, as it would from a file that holds it. Fails with an error that names
/// `shownAs` when the system gives no room to read it.
Values readBack(QByteArrayView content, const QString& shownAs);

} // namespace ini
