#include "engine/selection.h"
#include "faults/file_changes.h"
#include "platform/guard.h"
#include "support/SessionTest.h"
#include "support/ordinary_user.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace engine;
using testing::ElementsAre;

class DatabaseTest : public FolderTest {
protected:
    DatabaseTest()
        : database(Database::create(writeFile("a.mdb", ""), "secret"))
    {
        database->createTable({"Gens",
                               {{"NO", ColumnType::Integer},
                                {"NOM", ColumnType::Text, 6},
                                {"NOTE", ColumnType::Memo, 0, true},
                                {"NB", ColumnType::Long},
                                {"ACTIF", ColumnType::YesNo}},
                               {{.name = "PK", .columns = {"NO"}, .primary = true},
                                {.name = "IDX_NOM", .columns = {"NOM"}, .required = true, .unique = true}}});
        database->insert("Gens", {{"NO", 1}, {"NOM", "Émile"}});
    }

    void reopen()
    {
        database.reset();
        database = Database::open(path("a.mdb"), "secret");
    }

    qint64 count() { return Selection(*database, "Gens").count(); }

    /// Closes the base, and kills a session that opens it, amid a transaction that has reached the file, whose journal
    /// still tells of it.
    void killAmidATransaction()
    {
        database.reset();
        EXPECT_EQ(
            inChild([&] {
                reopen();
                // So small a cache that the transaction reaches the file before its end.
                database->connection().execute("PRAGMA cache_size = 5");
                database->transaction([&] {
                    for (int no = 3; no < 500; ++no)
                        database->insert("Gens", {{"NO", no}, {"NOM", toText(no)}, {"NOTE", QString(4000, u'x')}});
                    raise(SIGKILL);
                });
                return 0;
            }),
            SIGKILL);
    }

    /// The exit status of a child process that runs `work`, or the signal that ended it.
    static int inChild(const std::function<int()>& work)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(work());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
    }

    std::unique_ptr<Database> database;
};

TEST_F(DatabaseTest, EnforcesEveryRuleStoredInTheFile)
{
    reopen();
    const std::pair<Record, int> cases[] = {
        {{{"NO", 1}, {"NOM", "Autre"}}, Error::DuplicateKey},
        {{{"NO", 2}, {"NOM", "éMILE"}}, Error::DuplicateKey},
        {{{"NOM", "Autre"}}, Error::NullRefused},
        {{{"NO", 2}}, Error::NullRefused},
        {{{"NO", 2}, {"NOM", ""}}, Error::EmptyTextRefused},
        {{{"NO", 2}, {"NOM", "Sept..."}}, Error::TextTooLong},
        {{{"NO", 32768}, {"NOM", "Autre"}}, Error::Overflow},
        {{{"NO", 2}, {"NOM", "Autre"}, {"NB", qint64(1) << 31}}, Error::Overflow},
        {{{"NO", "2"}, {"NOM", "Autre"}}, Error::TypeMismatch},
        {{{"NO", 2}, {"NOM", "Autre"}, {"AGE", 3}}, Error::NoSuchItem},
        {{{"NO", -32768}, {"NOM", "Emile"}, {"NOTE", ""}}, 0},
        {{{"NO", 3}, {"NOM", "éééééé"}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { database->insert("Gens", c.first); }), c.second) << &c - cases;
    EXPECT_EQ(errorOf([&] { Selection(*database, "Gens").update({{"NOM", "Sept..."}}); }), Error::TextTooLong);
    EXPECT_EQ(count(), 3);
}

TEST_F(DatabaseTest, ChangesDefinitionsAndKeepsTheRows)
{
    database->addColumn("Gens", {"VU", ColumnType::YesNo});
    database->redefineColumn("Gens", {"NOM", ColumnType::Text, 30});
    database->dropColumn("Gens", "NOTE");
    reopen();

    EXPECT_THAT(database->tableNames(), ElementsAre("Gens"));
    const TableDefinition table = database->table("Gens");
    EXPECT_EQ(table.column("NOM").size, 30);
    EXPECT_THAT(table.index("IDX_NOM").columns, ElementsAre("NOM"));
    const Record expected{{"NO", 1}, {"NOM", "Émile"}, {"NB", {}}, {"ACTIF", false}, {"VU", false}};
    EXPECT_TRUE(Selection(*database, table.name).records().at(0) == expected);

    const auto addNamesake = [&] { database->insert(table.name, {{"NO", 2}, {"NOM", "émile"}}); };
    EXPECT_EQ(errorOf(addNamesake), Error::DuplicateKey);
    database->dropIndex(table.name, "IDX_NOM");
    EXPECT_EQ(errorOf(addNamesake), 0);
    database->dropTable(table.name);
    EXPECT_TRUE(database->tableNames().isEmpty());
}

TEST_F(DatabaseTest, RefusesDefinitionsThatTheRowsWouldBreak)
{
    database->insert("Gens", {{"NO", 2}, {"NOM", "Zoé"}});
    const TableDefinition before = database->table("Gens");
    EXPECT_EQ(errorOf([&] { database->addIndex("Gens", {.name = "I", .columns = {"NB"}, .required = true}); }),
              Error::NullRefused);
    EXPECT_EQ(errorOf([&] { database->addIndex("Gens", {.name = "I", .columns = {"ACTIF"}, .unique = true}); }),
              Error::DuplicateKey);
    EXPECT_EQ(errorOf([&] { database->redefineColumn("Gens", {"NOM", ColumnType::Text, 4}); }), Error::TextTooLong);
    EXPECT_EQ(errorOf([&] { database->dropColumn("Gens", "NOM"); }), Error::ColumnIndexed);
    EXPECT_EQ(errorOf([&] { database->addColumn("Gens", {"nom", ColumnType::Long}); }), Error::AlreadyExists);
    EXPECT_EQ(errorOf([&] { database->createTable(before); }), Error::AlreadyExists);
    EXPECT_TRUE(database->table("Gens") == before);
}

TEST_F(DatabaseTest, AFailedTransactionUndoesRowsAndDefinitions)
{
    database->transaction([&] {
        database->insert("Gens", {{"NO", 2}, {"NOM", "Gardé"}});
        errorOf([&] {
            database->transaction([&] {
                database->addColumn("Gens", {"AGE", ColumnType::Integer});
                database->insert("Gens", {{"NO", 3}, {"NOM", "Perdu"}});
                database->insert("Gens", {{"NO", 3}, {"NOM", "Double"}});
            });
        });
    });
    EXPECT_FALSE(database->table("Gens").findColumn("AGE"));
    reopen();
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, AFullDiscLosesOnlyTheTransaction)
{
    const auto addLongNote = [&] {
        database->insert("Gens", {{"NO", 2}, {"NOM", "Long"}, {"NOTE", QString(200'000, u'x')}});
    };
    {
        const FullDisc full(QFileInfo(path("a.mdb")).size());
        EXPECT_THAT(errorOf([&] { database->transaction(addLongNote); }),
                    testing::AnyOf(Error::DiscFull, Error::InputOutput));
    }
    EXPECT_EQ(count(), 1);
    addLongNote();
    reopen();
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, ATransactionThatTheDiscFailsAnywhereIsDoneOrUndoneAsItSays)
{
    // Adds a row with a report, with change `failAt` failing (none with 0), and returns how many changes it made. With
    // `walking`, a walk of the table is under way meanwhile, which keeps SQLite from reading the base again after a
    // failure until it ends.
    const auto add = [&](qint64 failAt, int code, bool walking, Database::Reported& reported,
                         std::optional<Error>& failure) {
        database->transaction([&] { database->connection().execute("DELETE FROM Gens WHERE NO = 2"); });
        FileWriter report(path("compte-rendu.txt"));
        std::optional<Statement> walk;
        if (walking) {
            walk.emplace(database->connection().prepare("SELECT NO FROM Gens"));
            walk->step();
        }
        fileChanges::startFailing(failAt, code);
        failure = attempt([&] {
            reported = database->transaction(report, [&] {
                database->insert("Gens", {{"NO", 2}, {"NOM", "Deux"}, {"NOTE", QString(20'000, u'x')}});
            });
        });
        const qint64 changes = fileChanges::count();
        fileChanges::stop();
        return changes;
    };
    Database::Reported reported;
    std::optional<Error> failure;
    for (const bool walking : {false, true}) {
        for (const int code : {EIO, ENOSPC}) {
            int heldDespiteTheDisc = 0;
            for (qint64 failAt = 1;; ++failAt) {
                SCOPED_TRACE(
                    compose("change %1 fails with %2%3", failAt, strerror(code), walking ? ", during a walk" : "")
                        .toStdString());
                reported = {};
                if (add(failAt, code, walking, reported, failure) < failAt)
                    break;
                heldDespiteTheDisc += reported.discFailure.has_value();
                EXPECT_TRUE(!failure || failure->number() != Error::Uncertain) << failure->text().toStdString();
                EXPECT_EQ(count(), failure ? 1 : 2) << (failure ? failure->text().toStdString() : "");
                reopen();
                EXPECT_EQ(count(), failure ? 1 : 2) << "once the base is opened again";
            }
            EXPECT_GT(heldDespiteTheDisc, 0) << "the disc failed after no commit point";
        }
    }
}

/// Adds a row as a form's save does, with change `failAt` failing as `fault` says, and returns the failure, if any.
/// Nothing fails once it ends, as a disc that is back. A save that is told to the hearer as done despite the disc
/// counts in `heard`.
std::optional<Error> save(Database& database, int number, qint64 failAt, fileChanges::Fault fault, qint64& changes,
                          int& heard, bool alone = false)
{
    database.setDiscHearer([&](const Error& /*failure*/) { ++heard; });
    fileChanges::startFailing(failAt, EIO, fault);
    const auto failure = attempt([&] {
        const auto insert = [&] { database.insert("Gens", {{"NO", number}, {"NOM", compose("N%1", number)}}); };
        alone ? insert() : database.transaction(insert);
    });
    changes = fileChanges::count();
    fileChanges::stop();
    database.setDiscHearer({});
    return failure;
}

/// The number that a base's header holds, which each transaction that writes changes, as the file holds it.
quint32 headerNumber(const QString& path)
{
    return qFromBigEndian<quint32>(readFile(path).mid(60, 4).constData());
}

/// Whether the journal beside a base can be read now, and still tells of a transaction.
bool journalPending(const QString& path)
{
    QFile journal(path + "-journal");
    char first = 0;
    return journal.open(QIODevice::ReadOnly) && journal.getChar(&first) && first != 0;
}

TEST_F(DatabaseTest, ASaveIsToldAsTheDiscHoldsItOnceBack)
{
    using fileChanges::Fault;
    struct Case {
        Fault fault;
        int code;
        const char* cause; ///< what each failure says, when the disc tells it the same way at every change
        /// The number that the header holds before each run, as another program may leave it, or one that the next
        /// but one makes wrap.
        std::optional<quint32> number = std::nullopt;
        int laterCode = 0; ///< the error of every failure after the first, when it differs
    };
    const Case cases[] = {
        {Fault::Once, EIO, nullptr},
        {Fault::Once, EIO, nullptr, 0},
        {Fault::Once, EIO, nullptr, 0x7FFFFFFE},
        {Fault::Dies, EIO, nullptr},
        {Fault::Vanishes, EIO, nullptr},
        {Fault::JournalUnreadable, EIO, nullptr},
        {Fault::ReadOnly, EROFS, "n'est pas accessible"},
        {Fault::ReadOnly, ENOSPC, "Le disque est plein"},
        {Fault::ReadOnly, EDQUOT, "Le disque est plein"},
        // The first cause is told, whatever the later calls meet.
        {Fault::ReadOnly, ENOSPC, "Le disque est plein", std::nullopt, EIO},
        {Fault::ReadOnly, EIO, "Erreur de lecture ou d'écriture"},
    };
    static const char* const faults[] = {"once", "and the disc dies", "and the disc is taken out",
                                         "and the journal cannot be read", "and the disc becomes read-only"};
    const QString file = path("a.mdb");
    for (const Case& c : cases) {
        // A write outside a transaction is one of its own.
        for (const bool alone : {false, true}) {
            int uncertain = 0;
            int heardTotal = 0;
            for (qint64 failAt = 1;; ++failAt) {
                SCOPED_TRACE(compose("change %1 fails with %2%6, %3%4%5", failAt, strerror(c.code),
                                     faults[int(c.fault)], alone ? ", out of a transaction" : "",
                                     c.number ? compose(", from number %1", *c.number) : QString(),
                                     c.laterCode ? compose(", then %1", strerror(c.laterCode)) : QString())
                                 .toStdString());
                if (c.number) {
                    database.reset();
                    QFile base(file);
                    const quint32 number = qToBigEndian(*c.number);
                    ASSERT_TRUE(base.open(QIODevice::ReadWrite) && base.seek(60)
                                && base.write(reinterpret_cast<const char*>(&number), 4) == 4);
                    base.close();
                    database = Database::open(file, "secret");
                }
                database->transaction([&] { database->connection().execute("DELETE FROM Gens WHERE NO = 2"); });
                const quint32 former = headerNumber(file);
                QStringList heard;
                database->setDiscHearer([&](const Error& failure) { heard += failure.text(); });
                fileChanges::trackSyncs();
                fileChanges::startFailing(failAt, c.code, c.fault, c.laterCode);
                const auto failure = attempt([&] {
                    const auto insert = [&] { database->insert("Gens", {{"NO", 2}, {"NOM", "Deux"}}); };
                    alone ? database->write(insert) : database->transaction(insert);
                });
                const qint64 changes = fileChanges::count();
                // What the disc lets the program read now, that proves what it will hold: a header that nothing of
                // the save reached, or a journal that still tells of it, which will undo it. Or, on a disc that works,
                // the cleared journal, once its header is written again and synced.
                const bool readable = c.fault != Fault::Dies && c.fault != Fault::Vanishes;
                const bool provable =
                    c.fault == Fault::Once || (readable && headerNumber(file) == former) || journalPending(file);
                // The base is closed on the failing disc, which comes back holding only what was synced.
                database.reset();
                fileChanges::stop();
                fileChanges::dropUnsynced();
                database = Database::open(file, "secret");
                if (changes < failAt)
                    break;
                const bool told = !failure || !heard.isEmpty();
                EXPECT_FALSE(failure && !heard.isEmpty());
                heardTotal += !heard.isEmpty();
                if (failure && failure->number() == Error::Uncertain) {
                    ++uncertain;
                    EXPECT_TRUE(failure->text().contains("on ne sait pas si ces modifications y sont enregistrées"))
                        << failure->text().toStdString();
                    EXPECT_FALSE(provable) << "the disc could tell:\n" << failure->text().toStdString();
                } else {
                    EXPECT_EQ(count(), told ? 2 : 1) << (failure ? failure->text() : heard.join('\n')).toStdString();
                    EXPECT_FALSE(failure && failure->number() == Error::NotABase) << failure->text().toStdString();
                }
                if (c.cause) {
                    for (const QString& text : heard + (failure ? QStringList{failure->text()} : QStringList{}))
                        EXPECT_TRUE(text.contains(c.cause)) << text.toStdString();
                }
            }
            if (c.fault == Fault::Once)
                EXPECT_GT(heardTotal, 0) << "no save was told as done despite the disc";
            else
                EXPECT_GT(uncertain, 0) << "no commit failed where the base could not be read again";
        }
    }
}

TEST_F(DatabaseTest, TheFirstSaveOfASessionPutsItsJournalsNameOnTheDisc)
{
    // SQLite syncs the folder once, as it first syncs the journal that it creates for the session, and drops the
    // result: a later save that the disc stops at the clearing of the journal would be told as undone by a journal that
    // a power cut can take away. The opening syncs the folder too, where the close of an earlier session, told of an
    // unknown outcome, may have removed a journal that still told of it: the folder of the file that a link leads to.
    // What a child process was told of its two saves, which the power cut ends: whether each is in the base (0), is not
    // (1) or cannot be known (2), and how many changes each made; then, after an unknown outcome, what the base showed
    // once opened again.
    struct Told {
        int first = 0;
        int second = 0;
        qint64 firstChanges = 0;
        qint64 secondChanges = 0;
        qint64 shown = -1;
    };
    auto* told =
        static_cast<Told*>(mmap(nullptr, sizeof(Told), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(told, MAP_FAILED);
    const auto verdict = [](const std::optional<Error>& failure, int heard) {
        return !failure || heard > 0 ? 0 : failure->number() == Error::Uncertain ? 2 : 1;
    };
    enum class Cut { BaseOpen, ReopenedFirst };
    using fileChanges::Fault;
    const QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath("a.mdb");
    ASSERT_TRUE(QFile::link(path("a.mdb"), link));
    struct Case {
        Cut cut;
        Fault fault; ///< of the second save
        QString opened;
        bool firstFails = true; ///< else the first save succeeds
    };
    // The base closed before the cut is ASaveIsToldAsTheDiscHoldsItOnceBack's.
    const Case cases[] = {{Cut::BaseOpen, Fault::ReadOnly, path("a.mdb")},
                          {Cut::ReopenedFirst, Fault::Dies, path("a.mdb")},
                          {Cut::ReopenedFirst, Fault::Dies, link, false}};
    database.reset();
    int unknown = 0;
    for (const Case& c : cases) {
        const auto reopen = [&] {
            database.reset();
            database = Database::open(c.opened, "secret");
        };
        for (qint64 first = c.firstFails ? 1 : 0;; ++first) {
            qint64 second = 1;
            for (;; ++second) {
                SCOPED_TRACE(compose("the first save of the session %1, then the disc %2 at change %3 of the "
                                     "second, and the power is cut %4, on %5",
                                     first > 0 ? compose("fails once at change %1", first) : "succeeds",
                                     c.fault == Fault::Dies ? "dies" : "becomes read-only", second,
                                     c.cut == Cut::BaseOpen ? "with the base open"
                                                            : "once it is opened again after the disc is back",
                                     c.opened)
                                 .toStdString());
                *told = {};
                EXPECT_EQ(
                    inChild([&]() -> int {
                        fileChanges::trackSyncs();
                        reopen();
                        int heard = 0;
                        told->first = verdict(
                            save(*database, 2, first, fileChanges::Fault::Once, told->firstChanges, heard), heard);
                        heard = 0;
                        told->second = verdict(save(*database, 3, second, c.fault, told->secondChanges, heard), heard);
                        if (c.cut != Cut::BaseOpen)
                            database.reset();
                        if (c.cut == Cut::ReopenedFirst && (told->first == 2 || told->second == 2)) {
                            reopen();
                            told->shown = count();
                            database.reset();
                        }
                        fileChanges::cutPower();
                    }),
                    SIGKILL);
                reopen();
                const qint64 held = count();
                // The base is as it was before each run.
                database->connection().execute("DELETE FROM Gens WHERE NO > 1");
                database.reset();
                if (told->firstChanges < first)
                    break;
                EXPECT_EQ(files(), QStringList{"a.mdb"});
                if (told->shown >= 0) {
                    EXPECT_EQ(held, told->shown) << "the power cut undid what the base showed";
                }
                unknown += told->first == 2 || told->second == 2;
                const qint64 told2 = told->first == 0;
                const qint64 told3 = told->second == 0;
                if (told->first != 2 && told->second != 2) {
                    EXPECT_EQ(held, 1 + told2 + told3) << "told " << told->first << ", " << told->second;
                } else if (told->first != 2) {
                    EXPECT_TRUE(held == 1 + told2 || held == 2 + told2) << "told " << told->first << ", unknown";
                }
                if (told->secondChanges < second)
                    break;
            }
            if (told->firstChanges < first || first == 0)
                break;
        }
    }
    EXPECT_GT(unknown, 0) << "no save failed where the base could not be read again";
    munmap(told, sizeof(Told));
}

TEST_F(DatabaseTest, AHeaderThatNoCommitOfTheSessionCanHaveLeftProvesNothing)
{
    // Another program, or a disc that gives back other bytes, may leave in the header a number that no transaction
    // of the connection gave, or one from before a transaction that is known to be in the file.
    const QString file = path("a.mdb");
    const auto writeHeader = [&](quint32 number) {
        number = qToBigEndian(number);
        QFile base(file);
        ASSERT_TRUE(base.open(QIODevice::ReadWrite) && base.seek(60)
                    && base.write(reinterpret_cast<const char*>(&number), 4) == 4);
    };
    // A save whose first sync fails: SQLite has written nothing into the base yet.
    const auto failAtItsFirstSync = [&](int number) {
        fileChanges::failCall(fileChanges::Call::Sync, 1, EIO);
        const auto failure = attempt([&] {
            database->transaction([&] { database->insert("Gens", {{"NO", number}, {"NOM", compose("N%1", number)}}); });
        });
        fileChanges::stop();
        return failure;
    };
    for (const bool foreign : {false, true}) {
        SCOPED_TRACE(foreign ? "a number that no transaction gave" : "a number from before a proven transaction");
        // A save whose outcome is not known, once its number is in the header: the disc dies at its end.
        quint32 unknown = 0;
        for (qint64 failAt = 1; unknown == 0; ++failAt) {
            reopen();
            database->connection().execute("DELETE FROM Gens WHERE NO > 1");
            const quint32 before = headerNumber(file);
            qint64 changes = 0;
            int heard = 0;
            const auto failure = save(*database, 2, failAt, fileChanges::Fault::Dies, changes, heard);
            ASSERT_GE(changes, failAt) << "no save failed where the base could not be read again";
            // The disc is back: SQLite plays back what the journal still tells of.
            (void)count();
            if (failure && failure->number() == Error::Uncertain && headerNumber(file) != before)
                unknown = headerNumber(file);
        }
        // A save that fails before its commit point proves that one in the file.
        const auto undone = failAtItsFirstSync(3);
        ASSERT_TRUE(undone && undone->number() != Error::Uncertain);
        (void)count();
        ASSERT_EQ(headerNumber(file), unknown);

        // SQLite reads it again once its page is out of the cache, and the journal then gives it back.
        writeHeader(foreign ? 0x1234567 : unknown - 1);
        database->connection().releaseCache();
        const auto failure = failAtItsFirstSync(4);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->number(), Error::Uncertain) << failure->text().toStdString();
    }
}

TEST_F(DatabaseTest, AFailedTruncationOfTheJournalIsHeard)
{
    // Once a commit is in, SQLite cuts a journal that has grown past its limit: a save that changes more than that of
    // the base. The failure comes after the commit point, and its cause is the one told.
    database->transaction([&] {
        for (int no = 2; no < 300; ++no)
            database->insert("Gens", {{"NO", no}, {"NOM", toText(no)}, {"NOTE", QString(4000, u'x')}});
    });
    QStringList heard;
    database->setDiscHearer([&](const Error& failure) { heard += failure.text(); });
    fileChanges::failCall(fileChanges::Call::Truncation, 1, ENOSPC);
    const auto failure =
        attempt([&] { database->transaction([&] { database->connection().execute("UPDATE Gens SET NOTE = 'y'"); }); });
    const bool truncated = fileChanges::callFailed();
    fileChanges::stop();
    database->setDiscHearer({});
    ASSERT_TRUE(truncated) << "no truncation";
    EXPECT_FALSE(failure) << failure->text().toStdString();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith("Le disque est plein")) << heard[0].toStdString();
    reopen();
    Statement changed = database->connection().prepare("SELECT COUNT(*) FROM Gens WHERE NOTE = 'y'");
    ASSERT_TRUE(changed.step());
    EXPECT_EQ(changed.value(0), Value(299));
}

TEST_F(DatabaseTest, ASaveWhoseJournalsFolderCannotBeSyncedFailsWithNothingDone)
{
    // SQLite syncs the folder as it first syncs the journal that it made, and drops the result; the engine syncs it
    // again, before anything is written into the base. A folder that may not be opened cannot be synced: the save goes
    // on, with the journal's name not known to be on the disc. Each folder sync of the first save of a session fails in
    // turn.
    struct Case {
        int code;
        const char* told; ///< what the failure says; nothing when the save goes through
    };
    const Case cases[] = {
        {EIO, "Erreur de lecture ou d'écriture du fichier"},
        {ENOSPC, "Le disque est plein"},
        {EDQUOT, "Le disque est plein"},
        {EPERM, nullptr},
    };
    for (const Case& c : cases) {
        int failed = 0;
        for (qint64 sync = 1;; ++sync) {
            SCOPED_TRACE(compose("folder sync %1 fails with %2", sync, strerror(c.code)).toStdString());
            reopen();
            database->connection().execute("DELETE FROM Gens WHERE NO > 1");
            reopen();
            fileChanges::failCall(fileChanges::Call::FolderSync, sync, c.code);
            const auto failure = attempt([&] {
                database->transaction([&] { database->insert("Gens", {{"NO", 2}, {"NOM", "Deux"}}); });
            });
            const bool reached = fileChanges::callFailed();
            fileChanges::stop();
            if (!reached)
                break;
            failed += failure.has_value();
            if (failure) {
                EXPECT_TRUE(c.told && failure->text().startsWith(c.told)) << failure->text().toStdString();
                EXPECT_NE(failure->number(), Error::Uncertain);
            }
            reopen();
            EXPECT_EQ(count(), failure ? 1 : 2);
        }
        EXPECT_EQ(failed > 0, c.told != nullptr) << strerror(c.code);
    }
}

TEST_F(DatabaseTest, TwoFailedCommitsInARowAreToldAsTheBaseHoldsThem)
{
    int unknownFirst = 0;
    qint64 changes = 0;
    for (qint64 first = 1;; ++first) {
        // The base stays open, and the disc is back after the first save: the second one fails once, at any of its
        // changes.
        for (qint64 second = 1;; ++second) {
            SCOPED_TRACE(compose("the disc dies at change %1 of the first save, then change %2 of the second fails",
                                 first, second)
                             .toStdString());
            database->transaction([&] { database->connection().execute("DELETE FROM Gens WHERE NO > 1"); });
            int heard = 0;
            const auto unknown = save(*database, 2, first, fileChanges::Fault::Dies, changes, heard);
            if (changes < first) {
                EXPECT_GT(unknownFirst, 0) << "no save failed where the base could not be read again";
                return;
            }
            if (!unknown || unknown->number() != Error::Uncertain)
                break;
            unknownFirst += second == 1;
            const auto failure = save(*database, 3, second, fileChanges::Fault::Once, changes, heard);
            if (changes < second)
                break;
            // What the file holds, once it is opened again.
            reopen();
            if (!failure || failure->number() != Error::Uncertain) {
                EXPECT_EQ(Selection(*database, "Gens", Column("Gens", "NO") == 3).count(), failure ? 0 : 1)
                    << (failure ? failure->text().toStdString() : "");
            }
        }
    }
}

/// A base and the folder of its reports, each on a disc of its own, or both on one, which a test fills.
class ReportedTransaction : public FolderTest {
protected:
    ReportedTransaction()
    {
        QDir(folder()).mkpath("base");
        QDir(folder()).mkpath("rapports");
        database = Database::create(writeFile("base/a.mdb", ""), "secret");
        database->createTable({"Gens", {{"NO", ColumnType::Integer}, {"NOTE", ColumnType::Memo, 0, true}}});
        writeFile("rapports/compte-rendu.txt", "ancien");
    }

    /// Adds a row and tells of it, with a disc of `room` bytes free.
    std::optional<Error> addRow(const QString& disc, qint64 room, bool& workDone)
    {
        FileWriter report(target);
        fileChanges::refuseWritesIn(QFile::encodeName(disc), room);
        Database::Reported reported;
        const auto failure = attempt([&] {
            reported = database->transaction(report, [&] {
                database->insert("Gens", {{"NO", 1}, {"NOTE", QString(6000, u'x')}});
                report.write(QByteArray(3000, 'n'));
                workDone = true;
            });
        });
        fileChanges::refuseWritesIn({});
        EXPECT_FALSE(reported.namingFailure);
        EXPECT_EQ(reported.rowsChanged, !failure);
        return failure;
    }

    QStringList reports() const { return QDir(path("rapports")).entryList(QDir::Files | QDir::Hidden); }
    qint64 rows() { return Selection(*database, "Gens").count(); }

    const QString target = path("rapports/compte-rendu.txt");
    std::unique_ptr<Database> database;
};

TEST_F(ReportedTransaction, AFailedCommitKeepsTheEarlierReportAndOneThatSucceedsReplacesIt)
{
    for (const QString& disc : {path("base"), path("rapports"), folder()}) {
        SCOPED_TRACE(disc.toStdString());
        writeFile("rapports/compte-rendu.txt", "ancien");
        database->transaction([&] { database->connection().execute("DELETE FROM Gens"); });
        int failedAfterTheWork = 0;
        for (qint64 room = 0;; room += 512) {
            SCOPED_TRACE(room);
            bool workDone = false;
            const auto failure = addRow(disc, room, workDone);
            if (!failure) {
                EXPECT_EQ(rows(), 1);
                EXPECT_EQ(readFile(target), QByteArray(3000, 'n'));
                EXPECT_THAT(reports(), ElementsAre("compte-rendu.txt"));
                break;
            }
            ASSERT_THAT(failure->number(), testing::AnyOf(Error::DiscFull, Error::InputOutput));
            failedAfterTheWork += workDone;
            EXPECT_EQ(rows(), 0);
            EXPECT_EQ(readFile(target), "ancien");
            ASSERT_THAT(reports(), ElementsAre("compte-rendu.txt")) << "the file set aside is back, and alone";
        }
        EXPECT_GT(failedAfterTheWork, 0) << "no commit failed";
    }
}

TEST_F(ReportedTransaction, AnEarlierReportThatCannotGetItsNameBackIsToldOf)
{
    // The first room that takes the work but not its commit.
    fileChanges::refuseNamesIn(QFile::encodeName(target));
    bool workDone = false;
    std::optional<Error> failure;
    for (qint64 room = 0; !workDone; room += 512)
        failure = addRow(path("base"), room, workDone);
    fileChanges::refuseNamesIn({});
    ASSERT_TRUE(failure);
    EXPECT_EQ(rows(), 0);
    const QRegularExpressionMatch aside = QRegularExpression("\nLe fichier " + QRegularExpression::escape(target)
                                                             + " n'a pas pu reprendre son nom : il est resté sous le "
                                                               "nom (.+)\\.$")
                                              .match(failure->text());
    ASSERT_TRUE(aside.hasMatch()) << failure->text().toStdString();
    EXPECT_TRUE(failure->text().startsWith("Le disque est plein : le fichier " + path("base/a.mdb")));
    EXPECT_EQ(readFile(aside.captured(1)), "ancien");
    EXPECT_THAT(reports(), ElementsAre(QFileInfo(aside.captured(1)).fileName()));
}

TEST_F(ReportedTransaction, AnUnknownOutcomeKeepsTheEarlierReportUnderANameOfItsOwn)
{
    // From its failure on the journal cannot be read: a base that holds the transaction cannot tell whether it stays.
    const QString kept = path("rapports/compte-rendu (ancien).txt");
    int unknown = 0;
    for (qint64 failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        QFile::remove(kept);
        writeFile("rapports/compte-rendu.txt", "ancien");
        database->transaction([&] { database->connection().execute("DELETE FROM Gens"); });
        fileChanges::startFailing(failAt, EIO, fileChanges::Fault::JournalUnreadable);
        const auto failure = attempt([&] {
            FileWriter report(target);
            (void)database->transaction(report, [&] {
                database->insert("Gens", {{"NO", 1}});
                report.write("nouveau");
            });
        });
        const qint64 changes = fileChanges::count();
        fileChanges::stop();
        if (changes < failAt)
            break;
        if (!failure || undone(*failure))
            continue;
        ++unknown;
        EXPECT_TRUE(failure->text().endsWith(compose("Le fichier %1, qui dit ce que la base contenait avant ces "
                                                     "modifications, est gardé sous le nom %2.",
                                                     target, kept)))
            << failure->text().toStdString();
        EXPECT_THAT(reports(), ElementsAre("compte-rendu (ancien).txt"));
        EXPECT_EQ(readFile(kept), "ancien");
    }
    EXPECT_GT(unknown, 0) << "no commit failed where the base could not tell";
}

TEST_F(ReportedTransaction, APowerCutLeavesNoReportThatTellsOfWhatTheBaseDoesNotHold)
{
    // The base and the reports lie in folders of their own, which the base's syncs do not reach.
    database.reset();
    auto* changes =
        static_cast<qint64*>(mmap(nullptr, sizeof(qint64), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(changes, MAP_FAILED);
    for (qint64 cutAt = 1;; ++cutAt) {
        SCOPED_TRACE(compose("the power is cut before change %1", cutAt).toStdString());
        *changes = 0;
        const pid_t child = fork();
        if (child == 0) {
            fileChanges::cutPowerAt(cutAt);
            database = Database::open(path("base/a.mdb"), "secret");
            FileWriter report(target);
            (void)database->transaction(report, [&] {
                database->insert("Gens", {{"NO", 1}});
                report.write("nouveau");
            });
            *changes = fileChanges::count();
            fileChanges::cutPower();
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        database = Database::open(path("base/a.mdb"), "secret");
        removeStaleWorkFiles(path("rapports"));
        const bool done = *changes > 0 && cutAt > *changes;
        const qint64 held = rows();
        EXPECT_EQ(held, done ? 1 : held);
        for (const QString& name : reports()) {
            const QByteArray said = readFile(path("rapports/" + name));
            if (name == "compte-rendu.txt")
                EXPECT_EQ(said, held == 1 ? "nouveau" : "ancien") << "the report does not tell of the base";
            else
                EXPECT_EQ(name + said, "compte-rendu (ancien).txtancien");
        }
        EXPECT_TRUE(!done || reports() == QStringList{"compte-rendu.txt"});
        database->connection().execute("DELETE FROM Gens");
        database.reset();
        for (const QString& name : reports())
            QFile::remove(path("rapports/" + name));
        writeFile("rapports/compte-rendu.txt", "ancien");
        if (done)
            break;
    }
    munmap(changes, sizeof(qint64));
}

TEST_F(ReportedTransaction, TellsWhetherRowsChangedAndRefusesToRunWithinAnotherTransaction)
{
    const auto reported = [&](const std::function<void()>& work) {
        FileWriter report(target);
        report.write("nouveau");
        return database->transaction(report, work);
    };
    bool ran = false;
    database->transaction([&] {
        database->insert("Gens", {{"NO", 1}});
        EXPECT_EQ(errorOf([&] { (void)reported([&] { ran = true; }); }), Error::Internal);
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(readFile(target), "ancien");
    EXPECT_EQ(rows(), 1);

    EXPECT_FALSE(reported([] {}).rowsChanged);
    EXPECT_TRUE(reported([&] { database->insert("Gens", {{"NO", 2}}); }).rowsChanged);
    EXPECT_EQ(readFile(target), "nouveau");
    EXPECT_EQ(rows(), 2);
}

TEST_F(DatabaseTest, AKilledTransactionLeavesNothing)
{
    database->insert("Gens", {{"NO", 2}, {"NOM", "Gardé"}});
    killAmidATransaction();
    ASSERT_GT(QFileInfo(path("a.mdb")).size(), 1'000'000);
    reopen();
    EXPECT_EQ(count(), 2);
    database.reset();
    EXPECT_THAT(files(), ElementsAre("a.mdb"));
}

TEST_F(DatabaseTest, OpensAndSavesInAFolderThatMayBeEnteredButNotListed)
{
    // Such a folder cannot be opened to be synced. The superuser, whom nothing stops, becomes nobody meanwhile.
    database.reset();
    ASSERT_EQ(chmod(QFile::encodeName(path("a.mdb")), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder()), 0333), 0);
    std::optional<Error> failure;
    {
        const AsOrdinaryUser ordinary;
        failure = attempt([&] {
            reopen();
            database->insert("Gens", {{"NO", 2}, {"NOM", "Deux"}});
            database.reset();
        });
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder()), 0700), 0);
    EXPECT_FALSE(failure) << failure->text().toStdString();
    reopen();
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, InAFolderThatNoSyncReachesAJournalProvesNothing)
{
    // No journal's name is known to be on the disc there, be it one that the session makes or the one that a killed
    // session left, which the opening plays back and keeps open. A save that a disc which becomes read-only stops once
    // the file holds its number cannot be told undone on the strength of that journal: a power cut may take it away.
    database.reset();
    const QString file = path("a.mdb");
    ASSERT_EQ(chmod(QFile::encodeName(file), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder()), 0333), 0);
    {
        const AsOrdinaryUser ordinary;
        for (const bool killed : {false, true}) {
            int inTheFile = 0;
            for (qint64 failAt = 1;; ++failAt) {
                SCOPED_TRACE(compose("change %1 of a save fails, and the disc becomes read-only%2", failAt,
                                     killed ? ", after a killed session" : "")
                                 .toStdString());
                if (killed)
                    killAmidATransaction();
                reopen();
                const quint32 former = headerNumber(file);
                qint64 changes = 0;
                int heard = 0;
                const auto failure = save(*database, 2, failAt, fileChanges::Fault::ReadOnly, changes, heard);
                const bool held = headerNumber(file) != former;
                // The disc is back: the journal that this session leaves is played back, and the base is as it was.
                reopen();
                database->connection().execute("DELETE FROM Gens WHERE NO > 1");
                database.reset();
                if (changes < failAt)
                    break;
                inTheFile += failure && held;
                if (failure && failure->number() != Error::Uncertain) {
                    EXPECT_FALSE(held) << failure->text().toStdString();
                }
            }
            EXPECT_GT(inTheFile, 0) << "no save failed once the file held it";
        }
    }
    ASSERT_EQ(chmod(QFile::encodeName(folder()), 0700), 0);
}

TEST_F(DatabaseTest, NobodyElseOpensOrReplacesABaseInUse)
{
    readFile(path("a.mdb")); // closing any descriptor of a file drops the ordinary locks of a process
    const auto open = [&] { return errorOf([&] { Database::open(path("a.mdb"), "secret"); }); };
    EXPECT_EQ(inChild(open), Error::InUse);
    EXPECT_EQ(open(), Error::InUse);
    EXPECT_EQ(errorOf([&] { copyBase(writeFile("b.mdb", "other"), path("a.mdb")); }), Error::InUse);
    database.reset();
    EXPECT_EQ(open(), 0);
}

TEST_F(DatabaseTest, TellsRefusalsApartAndLeavesTheFileUntouched)
{
    database.reset();
    const QByteArray sound = readFile(path("a.mdb"));
    EXPECT_FALSE(sound.contains("secret"));
    EXPECT_EQ(errorOf([&] { Database::open(path("a.mdb"), "Secret"); }), Error::PasswordRefused);
    EXPECT_EQ(errorOf([&] { Database::open(path("none.mdb"), "secret"); }), Error::FileNotFound);

    for (const QByteArray& content :
         {QByteArray(), QByteArray("Bonjour"), sound.left(5000), sound.left(100) + QByteArray(30000, 'x')}) {
        const QString other = writeFile("b.mdb", content);
        EXPECT_EQ(errorOf([&] { Database::open(other, "secret"); }), Error::NotABase);
        EXPECT_EQ(readFile(other), content);
    }
    EXPECT_THAT(files(), ElementsAre("a.mdb", "b.mdb"));

    // A folder whose list of names is full still takes a file without a name: the journal that it refuses is told as a
    // full disc. It is made beside the file that a link leads to, and the folder of the link would take it.
    ASSERT_TRUE(QDir(folder()).mkdir("base"));
    ASSERT_TRUE(QFile::rename(path("a.mdb"), path("base/a.mdb")));
    ASSERT_TRUE(QFile::link(path("base/a.mdb"), path("a.mdb")));
    for (const QString& opened : {path("base/a.mdb"), path("a.mdb")}) {
        database.reset();
        database = Database::open(opened, "secret");
        fileChanges::refuseCreationsIn(QFile::encodeName(path("base")));
        const auto full = attempt([&] {
            database->transaction([&] { database->insert("Gens", {{"NO", 2}, {"NOM", "Deux"}}); });
        });
        fileChanges::refuseCreationsIn({});
        ASSERT_TRUE(full);
        EXPECT_EQ(full->text(), compose("Le disque est plein : le fichier %1 ne peut pas être écrit.", opened));
        EXPECT_EQ(count(), 1);
    }
}

TEST_F(DatabaseTest, ACompactCopyIsSmallerAndKeepsThePassword)
{
    database->insert("Gens", {{"NO", 2}, {"NOM", "Long"}, {"NOTE", QString(200'000, u'x')}});
    Selection(*database, "Gens", Column("Gens", "NO") == 2).remove();
    database->compactInto(writeFile("b.mdb", ""));
    EXPECT_LT(QFileInfo(path("b.mdb")).size(), QFileInfo(path("a.mdb")).size() / 4);
    database = Database::open(path("b.mdb"), "secret");
    EXPECT_EQ(count(), 1);
}

TEST_F(DatabaseTest, SaysThatABaseRemovedWhileOpenIsNoLongerThere)
{
    // Once after its first change, and once before it, when SQLite looks for itself.
    const auto expectGone = [&] {
        const auto error = attempt([&] {
            database->transaction([&] { database->insert("Gens", {{"NO", 2}, {"NOM", "Odile"}}); });
        });
        EXPECT_EQ(error ? error->text() : "",
                  "La base " + path("a.mdb")
                      + " n'existe plus à cet emplacement : elle a été supprimée, déplacée ou renommée depuis son "
                        "ouverture.");
    };
    QFile::rename(path("a.mdb"), path("b.mdb"));
    expectGone();
    QFile::rename(path("b.mdb"), path("a.mdb"));
    reopen();
    EXPECT_EQ(count(), 1);
    QFile::remove(path("a.mdb"));
    expectGone();
}

TEST_F(DatabaseTest, ALimitedPageCacheGetsItsSizeBackAndKeepsNothingOfTheRun)
{
    database->transaction([&] {
        for (int no = 2; no <= 1000; ++no)
            database->insert("Gens", {{"NO", no}, {"NOM", QString::number(no)}, {"NOTE", QString(1000, u'n')}});
    });
    reopen();
    Connection& connection = database->connection();
    const int usual = connection.cacheSize();
    qint64 filled = 0;
    {
        const CacheLimit limit(connection, usual / 8);
        EXPECT_EQ(connection.cacheSize(), usual / 8);
        const CacheLimit looser(connection, usual * 2);
        EXPECT_EQ(connection.cacheSize(), usual / 8);
        connection.prepare("SELECT sum(length(NOTE)) FROM Gens").step();
        filled = connection.cacheUse();
    }
    EXPECT_EQ(connection.cacheSize(), usual);
    EXPECT_GT(filled, 1'000'000);
    EXPECT_LT(connection.cacheUse(), filled / 100);
}

} // namespace
