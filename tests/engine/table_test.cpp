#include "support/SessionTest.h"

namespace {

using testing::ElementsAre;
using TableTest = ExampleTest;

template <class Row, class Member>
std::vector<Member> valuesOf(const engine::Query<Row>& rows, Member Row::*member)
{
    std::vector<Member> values;
    for (const Row& row : rows)
        values.push_back(row.*member);
    return values;
}

TEST_F(TableTest, KeepsNullApartFromZeroAndEmpty)
{
    const DateTime moment(QDate(1793, 9, 22), QTime(13, 5, 9));
    base().Table_Vues.insert({.NO_VUE = 40000, .NB_ACTES = 0, .ADRESSE_VUE = "", .NOTE = "Cœur 𝄞", .DATE_CRE = moment});
    const Vue vue = base().Table_Vues.get(40000);
    EXPECT_EQ(vue.NB_ACTES, 0);
    EXPECT_EQ(vue.AN_FIN, std::nullopt);
    EXPECT_EQ(vue.ADRESSE_VUE, "");
    EXPECT_EQ(vue.NATURE_VUE, std::nullopt);
    EXPECT_EQ(vue.NOTE, "Cœur 𝄞");
    EXPECT_EQ(vue.DATE_CRE, moment);
    EXPECT_EQ(vue.DATE_MAJ, std::nullopt);
}

TEST_F(TableTest, AValueThatItsColumnCannotHoldIsDamage)
{
    // Written behind the engine's back, as another program or a damaged page would.
    const std::pair<const char*, const char*> cases[] = {
        {"NO_VUE_DEBUT", "1099511627776"},
        {"NO_VUE_DEBUT", "9223372036854775807"},
        {"NO_VUE_DEBUT", "40000"},
        {"NO_VUE_DEBUT", "'abc'"},
        {"NO_VUE_DEBUT", "3.5"},
        {"NO_REGISTRE", "2147483648"},
        {"NO_VUE_FIN", "x'01'"},
        {"PUBLI_NOTE", "2"},
        {"DATE_CRE", "-1"},
        {"DATE_CRE", "'2016-08-13'"},
        {"NOTE", "x'41'"},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(compose("%1 = %2", name, stored));
        // Each case is undone before the next.
        attempt([&] {
            base().transaction([&] {
                base().database().connection().execute(
                    compose("UPDATE Vues SET %1 = %2 WHERE NO_VUE = 2", name, stored).toStdString());
                const auto error = attempt([&] { base().Table_Vues.get(2); });
                EXPECT_EQ(error ? error->text() : "",
                          compose("La base Base.mdb n'a pas un format connu ou elle est détériorée.\n"
                                  "Le champ \"%1\" contient une valeur qui ne convient pas à son type.",
                                  name));
                EXPECT_EQ(errorOf([&] { base().Table_Vues.all().toVector(); }), Error::NotABase);
                EXPECT_EQ(base().Table_Vues.get(1).NO_VUE, 1);
                throw Error(Error::Internal, "undone");
            });
        });
    }
    for (const char* stored : {"1099511627776", "'abc'"}) {
        base().database().connection().execute(
            compose("UPDATE Vues SET NO_VUE_FIN = %1 WHERE NO_VUE = 3", stored).toStdString());
        EXPECT_EQ(errorOf([&] { base().Table_Vues.all().max(&Vue::NO_VUE_FIN); }), Error::NotABase);
        EXPECT_EQ(errorOf([&] { base().Table_Vues.all().countBy(&Vue::NO_VUE_FIN); }), Error::NotABase);
    }
}

TEST_F(TableTest, WalksInIndexOrderWithEqualKeysByNumber)
{
    add(Vue{.NO_REGISTRE = 1, .AN_DEBUT = 1677, .NO_VUE_DEBUT = 60});
    add(Vue{.NO_REGISTRE = 2, .AN_DEBUT = 1600});
    EXPECT_THAT(valuesOf(base().Table_Vues.walk(IDX_VUE_REGISTRE_ANDEBUT_NOVUE, 1), &Vue::NO_VUE),
                ElementsAre(7, 8, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(valuesOf(base().Table_Vues.walk(IDX_VUE_REGISTRE_ANDEBUT_NOVUE, 1, 1677), &Vue::NO_VUE),
                ElementsAre(7, 8));

    for (const char* name : {"zoé", "Émile", "emile", "Eve", "EMILE"})
        add(Auteur{.NOM_AUTEUR = name});
    EXPECT_THAT(valuesOf(base().Table_Auteurs.walk(IDX_AUTEUR_NOM), &Auteur::NOM_AUTEUR),
                ElementsAre("emile", "EMILE", "Émile", "Eve", "Odile", "Vanisse", "zoé"));
    EXPECT_EQ(base().Table_Auteurs.seek(IDX_AUTEUR_NOM, "ZOÉ").value().NOM_AUTEUR, "zoé");
    EXPECT_FALSE(base().Table_Auteurs.seek(IDX_AUTEUR_NOM, "zoe"));
}

TEST_F(TableTest, WalksNest)
{
    int pairs = 0;
    for (const Vue& outer : base().Table_Vues.all()) {
        for (const Vue& inner : base().Table_Vues.all())
            pairs += outer.NO_VUE < inner.NO_VUE;
    }
    EXPECT_EQ(pairs, 21);
}

TEST_F(TableTest, AnswersAndChangesWithoutAWalk)
{
    auto& vues = base().Table_Vues;
    const auto early = vues.where(column(&Vue::AN_DEBUT) < 1680 || column(&Vue::NO_VUE).in({1, 99}));
    EXPECT_EQ(early.count(), 4);
    EXPECT_EQ(early.max(&Vue::NO_VUE_FIN), 66);
    EXPECT_EQ(early.update({assign(&Vue::NO_TYPE_ACTE, 5), assign(&Vue::NB_ACTES, 10)}), 4);
    EXPECT_EQ(vues.where(column(&Vue::NB_ACTES) == 10).count(), 4);
    EXPECT_EQ(vues.all().countBy(&Vue::NO_TYPE_ACTE), (QHash<int, qint64>{{5, 4}, {9, 3}}));
    EXPECT_FALSE(vues.where(column(&Vue::NO_ADMIN) != 1).exists()); // Null is not different either

    const auto withCommune = base().Table_Communes.where(column(&Commune::NO_ARCHIVES).matches(&Archives::NO_ARCHIVES));
    EXPECT_THAT(valuesOf(base().Table_Archives.where(withCommune.any()), &Archives::CODE), ElementsAre("63"));
    EXPECT_EQ(
        vues.where(column(&Vue::NO_REGISTRE).in(base().Table_Registres.all().values(&Registre::NO_REGISTRE))).remove(),
        7);
    EXPECT_EQ(vues.nextKey(), 1);
}

TEST_F(TableTest, RefusesMissingRowsAndExhaustedKeys)
{
    EXPECT_EQ(errorOf([&] { base().Table_Vues.get(99); }), Error::NoSuchRow);
    EXPECT_EQ(errorOf([&] { base().Table_Vues.update({.NO_VUE = 99}); }), Error::NoSuchRow);
    EXPECT_EQ(errorOf([&] { base().Table_Vues.remove(99); }), Error::NoSuchRow);
    EXPECT_EQ(errorOf([&] { base().Table_Vues.update({.NO_VUE = 1, .NO_VUE_DEBUT = 40000}); }), Error::Overflow);
    EXPECT_EQ(errorOf([&] {
                  base().Table_Vues.update({.NO_VUE = 1, .DATE_CRE = DateTime({10000, 1, 1})});
              }),
              Error::Overflow);
    base().Table_Auteurs.insert({.NO_AUTEUR = 32767, .NOM_AUTEUR = "Dernier"});
    EXPECT_EQ(errorOf([&] { base().Table_Auteurs.nextKey(); }), Error::Overflow);
}

} // namespace
