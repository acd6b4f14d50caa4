/*
 * Runs the tab where the view ranges of a register are listed, shown, typed and saved.
 * Affichage_Champs fills the form from a stored range, or from the remembered proposals when the
 * range is new, then adjusts the typing aids to the result. In the other direction saisie gathers
 * the widgets into one SaisieVue, which Controle checks and Ecriture writes. Stored and new ranges
 * use two different lists of act types, and typeActe picks the one in use.
 */
#include "views/ui/OngletVues.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "ui_OngletVues.h"
#include "views/registers.h"

using namespace mCorbelune;
using namespace views;

OngletVues::OngletVues(Session& session, QWidget* parent)
    : Onglet(
        session,
        {.niveau = Niveau::Vue,
         .nom = "Vue",
         .prefixe = "Vue_",
         .titreListe = "Liste des vues",
         .tris = {"triée sur le numéro des vues", "triée sur l'année initiale"},
         .nombre = {"une citation", "%1 citations"},
         .objet = "cet ensemble de vues",
         .nouveau = "Veuillez saisir les informations pour ce nouvel ensemble de vues",
         .verrou = "Ensemble de vues d'une collection validée",
         .sansParent = "Vous devez au préalable créer ou sélectionner un registre avant de créer un ensemble de vues.",
         .sansSelection = "Veuillez d'abord sélectionner des vues.",
         .bulles = {"Création d'un nouvel ensemble de vues", "Enregistrement des informations de cet ensemble de vues",
                    "Annulation des informations saisies pour cet ensemble de vues",
                    "Suppression de l'ensemble de vues courant"}},
        parent)
    , ui(std::make_unique<Ui::OngletVues>())
{
    ui->setupUi(fiche());
    obNatureVue = new RadioGroup(this, ui->frVueNature->findChildren<QAbstractButton*>());
    // Position ties the buttons to the table: button n shows Natures_Vue[n], and saisie reads the
    // code back by the same position. The table must not hold more entries than the frame has
    // buttons.
    for (int place = 0; const Nature& nature : Natures_Vue) {
        obNatureVue->button(place)->setText(nature.libelle.toString());
        obNatureVue->button(place++)->setToolTip(nature.description.toString());
    }

    // Typing runs through the fields to Enregistrer: the buttons beside them, the nature and the options for the next
    // range come after, in the order of reading.
    const QList<QWidget*> aides = readingOrder(*ui->gridLayout, QToolButton::staticMetaObject)
        + QList<QWidget*>{
            ui->obNatureVue_0,         ui->obNatureVue_1,         ui->obNatureVue_2,        ui->obNatureVue_3,
            ui->obNatureVue_4,         ui->obNatureVue_5,         ui->obNatureVue_6,        ui->bVueVisualisation,
            ui->ckVueTypeActe,         ui->ckVueTableAssociee,    ui->ckVueMemoriseAnnee,   ui->obVueProgressionAn_0,
            ui->obVueProgressionAn_1,  ui->obVueProgressionAn_2,  ui->obVueProgressionAn_3, ui->ckVueEnchaineVue,
            ui->obVueProgressionVue_0, ui->obVueProgressionVue_1, ui->ckVueUnique};
    Fiche_Branchement(ui->cbVueTypeActe_0, ui->ckVuePubli, aides);
    marks().watch(ui->cbVueTypeActe_0, ui->lVueTitre_0);
    marks().watch(ui->tVueAnFin, ui->lVueTitre_1);
    marks().watch(obNatureVue, ui->frVueNature);
    marks().watch(ui->ckVuePubli);
    // The box follows the note: it is ticked as soon as there is text and cleared when the note is
    // emptied. The user can still change it afterwards, until the note changes again.
    on(ui->tVueNote, &NoteField::textChanged, [this] { ui->ckVuePubli->setChecked(!ui->tVueNote->text().isEmpty()); });
    onClick(ui->bVueVisualisation, [this] { Vue_Visualisation(this->session()); });
    Aides_Branchement();
    Vue_Suivante_Branchement();
}

OngletVues::~OngletVues() = default;

void OngletVues::Chargement()
{
    // The first list serves stored ranges and the second new ones, so a stored range can show a
    // type that is not offered for creation.
    ui->cbVueTypeActe_0->setEntries(Types_Actes_Tous(base()));
    ui->cbVueTypeActe_1->setEntries(Types_Actes_Creation(base()));
    Memo_Table_Associee.reset();
    Vue_Suivante_Effacement();
}

void OngletVues::Options_Application()
{
    Tri_Filtre_Choix(int(session().options.Option_VueTri ? TriVues::Numero : TriVues::Annee));
    // The labels contain the length of the year step, which is an option, so they are written
    // again whenever the options are applied.
    Boutons_Annees_Libelles();
}

void OngletVues::Actualisation()
{
    Vue_Suivante_Effacement();
    Liste();
}

Onglet::Listing OngletVues::listing() const
{
    Listing list{{{"Numéro des vues", 14, Qt::AlignHCenter},
                  {"Période", 12, Qt::AlignHCenter},
                  {"Type d'acte", 28},
                  {"Nature", 10},
                  {"Nombre d'actes"},
                  {"Note"}},
                 Vues_Liste(base(), parentKey(), TriVues(tri())),
                 "Liste des vues existantes pour ce registre triée sur le numéro de la première vue"};
    // Only the headings and the tool tip change here. The cells come from Vues_Liste, which
    // receives the same sort order and has to place the period first as well.
    if (TriVues(tri()) == TriVues::Annee) {
        std::swap(list.columns[0], list.columns[1]);
        list.toolTip = "Liste des vues existantes pour ce registre triée sur l'année initiale";
    }
    return list;
}

KeyedComboBox* OngletVues::typeActe() const
{
    // Both boxes exist at all times and only one is visible. Code that needs the type goes through
    // here, as the hidden box may hold an unrelated choice.
    return Ajout() ? ui->cbVueTypeActe_1 : ui->cbVueTypeActe_0;
}

QWidget* OngletVues::Premier_Champ() const
{
    return typeActe();
}

Estampille OngletVues::Affichage_Champs(int key)
{
    // Cleared at each display, so code that prepares an associated table must set it after the
    // fields have been shown.
    Table_Associee_En_Cours = false;
    ui->cbVueTypeActe_0->setVisible(!Ajout());
    ui->cbVueTypeActe_1->setVisible(Ajout());
    // Puts the address field back to what the access mode asks for, since Controle may have
    // revealed it after a refusal.
    Adresse_Affichage(Acces_Courant(session()) == Acces::Adresse);

    const auto vue = base().Table_Vues.find(key);
    if (vue)
        Vue_Affichage(*vue);
    else
        Vue_Affichage_Nouvelle();
    // Comes after the fields are filled, because the aids depend on the state of ckVueUnique,
    // which both display methods set.
    Aides_Affichage();
    return vue ? Estampille::of(*vue) : Estampille();
}

void OngletVues::Vue_Affichage(const Vue& vue)
{
    ui->cbVueTypeActe_0->selectKey(vue.NO_TYPE_ACTE);
    // A nature code that is not in the table selects the last button.
    obNatureVue->select(Nature_Position(vue.NATURE_VUE).value_or(Natures_Vue.size() - 1));
    ui->tVueAnDebut->setText(Nombre_Affiche(vue.AN_DEBUT));
    ui->tVueAnFin->setText(Nombre_Affiche(vue.AN_FIN));
    ui->tVueVueInitiale->setText(Nombre_Affiche(vue.NO_VUE_DEBUT));
    ui->tVueVueFinale->setText(Nombre_Affiche(vue.NO_VUE_FIN));
    ui->tVueNbActes->setText(Nombre_Affiche(vue.NB_ACTES));
    ui->tVueAdresse->setText(toText(vue.ADRESSE_VUE));
    ui->tVueNote->setText(toText(vue.NOTE));
    // Set after the note, since a change of the note sets this box by itself and the stored choice
    // has to win.
    ui->ckVuePubli->setChecked(vue.PUBLI_NOTE);
    // The partial state stands for neither choice: a stored range does not say whether the user
    // wants single views.
    ui->ckVueUnique->setCheckState(Qt::PartiallyChecked);
    Lien_Affichage(Vue_Lien(session(), vue), vue.NO_VUE_DEBUT);
}

void OngletVues::Vue_Affichage_Nouvelle()
{
    // The remembered type may have left the creation list in the meantime. It is then forgotten,
    // with a warning, so that the selection below does not ask for a missing entry.
    if (Memo_Type_Acte && !ui->cbVueTypeActe_1->contains(*Memo_Type_Acte)) {
        Memo_Type_Acte.reset();
        user().warn("Le type d'acte en cours n'existe plus dans la liste réduite.");
    }
    // Reads the type still selected in the box, before selectKey below replaces it. Its nature is
    // proposed for the new range; without a type or a known nature, the position passed is empty.
    const auto former = base().Table_Types_Actes.find(ui->cbVueTypeActe_1->key());
    obNatureVue->select(former ? Nature_Position(former->NATURE) : std::nullopt);
    ui->cbVueTypeActe_1->selectKey(Memo_Type_Acte);
    ui->tVueAnDebut->setText(Memo_Annees.debut);
    ui->tVueAnFin->setText(Memo_Annees.fin);
    ui->tVueVueInitiale->setText(Memo_Vues.debut);
    ui->tVueVueFinale->setText(Memo_Vues.fin);
    ui->tVueNbActes->clear();
    ui->tVueAdresse->clear();
    ui->tVueNote->setText({});
    ui->ckVuePubli->setChecked(false);
    ui->ckVueUnique->setCheckState(Vue_Unique ? Qt::Checked : Qt::Unchecked);
    // Qt makes a check box tristate when it receives the partial state, as happens for a stored
    // range. A new range must offer two states again.
    ui->ckVueUnique->setTristate(false);
    Lien_Affichage({}, 0);
}

void OngletVues::Lien_Affichage(const LienVue& lien, int premiereVue)
{
    ui->lVueTitre_7->setText(compose("Lien vers la première vue n°%1", premiereVue));
    ui->lVueLien->setText(lien.texte);
    // Indexed by the state of the link, so the entries must follow the order of the LienVue
    // states, and a new state needs an entry here.
    const std::optional<QColor> colours[] = {std::nullopt, Qt::blue, std::nullopt, Qt::red};
    setTextColor(ui->lVueLien, colours[lien.etat]);
    ui->lVueTitre_7->setVisible(lien.etat != LienVue::Sans_Acces);
    ui->lVueLien->setVisible(lien.etat != LienVue::Sans_Acces);
    ui->bVueVisualisation->setVisible(lien.etat == LienVue::Adresse);
}

void OngletVues::Adresse_Affichage(bool visible)
{
    ui->lVueTitre_6->setVisible(visible);
    ui->tVueAdresse->setVisible(visible);
}

bool OngletVues::Verrouillage()
{
    // The parent of a range is its register, so the collection is taken from the session's
    // position and not from parentKey. Unlike in the registers tab, an addition is locked too.
    const bool locked = Collection_Validee(base(), session().position.No_Collection_Courant);
    ui->frVue->setEnabled(!locked);
    ui->frVueSuivantes->setVisible(!locked);
    return locked;
}

void OngletVues::Apres_Ajout()
{
    // What the memory proposes may be all there is to type, so the new range can be saved at once.
    marks().mark(ui->lVueTitre_3);
    marks().mark(ui->lVueTitre_4);
}

Bornes OngletVues::annees() const
{
    return {ui->tVueAnDebut->text(), ui->tVueAnFin->text()};
}

Bornes OngletVues::vues() const
{
    return {ui->tVueVueInitiale->text(), ui->tVueVueFinale->text()};
}

SaisieVue OngletVues::saisie() const
{
    const auto nature = obNatureVue->selected();
    // No selected button gives no nature, which leaves the decision to the check. For the address,
    // isHidden tells whether the field itself was hidden, whereas isVisible would also be false
    // with the whole tab off screen.
    return {.typeActe = typeActe()->key(),
            .nature = nature ? std::optional(Natures_Vue[*nature].code.toString()) : std::nullopt,
            .anDebut = ui->tVueAnDebut->text(),
            .anFin = ui->tVueAnFin->text(),
            .vueInitiale = ui->tVueVueInitiale->text(),
            .vueFinale = ui->tVueVueFinale->text(),
            .nbActes = ui->tVueNbActes->text(),
            .adresse = ui->tVueAdresse->text(),
            .adresseVisible = !ui->tVueAdresse->isHidden(),
            .note = ui->tVueNote->text(),
            .publiNote = ui->ckVuePubli->isChecked()};
}

bool OngletVues::Controle()
{
    // Comes before saisie, so that whatever it writes in the fields is part of what gets checked.
    Vue_Unique_Copie();
    SaisieVue typed = saisie();
    const Verdict verdict = Vue_Controle(session(), typed);
    // The check may rewrite the address it is given. The result goes back into the field because
    // Ecriture reads the widgets again and does not receive typed.
    ui->tVueAdresse->setText(typed.adresse);
    // A refused address has to be visible to be corrected, even when the access mode hides the
    // field.
    if (verdict && verdict->field == ui->tVueAdresse->objectName())
        Adresse_Affichage(true);
    return !refused(verdict);
}

QString OngletVues::Question_Enregistrement() const
{
    return compose("Voulez-vous enregistrer cet ensemble de vues pour le type d'acte : \"%1\" ?",
                   typeActe()->currentText());
}

int OngletVues::Ecriture()
{
    // No key is passed, unlike in the registers tab: Vue_Ecriture has only the session from which
    // to learn the current range and register.
    return Vue_Ecriture(session(), saisie());
}

bool OngletVues::Suppression()
{
    return Vue_Suppression(session());
}
