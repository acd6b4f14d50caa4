#pragma once

#include "platform/error.h"

#include <QString>

#include <limits>
#include <map>
#include <optional>

class User;

/// The user's settings, by section and key. A missing or unreadable value gives the caller's default.
///
/// They are read once, and a change stays here until save() writes it into what the file holds then, whole, in place
/// of the file, in the format that QSettings reads. A save that fails leaves the earlier file whole, and the settings
/// here as it holds them.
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

    /// Writes the changes since the last save, synced, as the program writes its other files, over what the file
    /// holds now: the keys that another copy of the program saved meanwhile, and this one did not change, stay as it
    /// left them, and are those here once saved. On failure the file keeps the earlier settings, which are those here
    /// again, and the error names the file. Returns the disc's error that came once the file bore its name, whole: see
    /// inPlace().
    [[nodiscard]] std::optional<Error> save();
    /// Saves, and tells the user of a failure, or of the disc's error after the save. Returns whether the file holds
    /// the settings.
    bool save(User& user);

private:
    using Values = std::map<QString, std::map<QString, QString>>; ///< by section, then key

    void read();
    /// What a settings file holds; nothing when it cannot be read.
    static std::optional<Values> valuesOf(const QString& path);

    QString m_path;
    Values m_values;
    Values m_saved; ///< what the file holds
};
