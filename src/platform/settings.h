#pragma once

#include "platform/error.h"

#include <QString>

#include <chrono>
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
    /// How long a save waits for another copy of the program to end its own. QLockFile takes a lock that is older than
    /// 30 seconds for one whose holder hangs, so a longer wait ends with the lock.
    static constexpr std::chrono::milliseconds LockWait{40'000};

    /// The settings of the user who runs the program.
    Settings();
    /// Settings kept in the given file, whose save waits for as long as `lockWait` for another copy's.
    explicit Settings(const QString& path, std::chrono::milliseconds lockWait = LockWait);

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
    ///
    /// Where QSettings would read the lines of a file edited by hand otherwise than this copy means them, the file is
    /// written whole, as QSettings writes it, with every value that QSettings read from it; where it could not be, the
    /// file is left as it is, as one that refuses on purpose. Only a lock that another live copy holds is waited for.
    [[nodiscard]] std::optional<Error> save();

    enum class Telling {
        Once, ///< a file that refuses on purpose is told of once, at the first save that it refuses
        Always, ///< at each save, for one that the user asks for
    };
    /// Saves, and tells the user of a failure, or of the disc's error after the save. Returns whether the file holds
    /// the settings.
    bool save(User& user, Telling telling = Telling::Once);

    /// Whether the last save found a file that refuses on purpose: one that cannot be read, or written, or that is no
    /// file, as a link to /dev/null, or whose hand-written values could not be written again. It was left as it is,
    /// and the changes here hold until the program ends.
    bool keptForThisSession() const { return m_keptForThisSession; }

private:
    using Values = std::map<QString, std::map<QString, QString>>; ///< by section, then key

    void read();
    /// What this copy changed since the file was read or saved.
    Values changes() const;
    /// Saves, and shows the busy cursor to `waiting`, if any, while another copy holds the lock.
    std::optional<Error> save(User* waiting);

    QString m_path;
    std::chrono::milliseconds m_lockWait = LockWait;
    Values m_values;
    Values m_saved; ///< what the file holds
    bool m_keptForThisSession = false;
};
