// Commands are killed at random moments. CORBELUNE_KILLS sets how many times for each.

#include "base/copies.h"
#include "base/upgrade.h"
#include "exchange/import.h"
#include "platform/ansi.h"
#include "support/SessionTest.h"
#include "support/old_bases.h"
#include "tools/merge.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

constexpr int Ranges = 3000;

class Killed : public SessionTest {
protected:
    using Rows = decltype(rowsOf(std::declval<engine::Database&>()));

    /// Makes the open base the one from which every round starts.
    void keepAsStart()
    {
        session.detach();
        m_start = readFile(file);
    }

    void startWithRanges()
    {
        openNewBase(true);
        base().transaction([&] {
            for (int range = 0; range < Ranges; ++range)
                add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 5, .NOTE = QString(100, u'é')});
        });
        keepAsStart();
    }

    /// The base, with so small a cache that a transaction reaches the file long before its end.
    std::unique_ptr<Base> openSpilling()
    {
        auto base = std::make_unique<Base>(engine::Database::open(file, session.Mot_De_Passe()));
        base->database().connection().execute("PRAGMA cache_size = 10");
        return base;
    }

    /// The rows of a base, which must open and be sound.
    Rows rowsIn(const QString& path)
    {
        const auto database = engine::Database::open(path, session.Mot_De_Passe());
        engine::Statement check = database->connection().prepare("PRAGMA integrity_check");
        EXPECT_TRUE(check.step() && check.value(0) == "ok");
        return rowsOf(*database);
    }

    /// The base must hold all of the command or none of it, and the copy it makes, if any, must be absent or whole.
    void killRepeatedly(const std::function<void()>& command, const QString& copy = {})
    {
        const Rows before = rowsIn(file);
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(run(command, copy, std::nullopt), 0);
        const double duration = double(timer.nsecsElapsed());
        const Rows after = rowsIn(file);
        EXPECT_TRUE(copy.isEmpty() ? after != before : rowsIn(copy) == before);

        const int rounds =
            qEnvironmentVariableIsSet("CORBELUNE_KILLS") ? qEnvironmentVariableIntValue("CORBELUNE_KILLS") : 4;
        int interrupted = 0;
        for (int round = 0; round < rounds; ++round) {
            const std::chrono::nanoseconds delay(qint64(QRandomGenerator::global()->bounded(duration)));
            interrupted += WIFSIGNALED(run(command, copy, delay));
            const Rows found = rowsIn(file);
            ASSERT_TRUE(found == before || found == after) << "killed after " << delay.count() << " ns";
            ASSERT_TRUE(!QFile::exists(copy) || rowsIn(copy) == before) << "killed after " << delay.count() << " ns";
        }
        std::cout << interrupted << " of " << rounds << " rounds were interrupted\n";
    }

    const QString file = path("Base.mdb");

private:
    /// Runs the command on a fresh base in a child process, and returns its wait status.
    int run(const std::function<void()>& command, const QString& copy, std::optional<std::chrono::nanoseconds> delay)
    {
        writeFile("Base.mdb", m_start);
        if (!copy.isEmpty())
            QFile::remove(copy);
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("fork");
        if (child == 0)
            _exit(errorOf(command) != 0);
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    QByteArray m_start;
};

TEST_F(Killed, Import)
{
    openNewBase(true);
    keepAsStart();
    const QString head = "Corbelune;v2;63146;Égliseneuve;";
    const QString dates = "02/01/2010;03/02/2011;";
    const QString range =
        head + "2;Mariages;1700;1710;;" + dates + "Mariages;A;1701;1702;10;20;30;Note;" + dates + "\r\n";
    writeFile("Reçu.csv",
              ansi::encode(head + "1;3E 1;;;1700;1750;300;;" + dates + "Noël;;;;0;\r\n" + range.repeated(Ranges)));
    killRepeatedly([&] {
        session.attach(openSpilling());
        exchange::Importation_Fichier(session, path("Reçu.csv"));
    });
}

TEST_F(Killed, Merge)
{
    startWithRanges();
    killRepeatedly([&] {
        session.attach(openSpilling());
        const tools::Famille_Fusion& types = tools::Fusion_Types_Actes();
        types.fusion(session, 5, types.fiche(base(), 4));
    });
}

TEST_F(Killed, Upgrade)
{
    createOldBase(file, session.Mot_De_Passe(), OldSchema::Earliest, Ranges);
    keepAsStart();
    killRepeatedly([&] {
        user.expectMessage("est passée des versions v1 à v30");
        Base_Mise_Niveau(*openSpilling(), user, today);
    });
}

TEST_F(Killed, Compaction)
{
    startWithRanges();
    killRepeatedly([&] { Base_Compactage(file, session.Mot_De_Passe()); }, path("Base.bak"));
}

TEST_F(Killed, Backup)
{
    startWithRanges();
    killRepeatedly([&] { engine::copyBase(file, path("Copie.mdb")); }, path("Copie.mdb"));
}

} // namespace
