// The steps of the upgrade that concern the act types and the register types.

#include "base/upgrade_steps.h"
#include "schema/creation.h"

namespace upgrade {
namespace {

/// Corrects a name spelt exactly so, unless the right one is in use.
bool correctActType(Base& base, const QString& wrong, const QString& right)
{
    const auto misspelt = base.Table_Types_Actes.walk(IDX_TYPE_ACTE_NOM, wrong).only(&TypeActe::TYPE_ACTE);
    const auto found = misspelt.first();
    // An index match need not be letter for letter, hence this second comparison: a name held in
    // other capitals stays. So does the misspelling when the right name is already there.
    if (!found || found->TYPE_ACTE != wrong || base.Table_Types_Actes.walk(IDX_TYPE_ACTE_NOM, right).exists())
        return false;
    misspelt.update({assign(&TypeActe::TYPE_ACTE, right)});
    return true;
}

} // namespace

// Links five act types to their tables: type 1 gets table 12, type 5 gets table 13. When addColumn
// answers false, no link is written.
bool Types_Actes_Tables_Associees(Base& base)
{
    constexpr std::pair<int, int> tables[] = {{1, 12}, {2, 16}, {5, 13}, {7, 14}, {8, 17}};
    if (!addColumn(base, &TypeActe::NO_TABLE, 0))
        return false;
    for (const auto& [type, table] : tables)
        base.Table_Types_Actes.withKey(type).update({assign(&TypeActe::NO_TABLE, table)});
    return true;
}

// Starts the act types afresh, and answers whether it did. The order matters: the rows go, the
// columns are brought to the present definition, the name index is replaced, and only then are the
// new rows written.
bool Types_Actes_Remplacement(Base& base, QDate today)
{
    // Few types are not enough to tell the first numbering: the owner of a recent base may have deleted some.
    constexpr int MostEarlyTypes = 17;
    // Either sign is enough to leave the base alone. With exactly 17 types and no COTE_TRI the
    // replacement goes on, with 18 it does not.
    if (has(base, &Collection::COTE_TRI) || base.Table_Types_Actes.count() > MostEarlyTypes)
        return false;

    base.Table_Types_Actes.all().remove();
    // Columns that the definition does not name are left in place. Of those already there, only
    // the text columns are redefined.
    for (const engine::ColumnDefinition& needed : TypeActe::mapping().definition().columns) {
        if (!stored<TypeActe>(base).findColumn(needed.name))
            base.database().addColumn(tableName<TypeActe>(), needed);
        else if (needed.holdsText())
            base.database().redefineColumn(tableName<TypeActe>(), needed);
    }
    replaceIndex(base, IDX_TYPE_ACTE_NOM);
    mCreation::Initialisation_Types_Actes(base, today);
    return true;
}

// Returns how many rows had no code, or one outside 1 to 16. To be run once per base: the new
// numbers look like old codes, so a second run would take the 5 that came from code 3 and make it
// 8.
qint64 Vues_Renumerotation(Base& base)
{
    constexpr int Autres = 20;
    // The index is the code less one: code 3, at index 2, becomes 5. LastCode follows the length,
    // so a number added here widens the accepted range.
    constexpr std::array numbers{1, 2, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, Autres}; // of codes 1 to 16
    constexpr int LastCode = numbers.size();

    const engine::Column& type = column(&Vue::NO_TYPE_ACTE);
    const auto renumber = [&](const engine::Condition& ranges, int number) {
        return base.Table_Vues.where(ranges).update({assign(&Vue::NO_TYPE_ACTE, number)});
    };
    // This must come before the loop: afterwards the proper results 17, 18 and 20 would be above
    // LastCode and pass for unknown codes. The loop does not touch the 20 given here.
    const qint64 unknown = renumber(type.isNull() || type < 1 || type > LastCode, Autres);
    // No number is below its code: going downwards, no range is renumbered twice.
    for (int code = LastCode; code >= 1; --code)
        renumber(type == code, numbers[code - 1]);
    return unknown;
}

// Returns how many of the corrections were made. One whose right name is already in use is not
// counted, and both names stay.
int Types_Actes_Orthographe(Base& base)
{
    constexpr std::pair<const char*, const char*> corrections[] = {
        {"Tables des décès", "Table des décès"},
        {"Tables des mariages", "Table des mariages"},
        {"Tables des publications", "Publication des mariages"},
    };
    int count = 0;
    for (const auto& [wrong, right] : corrections)
        count += correctActType(base, wrong, right);
    return count;
}

bool Table_Baptemes_Orthographe(Base& base)
{
    return correctActType(base, "Table des baptême", "Table des baptêmes");
}

void Types_Actes_Rapprochement(Base& base, QDate today)
{
    // Each line sees what the earlier ones left. Old names are spelt as bases hold them.
    const mCreation::Type_Acte_Noms lines[] = {
        {"Naissances", "Table des naissances", "Naissance", "Table des naissances", true},
        {"Baptêmes", "Table des baptêmes", "Baptême", "Table des baptêmes", true},
        {"Baptêmes-Mariages", "Table des baptêmes et mariages", "Baptêmes-Mariages", "Table des Baptêmes-Mariages",
         true},
        {"Adoptions", "Table des adoptions", "Adoptions", "Table des adoptions", true},
        {"Adoptions", "Table des adoptions", "Adoption", "Table des adoptions", true},
        {"Publications de mariage", "Table des publications de mariages", "Publication de mariages",
         "Table des Publications", true},
        {"Publications de mariage", "Table des publications de mariages", "Publication de mariage",
         "Table des publications de mariage", true},
        {"Mariages", "Table des mariages", "Mariage", "Table des mariages", true},
        {"Promesses de mariages", "Table des promesses de mariages", "Promesses de Mariages",
         "Table des Promesses Mariages", true},
        {"Mariages-Décès", "Table des mariages et décès", "Mariages-Décès", "Table des Mariages-Décès", true},
        {"Mariages-Sépultures", "Table des mariages et sépultures", "Mariages-Sépultures",
         "Table des Mariages-Sépultures", true},
        {"Divorces", "Table des divorces", "Divorce", "Table des divorces", true},
        {"Divorces", "Table des divorces", "Divorces", "Table des divorces", true},
        {"Décès", "Table des décès", "Décès", "Table des décès", true},
        {"Sépultures", "Table des sépultures", "Sépulture", "Table des sépultures", true},
        {"Extraits d'actes", "", "Extraits d'actes", "", false},
        {"Extraits d'actes", "", "Extrait d'acte", "", false},
        {"Jugements rectificatifs", "", "Jugements Rectificatifs", "", false},
        {"Baptêmes-Mariages-Sépultures", "Table des BMS", "BMS", "Table des BMS", true},
        {"Naissances-Mariages-Décès", "Table des NMD", "NMD", "Table des NMD", true},
        {"Baptêmes-Mariages", "Table des baptêmes et mariages", "BM", "Table des Baptêmes-Mariages", true},
        {"Baptêmes-Sépultures", "Table des baptêmes et sépultures", "BS", "Table des Baptêmes-Sépultures", true},
        {"Table des NMD", "", "Table des NMD", "", true},
        {"Table des NMD", "", "Table NMD", "", true},
        {"Table décennale des naissances", "", "Table décennale naissances", "", true},
        {"Table décennale des mariages", "", "Table décennale mariages", "", true},
        {"Table décennale des décès", "", "Table décennale décès", "", true},
        {"Table décennale des décès", "", "Tables décennales décès", "", true},
        {"Table décennale des divorces", "", "Table décennale divorces", "", true},
        {"Table décennale des adoptions", "", "Table decennale adoptions", "", true},
    };
    // The order of the table is the order of the work. Several lines lead to the same names, as
    // "Baptêmes-Mariages" and "BM" do, so a later one may find what an earlier one has just
    // written.
    for (const auto& line : lines)
        mCreation::Type_Acte_Mise_A_Jour(base, line, today);
}

// Returns the number of types changed. Only those get the new date and author; types with another
// table number keep theirs.
qint64 Types_Actes_Liens_Correction(Base& base, QDate today)
{
    return base.Table_Types_Actes.where(column(&TypeActe::NO_TABLE) == mCreation::Sans_Table)
        .update({assign(&TypeActe::NO_TABLE, 0), assign(&TypeActe::DATE_MAJ, today),
                 assign(&TypeActe::NO_AUTEUR, No_Premier_Auteur)});
}

bool Type_Registre_Publications(Base& base, QDate today)
{
    const QString name = "Publications de mariages";
    auto& types = base.Table_Types_Registres;
    // In whatever capitals: the index would refuse a second one.
    if (types.walk(IDX_TYPE_REGISTRE_NOM, name).exists())
        return false;

    constexpr int LeastSize = 30;
    engine::ColumnDefinition names = current(&TypeRegistre::TYPE_REGISTRE);
    // The column can grow but not shrink: a size of 20 becomes 30, one of 50 stays 50. The name
    // has 24 characters, so this comes before the insertion.
    names.size = std::max(LeastSize, types.sizeOf(&TypeRegistre::TYPE_REGISTRE));
    base.database().redefineColumn(tableName<TypeRegistre>(), names);
    replaceIndex(base, IDX_TYPE_REGISTRE_NOM);
    types.all().update({assign(&TypeRegistre::DATE_MAJ, today)});
    types.insert({.NO_TYPE_REGISTRE = types.nextKey(),
                  .TYPE_REGISTRE = name,
                  .REFERENCE = true,
                  .NOTE = "",
                  .NO_AUTEUR = No_Premier_Auteur,
                  .DATE_CRE = today,
                  .DATE_MAJ = today});
    return true;
}

int Types_Registres_Pluriel(Base& base, QDate today)
{
    const auto named = [&](const QString& name) {
        return base.Table_Types_Registres.walk(IDX_TYPE_REGISTRE_NOM, name);
    };
    int count = 0;
    for (const QString singular : {"Naissance", "Baptême", "Mariage", "Sépulture"}) {
        const QString plural = singular + u's';
        // When both forms exist the singular stays, as the index would refuse a second plural. The
        // singular is found in whatever capitals: "naissance" too becomes "Naissances".
        if (!named(plural).exists()) {
            count += int(named(singular).update(
                {assign(&TypeRegistre::TYPE_REGISTRE, plural), assign(&TypeRegistre::DATE_MAJ, today)}));
        }
    }
    return count;
}

} // namespace upgrade
