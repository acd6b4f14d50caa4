// A full disc, a protected folder and a damaged base: one message, no word of success, and no loss.

#include "support/MainWindowTest.h"
#include "support/old_bases.h"
#include "support/ordinary_user.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Forbids new files in folders for as long as it lives, to the superuser too.
class ReadOnlyFolders {
public:
    explicit ReadOnlyFolders(QStringList paths)
        : m_paths(std::move(paths))
    {
        for (const QString& path : m_paths)
            chmod(QFile::encodeName(path), 0555);
        m_ordinary.emplace();
    }

    ~ReadOnlyFolders()
    {
        m_ordinary.reset();
        for (const QString& path : m_paths)
            chmod(QFile::encodeName(path), 0700);
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyFolders)

private:
    QStringList m_paths;
    std::optional<AsOrdinaryUser> m_ordinary;
};

class Failure : public ExampleWindowTest {
protected:
    /// Runs each kind of command that writes, under a condition that makes it fail with this message.
    template <class Condition, class... Arguments>
    void everyWriteFails(const QString& message, const Arguments&... arguments)
    {
        const auto before = rowsOf(base().database());
        const std::function<void()> commands[] = {
            [&] {
                main.type("tArchiveNote", "perdue ?");
                user.expectMessage(message);
                main.click("bEnregistrer_0");
                EXPECT_EQ(main.text("tArchiveNote"), "perdue ?");
                main.click("bAnnuler_0");
            },
            [&] {
                user.expectQuestion("supprimer définitivement", Answer::Yes);
                user.expectMessage(message);
                main.click("mEditionSuppression_0");
            },
            [&] {
                user.expectFile("Exporter", path("export.csv"));
                user.expectMessage(message);
                main.click("mExporterActes_3");
            },
            [&] {
                user.expectQuestion("créer les pages HTML", Answer::Yes);
                user.expectFile("publication", path("site.htm"));
                user.expectMessage(message);
                main.click("mOutilsPublication");
            },
            [&] {
                // The closing of the base saves the recent bases, which the disc refuses too.
                user.expectMessage("Les réglages n'ont pas pu être enregistrés");
                user.expectMessage(message);
                main.click("mFichierTraiter_1");
            },
        };
        chmod(QFile::encodeName(path("Base.mdb")), 0666);
        for (const auto& command : commands) {
            const Condition failing(arguments...);
            command();
            user.verify();
        }
        EXPECT_TRUE(rowsOf(base().database()) == before);
        main.click("mFichierAction_2");
        EXPECT_EQ(files(), QStringList{"Base.mdb"});
    }
};

TEST_F(Failure, AFullDisc)
{
    everyWriteFails<FullDisc>("Le disque est plein");
}

TEST_F(Failure, AReadOnlyFolder)
{
    // The settings lie in a folder of their own, which must refuse them too, whoever runs the tests.
    everyWriteFails<ReadOnlyFolders>("n'est pas accessible", QStringList{folder(), settingsFolder.path()});
}

TEST_F(Failure, AFailedBackupNamesTheFileChosen)
{
    user.expectQuestion("Voulez-vous faire la sauvegarde", Answer::Yes);
    user.expectMessage("Les réglages n'ont pas pu être enregistrés");
    user.expectFile("Sauvegarde de la base Corbelune", path("Copie.mdb"));
    user.expectMessage(compose("<Le disque est plein : le fichier %1 ne peut pas être écrit.>", path("Copie.mdb")));
    {
        const FullDisc full;
        main.click("mFichierTraiter_0");
    }
    EXPECT_EQ(files(), QStringList{"Base.mdb"});
}

TEST_F(Failure, ADamagedBase)
{
    constexpr int PageSize = 4096;
    const qint64 page = [&] {
        engine::Statement root =
            base().database().connection().prepare("SELECT rootpage FROM sqlite_schema WHERE name = 'Vues'");
        root.step();
        return *root.value(0).number();
    }();
    main.click("mFichierAction_2");
    const QByteArray damaged =
        readFile(path("Base.mdb")).replace((page - 1) * PageSize, PageSize, QByteArray(PageSize, 'x'));
    writeFile("Base.mdb", damaged);

    user.expectMessage("La base Base.mdb n'a pas un format connu ou elle est détériorée.");
    main.click("mFichierNom_0");
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(readFile(path("Base.mdb")), damaged);
}

} // namespace
