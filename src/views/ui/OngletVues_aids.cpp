// The part of the Vues tab that spares typing: step, copy and calculator buttons, and the republican note.

#include "platform/text.h"
#include "schema/system.h"
#include "ui_OngletVues.h"
#include "views/ui/OngletVues.h"

using namespace views;

namespace {

// One button, the field it changes and its signed step. The two tables built from it pair buttons
// with fields in a single place, and the wiring, the visibility and the year labels all loop over
// them.
struct StepButton {
    QToolButton* button;
    TextField* field;
    int step;
};

// Even button numbers act on the first view and odd ones on the last. The steps do not grow with
// the numbers: 0 and 1 move by 1, 2 and 3 by 10, 4 and 5 by 5.
std::vector<StepButton> viewSteps(const Ui::OngletVues& ui)
{
    TextField* const first = ui.tVueVueInitiale;
    TextField* const last = ui.tVueVueFinale;
    return {{ui.bVueAvance_0, first, 1},  {ui.bVueAvance_1, last, 1},   {ui.bVueAvance_2, first, 10},
            {ui.bVueAvance_3, last, 10},  {ui.bVueAvance_4, first, 5},  {ui.bVueAvance_5, last, 5},
            {ui.bVueRecule_0, first, -1}, {ui.bVueRecule_1, last, -1},  {ui.bVueRecule_2, first, -10},
            {ui.bVueRecule_3, last, -10}, {ui.bVueRecule_4, first, -5}, {ui.bVueRecule_5, last, -5}};
}

/// Their step is only a direction: its length is an option.
std::vector<StepButton> yearSteps(const Ui::OngletVues& ui)
{
    return {{ui.bVueAnAvance_0, ui.tVueAnDebut, 1},
            {ui.bVueAnAvance_1, ui.tVueAnFin, 1},
            {ui.bVueAnRecule_0, ui.tVueAnDebut, -1},
            {ui.bVueAnRecule_1, ui.tVueAnFin, -1}};
}

} // namespace

void OngletVues::Aides_Branchement()
{
    // The handler copies s, because the table is a temporary that is gone once the loop ends. The
    // widgets it points to belong to the form.
    for (const StepButton& s : viewSteps(*ui))
        onClick(s.button, [s] { s.field->setText(Vue_Pas(s.field->text(), s.step)); });
    for (const StepButton& s : yearSteps(*ui)) {
        // The length is read at the click, so a changed option applies without wiring the buttons
        // again: with a length of 5, the back button passes -5. The last argument lets only the
        // initial year start from an empty field.
        onClick(s.button, [this, s] {
            s.field->setText(
                Annee_Pas(s.field->text(), s.step * session().options.Option_PasAnnee, s.field == ui->tVueAnDebut));
        });
    }
    onClick(ui->bVueCopie, [this] { ui->tVueVueFinale->setText(ui->tVueVueInitiale->text()); });
    onClick(ui->bVueAnRevolution_0, [this] { emit anneeRepublicaineDemandee(ui->tVueAnDebut); });
    onClick(ui->bVueAnRevolution_1, [this] { emit anneeRepublicaineDemandee(ui->tVueAnFin); });
    ui->bVueCalculette->setIcon(QIcon(":/icons/calculatrice.png"));
    onClick(ui->bVueCalculette, [this] {
        mCorbelune::Calculatrice_Lancement(session());
        // The launch may change what the session knows of the calculator, and the refresh then
        // disables or enables its button.
        Aides_Affichage();
    });
    on(ui->tVueAnDebut, &TextField::left, [this] { Note_Republicaine(); });
}

void OngletVues::Aides_Affichage()
{
    const Options& options = session().options;
    // Only a full check hides the last view; the partial state of a stored range leaves it shown.
    const bool lastViewShown = ui->ckVueUnique->checkState() != Qt::Checked;
    ui->lVueTitre_4->setVisible(lastViewShown);
    ui->tVueVueFinale->setVisible(lastViewShown);
    // Has to follow the two lines above, because it reads whether the field is hidden: with a
    // single view, the step buttons of the last view disappear along with it.
    for (const StepButton& s : viewSteps(*ui))
        s.button->setVisible(options.Option_BoutonVue && !s.field->isHidden());
    for (const StepButton& s : yearSteps(*ui))
        s.button->setVisible(options.Option_BoutonAn);
    ui->bVueAnRevolution_0->setVisible(options.Option_Calendrier);
    ui->bVueAnRevolution_1->setVisible(options.Option_Calendrier);
    ui->bVueCopie->setVisible(options.Option_BoutonCopieVue);
    ui->bVueCalculette->setVisible(options.Option_Calculette);
    ui->bVueCalculette->setDisabled(session().Calculatrice_Absente);
}

void OngletVues::Boutons_Annees_Libelles()
{
    const int years = session().options.Option_PasAnnee;
    // A length other than 1 or 5 is worded as ten years.
    const char* const length = years == 1 ? "d'une année" : years == 5 ? "de cinq années" : "de dix années";
    for (const StepButton& s : yearSteps(*ui)) {
        // The sign comes from the table and the number from the option, so a length of 5 gives
        // "+5" and "-5".
        s.button->setText(compose("%1%2", s.step > 0 ? "+" : "-", years));
        s.button->setToolTip(compose("%1 %2 de l'année %3", s.step > 0 ? "Augmentation" : "Diminution", length,
                                     s.field == ui->tVueAnDebut ? "initiale" : "finale"));
    }
}

void OngletVues::Note_Republicaine()
{
    // The field also loses the focus when its tab is hidden or locked, and then nothing may change.
    const QString year = Annee_Republicaine(annees());
    // Unlike isHidden, isVisible is also false when a parent is hidden, as in a tab out of view.
    // In the same way isEnabled follows the frame that Verrouillage disables.
    if (year.isEmpty() || !ui->tVueAnDebut->isVisible() || !ui->tVueAnDebut->isEnabled())
        return;
    const QString note = year + " de la République";
    const QString former = ui->tVueNote->text();
    const Question replace{
        .text = compose("Voulez-vous remplacer la note actuelle par l'année républicaine : \"%1\"", year),
        .icon = Icon::None};
    // The question is asked only when a different note would be lost. An empty note is filled at
    // once, so 1793-1794 gives "An II de la République", and an identical note is left alone
    // without asking.
    if (former.isEmpty() || (former != note && user().ask(replace) == Answer::Yes))
        ui->tVueNote->setText(note);
}
