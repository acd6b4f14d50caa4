// A disc that fails: each call with which a command changes a file fails in turn, with an I/O error and with a full
// disc, and what the command tells, the files it leaves and the base must agree every time.

#include "base/opening.h"
#include "exchange/import.h"
#include "faults/file_changes.h"
#include "faults/listener.h"
#include "platform/ansi.h"
#include "platform/guard.h"
#include "publication/run.h"
#include "support/SessionTest.h"
#include "support/old_bases.h"
#include "tools/check.h"

#include <QRegularExpression>

#include <cerrno>

namespace {

/// A check whose progress nobody watches.
class Unwatched : public tools::Suivi_Controle {
public:
    void Sablier(Etape /*etape*/, qint64 /*nombre*/) override {}
    void Bilan_Affichage(tools::Table_Controlee /*table*/, const tools::Bilan& /*bilan*/) override {}
};

/// What one run left: what it told, the rows of the base, and the other files of the folder.
struct Left {
    QString told;
    Rows rows;
    std::map<QString, QByteArray> files;

    bool holds(const QString& name) const { return files.contains(name); }
    QString text(const QString& name) const { return holds(name) ? ansi::decode(files.at(name)) : QString(); }
};

class FailingDisc : public SessionTest {
protected:
    FailingDisc()
    {
        running.clock.stopAt({today, QTime(8, 11)});
        running.options = session.options;
        openNewBase(true);
        add(Collection{.NO_COMMUNE = 77, .COTE = "Perdue"});
        add(Registre{.NO_COLLECTION = 99});
        base().Table_Communes.all().update({assign(&Commune::PUBLI_COMMUNE, true)});
        base().Table_Collections.all().update({assign(&Collection::VALIDATION, true)});
    }

    /// The folder as it stands now is where every run starts.
    void keepAsStart()
    {
        session.detach();
        EXPECT_EQ(Base_Ouverture(opener, file), Ouverture::Reussie);
        start = rowsOf(opener.base().database());
        opener.detach();
        m_start.clear();
        for (const QString& name : files())
            m_start[name] = readFile(path(name));
    }

    /// How the disc fails at a change: with an errno value, and what fails after it.
    struct Failing {
        int code = 0;
        fileChanges::Fault fault = fileChanges::Fault::Once;
        /// When not 0, a save comes first on the base that the command then finds open, and the disc dies at this
        /// change of the save, then is back: two failed commits in a row.
        qint64 saveFailsAt = 0;

        QString told() const
        {
            static const char* const faults[] = {"", ", and the disc dies", ", and the disc is taken out",
                                                 ", and the journal cannot be read",
                                                 ", and the disc becomes read-only"};
            return compose("%1%2%3", strerror(code), faults[int(fault)],
                           saveFailsAt > 0 ? compose(", after a save whose change %1 killed the disc", saveFailsAt)
                                           : QString());
        }
    };

    /// Runs `command` from the start, with change `failAt` failing (none with 0), then, the disc being back, opens the
    /// base as the program does, which sweeps the folder.
    Left run(const std::function<void()>& command, qint64 failAt, Failing failing)
    {
        for (const QString& name : files())
            QFile::remove(path(name));
        for (const auto& [name, content] : m_start)
            writeFile(name, content);
        running.attach(std::make_unique<Base>(engine::Database::open(file, running.Mot_De_Passe())));
        listener.heard.clear();
        m_saveFailure.reset();
        if (failing.saveFailsAt > 0) {
            // It rewrites what the rows hold: only the commit number tells whether it reached the base.
            fileChanges::startFailing(failing.saveFailsAt, EIO, fileChanges::Fault::Dies);
            m_saveFailure = attempt([&] {
                running.base().transaction(
                    [&] { running.base().Table_Collections.all().update({assign(&Collection::VALIDATION, true)}); });
            });
            fileChanges::stop();
        }
        if (failAt > 0)
            fileChanges::startFailing(failAt, failing.code, failing.fault);
        else
            fileChanges::start();
        guarded(listener, command);
        m_changes = fileChanges::count();
        fileChanges::stop();
        running.detach();

        Left left{listener.heard.join('\n')};
        EXPECT_EQ(Base_Ouverture(opener, file), Ouverture::Reussie) << left.told.toStdString();
        left.rows = rowsOf(opener.base().database());
        {
            engine::Statement check = opener.base().database().connection().prepare("PRAGMA integrity_check");
            EXPECT_TRUE(check.step() && check.value(0) == "ok");
        }
        opener.detach();
        for (const QString& name : files()) {
            if (path(name) != file)
                left.files[name] = readFile(path(name));
        }
        return left;
    }

    /// The changes of a save at which the disc can die so that whether the save reached the base is not known.
    std::vector<qint64> unknownSaves()
    {
        std::vector<qint64> unknown;
        for (qint64 failAt = 1;; ++failAt) {
            run([] {}, 0, Failing{EIO, fileChanges::Fault::Once, failAt});
            if (!m_saveFailure)
                break;
            if (m_saveFailure->number() == Error::Uncertain)
                unknown.push_back(failAt);
        }
        EXPECT_FALSE(unknown.empty()) << "no save failed where the base could not be read again";
        return unknown;
    }

    /// Fails each change of `command` in turn: with an I/O error, with a full disc, with a disc that dies or is taken
    /// out, or whose journal cannot be read from then on, or that becomes read-only, and after a save whose outcome is
    /// not known. It has `agree` judge what each run left, beside what the whole run left and whether the base holds
    /// all of the command's work, since it holds that or none of it. When the command could not read the base again to
    /// know what it holds, it must claim neither, and leave no file under the name of `record`, the report that tells
    /// of it.
    void failEverywhere(const std::function<void()>& command,
                        const std::function<void(const Left& now, const Left& whole, bool done)>& agree,
                        const QString& record = {})
    {
        using fileChanges::Fault;
        const Left whole = run(command, 0, Failing{});
        const qint64 changes = m_changes;
        ASSERT_GT(changes, 0) << whole.told.toStdString();
        ASSERT_NE(whole.rows, start);
        agree(whole, whole, true);
        std::vector<Failing> failings{{EIO},
                                      {ENOSPC},
                                      {EIO, Fault::Dies},
                                      {EIO, Fault::Vanishes},
                                      {EIO, Fault::JournalUnreadable},
                                      {EIO, Fault::ReadOnly}};
        for (const qint64 save : unknownSaves())
            failings.push_back({EIO, Fault::Once, save});
        for (const Failing& failing : failings) {
            for (qint64 failAt = 1; failAt <= changes; ++failAt) {
                SCOPED_TRACE(compose("change %1 of %2 fails with %3", failAt, changes, failing.told()).toStdString());
                const Left now = run(command, failAt, failing);
                // The base is whole, and was whole to read.
                EXPECT_FALSE(now.told.contains("n'a pas un format connu")) << now.told.toStdString();
                // A file that the user is not told of is a leftover, unless it is an earlier one that its name tells as
                // former.
                for (const auto& [name, content] : now.files) {
                    EXPECT_TRUE(whole.holds(name) || m_start.contains(name) || now.told.contains(name)
                                || isFormer(name, content))
                        << name << " is left, and nothing names it:\n"
                        << now.told.toStdString();
                }
                const bool done = now.rows == whole.rows;
                ASSERT_TRUE(done || now.rows == start) << "the base holds part of the command's work";
                if (now.told.contains("on ne sait pas si ces modifications")) {
                    for (const char* claim :
                         {"Aucune correction", "enregistrées dans la base", "abandonn", "n'a pas pu enregistrer",
                          "Voulez-vous les visualiser", "Voulez-vous visualiser", "terminé"})
                        EXPECT_FALSE(now.told.contains(claim)) << now.told.toStdString();
                    if (!record.isEmpty()) {
                        EXPECT_FALSE(now.holds(record)) << now.told.toStdString();
                        if (const QString kept = lyingAt(now); !kept.isEmpty()) {
                            EXPECT_TRUE(now.holds(kept) && now.files.at(kept) == m_start.at(record))
                                << now.told.toStdString();
                        }
                    }
                } else {
                    agree(now, whole, done);
                }
                if (HasFatalFailure())
                    return;
            }
        }
    }

    /// The name under which an earlier report lies, when the message says that it could not get its own back: where
    /// it was kept, or where the sweep keeps it at the next opening.
    static QString lyingAt(const Left& now)
    {
        const QRegularExpressionMatch lies =
            QRegularExpression(
                "(?:il est resté|est gardé) sous le nom (.+?)\\.(?:\n|$| :)|il prendra le nom (.+?) à la")
                .match(now.told);
        return lies.hasMatch() ? QFileInfo(lies.captured(1) + lies.captured(2)).fileName() : QString();
    }

    /// Whether a file is an earlier one of the start, kept beside under the name of a former file.
    bool isFormer(const QString& name, const QByteArray& content) const
    {
        const QRegularExpressionMatch former = QRegularExpression("^(.+) \\(ancien(?: \\d+)?\\)(\\..+)$").match(name);
        const auto earlier = m_start.find(former.captured(1) + former.captured(2));
        return former.hasMatch() && earlier != m_start.end() && earlier->second == content;
    }

    Listener listener;
    /// The session in which the command runs, open on the base.
    Session running{listener, settings};
    Session opener{user, settings};
    const QString file = path("Base.mdb");
    /// The rows of the base at the start.
    Rows start;

private:
    std::map<QString, QByteArray> m_start;
    qint64 m_changes = 0;
    std::optional<Error> m_saveFailure;
};

/// The error file of an earlier check lies beside the base, and tells of the two orphans that the corrections delete.
TEST_F(FailingDisc, ACheckWithCorrectionsTellsWhatTheBaseHolds)
{
    const QString report = path("Base_Erreurs.txt");
    user.expectFile("Création du fichier des erreurs", report);
    Unwatched watcher;
    tools::Controles(session, {.affichage = false}, watcher);
    keepAsStart();
    const QString earlier = ansi::decode(readFile(report));
    listener.chosen = report;

    failEverywhere(
        [&] {
            Unwatched watcher;
            tools::Controles(running, {.correction = true, .affichage = false}, watcher);
        },
        [&](const Left& now, const Left& whole, bool corrected) {
            const QString says = now.text("Base_Erreurs.txt");
            if (corrected) {
                EXPECT_FALSE(now.told.contains("Aucune correction")) << now.told.toStdString();
                // The earlier file told of the orphans that are gone.
                EXPECT_NE(says, earlier) << now.told.toStdString();
                // It is there whole, or the message says that it could not be.
                EXPECT_EQ(says == whole.text("Base_Erreurs.txt"), !now.told.contains("n'a pas pu être écrit"))
                    << now.told.toStdString();
            } else {
                EXPECT_FALSE(now.told.contains("n'est pas accessible")) << now.told.toStdString();
                EXPECT_FALSE(now.told.contains("sont enregistrées")) << now.told.toStdString();
                // A file of this run, which stopped, tells of no correction; unless it names where the earlier one
                // lies, since it could not get its name back.
                EXPECT_FALSE(says.contains("automatiquement")) << says.toStdString();
                if (now.told.contains("n'a pas pu reprendre son nom")) {
                    EXPECT_EQ(now.text(lyingAt(now)), earlier) << now.told.toStdString();
                }
            }
        });
}

/// A file to import beside the report of an earlier import of it, which was abandoned.
TEST_F(FailingDisc, AnImportTellsWhatTheBaseHolds)
{
    const QString head = "Corbelune;v2;63146;Égliseneuve;";
    const QString dates = "02/01/2010;03/02/2011;";
    const auto file = [&](const QString& first) {
        return ansi::encode(head + "1;3E 1;;;" + first + ";1750;300;;" + dates + "Noël;;;;0;\r\n" + head
                            + "2;Mariages;1700;1710;;" + dates + "Mariages;A;1701;1702;10;20;30;Note;" + dates
                            + "\r\n");
    };
    const QString received = writeFile("Reçu.csv", file("mil sept cent"));
    ASSERT_EQ(exchange::Importation_Fichier(session, received).Import_Nb_Erreurs, 1);
    writeFile("Reçu.csv", file("1700"));
    keepAsStart();
    const QString earlier = ansi::decode(readFile(path("Reçu_Rapport_Import.txt")));
    listener.chosen = received;

    failEverywhere(
        [&] { exchange::Importation_Collection(running); },
        [&](const Left& now, const Left& whole, bool imported) {
            const QString says = now.text("Reçu_Rapport_Import.txt");
            if (imported) {
                EXPECT_FALSE(now.told.contains("abandonn")) << now.told.toStdString();
                EXPECT_EQ(says == whole.text("Reçu_Rapport_Import.txt"), !now.told.contains("n'a pas pu être écrit"))
                    << now.told.toStdString() << says.toStdString();
            } else {
                EXPECT_TRUE(now.told.contains("abandonné")) << now.told.toStdString();
                EXPECT_FALSE(now.told.contains("terminée")) << now.told.toStdString();
                // Or where the earlier report lies: no disc loses it.
                EXPECT_TRUE(says == earlier || says.contains("L'importation est abandonnée.")
                            || now.text(lyingAt(now)) == earlier)
                    << now.told.toStdString() << says.toStdString();
            }
        },
        "Reçu_Rapport_Import.txt");
}

/// The site goes beside the base, where an earlier main page lies.
TEST_F(FailingDisc, APublicationTellsWhatTheBaseAndThePagesHold)
{
    writeFile("site.htm", "ancienne page");
    keepAsStart();
    listener.chosen = path("site.htm");

    failEverywhere([&] { mPublication::Publication_Creation(running); },
                   [&](const Left& now, const Left& whole, bool marked) {
                       for (const auto& [name, content] : now.files) {
                           const bool former = name == "site.htm" && content == "ancienne page";
                           EXPECT_TRUE((!marked && former) || whole.files.at(name) == content)
                               << name << " is neither the former page nor the new one";
                       }
                       if (marked) {
                           EXPECT_EQ(now.files.size(), whole.files.size()) << "the base marks pages that are missing";
                           EXPECT_FALSE(now.told.contains("n'a pas pu")) << now.told.toStdString();
                       } else {
                           EXPECT_FALSE(now.told.contains("Voulez-vous les visualiser")) << now.told.toStdString();
                       }
                   });
}

} // namespace
