// The commands that put a base in place and then open it, each with one sync of a folder failing in turn, the
// reopening's included: once the base is in place, the work is told as done, with where the earlier file is kept,
// whatever the opening meets after it, and a power cut then keeps what was told.

#include "faults/file_changes.h"
#include "faults/listener.h"
#include "support/MainWindowTest.h"
#include "support/jet_samples.h"
#include "support/old_bases.h"

#include <cerrno>

namespace {

/// The main window, told by a user who hears every text, says yes to each question that asks what he wants, and
/// chooses the file that a command names.
class Reopening : public SessionTest {
protected:
    Reopening()
    {
        running.options = session.options;
        running.options.Option_Sauvegarde = false;
        running.clock.stopAt({today, QTime(8, 11)});
        listener.yesTo = "Voulez-vous";
        createBase("Base.mdb", true);
        if (!qEnvironmentVariableIsEmpty(JetSamplesVariable))
            writeFile("Jet.mdb", jetSample("version-30"));
        for (const QString& name : files())
            m_start[name] = readFile(path(name));
        m_base = contentOf(path("Base.mdb"), running.Mot_De_Passe());
    }

    /// A command of the menu File, and what it tells once its base is in place.
    struct Command {
        const char* entry;
        QString chosen; ///< the file that it asks for
        QString made; ///< the file that it puts in place
        QString opened; ///< the base that it then opens
        QString done; ///< what it did, and where it keeps the earlier file
        QString kept; ///< that file, if any, and what it must hold
        Content keeps;
    };

    struct Left {
        QString told;
        bool reopened = false;
        bool placed = false; ///< whether the file that the command makes is in place
        bool placedAfterCut = false;
        Content keptAfterCut;
        Content baseAfterCut;
    };

    /// Opens "Base.mdb" in the window, then runs the command, with the folder sync of number `sync` failing (none with
    /// 0), then cuts the power.
    Left run(const Command& command, qint64 sync)
    {
        for (const QString& name : files())
            QFile::remove(path(name));
        for (const auto& [name, content] : m_start)
            writeFile(name, content);
        window.Demarrage(path("Base.mdb"));
        listener.heard.clear();
        listener.chosen = path(command.chosen);
        fileChanges::trackSyncs();
        sync > 0 ? fileChanges::failCall(fileChanges::Call::FolderSync, sync, EIO) : fileChanges::start();
        main.click(command.entry);
        m_reached = fileChanges::callFailed();
        fileChanges::stop();
        Left left{.told = listener.heard.join('\n'),
                  .reopened = running.isOpen() && QFileInfo(running.Chemin_Base()) == QFileInfo(path(command.opened))};
        if (running.isOpen())
            main.click("mFichierAction_2");
        const auto placed = [&] {
            const QString made = path(command.made);
            return QFileInfo::exists(made)
                && (!m_start.contains(command.made) || bytesOf(made) != m_start[command.made]);
        };
        left.placed = placed();
        fileChanges::dropUnsynced();
        left.placedAfterCut = placed();
        if (!command.kept.isEmpty() && QFileInfo::exists(path(command.kept)))
            left.keptAfterCut = contentOf(path(command.kept), running.Mot_De_Passe());
        left.baseAfterCut = contentOf(path("Base.mdb"), running.Mot_De_Passe());
        return left;
    }

    /// Runs the command whole, then with each folder sync of its run failing in turn.
    void failEachFolderSync(const Command& command)
    {
        const Left whole = run(command, 0);
        ASSERT_TRUE(whole.reopened && whole.placed) << whole.told.toStdString();
        int reopeningFailed = 0;
        int warned = 0;
        for (qint64 sync = 1;; ++sync) {
            SCOPED_TRACE(compose("%1: folder sync %2 fails", command.entry, sync).toStdString());
            const Left left = run(command, sync);
            if (!m_reached)
                break;
            const QString& told = left.told;
            // What was done is told whenever the work is there and there is more to say than the opening shows.
            EXPECT_EQ(told.contains(command.done),
                      left.placed
                          && (!left.reopened || whole.told.contains(command.done)
                              || told.contains(fileError(path(command.made), EIO).text())))
                << told.toStdString();
            if (left.placed) {
                EXPECT_FALSE(told.contains("abandonné")) << told.toStdString();
                warned += told.contains(command.done + "\nLe disque a signalé une erreur");
            }
            if (left.placed && !left.reopened) {
                ++reopeningFailed;
                EXPECT_TRUE(told.contains(command.done + "\nLa base \"" + command.opened
                                          + "\" ne peut pas être ouverte :\n"
                                          + fileError(path(command.opened), EIO).text()))
                    << told.toStdString();
            }
            // Told as done without a word of the disc, the work stays through a power cut; the base is never lost.
            if (told.contains(command.done) && !told.contains("Le disque a signalé une erreur")) {
                EXPECT_TRUE(left.placedAfterCut);
                EXPECT_TRUE(command.kept.isEmpty() || left.keptAfterCut == command.keeps);
            }
            EXPECT_TRUE(left.baseAfterCut == m_base);
        }
        EXPECT_GT(reopeningFailed, 0) << "no run failed the reopening once the base was in place";
        EXPECT_GT(warned, 0) << "no run told the disc's error that came once the base was in place";
    }

    Listener listener;
    Session running{listener, settings};
    fCorbelune window{running};
    Driver main{window};
    std::map<QString, QByteArray> m_start;
    Content m_base;

private:
    bool m_reached = false;
};

TEST_F(Reopening, TellsWhatWasDoneBeforeTheErrorOfTheOpening)
{
    std::vector<Command> commands{
        {"mFichierTraiter_1", "", "Base.mdb", "Base.mdb",
         "Le fichier : Base.mdb a été compacté\nUne copie du fichier initial a été faite sous le nom : Base.bak",
         "Base.bak", m_base},
        {"mFichierTraiter_0", "Copie.mdb", "Copie.mdb", "Base.mdb",
         compose("Le fichier : \"Base.mdb\" a été sauvegardé :\n- Dossier : %1\n- Fichier : Copie.mdb", folder()),
         "Copie.mdb", m_base},
        {"mFichierAction_0", "Nouvelle.mdb", "Nouvelle.mdb", "Nouvelle.mdb", "La base \"Nouvelle.mdb\" est créée."},
    };
    if (!qEnvironmentVariableIsEmpty(JetSamplesVariable))
        commands.push_back({"mFichierAction_1", "Jet.mdb", "Jet.mdb", "Jet.mdb",
                            "La base \"Jet.mdb\" est convertie, et le fichier actuel est conservé sous le nom \"Jet "
                            "(format Jet).mdb\".",
                            "Jet (format Jet).mdb", jetSample("version-30")});
    for (const Command& command : commands)
        failEachFolderSync(command);
}

} // namespace
