/*
 * Checks the conversion of Republican dates to Gregorian ones, first by direct calls, then in the
 * calculator window and from the year buttons of the main window. A date is given as day, month
 * and year, with 0 for a part left out and 13 for the complementary days. In the windows, the
 * parts are chosen first and bCalculerTemps then gives the result.
 */
#include "platform/text.h"
#include "search/republican.h"
#include "search/ui/fCalculAn.h"
#include "support/MainWindowTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QString converted(const search::DateRepublicaine& date)
{
    // Parts that cannot be known stay empty: {0, 2, 8}, with no day, gives " /10/1799".
    const auto [weekday, day, month, year] = search::Date_Conversion(date);
    return compose("%1 %2/%3/%4", weekday, day, month, year);
}

TEST(RepublicanCalendar, AgreesWithTheHistoricalNewYearsDays)
{
    // an advances in step with the list. Year 1 pairs with the first 22 and 1791 + 1 = 1792, year
    // 12 with the 24 and 1803. right(10) leaves the weekday out.
    for (int an = 1; const int september : {22, 22, 22, 23, 22, 22, 22, 23, 23, 23, 23, 24, 23, 23}) {
        EXPECT_EQ(converted({1, 1, an}).right(10), compose("%1/09/%2", september, 1791 + an));
        ++an;
    }
}

TEST(RepublicanCalendar, ConvertsWholeAndPartialDatesAndWarnsOfDaysThatNeverWere)
{
    // A day beyond the end of the year is still converted, with a warning. Year II has five
    // complementary days, so its sixth falls on the first day of year III, 22/09/1794. Year III
    // has six, hence no warning for {6, 13, 3}.
    constexpr struct {
        search::DateRepublicaine date;
        const char *expected, *warning;
    } cases[] = {
        {{9, 11, 2}, "dimanche 27/07/1794", ""},
        {{18, 2, 8}, "samedi 09/11/1799", ""},
        {{10, 6, 8}, "samedi 01/03/1800", ""},
        {{10, 4, 14}, "mardi 31/12/1805", ""},
        {{0, 2, 8}, " /10/1799", ""},
        {{0, 0, 14}, " //1805", ""},
        {{6, 13, 3}, "mardi 22/09/1795", ""},
        {{6, 13, 2}, "lundi 22/09/1794", "l'An II est limité à cinq jours."},
        {{7, 13, 7}, "lundi 23/09/1799", "l'An VII est limité à six jours."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(converted(c.date), c.expected);
        // Only what follows "pour " is compared, which is nothing when there is no warning.
        EXPECT_EQ(search::Date_Avertissement(c.date).section("pour ", 1), c.warning);
    }
}

using CalculatorTest = SessionTest;

TEST_F(CalculatorTest, AResultAlwaysBelongsToTheDateShown)
{
    fCalculAn window(session, nullptr);
    const Driver dialog(window);
    // Puts the Republican day name before the bar and the Gregorian result after it, so that one
    // comparison reveals a result left from an earlier date.
    const auto shown = [&] {
        return compose("%1|%2 %3/%4/%5", dialog.text("lNomJourRepub"), dialog.text("lNomJourCalculTemps"),
                       dialog.text("lJourCalculTemps"), dialog.text("lMoisCalculTemps"), dialog.text("lAnCalculTemps"));
    };

    // Year and month are both missing: the year is asked for first, and the focus goes to the
    // field to fill.
    dialog.choose("cbJourRepub", "14");
    user.expectMessage("La saisie de l'année républicaine est obligatoire.");
    dialog.click("bCalculerTemps");
    EXPECT_EQ(dialog.focus(), "cbAnRepub");
    dialog.choose("cbAnRepub", "An II");
    user.expectMessage("La saisie du mois est obligatoire");
    dialog.click("bCalculerTemps");
    EXPECT_EQ(dialog.focus(), "cbMoisRepub");
    EXPECT_EQ(shown(), "| //");

    dialog.choose("cbMoisRepub", "Thermidor");
    dialog.click("bCalculerTemps");
    EXPECT_EQ(shown(), "Quartidi|vendredi 01/08/1794");
    dialog.picture("fCalculAn");
    dialog.click("bColler");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "14 Thermidor An II");

    // Changing the month clears the Gregorian result at once. The day name stays, since it depends
    // on the day alone: 14 is the fourth of its ten days, Quartidi.
    dialog.choose("cbMoisRepub", "Comp.");
    EXPECT_EQ(shown(), "Quartidi| //");
    user.expectMessage("est limité à cinq jours.");
    dialog.click("bCalculerTemps");
    // The first complementary day of year II is 17/09/1794, so a fourteenth would be 13 days
    // later, on 30/09.
    EXPECT_EQ(shown(), "Quartidi|mardi 30/09/1794");

    dialog.click("bEffacerTemps");
    EXPECT_EQ(shown(), "| //");
    EXPECT_EQ(dialog.text("cbJourRepub") + dialog.text("cbMoisRepub") + dialog.text("cbAnRepub"), "");
}

using YearButtonsTest = ExampleWindowTest;

TEST_F(YearButtonsTest, FillTheirFieldWithoutSavingTheRange)
{
    session.options.Option_Calendrier = true;
    goTo(Niveau::Vue, 1);
    // An edit left unsaved: the stored range ends at 8, and the last checks need the field to keep
    // 7 while the base keeps 8.
    main.type("tVueVueFinale", "7");
    const auto calculate = [](const Driver& dialog) {
        dialog.choose("cbAnRepub", "An VIII");
        dialog.click("bCalculerTemps");
    };

    main.inDialog("bVueAnRevolution_1", [&](const Driver& dialog) {
        calculate(dialog);
        dialog.click("bFermerTemps");
    });
    // The button fills its own field only. A year alone gives the one in which it began, 1791 + 8
    // = 1799.
    EXPECT_EQ(main.text("tVueAnDebut"), "1683");
    EXPECT_EQ(main.text("tVueAnFin"), "1799");

    main.inDialog("bVueAnRevolution_0", [&](const Driver& dialog) {
        calculate(dialog);
        dialog.window().close();
    });
    EXPECT_EQ(main.text("tVueAnDebut"), "");
    EXPECT_EQ(main.text("tVueVueFinale"), "7");
    EXPECT_EQ(base().Table_Vues.get(1).NO_VUE_FIN, 8);
}

} // namespace
