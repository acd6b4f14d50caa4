#pragma once

#include <QString>

#include <limits>
#include <memory>

class QSettings;

/// The user's settings, by section and key. A missing or unreadable value gives the caller's default.
class Settings {
public:
    /// The settings of the user who runs the program.
    Settings();
    /// Settings kept in the given file.
    explicit Settings(const QString& path);
    ~Settings();

    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    bool flag(const QString& section, const QString& key, bool fallback) const;
    int number(const QString& section, const QString& key, int fallback, int least = std::numeric_limits<int>::min(),
               int most = std::numeric_limits<int>::max()) const;

    void setText(const QString& section, const QString& key, const QString& value);
    void setFlag(const QString& section, const QString& key, bool value);
    void setNumber(const QString& section, const QString& key, int value);

private:
    std::unique_ptr<QSettings> m_store;
};
