/*
 * Points author and act-type links at another number through bulk updates, without loading the
 * rows. A list built once names, for each table, the columns that hold an author number, and the
 * author replacement walks it inside one transaction. The act-type replacement needs a single
 * update, on the views.
 */
#include "schema/links.h"

#include "schema/base.h"

namespace mCorbelune {
namespace {

struct AuthorColumns {
    template <class Row, class... Members>
    AuthorColumns(Members Row::*... members)
        : table(Row::mapping().definition().name)
        , columns{members...}
    {
    }

    QString table;
    std::vector<engine::Column> columns;
};

const std::vector<AuthorColumns>& authorColumns()
{
    // A column that names an author is replaced only if it is listed here. The order of the list
    // is also the order of the result.
    static const std::vector<AuthorColumns> tables{
        {&Archives::NO_AUTEUR},
        {&Commune::NO_AUTEUR},
        {&Collection::NO_AUTEUR, &Collection::NO_ADMIN},
        {&Registre::NO_AUTEUR, &Registre::NO_ADMIN},
        {&Vue::NO_AUTEUR, &Vue::NO_ADMIN},
        {&TypeRegistre::NO_AUTEUR},
        {&TypeActe::NO_AUTEUR, &TypeActe::NO_ADMIN},
        {&Logiciel::NO_AUTEUR},
        {&Avancement::NO_AUTEUR, &Avancement::NO_PERSONNE},
        {&General::NO_AUTEUR},
    };
    return tables;
}

} // namespace

std::vector<Champs_Modifies> Auteur_Remplacement(Base& base, int ancien, int nouveau)
{
    std::vector<Champs_Modifies> changes;
    base.transaction([&] {
        for (const auto& [table, columns] : authorColumns()) {
            qint64 count = 0;
            // One update for each column, so that a row's other link stays as it is when it names
            // someone else.
            for (const engine::Column& link : columns)
                count += engine::Selection(base.database(), table, link == ancien).update({{link.name(), nouveau}});
            if (count > 0)
                changes.push_back({table, count});
        }
    });
    return changes;
}

qint64 Type_Acte_Remplacement(Base& base, int ancien, int nouveau)
{
    return base.Table_Vues.where(column(&Vue::NO_TYPE_ACTE) == ancien).update({assign(&Vue::NO_TYPE_ACTE, nouveau)});
}

} // namespace mCorbelune
