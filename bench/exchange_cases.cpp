// Every collection of the base goes out in one file for each archive service, and comes back from those files.

#include "bench.h"
#include "exchange/export.h"
#include "exchange/import.h"
#include "exchange/selection.h"
#include "platform/text.h"

#include <QDir>

#include <sqlite3.h>

#include <array>
#include <charconv>

namespace bench {
namespace {

QString fileOf(const QString& folder, int service)
{
    // Three digits keep the files in the order of the services when they are sorted by name:
    // 002.csv comes before 010.csv.
    return joinPath(folder, zeroPadded(service, 3) + ".csv");
}

void exportAll(Run& run, const QString& folder)
{
    for (const Archives& service : run.session.base().Table_Archives.all().toVector()) {
        // Neither exchange call is given the service or the file name: these go through the
        // session's position and the user's answer, so both are set first.
        run.session.position.moveTo(Niveau::Archives, service.NO_ARCHIVES);
        run.user.file = fileOf(folder, service.NO_ARCHIVES);
        const auto list = exchange::Collections_Lecture(run.session, exchange::Mode_Appel::Archive_Exporter, {});
        exchange::Exportation_Collections_Departement(run.session, exchange::Collections_Cochees(list.lignes));
    }
}

void exportCollections(Run& run)
{
    run.open();
    run.time([&] { exportAll(run, run.folder); });
}

/// Appends the columns of the current row as they are stored: no date is formatted and no text is converted.
void appendRow(QByteArray& line, sqlite3_stmt* row)
{
    for (int position = 0; position < sqlite3_column_count(row); ++position) {
        sqlite3_value* value = sqlite3_column_value(row, position);
        // The separator comes first, since `line` already holds a prefix: a row of 7 and "Vézac"
        // adds ";7;Vézac".
        line += ';';
        if (sqlite3_value_type(value) == SQLITE_TEXT) {
            line += reinterpret_cast<const char*>(sqlite3_value_text(value));
        } else {
            // Just long enough for the lowest 64-bit number, "-9223372036854775808". to_chars()
            // adds no final zero, so the length comes from its end pointer. A NULL column comes
            // out as 0.
            char digits[20];
            line.append(digits, std::to_chars(digits, std::end(digits), sqlite3_value_int64(value)).ptr - digits);
        }
    }
}

/// Calls `visit` with `line` extended by each row that has this parent, and with the key of that row.
template <class Visitor>
void forChildren(sqlite3_stmt* rows, int parent, QByteArray& line, Visitor visit)
{
    // Each row cuts the line back to this prefix, so that siblings do not pile up. After the last
    // row its columns are still there, and the caller has to cut or replace the line.
    const qsizetype shared = line.size();
    sqlite3_bind_int(rows, 1, parent);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        line.resize(shared);
        appendRow(line, rows);
        visit(sqlite3_column_int(rows, 0));
    }
    // SQLite refuses new bindings on a stepped statement until it is reset. Nested levels need a
    // statement each, as a shared one would be rewound under the outer loop.
    sqlite3_reset(rows);
}

void exportFloor(Run& run)
{
    BareBase bare(run.basePath);
    sqlite3_stmt* services = bare.prepare("SELECT NO_ARCHIVES FROM Archives WHERE NO_ARCHIVES > ?");
    sqlite3_stmt* communes = bare.prepare("SELECT NO_COMMUNE, CODE_INSEE, COMMUNE FROM Communes WHERE NO_ARCHIVES = ?");
    sqlite3_stmt* collections = bare.prepare("SELECT * FROM Collections WHERE NO_COMMUNE = ?");
    sqlite3_stmt* registers = bare.prepare("SELECT NO_REGISTRE, NO_TYPE_REGISTRE, AN_DEBUT, AN_FIN, NOTE, DATE_CRE, "
                                           "DATE_MAJ FROM Registres WHERE NO_COLLECTION = ?");
    sqlite3_stmt* ranges =
        bare.prepare("SELECT NO_TYPE_ACTE, NATURE_VUE, AN_DEBUT, AN_FIN, NO_VUE_DEBUT, NO_VUE_FIN, "
                     "NB_ACTES, NOTE, DATE_CRE, DATE_MAJ, ADRESSE_VUE FROM Vues WHERE NO_REGISTRE = ?");
    sqlite3_stmt* stamp = bare.prepare("UPDATE Collections SET DATE_EXPORT = 212337849600 WHERE NO_COMMUNE IN "
                                       "(SELECT NO_COMMUNE FROM Communes WHERE NO_ARCHIVES = ?)");
    run.time([&] {
        QByteArray line;
        std::vector<int> numbers;
        // Parent 0 selects every key above 0. The numbers are gathered first, so that the read of
        // Archives is over before the stamps are written.
        forChildren(services, 0, line, [&](int service) { numbers.push_back(service); });
        for (const int service : numbers) {
            FileWriter file(fileOf(run.folder, service));
            const auto write = [&](int /*key*/) { file.write(line += "\r\n"); };
            line = "Corbelune;v2";
            forChildren(communes, service, line, [&](int commune) {
                const qsizetype head = line.size();
                forChildren(collections, commune, line, [&](int collection) {
                    write(collection);
                    // Drops the collection's columns and its line end, so that the lines of the
                    // ranges carry on from the commune's columns.
                    line.resize(head);
                    forChildren(registers, collection, line, [&](int no) { forChildren(ranges, no, line, write); });
                });
            });
            file.commit();
            sqlite3_bind_int(stamp, 1, service);
            bare.run(stamp);
        }
    });
}

QString communesOnly(const Run& run)
{
    return joinPath(run.keptFolder, "Communes.mdb");
}

void prepareImport(Run& run)
{
    Base& base = run.open();
    // Has to come before the removals, which empty the tables it reads.
    exportAll(run, run.keptFolder);
    // Ranges go first, then registers, then collections, so that no row is left pointing to a
    // parent already removed.
    base.Table_Vues.all().remove();
    base.Table_Registres.all().remove();
    base.Table_Collections.all().remove();
    WorkFile copy(communesOnly(run));
    base.database().compactInto(copy.path());
    copy.moveIntoPlace();
}

QStringList exportedFiles(const Run& run)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(run.keptFolder).entryInfoList({"*.csv"}, QDir::Files, QDir::Name))
        paths += file.filePath();
    return paths;
}

void importCollections(Run& run)
{
    // Replaces the base before anything opens it, so that each measurement starts without
    // collections.
    copyFile(communesOnly(run), run.basePath);
    run.open();
    run.time([&] {
        for (const QString& path : exportedFiles(run)) {
            if (exchange::Importation_Fichier(run.session, path).Import_Nb_Erreurs > 0)
                throw Error(Error::Internal, "Refused: " + path);
        }
    });
}

/// Cuts lines into fields and inserts them in a single pass: nothing is verified, looked up or converted.
class BareImport {
public:
    explicit BareImport(const QString& path)
        : m_bare(path)
    {
    }

    void import(const QString& path)
    {
        const QByteArray content = readFile(path);
        m_bare.execute("BEGIN");
        for (std::string_view rest(content.constData(), content.size()); !rest.empty();) {
            const std::string_view line = take(rest, '\n');
            // Leaves out the last character, the '\r' before the line break.
            add(line.substr(0, line.size() - 1));
        }
        m_bare.execute("COMMIT");
    }

private:
    static std::string_view take(std::string_view& text, char separator)
    {
        const std::string_view head = text.substr(0, text.find(separator));
        // Without a separator, the head is the whole text and the smaller number empties it:
        // "1853;1862" gives "1853", then "1862", then empty views.
        text.remove_prefix(std::min(head.size() + 1, text.size()));
        return head;
    }

    void add(std::string_view line)
    {
        const std::string_view formerYear = m_fields[7];
        for (std::size_t column = 1; column < m_fields.size(); ++column)
            m_fields[column] = take(line, ';');
        if (m_fields[5] == "1") {
            insert(m_addCollection, ++m_collections, number(3), {9, 10, 11}, {6, 7, 8, 12, 18, 20});
            // An empty year makes the next range open a register, even when this collection starts
            // in the same year as the last register did.
            m_fields[7] = {};
            return;
        }
        // The lines of ranges repeat the columns of their register, so a change in column 7 marks
        // the next one: 1680, 1680, 1685 opens a register at the first and the third. Neighbouring
        // registers of a collection must therefore differ in that column.
        if (m_fields[7] != formerYear)
            insert(m_addRegister, ++m_registers, m_collections, {7, 8}, {9});
        insert(m_addRange, ++m_ranges, m_registers, {14, 15, 16, 17, 18}, {13, 19, 22});
    }

    int number(int column) const
    {
        // from_chars() leaves this as it is when it finds no digits, so an empty field counts as
        // 0.
        int value = 0;
        std::from_chars(m_fields[column].begin(), m_fields[column].end(), value);
        return value;
    }

    // Binds by position: the key is ?1, the parent ?2, then come the numbers and then the texts.
    // For a collection, column 9 becomes ?3 and column 6 becomes ?6, so the order of both lists
    // has to match the SQL below.
    void insert(sqlite3_stmt* row, int key, int parent, std::initializer_list<int> numbers,
                std::initializer_list<int> texts)
    {
        int position = 0;
        sqlite3_bind_int(row, ++position, key);
        sqlite3_bind_int(row, ++position, parent);
        for (const int column : numbers)
            sqlite3_bind_int(row, ++position, number(column));
        // SQLite keeps only the pointer. The views point into `content` in import(), which is
        // still there when the row runs.
        for (const int column : texts)
            sqlite3_bind_text(row, ++position, m_fields[column].data(), int(m_fields[column].size()), SQLITE_STATIC);
        m_bare.run(row);
    }

    // Declared before the statements, whose initialisers use it.
    BareBase m_bare;
    sqlite3_stmt* m_addCollection =
        m_bare.prepare("INSERT INTO Collections VALUES (?1, ?2, ?7, ?6, ?6, ?8, ?3, ?4, ?5, "
                       "1, 1, 1, ?11, ?9, 0, ?10, NULL, 1, NULL, 212337849600, 212337849600)");
    sqlite3_stmt* m_addRegister =
        m_bare.prepare("INSERT INTO Registres VALUES (?1, ?2, 6, ?3, ?4, ?5, 1, NULL, 212337849600, 212337849600)");
    sqlite3_stmt* m_addRange = m_bare.prepare("INSERT INTO Vues VALUES (?1, ?2, 5, ?8, ?3, ?4, ?5, ?6, ?7, ?10, ?9, 0, "
                                              "1, NULL, 212337849600, 212337849600)");
    std::array<std::string_view, 23> m_fields; // by column, from 1
    // The three counters run on from file to file. They can start from 0 because prepareImport()
    // has emptied the tables.
    int m_collections = 0;
    int m_registers = 0;
    int m_ranges = 0;
};

void importFloor(Run& run)
{
    copyFile(communesOnly(run), run.basePath);
    BareImport bare(run.basePath);
    run.time([&] {
        for (const QString& path : exportedFiles(run))
            bare.import(path);
    });
}

const Registration exportCase({.name = "export", .measure = exportCollections, .floor = exportFloor});
const Registration
    importCase({.name = "import", .measure = importCollections, .floor = importFloor, .prepare = prepareImport});

} // namespace
} // namespace bench
