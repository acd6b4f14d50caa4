// Every command that writes is killed at each call that changes a file, then at random moments, and the power is cut
// before the same calls and once it is over, and what it leaves must be sound. CORBELUNE_KILLS sets how many rounds of
// each kind a command gets (4 by default); with at least as many as the command makes changes, it is killed before
// every one of them.

#include "base/conversion.h"
#include "base/copies.h"
#include "base/opening.h"
#include "base/upgrade.h"
#include "engine/jet.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "faults/file_changes.h"
#include "hierarchy/branches.h"
#include "platform/ansi.h"
#include "publication/run.h"
#include "schema/creation.h"
#include "support/SessionTest.h"
#include "support/jet_samples.h"
#include "support/old_bases.h"
#include "tools/author_change.h"
#include "tools/check.h"
#include "tools/merge.h"
#include "tools/move.h"
#include "tools/note_switch.h"
#include "views/ranges.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>
#include <variant>

namespace {

/// The files of the folder by name. A file that is absent has no entry.
using Folder = std::map<QString, Content>;

/// A command, and what it may leave.
struct Command {
    std::function<void()> run; ///< in a process of its own; it opens the base itself
    /// Files that tell of what the command writes into the base, or of its abandonment: new only once that is there,
    /// and whatever they say, old or new, must agree with what the base holds. A kill may leave none.
    QStringList claims;
    QStringList proofs; ///< files of which the command's marks in the base tell: new once those are there; "*" for all
    /// What the opening says of an upgrade that it finishes: the base is looked at as the engine opens it first.
    QString upgrade;
    /// Files that a kill may leave, and that the next run takes for what a dead process left, as a lock.
    QStringList leftovers;
    /// Whether the files that the command writes wait for no sync, as the pages of a site, which can be made again: a
    /// power cut may leave any of them cut short, so it is not tried.
    bool cached = false;
};

struct Outcome {
    int status = 0;
    qint64 changes = 0;
    std::vector<std::pair<qint64, QString>> prompts; ///< with the number of changes made before each
    qint64 opening = 0; ///< the changes made once the command has opened the base, which syncs its folder
};

/// A check whose progress nobody watches.
class Unwatched : public tools::Suivi_Controle {
public:
    void Sablier(Etape /*etape*/, qint64 /*nombre*/) override {}
    void Bilan_Affichage(tools::Table_Controlee /*table*/, const tools::Bilan& /*bilan*/) override {}
};

class Killed : public SessionTest {
protected:
    Killed() { session.options.Option_Publi_Vues = true; }

    /// The folder as it stands now is where every round starts.
    void keepAsStart()
    {
        session.detach();
        m_start.clear();
        for (const QString& name : files())
            m_start[name] = readFile(path(name));
    }

    /// A publication into the folder, whose main page replaces "site.htm".
    Command publication()
    {
        return {.run =
                    [&] {
                        attach();
                        user.expectQuestion("créer les pages HTML", Answer::Yes);
                        user.expectFile("Création des pages de publication", path("site.htm"));
                        user.expectQuestion("Voulez-vous les visualiser ?", Answer::No);
                        mPublication::Publication_Creation(session);
                    },
                .proofs = {"*"},
                .cached = true};
    }

    void merge(const tools::Famille_Fusion& family, int removed, int kept)
    {
        family.fusion(session, removed, family.fiche(base(), kept));
    }

    void attach(bool spilling = false)
    {
        auto opened = std::make_unique<Base>(engine::Database::open(file, session.Mot_De_Passe()));
        if (m_opening < 0)
            m_opening = fileChanges::count();
        // So small a cache that a transaction reaches the file long before its end.
        if (spilling)
            opened->database().connection().execute("PRAGMA cache_size = 10");
        session.attach(std::move(opened));
    }

    /// Runs the command once whole, then kills it before each change or at random moments, and checks each time
    /// that the base opens, that it and every file are either as they were or as the whole command leaves them,
    /// that no file tells of what the base does not hold, and that nothing else is left. What the reports, error files
    /// and export marks say, whether they are old or new, must agree with the base as it is. A prompt that comes after
    /// the first change must find everything done.
    void killEverywhere(const Command& command)
    {
        restoreStart();
        const Folder before = snapshot();
        QElapsedTimer timer;
        timer.start();
        const Outcome whole = run(command, 0, true);
        const auto duration = std::chrono::nanoseconds(timer.nsecsElapsed());
        ASSERT_EQ(whole.status, 0) << "the command fails when nothing stops it";
        ASSERT_GT(whole.changes, 0);
        reopen(command);
        const Folder after = snapshot();
        ASSERT_NE(before, after);
        // A prompt after the first change of the command's own tells of the end: killed right after it, the command
        // must have done all.
        for (const auto& [changes, prompt] : whole.prompts) {
            if (changes <= whole.opening || changes == whole.changes)
                continue;
            ASSERT_TRUE(WIFSIGNALED(run(command, changes + 1, false).status));
            verify(command, before, after, compose("killed after the prompt: %1", prompt), true);
            if (HasFatalFailure())
                return;
        }

        const int rounds =
            qEnvironmentVariableIsSet("CORBELUNE_KILLS") ? qEnvironmentVariableIntValue("CORBELUNE_KILLS") : 4;
        int interrupted = 0;
        const std::set<qint64> points = killPoints(whole.changes, rounds);
        for (const qint64 point : points) {
            const Outcome killed = run(command, point, false);
            ASSERT_TRUE(WIFSIGNALED(killed.status)) << "not killed before change " << point;
            ++interrupted;
            verify(command, before, after, compose("killed before change %1 of %2", point, whole.changes));
            if (HasFatalFailure())
                return;
        }
        for (int round = 0; round < rounds; ++round) {
            const std::chrono::nanoseconds delay(QRandomGenerator::global()->bounded(qint64(duration.count())));
            const Outcome killed = run(command, 0, false, delay);
            interrupted += WIFSIGNALED(killed.status);
            verify(command, before, after, compose("killed after %1 µs", delay.count() / 1000));
            if (HasFatalFailure())
                return;
        }
        // A power cut at the same points keeps only what the disc was told to keep; once the command is over, it must
        // keep all that the command told as done.
        for (const qint64 point : command.cached ? std::set<qint64>{} : points) {
            ASSERT_TRUE(WIFSIGNALED(run(command, point, false, std::nullopt, Stop::PowerCut).status));
            verify(command, before, after, compose("power cut before change %1 of %2", point, whole.changes));
            if (HasFatalFailure())
                return;
        }
        if (!command.cached) {
            ASSERT_TRUE(WIFSIGNALED(run(command, 0, false, std::nullopt, Stop::PowerCut).status));
            verify(command, before, after, "power cut once the command is over", true);
            if (HasFatalFailure())
                return;
        }
        std::cout << ::testing::UnitTest::GetInstance()->current_test_info()->name() << ": " << whole.changes
                  << " changes, killed before " << points.size() << " of them and at " << rounds << " random moments; "
                  << interrupted << " rounds interrupted, every one sound"
                  << (command.cached ? "" : "; the power cut before as many and at the end, every one sound") << "\n";
    }

    const QString file = path("Base.mdb");

private:
    static std::set<qint64> killPoints(qint64 changes, int rounds)
    {
        std::set<qint64> points;
        if (changes <= rounds) {
            for (qint64 point = 1; point <= changes; ++point)
                points.insert(point);
            return points;
        }
        points = {1, changes};
        while (std::ssize(points) < rounds)
            points.insert(1 + QRandomGenerator::global()->bounded(changes));
        return points;
    }

    void restoreStart()
    {
        for (const QString& name : files())
            QFile::remove(path(name));
        for (const auto& [name, content] : m_start)
            writeFile(name, content);
    }

    enum class Stop { Kill, PowerCut };

    /// Runs the command on the start in a child process, killed before change `killAt` or after `delay`, or with the
    /// power cut before change `killAt`, or once the command is over without one.
    Outcome run(const Command& command, qint64 killAt, bool listen,
                std::optional<std::chrono::nanoseconds> delay = std::nullopt, Stop stop = Stop::Kill)
    {
        restoreStart();
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("pipe");
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("fork");
        if (child == 0) {
            ::close(channel[0]);
            QByteArray heard;
            if (listen)
                user.watcher = [&](const QString& text) {
                    heard += compose("%1 %2\n", fileChanges::count(), text).toUtf8();
                };
            if (stop == Stop::PowerCut)
                fileChanges::cutPowerAt(killAt);
            else
                fileChanges::start(killAt);
            m_opening = -1;
            const int error = errorOf(command.run);
            if (stop == Stop::PowerCut)
                fileChanges::cutPower();
            const QByteArray report =
                compose("%1 %2\n", fileChanges::count(), qMax(m_opening, qint64(0))).toUtf8() + heard;
            user.verify();
            session.detach();
            const bool failed = error != 0 || HasFailure();
            (void)!::write(channel[1], report.data(), report.size());
            _exit(failed ? 1 : 0);
        }
        ::close(channel[1]);
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        }
        QByteArray report;
        char block[4096];
        for (ssize_t size; (size = ::read(channel[0], block, sizeof(block))) > 0;)
            report.append(block, size);
        ::close(channel[0]);
        Outcome outcome;
        waitpid(child, &outcome.status, 0);
        const QList<QByteArray> lines = report.split('\n');
        const QList<QByteArray> counts = lines.value(0).split(' ');
        outcome.changes = counts.value(0).toLongLong();
        outcome.opening = counts.value(1).toLongLong();
        for (const QByteArray& line : lines.mid(1)) {
            if (const qsizetype blank = line.indexOf(' '); blank > 0)
                outcome.prompts.emplace_back(line.left(blank).toLongLong(), QString::fromUtf8(line.mid(blank + 1)));
        }
        return outcome;
    }

    /// Opens the base as the program does, which finishes what a kill interrupted and sweeps the folder.
    void reopen(const Command& command)
    {
        if (!QFileInfo::exists(file) || engine::isJetFile(file)) {
            removeStaleWorkFiles(folder());
            return;
        }
        if (!command.upgrade.isEmpty()) {
            removeStaleWorkFiles(folder());
            engine::Database::open(file, session.Mot_De_Passe());
            return;
        }
        EXPECT_EQ(Base_Ouverture(session, file), Ouverture::Reussie);
        user.verify();
        session.detach();
    }

    Folder snapshot()
    {
        Folder folder;
        for (const QString& name : files())
            folder[name] = contentOf(path(name), session.Mot_De_Passe());
        return folder;
    }

    void verify(const Command& command, const Folder& before, const Folder& after, const QString& when,
                bool complete = false)
    {
        SCOPED_TRACE(when.toStdString());
        reopen(command);
        const Folder now = snapshot();
        const auto state = [](const Folder& folder, const QString& name) {
            const auto found = folder.find(name);
            return found == folder.end() ? std::nullopt : std::optional<Content>(found->second);
        };
        std::set<QString> names;
        for (const Folder* folder : {&before, &after, &now}) {
            for (const auto& [name, content] : *folder)
                names.insert(name);
        }
        for (const QString& name : names) {
            const auto found = state(now, name);
            if (command.leftovers.contains(name) && !state(before, name) && !state(after, name))
                continue;
            // A report set aside before the commit, whose name a kill left free, is kept beside by the sweep, whole.
            if (const auto claim = std::ranges::find_if(
                    command.claims,
                    [&](const QString& report) {
                        const QFileInfo info(report);
                        return name == compose("%1 (ancien).%2", info.completeBaseName(), info.suffix());
                    });
                claim != command.claims.end() && !state(before, name) && !state(after, name)) {
                ASSERT_TRUE(found == state(before, *claim)) << name << " is not the former " << *claim;
                continue;
            }
            // A report may be gone before the command commits what makes it untrue, and not be back yet.
            const bool goneReport = !found && command.claims.contains(name);
            ASSERT_TRUE(found == state(after, name) || (!complete && (found == state(before, name) || goneReport)))
                << name << (found ? " is neither the former file nor the whole new one" : " is missing")
                << (state(before, name) || state(after, name) ? "" : ", and is a leftover");
        }
        const QString base = QFileInfo(file).fileName();
        const bool baseChanges = state(before, base) != state(after, base);
        const bool baseIsNew = baseChanges && state(now, base) == state(after, base);
        for (const QString& name : command.claims) {
            const bool isNew = state(now, name) && state(now, name) != state(before, name);
            ASSERT_TRUE(!isNew || baseIsNew) << name << " tells of what the base does not hold";
            if (const auto content = state(now, name)) {
                const QString said = ansi::decode(std::get<QByteArray>(*content));
                const QString disagreement = name.endsWith("_Erreurs.txt")
                    ? checkSays(said)
                    : importSays(said, std::get<Rows>(*state(before, base)), std::get<Rows>(*state(now, base)));
                ASSERT_TRUE(disagreement.isEmpty()) << (isNew ? "the new " : "the former ") << name << disagreement;
            }
        }
        for (const QString& name : names) {
            const bool proof = command.proofs.contains(name) || (command.proofs == QStringList{"*"} && name != base);
            ASSERT_TRUE(!proof || !baseIsNew || state(now, name) == state(after, name)) << "the base tells of " << name;
        }
        for (const QString& name : command.proofs.filter(QRegularExpression("\\.csv$"))) {
            const auto content = state(now, name);
            const QString disagreement =
                exportSays(ansi::decode(content ? std::get<QByteArray>(*content) : ""),
                           std::get<Rows>(*state(before, base)), std::get<Rows>(*state(now, base)));
            ASSERT_TRUE(disagreement.isEmpty()) << name << disagreement;
        }
        if (!command.upgrade.isEmpty()) {
            if (!baseIsNew)
                user.expectMessage(command.upgrade);
            EXPECT_EQ(Base_Ouverture(session, file), Ouverture::Reussie);
            user.verify();
            session.detach();
        }
    }

    /// How a report of an import disagrees with the base, which held `before` when the command began.
    static QString importSays(const QString& report, const Rows& before, const Rows& now)
    {
        const auto added = [&](const char* table) { return std::ssize(now.at(table)) - std::ssize(before.at(table)); };
        const auto told = [&](const QString& count) {
            const QRegularExpressionMatch found = QRegularExpression(count + " : (\\d+)\r\n").match(report);
            return found.hasMatch() ? found.captured(1).toLongLong() : -1;
        };
        QString disagreement;
        if (report.contains("L'importation est abandonnée.")) {
            for (const char* table : {"Collections", "Registres", "Vues"}) {
                if (added(table) != 0)
                    disagreement +=
                        compose("\n    says that the import was abandoned, and the base holds %1 more rows of %2",
                                added(table), table);
            }
        } else if (report.contains("L'importation est terminée.")) {
            for (const auto& [count, table] : {std::pair{"Nombre de collections créees", "Collections"},
                                               {"Nombre de registres créés", "Registres"},
                                               {"Nombre de vues créées", "Vues"}}) {
                if (added(table) != told(count))
                    disagreement += compose("\n    says \"%1 : %2\", and the base holds %3 more rows of %4", count,
                                            told(count), added(table), table);
            }
        } else {
            disagreement = " says neither that the import was done nor that it was abandoned";
        }
        return disagreement;
    }

    /// How an exchange file disagrees with the marks of the base, which held `before` when the command began: a
    /// collection that the command marks as exported must be in the file.
    static QString exportSays(const QString& exported, const Rows& before, const Rows& now)
    {
        QSet<QString> cotes;
        for (const QString& line : exported.split("\r\n")) {
            const QStringList fields = line.split(u';');
            if (fields.size() > 5 && fields[0] == "Corbelune" && fields[4] == "1")
                cotes.insert(fields[5]);
        }
        QHash<qint64, engine::Value> formerMarks;
        for (const engine::Record& row : before.at("Collections"))
            formerMarks.insert(*row["NO_COLLECTION"].number(), row["DATE_EXPORT"]);
        QString disagreement;
        for (const engine::Record& row : now.at("Collections")) {
            const QString cote = *row["COTE"].text();
            if (row["DATE_EXPORT"] != formerMarks.value(*row["NO_COLLECTION"].number()) && !cotes.contains(cote))
                disagreement += compose("\n    lacks the collection %1, which the base marks as exported", cote);
        }
        return disagreement;
    }

    /// The findings of a check, by the lines of its error file.
    static QStringList findingsOf(const QString& report)
    {
        return report.split("\r\n").filter(QRegularExpression("^\\*"));
    }

    /// How an error file disagrees with the base as a check without corrections finds it now: a fault that the file
    /// says it corrected must be gone, and any other that it tells of must be there.
    QString checkSays(const QString& report)
    {
        const QTemporaryDir elsewhere;
        const QString fresh = QDir(elsewhere.path()).filePath("Base_Erreurs.txt");
        attach();
        user.expectFile("Création du fichier des erreurs", fresh);
        Unwatched watcher;
        tools::Controles(session, {.affichage = false}, watcher);
        user.verify();
        session.detach();
        const QStringList found = findingsOf(ansi::decode(readFile(fresh)));

        const bool correcting = report.contains("\r\n - Correction automatique : demandée\r\n");
        QString disagreement;
        for (const QString& finding : findingsOf(report)) {
            const bool corrected = correcting && finding.startsWith("*  ");
            const bool stands = corrected
                ? std::ranges::any_of(found, [&](const QString& fault) { return finding.startsWith(fault + ' '); })
                : found.contains(finding);
            if (stands == corrected)
                disagreement +=
                    compose("\n    %1, which the base %2", finding, corrected ? "still shows" : "does not show");
        }
        return disagreement;
    }

    std::map<QString, QByteArray> m_start;
    qint64 m_opening = 0; ///< in the command's process, the changes made when it first opened the base; -1 until then
};

/// On the example base: a second register in its collection, a second collection in its commune and a second commune
/// of its archive service; a commune that names an unknown author and a validated collection without registers, which
/// a check corrects. An export and a main page of earlier runs are there to be replaced.
class KilledOnExample : public Killed {
protected:
    KilledOnExample()
    {
        openNewBase(true);
        add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 4, .AN_DEBUT = 1690, .AN_FIN = 1690});
        add(Collection{.NO_COMMUNE = 1, .COTE = "B", .VALIDATION = true});
        add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Bourg", .CODE_INSEE = "63050", .NO_AUTEUR = 9});
        add(Auteur{.NOM_AUTEUR = "Doublon"});
        base().Table_Communes.where(column(&Commune::NO_COMMUNE) == 1).update({assign(&Commune::PUBLI_COMMUNE, true)});
        writeFile("Sortie.csv", "ancienne exportation");
        writeFile("site.htm", "ancienne page");
        keepAsStart();
    }

    void move(const tools::Famille_Deplacement& kind, int from, int to, const QString& told)
    {
        attach();
        tools::Deplacement lists(session, kind);
        lists.Liste_Chargement(0, from);
        lists.Liste_Chargement(1, to);
        lists.Element_Deplacement(0, 0);
        user.expectMessage(told);
        lists.Changement_Enregistrement();
    }
};

TEST_F(KilledOnExample, ViewRangeSave)
{
    killEverywhere({[&] {
        attach();
        session.position = Position_De(base(), Niveau::Registre, 1);
        views::Vue_Ecriture(session,
                            {.typeActe = 5,
                             .nature = "A",
                             .anDebut = "1650",
                             .anFin = "1650",
                             .vueInitiale = "40",
                             .vueFinale = "41",
                             .nbActes = "3",
                             .note = "ajoutée"});
    }});
}

TEST_F(KilledOnExample, Export)
{
    killEverywhere({.run =
                        [&] {
                            attach();
                            session.position.No_Collection_Courant = 1;
                            user.expectFile("Exporter les collections pour", path("Sortie.csv"));
                            user.expectQuestion("Voulez-vous le visualiser ?", Answer::No);
                            exchange::Exportation_Collection(session);
                        },
                    .proofs = {"Sortie.csv"}});
}

TEST_F(KilledOnExample, Publication)
{
    killEverywhere(publication());
}

TEST_F(KilledOnExample, CheckWithCorrections)
{
    // Orphans, which the corrections delete, and the error file of an earlier check that tells of them.
    attach();
    add(Registre{.NO_COLLECTION = add(Collection{.NO_COMMUNE = 77, .COTE = "Perdue"})});
    add(Registre{.NO_COLLECTION = 99});
    user.expectFile("Création du fichier des erreurs", path("Base_Erreurs.txt"));
    Unwatched watcher;
    tools::Controles(session, {.affichage = false}, watcher);
    keepAsStart();
    killEverywhere({.run =
                        [&] {
                            attach();
                            user.expectFile("Création du fichier des erreurs", path("Base_Erreurs.txt"));
                            Unwatched watcher;
                            tools::Controles(session, {.correction = true, .affichage = false}, watcher);
                        },
                    .claims = {"Base_Erreurs.txt"}});
}

TEST_F(KilledOnExample, MoveOfViewRanges)
{
    killEverywhere({[&] { move(tools::Deplacement_Vues(), 1, 2, "Une seule vue a changé de registre."); }});
}

TEST_F(KilledOnExample, MoveOfRegisters)
{
    killEverywhere({[&] { move(tools::Deplacement_Registres(), 1, 2, "Un seul registre a changé de collection."); }});
}

TEST_F(KilledOnExample, MoveOfCollections)
{
    killEverywhere(
        {[&] { move(tools::Deplacement_Collections(), 1, 2, "Une seule collection a changé de commune."); }});
}

TEST_F(KilledOnExample, MergeOfAuthors)
{
    killEverywhere({[&] {
        attach();
        merge(tools::Fusion_Auteurs(), 3, 1);
    }});
}

TEST_F(KilledOnExample, MergeOfActTypes)
{
    killEverywhere({[&] {
        attach();
        merge(tools::Fusion_Types_Actes(), 5, 4);
    }});
}

TEST_F(KilledOnExample, ChangeOfACollectionsAuthor)
{
    killEverywhere({[&] {
        attach();
        user.expectQuestion("Voulez-vous attribuer cette collection", Answer::Yes);
        tools::Collection_Auteur_Attribution(session, 1, 3);
    }});
}

TEST_F(KilledOnExample, BranchDeletion)
{
    killEverywhere({[&] {
        attach();
        hierarchy::Branche_Effacement(base(), Niveau::Commune, 1);
    }});
}

TEST_F(KilledOnExample, NoteSwitch)
{
    killEverywhere({[&] {
        attach();
        user.expectInput("que voulez-vous faire ?", "1");
        user.expectQuestion("", Answer::Yes);
        tools::Notes_Publication(session, tools::Notes::Vues);
    }});
}

/// A base of many view ranges, beside a backup of an earlier run.
class KilledOnMany : public Killed {
protected:
    KilledOnMany()
    {
        writeFile("Copie.mdb", readFile(createBase("Copie.mdb", false)));
        openNewBase(true);
        base().transaction([&] {
            for (int range = 0; range < 300; ++range)
                add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 5, .NOTE = QString(100, u'é')});
        });
        keepAsStart();
    }
};

TEST_F(KilledOnMany, Import)
{
    const QString head = "Corbelune;v2;63146;Égliseneuve;";
    const QString dates = "02/01/2010;03/02/2011;";
    const auto range = [&](const QString& acts) {
        return head + "2;Mariages;1700;1710;;" + dates + "Mariages;A;1701;1702;10;20;" + acts + ";Note;" + dates
            + "\r\n";
    };
    const auto file = [&](const QString& first, const QString& acts) {
        return ansi::encode(head + "1;3E 1;;;" + first + ";1750;300;;" + dates + "Noël;;;;0;\r\n" + range(acts)
                            + range("30").repeated(299));
    };
    // The file came first with two errors, and its report says that the import was abandoned.
    writeFile("Reçu.csv", file("mil sept cent", "trente"));
    attach();
    ASSERT_EQ(exchange::Importation_Fichier(session, path("Reçu.csv")).Import_Nb_Erreurs, 2);
    writeFile("Reçu.csv", file("1700", "30"));
    keepAsStart();
    killEverywhere({.run =
                        [&] {
                            attach(true);
                            user.expectFile("Importer une collection de registres", path("Reçu.csv"));
                            user.expectQuestion("avec 1 collections créées ?", Answer::No);
                            exchange::Importation_Collection(session);
                        },
                    .claims = {"Reçu_Rapport_Import.txt"}});
}

TEST_F(KilledOnMany, Publication)
{
    // The page of its collection lists every range, and is written in parts.
    attach();
    base().Table_Communes.all().update({assign(&Commune::PUBLI_COMMUNE, true)});
    base().Table_Collections.all().update({assign(&Collection::VALIDATION, true)});
    writeFile("site.htm", "ancienne page");
    keepAsStart();
    killEverywhere(publication());
}

TEST_F(KilledOnMany, Merge)
{
    killEverywhere({[&] {
        attach(true);
        merge(tools::Fusion_Types_Actes(), 5, 4);
    }});
}

TEST_F(KilledOnMany, Compaction)
{
    killEverywhere({[&] { (void)Base_Compactage(file, session.Mot_De_Passe()); }});
}

TEST_F(KilledOnMany, Backup)
{
    killEverywhere({[&] {
        user.expectFile("Sauvegarde de la base Corbelune", path("Copie.mdb"));
        user.expectMessage("a été sauvegardé");
        if (const auto fait = Base_Sauvegarde(session, file))
            Traitement_Annonce(user, *fait);
    }});
}

TEST_F(Killed, SaveOfTheSettings)
{
    writeFile("Corbelune.conf", "[Fonctions]\nPasAnnee=1\n");
    keepAsStart();
    const auto save = [&] {
        Settings saved(path("Corbelune.conf"));
        saved.setNumber("Fonctions", "PasAnnee", 5);
        saved.setText("Dossiers", "Dossier_Bases", folder());
        EXPECT_FALSE(saved.save());
    };
    killEverywhere({.run = save, .leftovers = {"Corbelune.conf.lock"}});
    // The lock of a killed save is no hindrance to the next.
    const QString lock = writeFile("Corbelune.conf.lock", "999999999\ncorbelune\n\n");
    Settings next(path("Corbelune.conf"));
    next.setNumber("Fonctions", "PasAnnee", 10);
    EXPECT_FALSE(next.save());
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST_F(Killed, CreationOfABase)
{
    keepAsStart();
    killEverywhere({[&] { mCreation::Base_Construction(file, session.Mot_De_Passe(), today, true); }});
}

TEST_F(Killed, Upgrade)
{
    createOldBase(file, session.Mot_De_Passe(), OldSchema::Earliest, 300);
    keepAsStart();
    killEverywhere({.run =
                        [&] {
                            user.expectMessage("est passée des versions v1 à v30");
                            Base old(engine::Database::open(file, session.Mot_De_Passe()));
                            old.database().connection().execute("PRAGMA cache_size = 10");
                            Base_Mise_Niveau(old, user, today);
                        },
                    .upgrade = "est passée des versions v1 à v30"});
}

TEST_F(Killed, JetConversion)
{
    SKIP_WITHOUT_JET_SAMPLES();
    writeFile("Base.mdb", jetSample("version-30"));
    keepAsStart();
    killEverywhere({.run =
                        [&] {
                            user.expectQuestion("Voulez-vous la convertir ?", Answer::Yes);
                            (void)Base_Conversion(file, session.Mot_De_Passe(), user);
                        },
                    .proofs = {"Base (format Jet).mdb"}});
}

} // namespace
