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
/// of the file, in the format that QSettings reads. A save holds the lock that QSettings takes, so that two copies of
/// the program, this version or an earlier one, never save at once. A save that fails leaves the earlier file whole,
/// and the settings here as it holds them, unless the file refuses on purpose: see keptForThisSession().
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

    /// Writes the changes since the last save, synced, as the program writes its other files, into what the file
    /// holds now: the lines of the keys that this copy did not change stay byte for byte, as the user or another copy
    /// of the program left them, and their values are those here once saved. On failure the file keeps the earlier
    /// settings, or stays absent, and the error names the file and tells which. Returns the disc's error that came
    /// once the file bore its name, whole: see inPlace().
    [[nodiscard]] std::optional<Error> save();

    enum class Telling {
        Once, ///< a file that refuses on purpose is told of once, at the first save that it refuses
        Always, ///< at each save, for one that the user asks for
    };
    /// Saves, and tells the user of a failure, or of the disc's error after the save. Returns whether the file holds
    /// the settings.
    bool save(User& user, Telling telling = Telling::Once);

    /// Whether the last save found a file that refuses on purpose: one that cannot be read, or written, or that is no
    /// file, as a link to /dev/null. It was left as it is, and the changes here hold until the program ends.
    bool keptForThisSession() const { return m_keptForThisSession; }

private:
    using Values = std::map<QString, std::map<QString, QString>>; ///< by section, then key

    void read();
    /// What this copy changed since the file was read or saved.
    Values changes() const;
    /// What a settings file holds; nothing when it cannot be read.
    static std::optional<Values> valuesOf(const QString& path);

    QString m_path;
    Values m_values;
    Values m_saved; ///< what the file holds
    bool m_keptForThisSession = false;
};
