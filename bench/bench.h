#pragma once

#include "schema/session.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

/// The benchmark: each case times the program against a floor measured in the same run.
namespace bench {

enum class Size { Example, Small, Large };

/// Says Yes to everything, opens nothing, and ends the run on a warning or an error.
class AgreeableUser : public User {
public:
    QString file; ///< the answer to every file dialog
    QString typed; ///< the answer to every input box

    void show(const Message& message) override;
    Answer ask(const Question&) override { return Answer::Yes; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return typed; }
    std::optional<int> choose(const QString&, const QString&, const Entries&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return file; }
    std::optional<QString> chooseFileToOpen(const FileRequest&) override { return file; }
    bool openUrl(const QUrl&) override { return true; }
    bool startProgram(const QString&) override { return true; }

protected:
    std::optional<QString> promptFileToSave(const FileRequest&) override { return file; }
};

/// One measurement, in a process of its own, on a private copy of a base.
class Run {
public:
    Run(const QString& folder, const QString& keptFolder);

    const QString folder; ///< scratch space, which holds the base
    const QString basePath;
    /// Shared by all the measurements of this case on this size: what Case::prepare made is here.
    const QString keptFolder;
    AgreeableUser user;
    Settings settings;
    Session session;

    /// Makes the base the session's open one.
    Base& open();

    /// Times `work`; what a case does around it is not counted. With `steps`, the figure is that of one step.
    void time(const std::function<void()>& work, int steps = 1);
    double milliseconds() const { return m_milliseconds; }

private:
    double m_milliseconds = 0;
};

struct Case {
    using Work = std::function<void(Run&)>;

    QString name;
    Work measure;
    /// The least that bare SQLite calls and plain writes need on the large base. Without one, the floor is the
    /// same measure on a base of `floorSize`.
    Work floor;
    Size floorSize = Size::Small;
    /// Runs once for each size, in a process of its own, before any measurement.
    Work prepare;
    int repeats = 5; ///< at least five, whose median counts
};

/// Adds a case: `const bench::Registration scan({.name = "scan", ...});`
struct Registration {
    explicit Registration(Case added);
};

std::vector<Case>& cases();

/// Grows whenever buildBase() makes other bases, so that those built before are not used again.
inline constexpr int BaseVersion = 2;

/// Builds the base of that size: 100 archive services over 1,000,000 view ranges, a tenth of that, or the example. One
/// author holds nine communes in ten.
void buildBase(const QString& path, const QString& password, Size size);

/// A base opened with bare SQLite, set up as the engine sets it up. Any failure ends the run.
class BareBase {
public:
    explicit BareBase(const QString& path);
    ~BareBase();
    Q_DISABLE_COPY_MOVE(BareBase)

    void execute(const char* sql);
    /// The statement belongs to this object.
    sqlite3_stmt* prepare(const char* sql);
    /// Runs a statement that gives no rows, and resets it.
    void run(sqlite3_stmt* statement);
    /// Fetches every column of every row, resets the statement, and returns the number of rows.
    static qint64 readAll(sqlite3_stmt* statement);

private:
    void require(bool succeeded) const;

    sqlite3* m_handle = nullptr;
};

} // namespace bench
