/*
 * Checks how the number of a view is worked out from a collection's format, or why it is refused,
 * and how a marker in a link is replaced.
 */
#include "support/printers.h"
#include "views/address.h"

namespace {

using namespace views;

TEST(ViewNumber, FollowsTheFormat)
{
    // Before a plus, a zero only adds width: "000+12" gives 7 + 12 = 19 on three digits, "019",
    // while "10" adds 1 and gives "8".
    const std::pair<QString, QString> cases[] = {
        {"0000", "0007"},
        {"000+12", "019"},
        {"0+0", "7"},
        {"+", "7"},
        {"12", "19"},
        {"3+5", "12"},
        {"10", "8"},
        {"0+40000", "40007"},
        {"", "La définition du format du numéro de la vue est absente."},
        {"00+1+2", "La définition du format du numéro de la vue est incorrectavec deux caractères \"+\"."},
        {"00x", "La définition du format du numéro de la vue est incorrect avec un caractère : \"x\" inconnu."},
    };
    for (const auto& [format, expected] : cases) {
        const NoVueCalcule number = Vue_Calcul_No_Vue(7, format);
        EXPECT_EQ(number.Resultat.value_or(number.Message), expected) << format;
    }
    // The marker is matched with its case, and only its first occurrence is replaced.
    EXPECT_EQ(Marque_Remplacement("/[no_vue]/[NO_VUE]/[NO_VUE]", Marque_No_Vue, "7"), "/[no_vue]/7/[NO_VUE]");
}

} // namespace
