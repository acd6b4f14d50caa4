/*
 * Upgrades old bases and compares the schema, the rows and the summary shown to the user with what
 * is expected. A test creates a base with the earliest or middle schema, or takes a new one and
 * lowers or raises its version, adds the rows that matter and runs the upgrade. Rows are mostly
 * read back as lines of text, so one comparison covers a whole table. The last tests check that a
 * later version or a failed upgrade leaves everything as it was.
 */
#include "base/upgrade.h"
#include "schema/labels.h"
#include "support/SessionTest.h"
#include "support/old_bases.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Upgrade : public SessionTest {
protected:
    void createOld(OldSchema schema)
    {
        // The base of the previous round is released before another is created at the same path.
        old.reset();
        old = createOldBase(path("Ancienne.mdb"), session.Mot_De_Passe(), schema);
    }

    /// Upgrades the base, and returns the lines of the summary.
    QStringList upgrade(Base& upgraded)
    {
        // Matches the beginning of the summary only, as the rest depends on the base. A test that
        // awaits other messages announces them before calling this method, because they come
        // before the summary.
        user.expectMessage("Cette base en version");
        Base_Mise_Niveau(upgraded, user, today);
        user.verify();
        return user.lastMessage.text.split(u'\n');
    }

    /// The versions that the lines of a summary name.
    static QString versionsIn(const QStringList& summary)
    {
        QStringList versions;
        // The first line is the heading and is skipped. The text after the last "(v" is cut at the
        // next parenthesis, so a line with "(v3.4)" gives "3.4". A version comes up once for each
        // line that names it.
        for (const QString& line : summary.mid(1))
            versions += line.section("(v", -1).section(u')', 0, 0);
        return versions.join(u' ');
    }

    /// Some columns of every row of the old base, "-" standing for Null.
    QStringList listed(const QString& table, const QStringList& columns)
    {
        QStringList rows;
        for (const engine::Record& record : engine::Selection(old->database(), table).records()) {
            QStringList values;
            for (const QString& name : columns) {
                const engine::Value value = record[name];
                // Text is tried first, then a number. A Null is neither and becomes "-", which
                // keeps it apart from an empty text or a 0.
                values += value.text() ? *value.text() : value.number() ? toText(*value.number()) : "-";
            }
            rows += values.join(u' ');
        }
        return rows;
    }

    std::unique_ptr<Base> old;
};

TEST_F(Upgrade, EveryOldSchemaReachesThatOfANewBase)
{
    openNewBase(false);
    for (const OldSchema schema : {OldSchema::Earliest, OldSchema::Middle}) {
        SCOPED_TRACE(int(schema));
        createOld(schema);
        // The values of OldSchema are version numbers, and the same one fills both places marked
        // %1.
        EXPECT_EQ(upgrade(*old).front(),
                  compose("Cette base en version %1 est passée des versions v%1 à v30 avec :", int(schema)));
        EXPECT_EQ(user.lastMessage.title, "Mise à niveau de la base : Ancienne.mdb");
        EXPECT_EQ(schemaOf(old->database()), schemaOf(base().database()));
        EXPECT_THAT(listed("Général", {"TITRE", "VERSION_BASE"}), ElementsAre("Relevés 30"));

        const QString types[] = {"Baptêmes-Mariages-Sépultures", "Naissances-Mariages-Décès", "Mariages"};
        EXPECT_EQ(old->Table_Vues.count(), 30);
        for (const Vue& vue : old->Table_Vues.all()) {
            // The registers are numbered from 1, so register 1 takes the first label and register
            // 3 the last.
            EXPECT_EQ(mCorbelune::Type_Acte_Libelle(*old, vue.NO_TYPE_ACTE), types[vue.NO_REGISTRE - 1]);
            EXPECT_TRUE(vue.PUBLI_NOTE && vue.NO_ADMIN == 0 && !vue.ADRESSE_VUE);
        }
        // A type either has no table, shown by 0, or points to a type that exists. A renumbering
        // that forgot these references would break this.
        for (const TypeActe& type : old->Table_Types_Actes.all())
            EXPECT_TRUE(type.ACTE_CREATION && (type.NO_TABLE == 0 || old->Table_Types_Actes.find(type.NO_TABLE)))
                << type.TYPE_ACTE;
        EXPECT_THAT(
            listed("Types de registres", {"TYPE_REGISTRE"}),
            testing::IsSupersetOf({"Naissances", "Baptêmes", "Mariages", "Sépultures", "Publications de mariages"}));
        EXPECT_EQ(old->Table_Archives.get(5).NO_LOGICIEL, 11);

        Base_Mise_Niveau(*old, user, today); // says nothing more
    }
}

TEST_F(Upgrade, FillsTheColumnsThatTheEarliestSchemaLacks)
{
    createOld(OldSchema::Earliest);
    // These rows add the awkward cases: a collection without COTE, one with just "?", one in lower
    // case, and an archive whose code is "2b".
    old->database().insert("Collections", {{"NO_COLLECTION", 4}, {"NO_COMMUNE", 3}});
    old->database().insert("Collections", {{"NO_COLLECTION", 5}, {"NO_COMMUNE", 3}, {"COTE", "?"}, {"NO_AUTEUR", 1}});
    old->database().insert("Collections", {{"NO_COLLECTION", 6}, {"NO_COMMUNE", 3}, {"COTE", "b"}, {"NO_AUTEUR", 2}});
    old->database().insert("Archives", {{"NO_ARCHIVES", 6}, {"CODE", "2b"}});

    // The comparison is exact, so the order of the lines counts as well as their number. It is the
    // order of the summary and not that of the versions: 1.0.16 comes before 1.0.1.
    EXPECT_EQ(versionsIn(upgrade(*old)),
              "1.0.16 1.0.1 1.0.1 1.0.3 1.0.6 1.0.6 1.0.10 1.0.13 1.0.13 1.3.3 1.6 2.0 2.0.0 2.0.1 2.2 2.2 2.2 3.4 3.4 "
              "3.4 3.5 3.7 3.8 3.8 3.10 3.10 3.16 3.16 3.16 3.18 3.20 3.27 3.30 4.0 4.2.3 4.3.2 4.7.0 4.9");
    // Collections 4 and 5 both end with a Null COTE_TRI, while "b" becomes "B". VALIDATION is set
    // for collection 6, of author 2, and not for 5, of author 1.
    EXPECT_THAT(listed("Collections", {"COTE_TRI", "VALIDATION", "NO_ADMIN", "PUBLI_NOTE"}),
                ElementsAre("6E31 0 0 1", "6E32 0 0 1", "6E33 1 0 1", "- 0 0 1", "- 0 0 1", "B 1 0 1"));
    EXPECT_THAT(listed("Archives", {"CODE", "NO_LOGICIEL"}), ElementsAre("63 8", "01 8", "2A 11", "2b -"));
    EXPECT_THAT(listed("Avancement", {"NO_AVANCE", "NO_COMMUNE", "NO_PERSONNE"}),
                ElementsAre("1 1 1", "2 2 1", "3 3 2", "4 3 1"));
}

TEST_F(Upgrade, RenumbersEachEarlyActTypeOnce)
{
    createOld(OldSchema::Earliest);
    old->Table_Vues.where(column(&Vue::NO_VUE) > 18).remove();
    // View n gets type n up to 17, and view 18 gets Null, so the result can be read as a table of
    // old and new numbers.
    for (int code = 1; code <= 18; ++code)
        old->Table_Vues.withKey(code).update(
            {assign(&Vue::NO_TYPE_ACTE, code < 18 ? std::optional(code) : std::nullopt)});

    // Three views end up with type 20, yet two such messages are expected. Both are announced
    // before upgrade() adds the summary.
    user.expectMessage("il est forcé à \"Autre\"");
    user.expectMessage("il est forcé à \"Autre\"");
    upgrade(*old);
    // Old type 3 becomes 5 and old type 5 becomes 8. Changing the numbers one after another in
    // place could carry a view from 3 to 5 and on to 8, which this list would reveal.
    EXPECT_EQ(listed("Vues", {"NO_TYPE_ACTE"}).join(u' '), "1 2 5 7 8 9 10 11 12 13 14 15 16 17 18 20 20 20");
}

TEST_F(Upgrade, CarriesOverWhatAMiddleSchemaHolds)
{
    createOld(OldSchema::Middle);
    // Number 11 is taken away and the owner's entry holds 20. The last archive must then point to
    // 21, the number after the owner's, as the expected rows below show.
    old->Table_Logiciel.remove(11);
    old->Table_Logiciel.insert({.NO_LOGICIEL = 20, .LOGICIEL = "Maison"});

    const QStringList summary = upgrade(*old);
    EXPECT_EQ(versionsIn(summary),
              "3.0 3.2.2 3.4 3.4 3.4 3.5 3.7 3.8 3.8 3.10 3.10 3.16 3.16 3.16 3.18 3.20 3.21 3.27 3.30 3.30 4.0 4.2.3 "
              "4.3.2 4.7.0 4.9");
    // The counts stand in the text of the summary, so they are looked for there rather than worked
    // out from the rows.
    for (const char* count : {"pour 1 éléments", "avec 1 archives", "de 6 liens", "de 2 types de registres"})
        EXPECT_THAT(summary.join(u'\n').toStdString(), HasSubstr(count));
    EXPECT_THAT(listed("Archives", {"LIEN_ACTIF", "NO_LOGICIEL"}), ElementsAre("1 -", "0 -", "0 21"));
    EXPECT_THAT(listed("Communes", {"AVANCEMENT", "PUBLI_COMMUNE", "PUBLI_NOTE"}),
                ElementsAre("1 1 0", "2 1 0", "1 1 0", "0 1 0"));
    EXPECT_THAT(listed("Avancement", {"NO_COMMUNE", "NO_PERSONNE"}), ElementsAre("1 1", "3 2"));
    EXPECT_EQ(old->Table_Types_Actes.get(14).TYPE_ACTE, "Table des décès");
    EXPECT_EQ(old->Table_Types_Actes.get(16).TYPE_ACTE, "Table des baptêmes");
}

TEST_F(Upgrade, SparesWhatTheOwnerOfARecentBaseChose)
{
    openNewBase(true);
    const QStringList schema = schemaOf(base().database());
    const QString longName = "Registres protestants du Livradois";
    // The schema is already the present one and just the version is lowered to 29. The upgrade
    // then has nothing to add to the tables, and the three lines expected below are about their
    // contents.
    base().Table_General.all().update({assign(&General::VERSION_BASE, 29)});
    // Makes room in the list of types before the owner's own type is added, so that the upgrade
    // meets numbers that are not those of a new base.
    base().Table_Types_Actes.where(column(&TypeActe::NO_TYPE_ACTE) > 10).remove();
    const int ownType = add(TypeActe{.TYPE_ACTE = "Abjurations"});
    base().Table_Vues.all().update({assign(&Vue::NO_TYPE_ACTE, ownType)});
    base().Table_Types_Registres.withKey(10).update({assign(&TypeRegistre::TYPE_REGISTRE, longName)});

    EXPECT_EQ(versionsIn(upgrade(base())), "1.0.10 3.30 4.0");
    // Compared by label and not by number, so the check holds even if the type has been given
    // another number, provided the view follows it.
    EXPECT_EQ(mCorbelune::Type_Acte_Libelle(base(), base().Table_Vues.get(1).NO_TYPE_ACTE), "Abjurations");
    EXPECT_EQ(base().Table_Types_Registres.get(10).TYPE_REGISTRE, longName);
    EXPECT_EQ(schemaOf(base().database()), schema);
}

TEST_F(Upgrade, LeavesALaterVersionAloneUnlessItLacksPartOfTheSchema)
{
    openNewBase(true);
    base().Table_General.all().update({assign(&General::VERSION_BASE, 31)});
    const auto rows = rowsOf(base().database());
    // No message is announced, since a later version with the whole schema calls for no upgrade
    // and no summary.
    Base_Mise_Niveau(base(), user, today);
    EXPECT_TRUE(rowsOf(base().database()) == rows);

    // Then a newer program wrote it.
    createOld(OldSchema::Middle);
    // Here the number is later but the schema is still the middle one. The base has to be refused,
    // not upgraded, and its rows must stay the same.
    old->Table_General.all().update({assign(&General::VERSION_BASE, 31)});
    const auto oldRows = rowsOf(old->database());
    EXPECT_EQ(errorOf([&] { Base_Mise_Niveau(*old, user, today); }), Error::NotABase);
    EXPECT_TRUE(rowsOf(old->database()) == oldRows);
}

TEST_F(Upgrade, AFailureChangesNothingAndShowsNothing)
{
    // The functions run later, inside the loop, and reach the base through the fixture, so each
    // one works on the base just created. The last two faults add the same column, once through
    // the engine and once directly in other capitals, and both must end in the same error.
    const std::pair<std::function<void()>, Error::Number> faults[] = {
        {[&] { old->Table_General.all().remove(); }, Error::NotABase},
        {[&] {
             old->Table_General.all().update({{"VERSION_BASE", {}}});
         },
         Error::NotABase},
        {[&] {
             // The author is inserted with a key and nothing else, so the error must come from a
             // Null that the upgrade cannot accept.
             old->database().insert("Auteurs", {{"NO_AUTEUR", 3}});
         },
         Error::NullRefused},
        {[&] { old->Table_Auteurs.all().remove(); }, Error::NoSuchRow},
        {[&] {
             old->database().addColumn("Collections", {"Date_Export", engine::ColumnType::Date});
         },
         Error::AlreadyExists},
        {[&] { old->database().connection().execute("ALTER TABLE Collections ADD COLUMN date_export"); },
         Error::AlreadyExists}, // by another program
    };
    for (const auto& [fault, error] : faults) {
        createOld(OldSchema::Earliest);
        // Gives the upgrade an act type that it does not know. No message is announced to the
        // scripted user, so whatever there is to say about it must wait until the upgrade has
        // succeeded.
        old->Table_Vues.withKey(1).update({assign(&Vue::NO_TYPE_ACTE, 99)});
        fault();
        // Taken after the fault, because the state to find again is that of the faulty base and
        // not of a sound one.
        const QStringList schema = schemaOf(old->database());
        const auto rows = rowsOf(old->database());

        EXPECT_EQ(errorOf([&] { Base_Mise_Niveau(*old, user, today); }), error);
        // The schema is compared as well as the rows, so a column or table added before the
        // failure has to be undone too.
        EXPECT_EQ(schemaOf(old->database()), schema);
        EXPECT_TRUE(rowsOf(old->database()) == rows);
    }
}

} // namespace
