#include "platform/settings.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/ini_escapes.h"
#include "platform/ini_text.h"
#include "platform/product.h"
#include "platform/text.h"
#include "platform/user.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

/// Why a save could not take the lock of the settings file at `path`, or make its folder: what refuses, the folder or
/// the disc, or another copy of the program that holds the lock. `code` is the errno value of the failure.
Error lockError(const QString& path, int code, bool held)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const int refusal = QFileInfo(folder).isDir() ? creationRefusal(folder) : code;
    if (refusal == EROFS)
        return {Error::NotAccessible, compose("Le dossier %1 est sur un disque qui n'accepte pas l'écriture.", folder)};
    if (refusal == EACCES || refusal == EPERM)
        return {Error::NotAccessible, compose("Le dossier %1 n'accepte pas de nouveau fichier.", folder)};
    if (refusal != 0)
        return fileError(path, refusal);
    if (held)
        return {Error::InUse, compose("Le fichier %1 est tenu par une autre copie du programme.", path)};
    return fileError(path, code == 0 ? EIO : code);
}

/// Takes the lock of the settings file at `path`, which QSettings takes too, as soon as no live copy of the program
/// holds it: the lock that this copy left, or one whose copy has ended, is taken at once, and one that cannot be made
/// or removed is told at once, by what refuses. The wait for another copy shows the busy cursor to `user`, if any.
void takeLock(QLockFile& lock, const QString& path, std::chrono::milliseconds wait, User* user)
{
    const QString shown = QDir::toNativeSeparators(path + ".lock");
    const QByteArray name = QFile::encodeName(path + ".lock");
    const QDeadlineTimer deadline(wait);
    std::optional<Busy> busy;
    // A lock seen without its holder's number, which a live copy writes as soon as it has made it.
    std::optional<ino_t> blank;
    while (true) {
        errno = 0;
        if (lock.tryLock(0))
            return;
        if (lock.error() != QLockFile::LockFailedError)
            throw lockError(path, errno, false);
        struct stat status = {};
        if (::lstat(name, &status) != 0) {
            if (errno == ENOENT)
                continue; // released meanwhile
            throw fileError(shown, errno);
        }
        if (!S_ISREG(status.st_mode)) {
            throw Error(Error::AlreadyExists,
                        compose("Le fichier %1 ne peut pas être créé : %2 porte déjà ce nom.", shown,
                                S_ISDIR(status.st_mode)       ? "un dossier"
                                    : S_ISLNK(status.st_mode) ? "un lien"
                                                              : "un fichier spécial"));
        }
        if (::access(name, R_OK) != 0) {
            if (errno == ENOENT)
                continue; // released meanwhile
            throw fileError(shown, errno);
        }
        qint64 holder = 0;
        QString host;
        QString program;
        const bool known = lock.getLockInfo(&holder, &host, &program);
        const bool here = host.isEmpty() || host == QSysInfo::machineHostName();
        const bool own = known && here && holder == ::getpid();
        // QLockFile has already taken the lock of a copy that has ended, where it could remove it.
        const bool live = known && !own && holder > 0 && (!here || ::kill(pid_t(holder), 0) == 0 || errno == EPERM);
        if (!live && (known || blank == status.st_ino)) {
            // This copy's own, or that of a copy that has ended, which the disc did not let QLockFile remove, or one
            // that a failing disc left without its number.
            if (::unlink(name) != 0 && errno != ENOENT)
                throw fileError(shown, errno);
            continue;
        }
        blank = known ? std::nullopt : std::optional(status.st_ino);
        if (deadline.hasExpired())
            throw lockError(path, 0, true);
        if (live && user && !busy)
            busy.emplace(*user);
        QThread::msleep(50);
    }
}

/// What QSettings reads, by section and key, as texts.
std::map<QString, std::map<QString, QString>> textsOf(const ini::Values& values)
{
    std::map<QString, std::map<QString, QString>> texts;
    for (const auto& [name, value] : values) {
        const auto [section, key] = ini::sectionAndKey(name);
        texts[section][key] = value.toString();
    }
    return texts;
}

} // namespace

Settings::Settings()
    : m_path(QSettings(product::title(), product::title()).fileName())
{
    read();
}

Settings::Settings(const QString& path, std::chrono::milliseconds lockWait)
    : m_path(path)
    , m_lockWait(lockWait)
{
    read();
}

void Settings::read()
{
    // A file that cannot be read gives the defaults, as QSettings does, and is told of at the first save.
    m_values.clear();
    (void)attempt([&] { m_values = textsOf(ini::readBack(readFile(m_path), m_path)); });
    m_saved = m_values;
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
    return save(nullptr);
}

std::optional<Error> Settings::save(User* waiting)
{
    const Values changed = changes();
    if (changed.empty())
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(m_path);
    bool existed = QFileInfo::exists(m_path);
    std::optional<QString> refusal; // of a file that its user set up so
    std::optional<ini::Values> saved;
    std::optional<Error> failure = attempt([&] {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QDir().mkpath(folder))
            throw lockError(m_path, errno, false);
        // The lock that QSettings takes too, so that no other copy of the program, of this version or an earlier one,
        // saves between the reading and the renaming.
        QLockFile lock(m_path + ".lock");
        takeLock(lock, m_path, m_lockWait, waiting);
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
        ini::Values values = ini::readBack(content, m_path);
        ini::Lines lines;
        for (const auto& [section, keys] : changed) {
            for (const auto& [key, value] : keys) {
                values[ini::keyOf(section, key)] = value;
                lines[section][key] = ini::escapedValue(value);
            }
        }
        // QSettings is the judge: where it reads the lines of a file edited by hand otherwise than they were meant, the
        // file is written whole, as QSettings writes it.
        QByteArray text = ini::edited(content, lines);
        if (ini::readBack(text, m_path) != values) {
            const std::optional<QByteArray> whole = ini::wholeText(values);
            if (!whole || ini::readBack(*whole, m_path) != values) {
                refusal =
                    "tient des valeurs, écrites à la main, que le programme ne sait pas récrire, et reste tel quel";
                return;
            }
            text = *whole;
        }
        saved = std::move(values);
        writeFile(m_path, text);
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
    m_values = m_saved = textsOf(*saved);
    return failure;
}

bool Settings::save(User& user, Telling telling)
{
    const bool told = m_keptForThisSession;
    std::optional<Error> disc;
    if (const auto failure = attempt([&] { disc = save(&user); })) {
        if (telling == Telling::Always || !told || !m_keptForThisSession)
            user.warn(failure->text());
        return false;
    }
    if (disc)
        user.warn("Les réglages sont enregistrés." + discWarning(disc));
    return true;
}
