#pragma once

#include <QByteArray>
#include <QString>

// The escapes of the INI format that QSettings reads and writes.
namespace ini {

/// A section or key: what is not a plain letter goes as %XX, or %UXXXX beyond Latin-1, and a '/' as '\'.
QByteArray escapedKey(const QString& key);

/// A section or key as QSettings reads it: what escapedKey() makes, or what a user typed.
QString unescapedKey(QByteArrayView raw);

/// A text, which QSettings reads back as it is.
QByteArray escapedValue(const QString& value);

} // namespace ini
