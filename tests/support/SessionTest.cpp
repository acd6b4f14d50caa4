/*
 * Builds the surroundings of a test: a folder of its own, a session with fixed date and folders,
 * and bases filled row by row. Each add() overload completes a copy of the row with defaults for
 * its table and passes it to insert(), which sets the key, dates and author and stores it. A base
 * must be attached before rows are added. FullDisc and killedAtNameIn() set up failures, of
 * writing and of the process itself.
 */
#include "support/SessionTest.h"

#include "faults/file_changes.h"
#include "schema/creation.h"
#include "schema/texts.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>

namespace {

template <class T, class U>
void byDefault(std::optional<T>& member, const U& value)
{
    // Only a missing value is filled in; a zero or an empty text that a test sets on purpose
    // stays.
    if (!member)
        member = value;
}

template <class Row>
int insert(engine::Table<Row>& table, Row& row, int Row::*key, QDate today)
{
    // A key set by the caller is overwritten, so tests must use the returned one.
    row.*key = table.nextKey();
    byDefault(row.DATE_CRE, today);
    // Some tables have no DATE_MAJ, and the test at compile time lets one template serve them all.
    if constexpr (requires { row.DATE_MAJ; })
        byDefault(row.DATE_MAJ, today);
    // In Auteur this member is the row's own key, set above; in the other tables it refers to an
    // author, by default number 1.
    if constexpr (!std::same_as<Row, Auteur>)
        byDefault(row.NO_AUTEUR, 1);
    table.insert(row);
    return row.*key;
}

quint64 limitFileSize(quint64 bytes)
{
    rlimit limit = {};
    // Reading the limits first keeps the hard limit as it is. Only the soft one changes, which a
    // process may raise again without special rights.
    getrlimit(RLIMIT_FSIZE, &limit);
    const quint64 former = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

QStringList FolderTest::files() const
{
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString FolderTest::writeFile(const QString& name, const QByteArray& content) const
{
    FileWriter file(path(name));
    file.write(content);
    file.commit(Durability::Cached);
    return path(name);
}

SessionTest::SessionTest()
{
    session.clock.stopAt({today, QTime(8, 11)});
    // As an earlier run left them, in the settings too: the options dialog stores only what its user changes.
    for (const auto& option : Options_Dossiers()) {
        session.options.*option.member = folder();
        settings.setText("Dossiers", option.key, folder());
    }
    session.Dossier_Base = folder();
}

QString SessionTest::createBase(const QString& name, bool withExample)
{
    mCreation::Base_Construction(path(name), session.Mot_De_Passe(), today, withExample);
    return path(name);
}

void SessionTest::openNewBase(bool withExample)
{
    // The session lets go of its base before a file of the same name is created.
    session.detach();
    session.attach(
        std::make_unique<Base>(engine::Database::open(createBase("Base.mdb", withExample), session.Mot_De_Passe())));
}

bool SessionTest::killedAtNameIn(const QString& path, const std::function<void()>& command)
{
    // The path is read while the base is still attached, because it is needed after the detach.
    const QString file = base().database().path();
    const auto open = [&] {
        session.attach(std::make_unique<Base>(engine::Database::open(file, session.Mot_De_Passe())));
    };
    session.detach();
    // The child opens the base for itself, while this process holds none. Opening it again
    // afterwards shows the test what the killed command left on the disc.
    const bool killed = fileChanges::killedAtNameIn(QFile::encodeName(path), [&] {
        open();
        command();
    });
    open();
    return killed;
}

int SessionTest::add(Archives row)
{
    // A row with the code "44" becomes "Département 44", "AD 44" and "Archives 44".
    byDefault(row.DEPARTEMENT, "Département " + row.CODE);
    byDefault(row.NOM_COURT, "AD " + row.CODE);
    byDefault(row.NOM_ARCHIVES, "Archives " + row.CODE);
    return insert(base().Table_Archives, row, &Archives::NO_ARCHIVES, today);
}

int SessionTest::add(Commune row)
{
    // The code is a plain text, so empty stands for unset. With 7 as the next key it becomes
    // 90007.
    if (row.CODE_INSEE.isEmpty())
        row.CODE_INSEE = toText(90000 + base().Table_Communes.nextKey());
    byDefault(row.COMMUNE, "Commune " + row.CODE_INSEE);
    byDefault(row.AVANCEMENT, Avancement_En_Attente);
    return insert(base().Table_Communes, row, &Commune::NO_COMMUNE, today);
}

int SessionTest::add(Avancement row)
{
    return insert(base().Table_Avancement, row, &Avancement::NO_AVANCE, today);
}

int SessionTest::add(Collection row)
{
    byDefault(row.COTE, "5Mi " + toText(base().Table_Collections.nextKey()));
    // The sort key is derived from the shelf-mark, so the shelf-mark needs its value first.
    byDefault(row.COTE_TRI, mCorbelune::Texte_Cle(*row.COTE));
    byDefault(row.AN_DEBUT, 1700);
    byDefault(row.AN_FIN, 1800);
    byDefault(row.NB_VUES, 500);
    return insert(base().Table_Collections, row, &Collection::NO_COLLECTION, today);
}

int SessionTest::add(Registre row)
{
    // The first year is a plain number whose 0 stands for unset. It is settled before the last
    // year, which follows from it: 1700 gives 1710.
    if (row.AN_DEBUT == 0)
        row.AN_DEBUT = 1700;
    byDefault(row.AN_FIN, row.AN_DEBUT + 10);
    byDefault(row.NO_TYPE_REGISTRE, 1);
    return insert(base().Table_Registres, row, &Registre::NO_REGISTRE, today);
}

int SessionTest::add(Vue row)
{
    byDefault(row.NO_TYPE_ACTE, 1);
    byDefault(row.NATURE_VUE, "A");
    // Without an end, a range covers a single year and a single view.
    byDefault(row.AN_FIN, row.AN_DEBUT);
    byDefault(row.NO_VUE_FIN, row.NO_VUE_DEBUT);
    byDefault(row.NB_ACTES, 0);
    return insert(base().Table_Vues, row, &Vue::NO_VUE, today);
}

int SessionTest::add(Auteur row)
{
    return insert(base().Table_Auteurs, row, &Auteur::NO_AUTEUR, today);
}

int SessionTest::add(TypeActe row)
{
    byDefault(row.NATURE, "A");
    byDefault(row.NO_TABLE, 0);
    return insert(base().Table_Types_Actes, row, &TypeActe::NO_TYPE_ACTE, today);
}

int SessionTest::add(TypeRegistre row)
{
    if (row.TYPE_REGISTRE.isEmpty())
        row.TYPE_REGISTRE = "Registres " + toText(base().Table_Types_Registres.nextKey());
    return insert(base().Table_Types_Registres, row, &TypeRegistre::NO_TYPE_REGISTRE, today);
}

int SessionTest::add(Logiciel row)
{
    if (row.LOGICIEL.isEmpty())
        row.LOGICIEL = "Logiciel " + toText(base().Table_Logiciel.nextKey());
    return insert(base().Table_Logiciel, row, &Logiciel::NO_LOGICIEL, today);
}

FullDisc::FullDisc(qint64 bytes)
    : m_formerLimit(limitFileSize(bytes))
{
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the program under test can handle. The limit holds for the
    // whole process, not for one file.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisc::~FullDisc()
{
    // Each object puts back the limit it found, so nested ones unwind correctly.
    limitFileSize(m_formerLimit);
}
