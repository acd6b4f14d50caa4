/*
 * Builds a new base: its tables, their first rows and, on request, the example. Base_Construction
 * works in a WorkFile and moves it into place only after the transaction is over and the inner
 * block has destroyed the Base. Each helper creates its table before it inserts rows.
 */
#include "schema/creation.h"

#include "platform/french.h"
#include "schema/base.h"
#include "schema/system.h"

namespace mCreation {
namespace {

template <class Row>
void createTable(Base& base)
{
    // The definition comes from the row's own mapping, so the table and the struct that reads it
    // cannot drift apart.
    base.database().createTable(Row::mapping().definition());
}

void Creation_Table_General(Base& base, QDate today)
{
    createTable<General>(base);
    base.Table_General.insert({.TITRE = "Programme Corbelune",
                               .ASSOCIATION = "à compléter",
                               .SITE = "à compléter",
                               .MEL = "à compléter",
                               .VERSION_BASE = Version_Base,
                               .NOTE = "Base créée le " + french::formatLongDate(today),
                               .NO_AUTEUR = 1,
                               .DATE_CRE = today,
                               .DATE_MAJ = today});
}

void Creation_Table_Auteurs(Base& base, QDate today)
{
    createTable<Auteur>(base);
    // This is the author 1 that the general row names. The user's name is cut to the size of its
    // column, since the system may give a longer one.
    base.Table_Auteurs.insert(
        {.NO_AUTEUR = 1,
         .NOM_AUTEUR = mCorbelune::Utilisateur_Nom().left(base.Table_Auteurs.sizeOf(&Auteur::NOM_AUTEUR)),
         .MEL_AUTEUR = "A compléter",
         .NOTE = "Auteur des mises à jour sur cette base",
         .DATE_CRE = today,
         .DATE_MAJ = today});
}

void Creation_Table_Types_Actes(Base& base, QDate today)
{
    createTable<TypeActe>(base);
    Initialisation_Types_Actes(base, today);
}

void Creation_Table_Types_Registres(Base& base, QDate today)
{
    createTable<TypeRegistre>(base);
    Initialisation_Types_Registres(base, today);
}

} // namespace

void Creation_Table_Avancement(Base& base)
{
    createTable<Avancement>(base);
}

void Creation_Table_Logiciel(Base& base, QDate today)
{
    createTable<Logiciel>(base);
    Initialisation_Logiciels(base, today);
}

void Creation_Tables(Base& base, QDate today)
{
    Creation_Table_General(base, today);
    createTable<Archives>(base);
    createTable<Commune>(base);
    Creation_Table_Avancement(base);
    createTable<Collection>(base);
    createTable<Registre>(base);
    createTable<Vue>(base);
    Creation_Table_Auteurs(base, today);
    Creation_Table_Types_Actes(base, today);
    Creation_Table_Types_Registres(base, today);
    Creation_Table_Logiciel(base, today);
}

void Base_Construction(const QString& chemin, const QString& motDePasse, QDate today, bool avecExemple)
{
    WorkFile work(chemin);
    {
        Base base(engine::Database::create(work.path(), motDePasse));
        // The tables and the example share one transaction. If a step throws, none of it is kept
        // in the work file and the exception leaves before the move, so `chemin` is not touched.
        base.transaction([&] {
            Creation_Tables(base, today);
            if (avecExemple)
                Exemple_Creation(base, today);
        });
    }
    engine::moveBaseIntoPlace(work);
}

} // namespace mCreation
