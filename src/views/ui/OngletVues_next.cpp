// The part of the Vues tab that prepares the next range: the "Vue suivante" frame and its memory.

#include "platform/text.h"
#include "schema/labels.h"
#include "ui_OngletVues.h"
#include "views/ui/OngletVues.h"

using namespace views;

namespace {

// Reading and writing both use this section name. Changing it makes choices stored earlier fall
// back to the defaults given in Vue_Suivante_Branchement.
constexpr char Section[] = "Vue_suivante";

// The values are compared with RadioGroup::selected(), and the stored numbers are handed back to
// select(). Reordering them would therefore give settings already on disk another meaning. A value
// added at the end also needs the upper bound moved where the settings are read.
enum ProgressionAn { Memes_Annees, Annees_Apres, Annees_Avant, Annees_Registre };
enum ProgressionVue { Memes_Vues, Vue_Apres };

// One table of setting names and boxes serves both the restoring and the saving, so a box added
// here is handled in both directions.
std::array<std::pair<const char*, QCheckBox*>, 4> storedBoxes(const Ui::OngletVues& ui)
{
    return {{{"Type_Acte", ui.ckVueTypeActe},
             {"Table", ui.ckVueTableAssociee},
             {"Memo_an", ui.ckVueMemoriseAnnee},
             {"Enchaine_vue", ui.ckVueEnchaineVue}}};
}

} // namespace

// Restores the stored choices first and connects the handlers afterwards, so that restoring sets
// off none of them. The two radio groups have to exist before a choice can be selected in them.
void OngletVues::Vue_Suivante_Branchement()
{
    obVueProgressionAn = new RadioGroup(this, ui->frVueProgressionAn->findChildren<QAbstractButton*>());
    obVueProgressionVue = new RadioGroup(this, ui->frVueProgression->findChildren<QAbstractButton*>());

    const Settings& settings = session().settings;
    for (const auto& [key, box] : storedBoxes(*ui))
        box->setChecked(settings.flag(Section, key, false));
    obVueProgressionAn->select(settings.number(Section, "Progression_an", Memes_Annees, Memes_Annees, Annees_Registre));
    obVueProgressionVue->select(settings.number(Section, "Progression_vue", Memes_Vues, Memes_Vues, Vue_Apres));
    Vue_Unique = settings.flag(Section, "Vue_unique", false);
    // No handler is connected yet, so the frames have to be matched to the restored boxes by hand.
    Vue_Suivante_Disposition();

    // Works out the remembered years again. Only the years of the register go straight into the
    // fields, because they do not depend on a saved range: with a register of 1800 to 1810, both
    // fields show those years at once. Without a parent key the fields stay as they are.
    const auto yearsChosen = [this] {
        Vue_Suivante_Disposition();
        Vue_Suivante_Annees();
        if (Annees_Du_Registre() && parentKey() != 0) {
            Sans_Modification([this] {
                ui->tVueAnDebut->setText(Memo_Annees.debut);
                ui->tVueAnFin->setText(Memo_Annees.fin);
            });
        }
    };
    const auto viewsChosen = [this] {
        Vue_Suivante_Disposition();
        Vue_Suivante_Progression();
    };
    onClick(ui->ckVueMemoriseAnnee, yearsChosen);
    on(obVueProgressionAn, &RadioGroup::chosen, yearsChosen);
    onClick(ui->ckVueEnchaineVue, viewsChosen);
    on(obVueProgressionVue, &RadioGroup::chosen, viewsChosen);
    onClick(ui->ckVueTypeActe, [this] { Vue_Controle_Type_Acte_Memorise(); });
    onClick(ui->ckVueTableAssociee, [this] { Vue_Controle_Table_Associee(); });
    // The pointer is captured by value since the handler outlives the loop variable. It tells
    // Type_Acte_Choix which of the two lists changed.
    for (KeyedComboBox* list : {ui->cbVueTypeActe_0, ui->cbVueTypeActe_1})
        on(list, &QComboBox::currentIndexChanged, [this, list] { Type_Acte_Choix(list); });

    onClick(ui->ckVueUnique, [this] {
        // From grayed Qt goes to ticked, which would overwrite the last view of a stored range at one click.
        if (ui->ckVueUnique->isTristate())
            ui->ckVueUnique->setCheckState(Qt::Unchecked);
        // Must follow the isTristate test above, which needs the state before the click. A first
        // click on a grayed box ends unticked and copies nothing; a second one ticks it and copies
        // the first view over the last.
        ui->ckVueUnique->setTristate(false);
        Vue_Unique = ui->ckVueUnique->isChecked();
        Aides_Affichage();
        Vue_Unique_Copie();
    });
    on(ui->tVueVueInitiale, &TextField::left, [this] {
        if (ui->tVueVueInitiale->isVisible())
            Vue_Unique_Copie();
    });
}

void OngletVues::Vue_Suivante_Ecriture() const
{
    Settings& settings = session().settings;
    for (const auto& [key, box] : storedBoxes(*ui))
        settings.setFlag(Section, key, box->isChecked());
    settings.setNumber(Section, "Progression_an", obVueProgressionAn->checkedId());
    settings.setNumber(Section, "Progression_vue", obVueProgressionVue->checkedId());
    // Taken from the member, which changes on a click, and not from the box, which may be grayed
    // for a stored range.
    settings.setFlag(Section, "Vue_unique", Vue_Unique);
}

void OngletVues::Vue_Suivante_Disposition()
{
    ui->frVueProgressionAn->setVisible(ui->ckVueMemoriseAnnee->isChecked());
    ui->frVueProgression->setVisible(ui->ckVueEnchaineVue->isChecked());
}

void OngletVues::Vue_Unique_Copie()
{
    // isChecked() is also true for a grayed box, so the full state is compared. Otherwise a grayed
    // box would overwrite the last view.
    if (ui->ckVueUnique->checkState() == Qt::Checked)
        ui->tVueVueFinale->setText(ui->tVueVueInitiale->text());
}

// Brings the nature, the associated table and the remembered type into line with the type just
// chosen. A key with no matching type changes nothing.
void OngletVues::Type_Acte_Choix(KeyedComboBox* liste)
{
    const auto type = base().Table_Types_Actes.find(liste->key());
    if (!type)
        return;
    if (const auto nature = mCorbelune::Nature_Position(type->NATURE))
        obNatureVue->select(nature);
    // While an associated table is being prepared, its own type must not replace the table
    // remembered for the acts.
    if (liste == ui->cbVueTypeActe_1 && !Table_Associee_En_Cours)
        Vue_Controle_Table_Associee();
    if (type->NATURE != "T")
        Vue_Controle_Type_Acte_Memorise();
}

// The next two also run when a hidden tab follows a choice made on another: they speak only from the front.

void OngletVues::Vue_Controle_Type_Acte_Memorise()
{
    // Leaving here keeps the type remembered before, so preparing a table does not replace the
    // type of the acts.
    if (!ui->ckVueTypeActe->isChecked() || Table_Associee_En_Cours)
        return;
    const auto type = typeActe()->key();
    // An empty choice clears the memory. A type that the creation list lacks leaves the former one
    // in place.
    if (!type || ui->cbVueTypeActe_1->contains(*type))
        Memo_Type_Acte = type;
    else if (isVisible())
        user().warn("Ce type d'acte n'est pas présent dans la liste des actes proposée à la création.\n"
                    "Pour ce faire, ulilisez le Menu : Affichage - Types des actes.");
}

void OngletVues::Vue_Controle_Table_Associee()
{
    // Cleared first, so that an unknown type, an unticked box or a table missing from the list
    // leaves nothing to prepare.
    Memo_Table_Associee.reset();
    const auto type = base().Table_Types_Actes.find(ui->cbVueTypeActe_1->key());
    if (!type || !ui->ckVueTableAssociee->isChecked())
        return;
    if (ui->cbVueTypeActe_1->contains(type->NO_TABLE.value_or(0)))
        Memo_Table_Associee = type->NO_TABLE;
    else if (isVisible())
        user().warn(compose("La table associée pour l'acte : \"%1\" n'est pas définie comme visible en mode création.\n"
                            "Une mise à jour de cet acte est à faire avec le menu : Affichage - Types des actes.",
                            type->TYPE_ACTE));
}

bool OngletVues::Annees_Du_Registre() const
{
    return ui->ckVueMemoriseAnnee->isChecked() && obVueProgressionAn->selected() == Annees_Registre;
}

void OngletVues::Vue_Suivante_Annees()
{
    // Unticking the box forgets the years. When no following or preceding years can be given,
    // value_or keeps those already remembered, and an unknown register leaves them alone too.
    if (!ui->ckVueMemoriseAnnee->isChecked())
        Memo_Annees = {};
    else if (obVueProgressionAn->selected() == Memes_Annees)
        Memo_Annees = annees();
    else if (obVueProgressionAn->selected() == Annees_Apres)
        Memo_Annees = Annees_Suivantes(annees()).value_or(Memo_Annees);
    else if (obVueProgressionAn->selected() == Annees_Avant)
        Memo_Annees = Annees_Precedentes(annees()).value_or(Memo_Annees);
    else if (const auto registre = base().Table_Registres.find(parentKey()))
        Memo_Annees = {toText(registre->AN_DEBUT), toText(registre->AN_FIN)};
}

void OngletVues::Vue_Suivante_Progression()
{
    if (!ui->ckVueEnchaineVue->isChecked())
        Memo_Vues = {};
    else if (obVueProgressionVue->selected() == Memes_Vues)
        Memo_Vues = vues();
    else
        Memo_Vues = Vues_Suivantes(vues()).value_or(Memo_Vues);
}

void OngletVues::Vue_Suivante_Effacement()
{
    Memo_Type_Acte.reset();
    Memo_Annees = Memo_Vues = {};
    // The years of the register come from the parent and not from a saved range, so they are
    // filled in again right after the clearing.
    if (Annees_Du_Registre())
        Vue_Suivante_Annees();
}

void OngletVues::Apres_Enregistrement(bool nouveau, bool parBouton)
{
    // Both memories are worked out before the preparation below replaces the contents of the
    // fields.
    Vue_Suivante_Annees();
    Vue_Suivante_Progression();
    // Only after Enregistrer: a table prepared while the user leaves the tab would be stored unseen.
    if (nouveau && parBouton && Memo_Table_Associee && saisie().nature == "A")
        Table_Associee_Preparation(*Memo_Table_Associee);
}

void OngletVues::Table_Associee_Preparation(int typeTable)
{
    // Read before Nouveau(), while key() still designates the acts just saved. The copy then feeds
    // the fields of the table.
    const Vue acts = base().Table_Vues.get(key());
    Nouveau();
    // Set before the type is selected, because changing the index runs Type_Acte_Choix, which
    // tests this flag.
    Table_Associee_En_Cours = true;
    ui->cbVueTypeActe_1->selectKey(typeTable);
    ui->tVueAnDebut->setText(toText(acts.AN_DEBUT));
    ui->tVueAnFin->setText(toText(acts.AN_FIN));
    // The table starts on the view after the acts: acts that end at view 57 give 58, and an
    // unknown last view gives 1. The last view is set to the same number.
    ui->tVueVueInitiale->setText(toText(acts.NO_VUE_FIN.value_or(0) + 1));
    ui->tVueVueFinale->setText(ui->tVueVueInitiale->text());
    ui->tVueNbActes->setText(toText(acts.NB_ACTES));
    ui->tVueNote->setText(session().options.Option_NoteTable ? toText(acts.NOTE) : QString());
    Modification();
}
