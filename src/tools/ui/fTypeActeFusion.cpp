/*
 * Binds the act type form to the merge logic of fFusion. The form has to be set up before its
 * controls are gathered into two Side values, and setUpSides comes last because it uses them at
 * once.
 */
#include "tools/ui/fTypeActeFusion.h"

#include "ui_fTypeActeFusion.h"

fTypeActeFusion::fTypeActeFusion(Session& session, QWidget* parent)
    : fFusion(session, tools::Fusion_Types_Actes(), parent)
    , ui(std::make_unique<Ui::fTypeActeFusion>())
{
    setUpForm(*ui);
    // Fields and copy buttons pair up by position: nature, note, linked table.
    const Side left{ui->cbTypeActe_0,
                    ui->lNoAuteur_0,
                    {ui->lTypeActeNature_0, ui->lTypeActeNote_0, ui->lTypeActeTableLiee_0},
                    {ui->bNaturelVersDroite, ui->bNoteVersDroite, ui->bTableLieeVersDroite},
                    ui->bSupprmer_0};
    const Side right{ui->cbTypeActe_1,
                     ui->lNoAuteur_1,
                     {ui->lTypeActeNature_1, ui->lTypeActeNote_1, ui->lTypeActeTableLiee_1},
                     {ui->bNaturelversGauche, ui->bNoteVersGauche, ui->bTableLieeVersGauche},
                     ui->bSupprmer_1};
    setUpSides(left, right, ui->bFermer);
}

fTypeActeFusion::~fTypeActeFusion() = default;
