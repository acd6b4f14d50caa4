/*
 * Edits the single row of general information, so it builds on Editeur and has no list, key or
 * deletion. Affichage_Champs reads the row into the fields, Saisie lays the fields over a fresh
 * reading of it, and the check and the write both take that result. Writing ends by showing the
 * form again.
 */
#include "reference/ui/fGeneral.h"

#include "platform/text.h"
#include "reference/general.h"
#include "schema/labels.h"
#include "ui_Editeur.h"
#include "ui_fGeneral.h"

fGeneral::fGeneral(Session& session, QWidget* parent)
    : Editeur(session, parent)
    , ui(std::make_unique<Ui::fGeneral>())
{
    cadre().lNumero->setObjectName("lNoAuteur");
    cadre().lAuteur->setObjectName("lNomAuteur");
    for (QLabel* label : std::initializer_list<QLabel*>{cadre().lNumero, cadre().lAuteur})
        label->setToolTip("Numéro interne de l'auteur");
    cadre().bEnregistrer->setToolTip("Enregistrement des données de la base");

    ui->setupUi(fiche());
    Fiche_Branchement(ui->tTitre, {ui->tTitre, ui->tNom, ui->tSite});
    // Must follow setupUi, since Affichage_Champs writes to the widgets it creates.
    Affichage();
    focusFirstField();
}

fGeneral::~fGeneral() = default;

void fGeneral::Affichage_Champs()
{
    const General general = reference::General_Lecture(base());
    ui->lBaseNom->setText(session().Nom_Base());
    ui->lNomAdministrateur->setText(mCorbelune::Auteur_Nom(base(), general.NO_AUTEUR));
    ui->tTitre->setText(toText(general.TITRE));
    ui->tNom->setText(toText(general.ASSOCIATION));
    ui->tSite->setText(toText(general.SITE));
    ui->tMel->setText(toText(general.MEL));
    ui->tNote->setText(toText(general.NOTE));
    Estampille_Affichage(compose("No interne : Aut_%1", general.NO_AUTEUR), Estampille::of(general));
}

General fGeneral::Saisie() const
{
    // NO_AUTEUR is displayed but has no input field, so it must come from the stored row; a
    // General built from the fields alone would lose it.
    General general = reference::General_Lecture(base());
    general.TITRE = ui->tTitre->text();
    general.ASSOCIATION = ui->tNom->text();
    general.SITE = ui->tSite->text();
    general.MEL = ui->tMel->text();
    general.NOTE = ui->tNote->text();
    return general;
}

Verdict fGeneral::Controle_Saisie()
{
    return reference::General_Controle(base(), Saisie());
}

void fGeneral::Ecriture()
{
    reference::General_Ecriture(session(), Saisie());
    // The number and the date stamp come from the stored row and not from the fields, so they have
    // to be shown again after the write.
    Affichage();
}
