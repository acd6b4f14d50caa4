/*
 * Fits the authors' form to the common merge window by handing over the widgets of both sides. The
 * merge rules come from Fusion_Auteurs.
 */
#include "tools/ui/fAuteurFusion.h"

#include "ui_fAuteurFusion.h"

fAuteurFusion::fAuteurFusion(Session& session, QWidget* parent)
    : fFusion(session, tools::Fusion_Auteurs(), parent)
    , ui(std::make_unique<Ui::fAuteurFusion>())
{
    setUpForm(*ui);
    // The form must be set up first, as that creates these widgets. Labels and buttons follow one
    // order, mail, association, note, on both sides, so that an index means the same field
    // everywhere.
    const Side left{ui->cbNomAuteur_0,
                    ui->lNoAuteur_0,
                    {ui->lAuteurMel_0, ui->lAuteurAssociation_0, ui->lAuteurNote_0},
                    {ui->bMelVersDroite, ui->bAssocaitionDroite, ui->bNoteVersDroite},
                    ui->bSupprmer_0};
    const Side right{ui->cbNomAuteur_1,
                     ui->lNoAuteur_1,
                     {ui->lAuteurMel_1, ui->lAuteurAssociation_1, ui->lAuteurNote_1},
                     {ui->bMelversGauche, ui->bAssocaition, ui->bNoteVersGauche},
                     ui->bSupprmer_1};
    setUpSides(left, right, ui->bFermer);
}

fAuteurFusion::~fAuteurFusion() = default;
