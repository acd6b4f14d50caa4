/*
 * Creates new bases, with or without the example, and checks their tables, reference rows, default
 * author and example branch. openNewBase makes the base that base() then gives, and its argument
 * tells whether the example goes in. The last test makes the creation fail over a file that
 * already exists.
 */
#include "schema/act_types.h"
#include "schema/creation.h"
#include "schema/labels.h"
#include "support/SessionTest.h"

namespace {

using testing::ElementsAre;
using Creation = SessionTest;

TEST_F(Creation, GivesTheElevenTablesAndOnlyTheReferenceRows)
{
    openNewBase(false);
    // The totals reveal a column or an index added or lost in whichever table, while the counts
    // name the table at fault.
    std::size_t columns = 0, indexes = 0;
    QStringList counts;
    for (const QString& name : base().database().tableNames()) {
        columns += base().database().table(name).columns.size();
        indexes += base().database().table(name).indexes.size();
        counts += compose("%1 %2", name, engine::Selection(base().database(), name).count());
    }
    EXPECT_EQ(columns, 126u);
    EXPECT_EQ(indexes, 25u);
    EXPECT_THAT(counts,
                ElementsAre("Archives 0", "Auteurs 1", "Avancement 0", "Collections 0", "Communes 0", "Général 1",
                            "Logiciel 11", "Registres 0", "Types d'actes 26", "Types de registres 11", "Vues 0"));

    const General general = base().Table_General.all().first().value();
    EXPECT_EQ(general.VERSION_BASE, 30);
    // The date is spelled out from the fixture's today, not from the clock of the machine.
    EXPECT_EQ(general.NOTE, "Base créée le samedi 13 août 2016");
    EXPECT_EQ(general.DATE_CRE, DateTime(today));

    // Each type of act has a table of its own.
    QSet<int> tables;
    for (const TypeActe& type : base().Table_Types_Actes.where(column(&TypeActe::NATURE) == "A")) {
        EXPECT_EQ(base().Table_Types_Actes.find(type.NO_TABLE).value().NATURE, "T");
        tables += *type.NO_TABLE;
    }
    // The set drops duplicates, so the size would fall below 12 if two acts shared a table.
    EXPECT_EQ(tables.size(), 12);
}

TEST_F(Creation, TheExampleIsOneWholeBranch)
{
    openNewBase(true);
    // The position is found by climbing from range 7 through register, collection and commune, all
    // numbered 1, up to archives 4.
    EXPECT_EQ(Position_De(base(), Niveau::Vue, 7), (Position{4, 1, 1, 1, 7}));
    EXPECT_EQ(base().Table_Archives.get(4).NOM_COURT, "AD du Puy-de-Dôme");
    EXPECT_EQ(mCorbelune::Auteur_Nom(base(), base().Table_Collections.get(1).NO_AUTEUR), "Vanisse");
    // Each range starts just after the end of the one before, 1-8 then 9-17, so the seven cover
    // views 1 to 66 without a gap.
    QStringList ranges;
    for (const Vue& vue : base().Table_Vues.all())
        ranges += compose("%1 %2-%3", vue.AN_FIN, vue.NO_VUE_DEBUT, vue.NO_VUE_FIN);
    EXPECT_THAT(
        ranges,
        ElementsAre("1683 1-8", "1682 9-17", "1681 18-28", "1680 29-40", "1679 41-52", "1678 53-59", "1677 60-66"));

    const Types_Actes types = Types_Actes_Chargement(base());
    EXPECT_EQ(types.No_Type_Acte_Deces, 7);
    EXPECT_THAT(types.Groupe_Deces, ElementsAre(7, 8, 9, 10, 11, 14, 15, 17, 23, 24));
}

TEST_F(Creation, AcceptsAnyUserName)
{
    // A name of 60 characters is cut to 35.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "inconnu"}, {QByteArray(60, 'x'), QString(35, u'x')}, {"Odile", "Odile"}};
    for (const auto& [login, author] : cases) {
        qputenv("USER", login);
        openNewBase(false);
        EXPECT_EQ(base().Table_Auteurs.get(1).NOM_AUTEUR, author);
    }
}

TEST_F(Creation, AFailureLeavesTheFormerFileIntact)
{
    // Any text will do here, as the former file only has to come back byte for byte.
    writeFile("Base.mdb", "des années de travail");
    {
        // The inner block lifts the limit before the files are read back.
        const FullDisc full(20'000);
        EXPECT_NE(errorOf([&] { createBase("Base.mdb", true); }), 0);
    }
    EXPECT_EQ(readFile(path("Base.mdb")), "des années de travail");
    // The failed attempt must not leave a temporary file beside the former one either.
    EXPECT_THAT(files(), ElementsAre("Base.mdb"));
}

} // namespace
