#pragma once

#include "platform/error.h"

#include <QString>

#include <limits>
#include <map>
#include <optional>

class User;

/// The user's settings, by section and key. A missing or unreadable value gives the caller's default.
///
/// They are read once, and a change stays here until save() writes them all, whole, in place of their file, in the
/// format that QSettings reads. A save that fails leaves the earlier file whole, and the settings here as it holds
/// them.
class Settings {
public:
    /// The settings of the user who runs the program.
    Settings();
    /// Settings kept in the given file.
    explicit Settings(const QString& path);

    const QString& path() const { return m_path; }

    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& section, const QString& key, bool fallback) const;
    int number(const QString& section, const QString& key, int fallback, int least = std::numeric_limits<int>::min(),
               int most = std::numeric_limits<int>::max()) const;

    void setText(const QString& section, const QString& key, const QString& value);
    void setFlag(const QString& section, const QString& key, bool value);
    void setNumber(const QString& section, const QString& key, int value);

    /// Writes the changes since the last save, synced, as the program writes its other files. On failure the file
    /// keeps the earlier settings, which are those here again, and the error names the file. Returns the disc's error
    /// that came once the file bore its name, whole: see inPlace().
    [[nodiscard]] std::optional<Error> save();
    /// Saves, and tells the user of a failure, or of the disc's error after the save. Returns whether the file holds
    /// the settings.
    bool save(User& user);

private:
    using Values = std::map<QString, std::map<QString, QString>>; ///< by section, then key

    void read();

    QString m_path;
    Values m_values;
    Values m_saved; ///< what the file holds
};

/// The content of a settings file that holds `values`, by section and key, as QSettings writes it in its INI format.
QByteArray iniContent(const std::map<QString, std::map<QString, QString>>& values);
