/*
 * Gives the general Onglet tab what is particular to registers: its texts, its columns, its fields
 * and the functions to call. Display goes from the stored row to the widgets; in the other
 * direction saisie gathers the widgets, and both Controle and Ecriture call it afresh. The rules
 * themselves stay in the functions of views. The current collection comes from parentKey and the
 * current register from key.
 */
#include "views/ui/OngletRegistres.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "ui_OngletRegistres.h"

using namespace views;

// The position of a text in tris is the sort order itself: listing casts it to TriRegistres and
// also indexes its tool tips with it. The enum and both lists must keep the same order.
OngletRegistres::OngletRegistres(Session& session, QWidget* parent)
    : Onglet(session,
             {.niveau = Niveau::Registre,
              .nom = "Registre",
              .prefixe = "Reg_",
              .titreListe = "Liste des registres",
              .tris = {"triée sur le type d'acte :", "triée sur l'année initiale", "triée dans l'ordre des vues"},
              .nombre = {"un registre", "%1 registres"},
              .enfants = {"aucune citation pour ce registre", "Une citation pour ce registre",
                          "%1 citations pour ce registre"},
              .objet = "ce registre",
              .nouveau = "Veuillez saisir les informations pour ce nouveau registre",
              .verrou = "Registre d'une collection validée",
              .sansParent = "Vous devez au préalable créer ou sélectionner une collection avant de créer un registre.",
              .sansSelection = "Veuillez d'abord sélectionner un registre.",
              .bulles = {"Création d'un nouveau registre", "Enregistrement les informations de ce registre",
                         "Annulation des informations saisies pour ce registre", "Suppression du registre courant"}},
             parent)
    , ui(std::make_unique<Ui::OngletRegistres>())
{
    ui->setupUi(fiche());
    Fiche_Branchement(ui->cbTypeRegistre, ui->tRegistreNote);
}

// Defined here, where the generated form class is complete, because unique_ptr needs the full type
// to delete it.
OngletRegistres::~OngletRegistres() = default;

void OngletRegistres::Chargement()
{
    ui->cbTypeRegistre->setEntries(mCorbelune::Types_Registres_Chargement(base()));
}

void OngletRegistres::Options_Application()
{
    // This option chooses between the type and the first year only; the order of views is left to
    // the user's choice in the tab.
    Tri_Filtre_Choix(int(session().options.Option_RegistreTri ? TriRegistres::Type : TriRegistres::Annee));
}

Onglet::Listing OngletRegistres::listing() const
{
    constexpr const char* toolTips[] = {"Liste des registres pour cette collection triée sur le type d'acte",
                                        "Liste des registres pour cette collection triée sur la date initiale",
                                        "Liste des registres pour cette collection triée dans l'ordre des vues"};
    // The columns are matched to the cells of Registres_Liste by position alone, so a column added
    // or moved here must be added or moved there too.
    return {{{"Types d'acte", 28},
             {"Période", 12, Qt::AlignHCenter},
             {"No des vues", 12, Qt::AlignHCenter},
             {"Citations", 12, Qt::AlignHCenter},
             {"Note"}},
            Registres_Liste(base(), parentKey(), TriRegistres(tri())),
            toolTips[tri()]};
}

Estampille OngletRegistres::Affichage_Champs(int key)
{
    // A key without a row is shown as an empty register instead of failing.
    const Registre registre = base().Table_Registres.find(key).value_or(Registre());
    ui->cbTypeRegistre->selectKey(registre.NO_TYPE_REGISTRE);
    // The first year is a plain number, so an empty row would still show one; a new register needs
    // a blank field.
    ui->tRegistreAnDebut->setText(Ajout() ? QString() : toText(registre.AN_DEBUT));
    ui->tRegistreAnFin->setText(toText(registre.AN_FIN));
    ui->tRegistreNote->setText(toText(registre.NOTE));
    return Estampille::of(registre);
}

bool OngletRegistres::Verrouillage()
{
    // Ajout() is tested first: while a register is being added the form stays enabled and the
    // validation is not looked up.
    const bool locked = !Ajout() && Collection_Validee(base(), parentKey());
    ui->frRegistre->setEnabled(!locked);
    return locked;
}

SaisieRegistre OngletRegistres::saisie() const
{
    return {ui->cbTypeRegistre->key(), ui->tRegistreAnDebut->text(), ui->tRegistreAnFin->text(),
            ui->tRegistreNote->text()};
}

bool OngletRegistres::Controle()
{
    return !refused(Registre_Controle(session(), parentKey(), saisie()));
}

int OngletRegistres::Ecriture()
{
    // Registre_Ecriture takes 0 as a new register, so key() decides between adding a row and
    // updating one.
    return Registre_Ecriture(session(), parentKey(), key(), saisie());
}

bool OngletRegistres::Suppression()
{
    return Registre_Suppression(session(), key());
}
