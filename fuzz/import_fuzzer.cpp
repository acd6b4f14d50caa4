// Feeds arbitrary bytes to the import. Besides what the sanitizers find, a run stops when an import throws (the
// verification let through what the creation cannot store), when the base does not hold what the import says it
// created, or when the report is incomplete.

#include "exchange/import.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "schema/creation.h"
#include "schema/session.h"

#include <QTemporaryDir>

namespace {

/// Gives each of the three answers, and always the same one to the same question.
class FickleUser : public User {
public:
    void show(const Message& message) override { qFatal("%s", qPrintable(message.text)); }
    Answer ask(const Question& question) override { return Answer(question.text.size() % 3); }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<int> choose(const QString&, const QString&, const Entries&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFileToOpen(const FileRequest&) override { return {}; }
    bool openUrl(const QUrl&) override { return false; }
    bool startProgram(const QString&) override { return false; }

protected:
    std::optional<QString> promptFileToSave(const FileRequest&) override { return {}; }
};

void require(bool holds, const char* what)
{
    if (!holds)
        qFatal("%s", what);
}

/// The example base, with a second commune whose code begins with a zero and whose archives have no link.
class Target {
public:
    Target()
    {
        const QDate today(2016, 8, 13);
        m_session.clock.stopAt(today);
        mCreation::Base_Construction(m_base, m_session.Mot_De_Passe(), today, true);
        open();
        m_session.base().Table_Communes.insert(
            {.NO_COMMUNE = 2, .NO_ARCHIVES = 1, .COMMUNE = "Pérouges", .CODE_INSEE = "01290"});
        m_session.detach();
        m_pristine = readFile(m_base);
    }

    /// Each input meets the same base, written back and opened afresh: the import's transaction, which has a report,
    /// must be the outermost one, so no transaction around it can undo its work.
    void run(QByteArrayView content)
    {
        writeFile(m_base, m_pristine, Durability::Cached);
        open();
        import(content);
        m_session.detach();
    }

private:
    void open() { m_session.attach(std::make_unique<Base>(engine::Database::open(m_base, m_session.Mot_De_Passe()))); }

    void import(QByteArrayView content)
    {
        const QString path = m_folder.filePath("Import.csv");
        writeFile(path, content, Durability::Cached);

        const Base& base = m_session.base();
        const qint64 authors = base.Table_Auteurs.count();
        const qint64 collections = base.Table_Collections.count();
        const qint64 registers = base.Table_Registres.count();
        const qint64 ranges = base.Table_Vues.count();
        const exchange::Bilan_Import outcome = exchange::Importation_Fichier(m_session, path);

        require(base.Table_Collections.count() == collections + outcome.crees.Nb_Collections_Listees
                    && base.Table_Registres.count() == registers + outcome.crees.Nb_Registres_Listes
                    && base.Table_Vues.count() == ranges + outcome.crees.Nb_Vues_Listees,
                "The counts are not those of the base");
        const bool refused = outcome.Import_Nb_Erreurs > 0;
        require(!refused || (base.Table_Collections.count() == collections && base.Table_Auteurs.count() == authors),
                "A refused file changed the base");
        require(ansi::decode(readFile(outcome.rapport)).right(70).contains(refused ? u"abandonnée." : u"terminée."),
                "The report has no conclusion");
    }

    QTemporaryDir m_folder;
    const QString m_base = m_folder.filePath("Base.mdb");
    QByteArray m_pristine;
    FickleUser m_user;
    Settings m_settings{m_folder.filePath("settings.ini")};
    Session m_session{m_user, m_settings};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Target target;
    target.run({data, qsizetype(size)});
    return 0;
}
