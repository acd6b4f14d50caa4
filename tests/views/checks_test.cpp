/*
 * Runs the rules for views and registers without any window. Typed text goes in as plain strings,
 * and a check gives back either nothing or a verdict naming the field to correct, which outcome()
 * turns into a single string to compare. The ViewRules tests read the limits from the example base
 * at `session.position` and change the collection where a case needs it. The Steps tests take text
 * only and need no base.
 */
#include "support/SessionTest.h"
#include "views/ranges.h"
#include "views/registers.h"
#include "views/steps.h"

namespace {

using namespace views;
using testing::ElementsAre;

class ViewRules : public ExampleTest {
protected:
    // A whole branch down to register 1, with 0 for the view, since none is selected.
    ViewRules() { session.position = {4, 1, 1, 1, 0}; }

    void setAccess(bool direct, const QString& link, const QString& format = "0")
    {
        base().Table_Collections.all().update({assign(&Collection::ACCES_VUE, direct),
                                               assign(&Collection::LIEN_ARCHIVE, link),
                                               assign(&Collection::FORMAT_NO_VUE, format)});
    }

    // No verdict means that the entry passes. A verdict that names no field starts with ": ", as
    // expected for a missing nature.
    static QString outcome(const Verdict& verdict)
    {
        return verdict ? verdict->field + ": " + verdict->text : "passes";
    }
};

// Several rows sit on either side of a limit: years 1650 to 1660 pass and 1661 is too far, views 1
// to 101 pass and 102 is too many. A number beyond 32767, such as 40000, counts as not numeric.
// Nature D may leave out its first year and end outside the register, as 1999 shows, but 2017 is
// refused for it as well.
TEST_F(ViewRules, ARangeIsCheckedFieldByField)
{
    // The register spans 1644-1700 and the collection has 2665 views.
    const struct {
        // `expected` is only the beginning of the text, so the end of a long message can change
        // without touching the table.
        const char *nature, *from, *to, *first, *last, *acts, *expected;
    } cases[] = {
        {"A", "1650", "1660", "1", "101", "100", "passes"},
        {"D", "", "1999", "2665", "2665", "", "passes"},
        {"T", "", "", "1", "1", "", "tVueAnDebut: L'année initiale est obligatoire"},
        {"A", "40000", "", "1", "1", "", "tVueAnDebut: L'année initiale n'est pas numérique"},
        {"A", "2017", "", "1", "1", "", "tVueAnDebut: L'année initiale est incorrecte"},
        {"A", "1643", "", "1", "1", "",
         "tVueAnDebut: L'année initiale n'est pas incluse dans la plage des années du registre : 1644-1700."},
        {"A", "1650", "x", "1", "1", "", "tVueAnFin: L'année finale n'est pas numérique"},
        {"D", "", "2017", "1", "1", "", "tVueAnFin: L'année finale est incorrecte"},
        {"A", "1650", "1649", "1", "1", "", "tVueAnFin: L'année finale est inférieure"},
        {"A", "1650", "1661", "1", "1", "", "tVueAnFin: L'écart entre les deux années est de plus de 10 ans"},
        {"A", "1650", "0", "1", "1", "", "tVueAnFin: L'année finale n'est pas incluse"},
        {nullptr, "1650", "", "1", "1", "", ": La nature de la vue"},
        {"A", "1650", "", "", "1", "", "tVueVueInitiale: Le numéro de la première vue est absent"},
        {"A", "1650", "", "un", "1", "", "tVueVueInitiale: Le numéro de la première vue n'est pas numérique"},
        {"A", "1650", "", "2666", "1", "", "tVueVueInitiale: Le numéro de la vue initiale est supérieur à 2665"},
        {"A", "1650", "", "1", "", "", "tVueVueFinale: Le numéro de la dernière vue est absent"},
        {"A", "1650", "", "1", " ", "", "tVueVueFinale: Le numéro de la dernière vue n'est pas numérique"},
        {"A", "1650", "", "1", "2666", "", "tVueVueFinale: Le numéro de la vue finale est supérieur à 2665"},
        {"A", "1650", "", "5", "4", "", "tVueVueFinale: Le numéro de la dernière vue est inférieur"},
        {"A", "1650", "", "1", "102", "", "tVueVueFinale: Le nombre de vues entre la première et la dernière"},
        {"A", "1650", "", "1", "1", "dix", "tVueNbActes: Le nombre d'actes n'est pas numérique"},
        {"A", "1650", "", "1", "1", "100,5", "tVueNbActes: Le nombre d'actes est supérieur à 100 !"},
    };
    for (const auto& c : cases) {
        // Not const, because the check may write to the entry, as the next test shows with its
        // address.
        SaisieVue typed{
            9, c.nature ? std::optional<QString>(c.nature) : std::nullopt, c.from, c.to, c.first, c.last, c.acts};
        EXPECT_THAT(outcome(Vue_Controle(session, typed)).toStdString(), testing::StartsWith(c.expected));
    }
}

TEST_F(ViewRules, TheAddressComplementFollowsTheCollection)
{
    const struct {
        bool direct;
        // `kept` is the address left in the entry after the check. A refused one stays for the
        // user to correct. One that is hidden and not needed is cleared, and the entry passes.
        const char *link, *complement;
        bool visible;
        const char *expected, *kept;
    } cases[] = {
        {true, "/[ADR_VUE]", "ab12", true, "passes", "ab12"},
        {true, "/[ADR_VUE]", "", true, "est absent", ""},
        {true, "/[NO_VUE]", "ab12", false, "généré automatiquement", "ab12"},
        {true, "/[ADR_VUE]", "12345678901", true, "plus de 10 caractères", "12345678901"},
        {false, "/[ADR_VUE]", "ab12", true, "n'est pas demandé", "ab12"},
        {false, "/[ADR_VUE]", "ab12", false, "passes", ""},
    };
    for (const auto& c : cases) {
        setAccess(c.direct, c.link);
        SaisieVue typed{9, "A", "1650", "", "1", "1", "", c.complement, c.visible};
        EXPECT_THAT(outcome(Vue_Controle(session, typed)).toStdString(), testing::HasSubstr(c.expected));
        EXPECT_EQ(typed.adresse, c.kept);
    }
}

TEST_F(ViewRules, TheLinkLineGivesTheAddressOrTheReason)
{
    // The link starts with the address of the archives, to which the collection's own part is
    // added.
    const QString start = "https://archives-puy-de-dome.example/archives/visu";
    // Gives the text only. Where no link can be made, the tests compare `etat`, which tells the
    // reason.
    const auto link = [&](const Vue& vue) { return Vue_Lien(session, vue).texte; };
    setAccess(true, "/[NO_VUE]", "000+60");
    // 9 + 60 = 69, written on the three digits of the format.
    EXPECT_EQ(link({.NO_VUE_DEBUT = 9}), start + "/069");
    setAccess(true, "/[NO_VUE]", "");
    EXPECT_EQ(Vue_Lien(session, {}).etat, LienVue::Format_Incorrect);
    setAccess(true, "/[ADR_VUE]");
    EXPECT_EQ(link({.ADRESSE_VUE = "x7"}), start + "/x7");
    EXPECT_EQ(Vue_Lien(session, {}).etat, LienVue::Complement_Absent);
    setAccess(true, "/accueil");
    // A link without a marker is used as it stands, the same for any view.
    EXPECT_EQ(link({}), start + "/accueil");
    // Without direct access the marker does not matter: no address is built.
    setAccess(false, "/[NO_VUE]");
    EXPECT_EQ(Vue_Lien(session, {}).etat, LienVue::Sans_Acces);
}

TEST_F(ViewRules, ARegisterIsCheckedAgainstItsCollection)
{
    // The collection spans 1644-1700. A register may cover 20 years, so 1644 to 1664 passes while
    // 1650 to 1671, a gap of 21, does not. The final year may be left empty.
    const std::pair<SaisieRegistre, const char*> cases[] = {
        {{1, "1644", "1664"}, "passes"},
        {{1, "1700", ""}, "passes"},
        {{{}, "1650"}, "cbTypeRegistre: Le type du registre"},
        {{1, ""}, "tRegistreAnDebut: L'année initiale est absente"},
        {{1, "99999"}, "tRegistreAnDebut: L'année initiale n'est pas numérique"},
        {{1, "1701"}, "tRegistreAnDebut: L'année initiale n'est pas incluse"},
        {{1, "1650", "?"}, "tRegistreAnFin: L'année finale n'est pas numérique"},
        {{1, "1650", "1649"}, "tRegistreAnFin: L'année finale est inférieure"},
        {{1, "1650", "1671"}, "tRegistreAnFin: L'écart entre les deux années"},
        {{1, "1695", "1701"}, "tRegistreAnFin: L'année finale n'est pas incluse"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_THAT(outcome(Registre_Controle(session, 1, typed)).toStdString(), testing::StartsWith(expected));
    // With no final year on the collection, there is no upper limit left to refuse 1900.
    base().Table_Collections.all().update({assign(&Collection::AN_FIN, std::nullopt)});
    EXPECT_EQ(outcome(Registre_Controle(session, 1, {1, "1900"})), "passes");
}

TEST_F(ViewRules, RegistersSortByViewsAsNumbers)
{
    // The registers are added as empty, then 1000, then 200, so the order they are stored in
    // cannot pass for the sorted one. As text, 1000 would come before 200, and the empty one has
    // to come last.
    add(Registre{.NO_COLLECTION = 1, .AN_DEBUT = 1600});
    add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = 1}), .NO_VUE_DEBUT = 1000});
    add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = 1}), .NO_VUE_DEBUT = 200});
    QStringList views;
    for (const GridRow& row : Registres_Liste(base(), 1, TriRegistres::Vues))
        views += row.cells[2];
    EXPECT_THAT(views, ElementsAre("001 - 066", "200 - 200", "1000 - 1000", "aucune"));
}

TEST(Steps, MoveNumbersAndLeaveTheRest)
{
    // A step that would leave the range 1 to 32767 changes nothing instead of stopping at the
    // limit: "5" less 5 stays "5", and "32760" plus 10 stays as it is. Text that is no number
    // comes back untouched, and a decimal comma is understood.
    const std::tuple<QString, int, QString> views[] = {{"", 10, "1"},  {"", 5, "5"},          {"", -1, ""},
                                                       {"5", -5, "5"}, {"6", -5, "1"},        {"1,5", 10, "11,5"},
                                                       {"x", 1, "x"},  {"32760", 10, "32760"}};
    for (const auto& [text, step, expected] : views)
        EXPECT_EQ(Vue_Pas(text, step), expected) << text;

    // The flag decides about fields with no real year yet: without it, "" and "1" stay as they
    // are, while "1700" still steps back to "1695".
    const std::tuple<QString, int, bool, QString> years[] = {
        {"", 10, true, "10"}, {"", 10, false, ""},         {"1", 1, true, "2"},        {"1", 1, false, "1"},
        {"1", -1, true, "1"}, {"1700", -5, false, "1695"}, {"32767", 1, true, "32767"}};
    for (const auto& [text, step, initial, expected] : years)
        EXPECT_EQ(Annee_Pas(text, step, initial), expected) << text;
}

TEST(Steps, ProposeTheNeighbouringSpan)
{
    const auto shown = [](const std::optional<Bornes>& span) { return span ? span->debut + "-" + span->fin : "none"; };
    // The next span has the length of the current one: 1700-1709 covers ten years and gives
    // 1710-1719. Republican years straddle two calendar years, so neighbours share one: 1793-1794
    // is followed by 1794-1795. The last to do so is 1804-1805, and 1805-1806 is an ordinary span
    // followed by 1807-1808. Without a first year there is nothing to propose.
    const std::tuple<Bornes, QString, QString> cases[] = {
        {{"1700", ""}, "1701-1701", "1699-1699"},     {{"1700", "1709"}, "1710-1719", "1690-1699"},
        {{"1793", "1794"}, "1794-1795", "1792-1793"}, {{"1804", "1805"}, "1805-1806", "1803-1804"},
        {{"1805", "1806"}, "1807-1808", "1803-1804"}, {{"", "1700"}, "none", "none"},
    };
    for (const auto& [span, after, before] : cases) {
        EXPECT_EQ(shown(Annees_Suivantes(span)), after);
        EXPECT_EQ(shown(Annees_Precedentes(span)), before);
    }
    EXPECT_EQ(Annee_Republicaine({"1804", "1805"}), "An XIII");
    EXPECT_EQ(Annee_Republicaine({"1805", "1806"}), "");
}

} // namespace
