/*
 * Sorts the act types of a base by their names. One pass over the table compares each name exactly
 * with the standard ones, then searches its capitals for the keywords of each family. The pairs
 * hold references into the result, so writing through them fills the Types_Actes that is returned.
 */
#include "schema/act_types.h"

#include "schema/base.h"

#include <algorithm>

Types_Actes Types_Actes_Chargement(const Base& base)
{
    Types_Actes types;
    const std::pair<QStringView, int&> standards[] = {
        {u"Naissances", types.No_Type_Acte_Naissances}, {u"Baptêmes", types.No_Type_Acte_Baptemes},
        {u"Mariages", types.No_Type_Acte_Mariages},     {u"Décès", types.No_Type_Acte_Deces},
        {u"Sépultures", types.No_Type_Acte_Sepultures},
    };
    const std::pair<std::vector<QStringView>, std::vector<int>&> families[] = {
        {{u"NAISSANCE", u"BAPTEME", u"BAPTÊME", u"NMD", u"BMS"}, types.Groupe_Naissances},
        {{u"MARIAGE", u"NMD", u"BMS"}, types.Groupe_Mariages},
        {{u"DECES", u"DÉCÈS", u"SÉPULTURE", u"SEPULTURE", u"NMD", u"BMS"}, types.Groupe_Deces},
    };

    for (const TypeActe& type : base.Table_Types_Actes.all().only(&TypeActe::NO_TYPE_ACTE, &TypeActe::TYPE_ACTE)) {
        for (const auto& [name, number] : standards) {
            if (type.TYPE_ACTE == name)
                number = type.NO_TYPE_ACTE;
        }
        const QString capitals = type.TYPE_ACTE.toUpper();
        for (const auto& [keywords, members] : families) {
            // any_of adds a type once to a family, however many keywords match. "Baptêmes" becomes
            // "BAPTÊMES" and joins the births alone; a name with "NMD" joins all three families.
            if (std::ranges::any_of(keywords, [&](QStringView keyword) { return capitals.contains(keyword); }))
                members.push_back(type.NO_TYPE_ACTE);
        }
    }
    return types;
}
