/*
 * Builds small bases in one of two old layouts by cutting down today's table definitions, and
 * reads bases and files back in forms that can be compared. createOldBase() does the first in one
 * transaction: the tables come before the rows, since add() looks up the columns of a table to
 * drop the values that have no place there, and the types, authors and places come before the
 * holdings that cite their numbers. For the reading, contentOf() chooses between the rows of
 * rowsOf() and the bytes of bytesOf().
 */
#include "support/old_bases.h"

#include "platform/text.h"
#include "schema/creation.h"
#include "schema/texts.h"

#include <gtest/gtest.h>

namespace {

using engine::Record;
using engine::TableDefinition;

/// How a table of an old schema differs from today's.
struct Difference {
    const engine::Mapping& table;
    QString lackedByBoth; ///< columns and indexes, separated by blanks
    QString lackedByEarliest;
};

TableDefinition oldDefinition(const Difference& difference, bool earliest)
{
    // The Earliest base lacks what both lists name, the Middle one only what the first names. An
    // empty list yields empty strings here, which match no column.
    const QStringList lacked =
        (difference.lackedByBoth + u' ' + (earliest ? difference.lackedByEarliest : "")).split(u' ');
    // Sizes go by column name, whatever the table: TYPE_ACTE gets 25 in the Earliest base and 30
    // in the Middle one. A column not named here keeps today's size.
    const QHash<QString, int> sizes = earliest
        ? QHash<QString, int>{{"COTE", 15}, {"TYPE_ACTE", 25}, {"TYPE_REGISTRE", 20}}
        : QHash<QString, int>{{"TYPE_ACTE", 30}, {"TYPE_REGISTRE", 30}};

    // This is a copy, so the mapping itself stays whole. Dropping a column does not touch the
    // indexes: an index goes only if its own name is listed too.
    TableDefinition table = difference.table.definition();
    const auto isLacked = [&](const auto& item) { return lacked.contains(item.name); };
    std::erase_if(table.columns, isLacked);
    std::erase_if(table.indexes, isLacked);
    for (engine::ColumnDefinition& column : table.columns)
        column.size = sizes.value(column.name, column.size);
    return table;
}

void createTables(Base& base, bool earliest)
{
    // The lists are relative to today's mappings: a column added to a mapping later also appears
    // in the old bases until it is listed here. A name that matches nothing is ignored without an
    // error.
    const Difference differences[] = {
        {General::mapping(), "", "ASSOCIATION SITE MEL"},
        {Archives::mapping(), "LIEN_ACTIF PUBLICATION PUBLI_NOTE", "NO_LOGICIEL LIEN_ARCHIVE"},
        {Commune::mapping(), "PUBLI_COMMUNE AVANCEMENT PUBLICATION PUBLI_NOTE", ""},
        {Collection::mapping(), "PUBLI_NOTE DATE_EXPORT",
         "COTE_TRI IDX_COLLECTION_COTE VALIDATION ACCES_VUE PUBLI_VUES FORMAT_NO_VUE LIEN_ARCHIVE NO_ADMIN"},
        {Registre::mapping(), "NO_ADMIN", "IDX_REGISTRE_ANDEBUT_PERIODE"},
        {Vue::mapping(), "ADRESSE_VUE PUBLI_NOTE NO_ADMIN", "IDX_VUE_REGISTRE_ANDEBUT_NOVUE"},
        {Auteur::mapping(), "ASSOCIATION IDX_AUTEUR_NOM", ""},
        {TypeActe::mapping(), "ACTE_CREATION", "NO_TABLE"},
        {TypeRegistre::mapping(), "", ""},
    };
    for (const Difference& difference : differences)
        base.database().createTable(oldDefinition(difference, earliest));
    // oldDefinition() can only take away or resize, so what the Middle base has beyond the tables
    // above is added here, once they exist.
    if (!earliest) {
        base.database().addColumn("Communes", {"COMPLET", engine::ColumnType::YesNo});
        mCreation::Creation_Table_Logiciel(base, {2012, 3, 4});
    }
}

/// Stamps a row and adds it, less the columns that its table does not have yet.
void add(Base& base, const QString& table, const Record& values)
{
    // The caller's values replace these stamps, as NO_AUTEUR 2 does for the view ranges. Dropping
    // the columns that the table lacks lets the same values serve both layouts: COMPLET, for one,
    // is given for either and kept only where createTables() added it.
    Record row{{"NO_AUTEUR", 1}, {"DATE_CRE", QDate(2012, 3, 4)}, {"DATE_MAJ", QDate(2012, 3, 4)}};
    row.insert(values);
    row.removeIf([&](Record::iterator value) { return !base.database().table(table).findColumn(value.key()); });
    base.database().insert(table, row);
}

/// The names are separated by commas and numbered from 1; an empty one leaves its number free.
void addTypes(Base& base, const QString& table, const QString& nameColumn, const QString& names)
{
    // The number rises before the name is tested, so an empty name uses one up: after "Table des
    // sépultures" (17) in the Middle list, 18 stays free and "Extraits d'actes" gets 19.
    for (int number = 0; const QString& name : names.split(u',')) {
        ++number;
        if (!name.isEmpty()) {
            add(base, table,
                {{"NO_" + nameColumn, number},
                 {nameColumn, name},
                 {"REFERENCE", true},
                 {"NO_TABLE", 0},
                 {"NATURE", name.startsWith("Table") ? "T" : "A"}});
        }
    }
}

void addReferenceRows(Base& base, bool earliest)
{
    // addHoldings() cites act types by their position in these lists, so a name put in or taken
    // out before the end shifts them. The five empty names before the last "NMD" of the Middle
    // list bring it to 27.
    addTypes(base, "Types d'actes", "TYPE_ACTE",
             earliest ? "Naissance,Baptême,Mariage,Décès,Sépulture,BMS,NMD,Table NMD,Table des naissances,"
                        "Table des mariages,Tables des décès,Table des BMS,Table des baptême,Table des sépultures,"
                        "Tables des publications,Autre"
                      : "Naissance,Baptêmes,Adoptions,Publications de mariage,Mariage,Divorces,Décès,Sépultures,BMS,"
                        "Naissances-Mariages-Décès,Table des NMD,Table des naissances,Table des mariages,"
                        "Tables des décès,Table des BMS,Table des baptême,Table des sépultures,,Extraits d'actes,"
                        "Autres,Baptêmes-Mariages,,,,,,NMD");
    addTypes(base, "Types de registres", "TYPE_REGISTRE",
             earliest ? "Naissance,Baptême,Mariage,Décès,Sépulture,BMS,NMD,Table des BMS,Table décennale,Autres"
                      : "Naissance,Baptêmes,Mariage,Décès,Sépultures,Baptêmes-Mariages-Sépultures,"
                        "Naissances-Mariages-Décès,Table des BMS,Table décennale,Autres,Publications de mariages");
    add(base, "Auteurs", {{"NO_AUTEUR", 1}, {"NOM_AUTEUR", "Propriétaire"}});
    add(base, "Auteurs", {{"NO_AUTEUR", 2}, {"NOM_AUTEUR", "Bénévole"}});
}

void addPlaces(Base& base)
{
    // The links cover three cases: an address, an empty text and no value. The Earliest base keeps
    // none of them, as its Archives table has no LIEN_ARCHIVE.
    const std::tuple<int, QString, std::optional<QString>> services[] = {
        {1, "63", "https://ad63.example/visu"}, {2, "01", ""}, {5, "2A", std::nullopt}};
    for (const auto& [number, code, link] : services) {
        add(base, "Archives",
            {{"NO_ARCHIVES", number}, {"CODE", code}, {"NOM_COURT", "AD " + code}, {"LIEN_ARCHIVE", link}});
    }
    // Commune 40000 is left without holdings, since addHoldings() goes from 1 to 3 only.
    const std::tuple<int, int, QString, QString> communes[] = {{1, 1, "Billom", "63040"},
                                                               {2, 1, "Ambert", "63003"},
                                                               {3, 2, "Belley", "01034"},
                                                               {40000, 5, "Ajaccio", "2A004"}};
    for (const auto& [number, service, name, insee] : communes) {
        add(base, "Communes",
            {{"NO_COMMUNE", number},
             {"NO_ARCHIVES", service},
             {"COMMUNE", name},
             {"CODE_INSEE", insee},
             {"COMPLET", number == 2}});
    }
}

void addHoldings(Base& base, bool earliest, int viewRanges)
{
    for (int number = 1; number <= 3; ++number) {
        const QString cote = compose("6 é 3/%1", number);
        add(base, "Collections",
            {{"NO_COLLECTION", number},
             {"NO_COMMUNE", number},
             {"COTE", cote},
             {"COTE_TRI", mCorbelune::Texte_Cle(cote)},
             {"NO_AUTEUR", number == 3 ? 2 : 1}});
        add(base, "Registres", {{"NO_REGISTRE", number}, {"NO_COLLECTION", number}, {"AN_DEBUT", 1700}});
    }
    // The positions of BMS, NMD and Mariage in the lists of addReferenceRows(), for each layout.
    const std::array types = earliest ? std::array{6, 7, 3} : std::array{9, 27, 5};
    // Register and type both follow the remainder by 3, so a register holds ranges of a single
    // type. Range 4 becomes NO_VUE 5 in register 2, of type NMD, starting at view 5; the starting
    // view returns to 1 after 500.
    for (int range = 0; range < viewRanges; ++range) {
        add(base, "Vues",
            {{"NO_VUE", range + 1},
             {"NO_REGISTRE", range % 3 + 1},
             {"NO_TYPE_ACTE", types[range % 3]},
             {"AN_DEBUT", 1700},
             {"NO_VUE_DEBUT", range % 500 + 1},
             {"NO_AUTEUR", 2}});
    }
}

} // namespace

std::unique_ptr<Base> createOldBase(const QString& path, const QString& password, OldSchema schema, int viewRanges)
{
    FileWriter(path).commit(Durability::Cached);
    auto base = std::make_unique<Base>(engine::Database::create(path, password));
    const bool earliest = schema == OldSchema::Earliest;
    base->transaction([&] {
        createTables(*base, earliest);
        add(*base, "Général", {{"TITRE", "Relevés"}, {"VERSION_BASE", int(schema)}});
        addReferenceRows(*base, earliest);
        addPlaces(*base);
        addHoldings(*base, earliest, viewRanges);
    });
    return base;
}

QStringList schemaOf(const engine::Database& database)
{
    // Each column or index is wrapped alone in a definition that bears its table's name, which
    // ties the line to its table once sorting has mixed them.
    QStringList lines;
    for (const QString& name : database.tableNames()) {
        for (const engine::ColumnDefinition& column : database.table(name).columns)
            lines += TableDefinition{name, {column}, {}}.toJson();
        for (const engine::IndexDefinition& index : database.table(name).indexes)
            lines += TableDefinition{name, {}, {index}}.toJson();
    }
    lines.sort();
    return lines;
}

Rows rowsOf(engine::Database& database)
{
    // A table without rows still gets its entry, so an empty table differs from a missing one.
    Rows rows;
    for (const QString& name : database.tableNames())
        rows[name] = engine::Selection(database, name).records();
    return rows;
}

QByteArray bytesOf(const QString& path)
{
    QByteArray bytes = readFile(path);
    // Cuts from the key through the first closing parenthesis: with the key at 100 and the
    // parenthesis at 121, 22 bytes go. Any other file that happens to hold this text is left
    // whole.
    if (const qsizetype made = bytes.indexOf("/CreationDate ("); made >= 0 && bytes.startsWith("%PDF-"))
        bytes.remove(made, bytes.indexOf(')', made) + 1 - made);
    return bytes;
}

Content contentOf(const QString& path, const QString& password)
{
    const QByteArray bytes = bytesOf(path);
    if (!bytes.startsWith("SQLite format 3"))
        return bytes;
    const auto database = engine::Database::open(path, password);
    // SQLite answers with a single "ok" for a sound base and with descriptions of the damage
    // otherwise. A failed check marks the test as failed, but the rows are still read.
    engine::Statement check = database->connection().prepare("PRAGMA integrity_check");
    EXPECT_TRUE(check.step() && check.value(0) == "ok") << path.toStdString();
    return rowsOf(*database);
}
