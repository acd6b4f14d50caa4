#pragma once

#include "schema/session.h"
#include "support/ScriptedUser.h"
#include "support/french_words.h"

#include <QTemporaryDir>

/// A test with a folder of its own.
class FolderTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString folder() const { return m_folder.path(); }
    /// The names in the folder, hidden ones too.
    QStringList files() const;
    /// Writes a file into the folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_folder;
};

/// A test with a session: fresh settings, a scripted user, and a clock stopped on Saturday 13 August 2016 at 08:11.
class SessionTest : public FolderTest {
protected:
    SessionTest();

    /// Creates a base in the folder and returns its path.
    QString createBase(const QString& name, bool withExample);
    /// Creates a base and makes it the open one.
    void openNewBase(bool withExample);
    /// Runs `command` on the open base in a child process, which is killed as it first names a file `path`, or a file
    /// in it when it is a folder, and opens the base again. Returns whether the child was killed there.
    bool killedAtNameIn(const QString& path, const std::function<void()>& command);
    Base& base() const { return session.base(); }

    // These add a row with the next key, and return that key, to any table but that of the general information, whose
    // one row every base holds. What the row leaves unset gets a plausible value.
    int add(Archives row);
    int add(Commune row);
    int add(Avancement row);
    int add(Collection row);
    int add(Registre row);
    int add(Vue row);
    int add(Auteur row);
    int add(TypeActe row);
    int add(TypeRegistre row);
    int add(Logiciel row);

    const QDate today{2016, 8, 13};
    ScriptedUser user;
    QTemporaryDir settingsFolder;
    Settings settings{settingsFolder.filePath("settings.ini")};
    Session session{user, settings};

private:
    const DataOfSession m_data{session};
};

/// A test on the example base: archive services 1 to 4, and under the fourth commune 1, collection 1, register 1
/// and view ranges 1 to 7.
class ExampleTest : public SessionTest {
protected:
    ExampleTest() { openNewBase(true); }
};

/// Makes every write beyond `bytes` into a file fail, as on a full disc, for as long as it lives.
class FullDisc {
public:
    explicit FullDisc(qint64 bytes = 0);
    ~FullDisc();
    Q_DISABLE_COPY_MOVE(FullDisc)

private:
    quint64 m_formerLimit;
};
