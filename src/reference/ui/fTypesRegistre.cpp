/*
 * Edits the register types through the shared list editor, which receives the table, the session's
 * current type number and the labels. The fields are built and wired before Ouverture starts the
 * form. Affichage_Ligne fills them from the row of key() and locks the name of a reference type;
 * Saisie merges them into that row again for the check and the write.
 */
#include "reference/ui/fTypesRegistre.h"

#include "platform/text.h"
#include "reference/register_types.h"
#include "reference/rows.h"
#include "schema/labels.h"
#include "ui_fTypesRegistre.h"

fTypesRegistre::fTypesRegistre(Session& session, QWidget* parent)
    : EditeurListe(session,
                   {.table = session.base().Table_Types_Registres,
                    .courant = session.No_Type_Registre_Courant,
                    .entete = {"lListeCategorie", "Liste des types de registres :"},
                    .liste = {"lbType", "Liste des types de registres"},
                    .nombre = {"lnbTypesRegistres", "Nombre de types de registres"},
                    .numero = {"lNoType", "Numéro interne du type de registre"},
                    .aucun = "aucun type",
                    .plusieurs = "%1 types",
                    .numeroInterne = "Numéro interne : Reg_%1"},
                   parent)
    , ui(std::make_unique<Ui::fTypesRegistre>())
{
    ui->setupUi(fiche());
    Fiche_Branchement(ui->tTypeRegistre);
    Ouverture();
}

fTypesRegistre::~fTypesRegistre() = default;

Entries fTypesRegistre::Liste_Lecture()
{
    // The rows are put in the order of their text here, whatever order the loading gives them.
    return sortedByText(mCorbelune::Types_Registres_Chargement(base()));
}

Estampille fTypesRegistre::Affichage_Ligne()
{
    const TypeRegistre type = base().Table_Types_Registres.find(key()).value_or(TypeRegistre());
    // Set for every row displayed, both ways: the lock left by a reference type has to be lifted
    // when an ordinary type follows. The note stays open in both cases.
    ui->tTypeRegistre->setReadOnly(type.REFERENCE);
    ui->tTypeRegistre->setText(type.TYPE_REGISTRE);
    ui->lReference->setVisible(type.REFERENCE);
    ui->tNote->setText(toText(type.NOTE));
    return Estampille::of(type);
}

TypeRegistre fTypesRegistre::Saisie() const
{
    // REFERENCE and the dates have no input field, so they are carried over from the stored row.
    TypeRegistre type = base().Table_Types_Registres.find(key()).value_or(TypeRegistre{key()});
    type.TYPE_REGISTRE = ui->tTypeRegistre->text();
    type.NOTE = ui->tNote->text();
    return type;
}

Verdict fTypesRegistre::Controle_Ligne()
{
    return reference::Type_Registre_Controle(base(), Saisie());
}

int fTypesRegistre::Ecriture_Ligne()
{
    return reference::Ligne_Ecriture(session(), base().Table_Types_Registres, Saisie(),
                                     &TypeRegistre::NO_TYPE_REGISTRE);
}

bool fTypesRegistre::Suppression()
{
    return reference::Type_Registre_Suppression(session(), key());
}
