/*
 * Checks how mCreation::Type_Acte_Mise_A_Jour brings the act types of a base in line with given
 * names, by renaming, merging or creating rows. The first test runs a table of cases, each from
 * act types cut back to row 1. The second follows a merge into the rows that pointed at the
 * deleted one.
 */
#include "schema/creation.h"
#include "support/SessionTest.h"

namespace {

using Reconciliation = ExampleTest;

TEST_F(Reconciliation, RenamesMergesOrCreates)
{
    // Rows are written "number name nature table reference searched"; those given are numbered from 2.
    const struct {
        const char* what;
        QStringList given;
        // In order: the new names of the type and of its table, then their old names. Only the
        // first case adds a fifth value, false, and its rows alone come out with reference 0.
        mCreation::Type_Acte_Noms names;
        QStringList expected;
    } cases[] = {
        {"neither exists",
         {},
         {"Divorces", "Table D", "Divorce", "Tables D", false},
         {"2 Table D T 0 0 0", "3 Divorces A 2 0 1"}},
        {"only the old ones",
         {"Divorce", "Tables D"},
         {"Divorces", "Table D", "Divorce", "Tables D"},
         {"2 Divorces A 3 1 0", "3 Table D A 0 1 0"}},
        {"other capitals",
         {"DIVORCES", "TABLE D"},
         {"Divorces", "Table D", "Divorces", "Table D"},
         {"2 Divorces A 0 1 0", "3 TABLE D A 0 1 0"}},
        {"only the new type",
         {"Divorces"},
         {"Divorces", "Table D", "Divorce", "Tables D"},
         {"2 Divorces A 0 1 0", "3 Table D T 0 1 0"}},
        {"old and new", {"Divorce", "Divorces"}, {"Divorces", "", "Divorce", ""}, {"3 Divorces A 0 1 0"}},
        {"a table by its name", {}, {"TABLE annuelle", "", "Annuelle", ""}, {"2 TABLE annuelle T -1 1 0"}},
    };
    // In "old and new", the rows given are 2 Divorce and 3 Divorces: row 3 already has the new
    // name and stays, row 2 goes.
    for (const auto& [what, given, names, expected] : cases) {
        // This is a query, not a copy: it empties the table here and finds the resulting rows
        // after the update. Numbering restarts at 2 each time, as the expected texts require.
        const auto types = base().Table_Types_Actes.where(column(&TypeActe::NO_TYPE_ACTE) > 1);
        types.remove();
        for (const QString& name : given)
            add(TypeActe{.TYPE_ACTE = name});
        mCreation::Type_Acte_Mise_A_Jour(base(), names, today);

        QStringList found;
        for (const TypeActe& type : types) {
            found += compose("%1 %2 %3 %4 %5 %6", type.NO_TYPE_ACTE, type.TYPE_ACTE, type.NATURE, type.NO_TABLE,
                             int(type.REFERENCE), int(type.ACTE_CHERCHE));
        }
        EXPECT_EQ(found, expected) << what;
    }
}

TEST_F(Reconciliation, AMergeLeavesNothingOnTheDeletedRow)
{
    // With author 1 gone, the range given author 9 must come out with author 2, so a fixed
    // fallback to 1 would fail.
    base().Table_Auteurs.remove(1);
    const int former = add(TypeActe{.TYPE_ACTE = "Table NMD"});
    const int linked = add(TypeActe{.TYPE_ACTE = "État civil", .NO_TABLE = former});
    const int range = add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = former, .NO_AUTEUR = 9});
    // A date that no other range carries, so that the final count of 1 shows that the merge
    // touched the moved range alone.
    const QDate later = today.addDays(1);

    mCreation::Type_Acte_Mise_A_Jour(base(), {"Table des NMD", "", "Table NMD", ""}, later);

    EXPECT_FALSE(base().Table_Types_Actes.contains(former));
    // Row 11 already bears the new name, so links to the former row must now lead there.
    EXPECT_EQ(base().Table_Types_Actes.get(linked).NO_TABLE, 11);
    const Vue moved = base().Table_Vues.get(range);
    EXPECT_EQ(moved.NO_TYPE_ACTE, 11);
    EXPECT_EQ(moved.NO_AUTEUR, 2);
    EXPECT_EQ(base().Table_Vues.where(column(&Vue::DATE_MAJ) == later).count(), 1);
}

} // namespace
