/*
 * Edits the table of programs through the shared list editor. The constructor supplies the table,
 * the session's current program number and the labels, then opens the form once its fields exist.
 * Affichage_Ligne and Saisie are the two directions between row and fields, both starting from
 * key(), and the check and the write see the row as Saisie merges it.
 */
#include "reference/ui/fLogiciels.h"

#include "platform/text.h"
#include "reference/programs.h"
#include "reference/rows.h"
#include "schema/labels.h"
#include "ui_fLogiciels.h"

fLogiciels::fLogiciels(Session& session, QWidget* parent)
    : EditeurListe(session,
                   {.table = session.base().Table_Logiciel,
                    .courant = session.No_Logiciel_Courant,
                    .entete = {"lListeCategorie", "Liste des logiciels :"},
                    .liste = {"lbLogiciel", "Liste des logiciels"},
                    .nombre = {"lnbLogiciels", "Nombre de logiciels"},
                    .numero = {"lNoType", "Numéro interne du logiciel"},
                    .aucun = "aucun logiciel",
                    .plusieurs = "%1 logiciels",
                    .numeroInterne = "Numéro interne : Log_%1",
                    .bulles = {"Ajout d'un nouveau logiciel", "Enregistrement des données du logiciel en cours",
                               "Suppression du logiciel sélectionné", "Premier logiciel", "Logiciel précédent",
                               "Logiciel suivant", "Dernier logiciel"}},
                   parent)
    , ui(std::make_unique<Ui::fLogiciels>())
{
    ui->setupUi(fiche());
    Fiche_Branchement(ui->tLogiciel, {ui->tSociete});
    Ouverture();
}

// Defined here, where ui_fLogiciels.h has completed Ui::fLogiciels: unique_ptr cannot delete a
// type that is merely declared, as in the header.
fLogiciels::~fLogiciels() = default;

Entries fLogiciels::Liste_Lecture()
{
    return mCorbelune::Logiciels_Chargement(base());
}

Estampille fLogiciels::Affichage_Ligne()
{
    // A key without a row shows a default Logiciel, which overwrites the text of the row displayed
    // before.
    const Logiciel logiciel = base().Table_Logiciel.find(key()).value_or(Logiciel());
    ui->tLogiciel->setText(logiciel.LOGICIEL);
    ui->tSociete->setText(toText(logiciel.SOCIETE));
    ui->tNote->setText(toText(logiciel.NOTE));
    return Estampille::of(logiciel);
}

Logiciel fLogiciels::Saisie() const
{
    Logiciel logiciel = base().Table_Logiciel.find(key()).value_or(Logiciel{key()});
    logiciel.LOGICIEL = ui->tLogiciel->text();
    logiciel.SOCIETE = ui->tSociete->text();
    logiciel.NOTE = ui->tNote->text();
    return logiciel;
}

Verdict fLogiciels::Controle_Ligne()
{
    return reference::Logiciel_Controle(base(), Saisie());
}

int fLogiciels::Ecriture_Ligne()
{
    // The generic writer serves several tables, so it is told by a pointer to member which column
    // holds the number of the row.
    return reference::Ligne_Ecriture(session(), base().Table_Logiciel, Saisie(), &Logiciel::NO_LOGICIEL);
}

bool fLogiciels::Suppression()
{
    return reference::Logiciel_Suppression(session(), key());
}
