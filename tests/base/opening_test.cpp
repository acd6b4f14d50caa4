/*
 * Builds bases, damages some of them and opens them, to check which are accepted, what the user is
 * told and that a refused file keeps its bytes. A Make creates a base at a given path, and make()
 * runs a damaging function on it and closes it, so the opening under test starts from the disk.
 * The large table of cases covers refusals; the other tests cover a base reached through a link, a
 * later version and the schema check taken column by column.
 */
#include "base/opening.h"
#include "base/upgrade.h"
#include "platform/product.h"
#include "schema/creation.h"
#include "support/SessionTest.h"
#include "support/old_bases.h"

namespace {

using Make = std::function<std::unique_ptr<Base>(const QString& chemin)>;

class Opening : public SessionTest {
protected:
    // Builds the present schema and then changes the version number alone, so newBase(31) is a
    // base that claims a later version without any other difference. The maker keeps a pointer to
    // the fixture and must not outlive it.
    Make newBase(int version = Version_Base)
    {
        return [this, version](const QString& chemin) {
            mCreation::Base_Construction(chemin, session.Mot_De_Passe(), today, false);
            auto base = std::make_unique<Base>(engine::Database::open(chemin, session.Mot_De_Passe()));
            base->Table_General.all().update({assign(&General::VERSION_BASE, version)});
            return base;
        };
    }

    // Without an argument this gives the earliest schema, the one that leaves the most for an
    // upgrade to create.
    Make oldBase(OldSchema schema = OldSchema::Earliest)
    {
        return [this, schema](const QString& chemin) { return createOldBase(chemin, session.Mot_De_Passe(), schema); };
    }

    /// Makes a base, damages it and closes it.
    QString make(const Make& maker, const std::function<void(engine::Database&)>& damage)
    {
        // The same name serves every case, so the file of the previous one has to go first.
        const QString chemin = path("Base.mdb");
        QFile::remove(chemin);
        // The temporary base lives until the end of this statement. The damage therefore works on
        // an open base, which is closed before the path is returned.
        damage(maker(chemin)->database());
        return chemin;
    }

    // Runs the statement directly on the connection. A column dropped this way, unlike one removed
    // with dropColumn, is still named by the definition of its table.
    static void set(engine::Database& database, const char* statement) { database.connection().execute(statement); }
};

TEST_F(Opening, ABaseThatLacksWhatItsVersionMustHaveIsRefusedUntouched)
{
    const QString damaged = "La base Base.mdb n'a pas un format connu ou elle est détériorée.\n";
    const QString badVersion =
        damaged + "Le champ \"VERSION_BASE\" contient une valeur qui ne convient pas à son type.";
    // A later version that lacks a column is reported as coming from a newer program, not as
    // damaged, and the missing column is named after that.
    const QString newer = "La base Base.mdb, en version 31, vient d'une version plus récente du programme Corbelune : "
                          "elle ne peut pas être ouverte avec la version "
        + product::version() + ".\n";
    // Each case gives a name, a maker, the damage and the whole message. The number 2147483648 is
    // one more than a signed 32-bit integer can hold, and it is refused with the same words as
    // letters. The cases about a table or an index to come use a schema that does not have it yet:
    // the earliest for Logiciel, the middle one for Avancement and the index. Their names differ
    // in capitals in the last two, so the comparison has to ignore case.
    const std::tuple<const char*, Make, std::function<void(engine::Database&)>, QString> cases[] = {
        {"a version of 32 bits", newBase(), [](auto& d) { set(d, "UPDATE Général SET VERSION_BASE = 2147483648"); },
         badVersion},
        {"a version in letters", newBase(), [](auto& d) { set(d, "UPDATE Général SET VERSION_BASE = 'abc'"); },
         badVersion},
        {"a version before the first", newBase(), [](auto& d) { set(d, "UPDATE Général SET VERSION_BASE = 0"); },
         damaged + "La base indique un numéro de version qui n'existe pas : 0."},
        {"no version", newBase(), [](auto& d) { set(d, "DELETE FROM Général"); },
         damaged + "La base n'indique pas son numéro de version."},
        {"a column lost", newBase(), [](auto& d) { d.dropColumn("Archives", "DEPARTEMENT"); },
         damaged + "Le champ \"DEPARTEMENT\" n'existe pas dans la table \"Archives\"."},
        {"a column that every version has had lost", oldBase(), [](auto& d) { d.dropColumn("Vues", "NB_ACTES"); },
         damaged + "Le champ \"NB_ACTES\" n'existe pas dans la table \"Vues\"."},
        {"a table lost", newBase(), [](auto& d) { d.dropTable("Logiciel"); },
         damaged + "La table \"Logiciel\" n'existe pas dans la base."},
        {"a column of another type", newBase(),
         [](auto& d) {
             // Dropped and added again under the same name, so only the type differs from what is
             // expected.
             d.dropColumn("Collections", "COTE");
             d.addColumn("Collections", {"COTE", engine::ColumnType::Long});
         },
         damaged + "Le champ \"COTE\" de la table \"Collections\" n'a pas le type attendu."},
        {"a column that its definition names lost", newBase(),
         [](auto& d) { set(d, "ALTER TABLE Archives DROP COLUMN DEPARTEMENT"); },
         damaged + "Le champ \"DEPARTEMENT\" n'existe pas dans la table \"Archives\"."},
        {"a later version that lacks a column", newBase(31), [](auto& d) { d.dropColumn("Vues", "ADRESSE_VUE"); },
         newer + "Le champ \"ADRESSE_VUE\" n'existe pas dans la table \"Vues\"."},
        // Another program put there what the upgrade is to create.
        {"a view named as a table to come", oldBase(), [](auto& d) { set(d, "CREATE VIEW Logiciel AS SELECT 1"); },
         damaged
             + "La mise à niveau doit créer la table \"Logiciel\", mais la base contient déjà une vue \"Logiciel\"."},
        {"a table named so in other capitals", oldBase(OldSchema::Middle),
         [](auto& d) { set(d, "CREATE TABLE avancement (x)"); },
         damaged
             + "La mise à niveau doit créer la table \"Avancement\", mais la base contient déjà une table "
               "\"avancement\"."},
        {"an index named as one to come", oldBase(OldSchema::Middle),
         [](auto& d) { set(d, "CREATE INDEX \"auteurs.idx_auteur_nom\" ON Archives (CODE)"); },
         damaged
             + "La mise à niveau doit créer l'index \"IDX_AUTEUR_NOM\" de la table \"Auteurs\", mais la base "
               "contient déjà un index \"auteurs.idx_auteur_nom\"."},
    };
    for (const auto& [what, maker, damage, message] : cases) {
        SCOPED_TRACE(what);
        const QString chemin = make(maker, damage);
        // Read after make() has closed the base, so the bytes include the damage and any later
        // difference comes from the opening.
        const QByteArray before = readFile(chemin);
        user.expectMessage(message);
        EXPECT_EQ(Base_Ouverture(session, chemin), Ouverture::Fatale);
        user.verify();
        // The whole text is compared here, since expectMessage is also used with just a part of a
        // message.
        EXPECT_EQ(user.lastMessage.text, message);
        EXPECT_FALSE(session.isOpen());
        EXPECT_TRUE(readFile(chemin) == before);
        // An exact list, so a temporary file or a copy left by the refused opening would show.
        EXPECT_THAT(files(), testing::ElementsAre("Base.mdb"));
    }
}

TEST_F(Opening, SweepsTheFolderWhereTheBaseLiesThroughALink)
{
    // The real base lies in a subfolder and the link outside it. The leftover file sits beside the
    // base, so the sweep has to follow the link to find it.
    QDir(folder()).mkdir("disque");
    const QString chemin = path("disque/Base.mdb");
    mCreation::Base_Construction(chemin, session.Mot_De_Passe(), today, false);
    QFile::link(chemin, path("Lien.mdb"));
    writeFile("disque/.corbelune-reste.tmp", "reste d'un compactage interrompu");
    EXPECT_EQ(Base_Ouverture(session, path("Lien.mdb")), Ouverture::Reussie);
    // The name of the leftover begins with a dot, so without QDir::Hidden it would be missing from
    // the list and the test would pass even if it were still there.
    EXPECT_THAT(QDir(path("disque")).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("Base.mdb"));
}

TEST_F(Opening, ALaterVersionWithTheWholeSchemaOpensAsItIs)
{
    const QString chemin = make(newBase(31), [](engine::Database&) {});
    const QByteArray before = readFile(chemin);
    EXPECT_EQ(Base_Ouverture(session, chemin), Ouverture::Reussie);
    EXPECT_EQ(base().Table_General.all().first()->VERSION_BASE, 31);
    // The session lets go of the base before the bytes are compared, so that a write made while
    // closing would be noticed too.
    session.detach();
    EXPECT_TRUE(readFile(chemin) == before);
}

TEST_F(Opening, EveryColumnThatAVersionHasHadIsAskedFor)
{
    // Each base is paired with the version that the schema check must return once all its columns
    // are back in place.
    const std::pair<Make, int> bases[] = {{oldBase(), int(OldSchema::Earliest)}, {newBase(), Version_Base}};
    for (const auto& [maker, version] : bases) {
        const QString chemin = make(maker, [](engine::Database&) {});
        const Base base(engine::Database::open(chemin, session.Mot_De_Passe()));
        engine::Database& database = base.database();
        for (const QString& table : database.tableNames()) {
            const engine::TableDefinition definition = database.table(table);
            for (const engine::ColumnDefinition& column : definition.columns) {
                // The key column is left out. The test compares addresses, so the loop must go
                // through the columns of this very definition by reference; a copy would never
                // match.
                if (&column == definition.keyColumn())
                    continue;
                SCOPED_TRACE(table + u'.' + column.name);
                // Each column goes, with the indexes that cover it, and comes back.
                attempt([&] {
                    database.transaction([&] {
                        for (const engine::IndexDefinition& index : definition.indexes) {
                            if (index.columns.contains(column.name))
                                database.dropIndex(table, index.name);
                        }
                        database.dropColumn(table, column.name);
                        // errorOf catches the refusal here, inside the transaction, so that the
                        // line below is still reached.
                        EXPECT_EQ(errorOf([&] { Base_Controle_Schema(base, chemin); }), Error::NotABase);
                        // Leaving by an exception makes the transaction roll back, and attempt
                        // catches it outside. The next column is then tried on a whole schema.
                        throw Error(Error::Internal, "undone");
                    });
                });
            }
        }
        // If one of the columns or indexes had not come back, this last check would fail.
        EXPECT_EQ(Base_Controle_Schema(base, chemin), version);
    }
}

} // namespace
