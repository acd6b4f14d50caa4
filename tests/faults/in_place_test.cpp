// A file that has taken its name whole is in place, whatever the disc does after: each change of a copy, a compaction,
// an export, a PDF, a new base and a conversion fails in turn, and what the command tells must agree with the file
// that it leaves.

#include "base/choosing.h"
#include "base/conversion.h"
#include "base/copies.h"
#include "exchange/export.h"
#include "faults/file_changes.h"
#include "faults/listener.h"
#include "platform/guard.h"
#include "reports/printing.h"
#include "support/SessionTest.h"
#include "support/jet_samples.h"
#include "support/old_bases.h"

#include <cerrno>

namespace {

class InPlace : public SessionTest {
protected:
    InPlace()
    {
        openNewBase(true);
        writeFile("Sortie.csv", "ancienne exportation");
        writeFile("Copie.mdb", "ancienne copie");
        writeFile("Auteurs.pdf", "ancien état");
        writeFile("Nouvelle.mdb", "ancienne base");
        if (!qEnvironmentVariableIsEmpty(JetSamplesVariable))
            writeFile("Jet.mdb", jetSample("version-30"));
        session.detach();
        for (const QString& name : files())
            m_start[name] = readFile(path(name));
    }

    /// Runs `command` from the start once whole, then with each of its changes failing once; `agree` judges each run
    /// by what it told and by whether the file that it puts in place, `made`, is there whole.
    void failEachChange(const std::function<void()>& command, const QString& made,
                        const std::function<void(const QString& told, bool inPlace)>& agree)
    {
        const Content whole = run(command, 0);
        const qint64 changes = m_changes;
        ASSERT_NE(whole, Content(m_start[made]));
        agree(listener.heard.join('\n'), true);
        int warned = 0;
        for (qint64 failAt = 1; failAt <= changes; ++failAt) {
            SCOPED_TRACE(compose("change %1 of %2 fails", failAt, changes).toStdString());
            const bool placed = run(command, failAt) == whole;
            const QString told = listener.heard.join('\n');
            EXPECT_TRUE(placed || readFile(path(made)) == m_start[made]) << "the earlier file is not whole";
            agree(told, placed);
            warned += placed && told.contains("Le disque a signalé une erreur");
        }
        EXPECT_GT(warned, 0) << "no run had its file in place before the disc failed";
    }

    void open() { running.attach(std::make_unique<Base>(engine::Database::open(file, running.Mot_De_Passe()))); }

    /// Puts the files of the folder back as they were at the start, and forgets what was heard.
    void restoreStart()
    {
        for (const QString& name : files())
            QFile::remove(path(name));
        for (const auto& [name, content] : m_start)
            writeFile(name, content);
        listener.heard.clear();
    }

    Listener listener;
    Session running{listener, settings};
    const QString file = path("Base.mdb");

private:
    Content run(const std::function<void()>& command, qint64 failAt)
    {
        restoreStart();
        if (failAt > 0)
            fileChanges::startFailing(failAt, EIO);
        else
            fileChanges::start();
        command();
        m_changes = fileChanges::count();
        fileChanges::stop();
        running.detach();
        if (m_made.isEmpty())
            return QByteArray();
        return m_byRows ? contentOf(m_made, running.Mot_De_Passe()) : bytesOf(m_made);
    }

    std::map<QString, QByteArray> m_start;
    qint64 m_changes = 0;

protected:
    QString m_made;
    bool m_byRows = false; ///< whether a base that the command makes is judged by its rows, not its bytes
};

TEST_F(InPlace, ACopyIsToldAsDoneOnceItBearsItsName)
{
    listener.chosen = m_made = path("Copie.mdb");
    failEachChange(
        [&] {
            if (const auto fait = Base_Sauvegarde(running, file))
                Traitement_Annonce(listener, *fait);
        },
        "Copie.mdb",
        [&](const QString& told, bool placed) {
            EXPECT_EQ(told.contains("a été sauvegardé"), placed) << told.toStdString();
            EXPECT_EQ(told.contains("abandonné"), !placed) << told.toStdString();
        });
}

TEST_F(InPlace, ACompactionIsDoneOnceTheCompactBaseBearsItsName)
{
    m_made = file;
    failEachChange(
        [&] {
            const auto failure = attempt([&] {
                if (const auto disc = Base_Compactage(file, running.Mot_De_Passe()).disque)
                    listener.heard += discWarning(disc);
            });
            if (failure)
                listener.heard += failure->text();
            else
                listener.heard += "compactée";
        },
        "Base.mdb",
        [&](const QString& told, bool placed) {
            EXPECT_EQ(told.contains("compactée"), placed) << told.toStdString();
            // The copy named .bak is the former base whenever the compact one is in place.
            if (placed) {
                EXPECT_TRUE(QFileInfo::exists(path("Base.bak")));
            }
        });
}

TEST_F(InPlace, AnExportIsToldAsWrittenOnceItsFileBearsItsName)
{
    listener.chosen = m_made = path("Sortie.csv");
    int unmarked = 0;
    failEachChange(
        [&] {
            // The opening syncs the base's folder, which may fail too.
            if (const auto failure = attempt([&] { open(); })) {
                listener.heard += failure->text();
                return;
            }
            running.position.No_Collection_Courant = 1;
            exchange::Exportation_Collection(running);
        },
        "Sortie.csv",
        [&](const QString& told, bool placed) {
            EXPECT_EQ(told.contains("Le fichier : \"" + path("Sortie.csv") + "\" contient")
                          || told.contains("Le fichier : \"" + path("Sortie.csv") + "\" est écrit"),
                      placed)
                << told.toStdString();
            // Its collections are either marked, or the message says that their dates could not be recorded.
            if (told.contains("dates d'exportation de ses collections n'ont pas pu être enregistrées dans la base"))
                ++unmarked;
        });
    EXPECT_GT(unmarked, 0) << "no run failed to record the dates";
}

TEST_F(InPlace, AnExportMarksItsCollectionsOnlyOnceTheDiscKeepsItsFileUnderItsName)
{
    // Beside the base, the commit of the marks would sync the folder itself as the first commit of a session does: a
    // save has done that already.
    QDir(folder()).mkdir("Exports");
    for (const auto& [exported, saved] :
         {std::pair{QString("Exports/Sortie.csv"), false}, {QString("Sortie.csv"), true}}) {
        listener.chosen = path(exported);
        int unmarked = 0;
        for (qint64 sync = 1;; ++sync) {
            SCOPED_TRACE(compose("%1%2: folder sync %3 fails, then the power is cut", exported,
                                 saved ? ", after a save" : "", sync)
                             .toStdString());
            restoreStart();
            writeFile("Exports/Sortie.csv", "ancienne exportation");
            open();
            if (saved)
                running.base().transaction(
                    [&] { running.base().Table_Collections.withKey(1).update({assign(&Collection::NOTE, "revue")}); });
            running.position.No_Collection_Courant = 1;
            fileChanges::trackSyncs();
            fileChanges::failCall(fileChanges::Call::FolderSync, sync, EIO);
            exchange::Exportation_Collection(running);
            const bool reached = fileChanges::callFailed();
            fileChanges::stop();
            running.detach();
            fileChanges::dropUnsynced();
            if (!reached)
                break;

            const QString told = listener.heard.join('\n');
            const bool kept = readFile(path(exported)) != "ancienne exportation";
            open();
            const bool marked = running.base().Table_Collections.get(1).DATE_EXPORT.has_value();
            running.detach();
            EXPECT_TRUE(kept || !marked) << "the base marks an export that the disc did not keep";
            if (told.contains("\" contient :")) {
                EXPECT_TRUE(kept && marked) << told.toStdString();
            }
            if (told.contains("peut ne pas être gardé")) {
                ++unmarked;
                EXPECT_FALSE(marked);
                // After the question of replacing the file of an earlier run, if any.
                EXPECT_EQ(listener.heard.last(),
                          compose("Le fichier : \"%1\" est écrit, mais le disque a signalé une erreur : il peut ne pas "
                                  "être gardé.\nAucune collection n'a été marquée comme exportée : vérifiez le disque, "
                                  "puis exportez de nouveau.\n%2",
                                  path(exported), fileError(path(exported), EIO).text()));
            }
        }
        EXPECT_GT(unmarked, 0) << "no run failed the sync of the export's folder";
    }
}

TEST_F(InPlace, APdfIsWrittenOnceItBearsItsName)
{
    m_made = path("Auteurs.pdf");
    failEachChange(
        [&] {
            std::optional<Error> disc;
            if (const auto failure = attempt([&] {
                    open();
                    disc = reports::Impression_Pdf(running, {.code = "AuteursListe"}, m_made, [](int) { return true; });
                }))
                listener.heard += failure->text();
            else
                listener.heard += "écrit" + discWarning(disc);
        },
        "Auteurs.pdf", [&](const QString& told, bool placed) { EXPECT_EQ(told.startsWith("écrit"), placed); });
}

TEST_F(InPlace, ANewBaseThatBearsItsNameIsToldAsCreated)
{
    listener.chosen = m_made = path("Nouvelle.mdb");
    listener.yesTo = "base";
    m_byRows = true;
    failEachChange(
        [&] {
            guarded(running.user, [&] {
                if (const auto nouvelle = Base_Creation(running))
                    Traitement_Annonce(listener, nouvelle->fait);
            });
        },
        "Nouvelle.mdb",
        [&](const QString& told, bool placed) {
            EXPECT_EQ(told.contains("abandonné"), !placed) << told.toStdString();
            if (told.contains("Le disque a signalé une erreur")) {
                EXPECT_TRUE(told.contains("La base \"Nouvelle.mdb\" est créée.")) << told.toStdString();
            }
        });
}

TEST_F(InPlace, AConvertedBaseThatBearsItsNameIsToldAsConverted)
{
    SKIP_WITHOUT_JET_SAMPLES();
    m_made = path("Jet.mdb");
    listener.yesTo = "Voulez-vous la convertir ?";
    m_byRows = true;
    failEachChange(
        [&] {
            guarded(running.user, [&] {
                if (const auto fait = Base_Conversion(m_made, running.Mot_De_Passe(), running.user))
                    Traitement_Annonce(listener, *fait);
            });
        },
        "Jet.mdb",
        [&](const QString& told, bool placed) {
            EXPECT_EQ(told.contains("abandonné"), !placed) << told.toStdString();
            // The Jet file is kept beside the base whenever the converted one bears its name.
            if (placed) {
                EXPECT_EQ(readFile(path("Jet (format Jet).mdb")), jetSample("version-30"));
            }
            if (told.contains("Le disque a signalé une erreur")) {
                EXPECT_TRUE(told.contains("La base \"Jet.mdb\" est convertie")) << told.toStdString();
            }
        });
}

} // namespace
