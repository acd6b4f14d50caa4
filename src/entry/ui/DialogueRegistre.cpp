/*
 * Runs the form in which a register's type and years are typed above a set of lines, then checked,
 * written to the base and offered again for the next entry. Changes come in as signals from the
 * register block and from the lines, and both end in m_pending and in the state of the buttons.
 * The constructor fills the lists, connects the signals and then restores the remembered entry, in
 * that order. A save enables Ajouter, which reads the old entry before it empties the lines.
 */
#include "entry/ui/DialogueRegistre.h"

#include "entry/memory.h"
#include "entry/ui/LignesVues.h"
#include "entry/ui/Pave.h"
#include "platform/product.h"
#include "platform/text.h"
#include "schema/labels.h"
#include "schema/system.h"
#include "ui_DialogueRegistre.h"

using namespace entry;
using namespace mCorbelune;

namespace {

// The key is the number of lines that Disposition will show: "un" gets 0 + 1 = 1 and "neuf" gets 8
// + 1 = 9. It must not exceed entry::Nb_Lignes, the size of the array behind the lines.
Entries lineCounts()
{
    Entries counts;
    for (const char* word : {"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"})
        counts.push_back({int(counts.size()) + 1, word});
    return counts;
}

} // namespace

DialogueRegistre::DialogueRegistre(Session& session, const QString& titre, const QString& aide, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , m_collection(session.base().Table_Collections.get(session.position.No_Collection_Courant))
    , ui(std::make_unique<Ui::DialogueRegistre>())
{
    setUpForm(*ui);
    setWindowTitle(titre);
    m_pave = new Pave(session.user, ui->frPave);
    ui->frPave->layout()->addWidget(m_pave);
    m_lignes = new LignesVues(session, *m_pave, ui->frVues);
    ui->frVues->layout()->addWidget(m_lignes);
    m_lignes->followInTabOrder(ui->cbRegistreNbTypesActes);
    // Typing runs through the fields to the buttons: the aids follow, in the order of reading.
    chainTabOrder(QList<QWidget*>{ui->ckCollection_Detaillee} + m_pave->keys() + m_lignes->steps());
    // Filled before Branchement connects the lists, so that filling them runs none of its
    // handlers.
    ui->cbRegistreNbTypesActes->setEntries(lineCounts());
    ui->cbTypeRegistre->setEntries(Types_Registres_Chargement(session.base()));

    Branchement();
    Boutons_Annees_Branchement();
    Calculette_Branchement();
    onClick(ui->bAide,
            [this, aide] { Adresse_Ouverture(user(), product::site(m_session.settings) + aide, "de l'aide"); });

    Collection_Affichage();
    Memoire_Affichage();
    ui->cbTypeRegistre->setFocus();
}

// Defined here, where Ui::DialogueRegistre is a complete type: a unique_ptr cannot delete a class
// that is only declared, as it is in the header.
DialogueRegistre::~DialogueRegistre() = default;

void DialogueRegistre::Branchement()
{
    Touche_Entree(this, m_session.options.Option_ToucheEntree);
    m_marks.watch(ui->cbTypeRegistre, ui->lRegistreTitre);
    for (TextField* year : {ui->tRegistreAnDebut, ui->tRegistreAnFin}) {
        m_marks.watch(year, ui->lRegistrePeriodeTitre);
        m_pave->serve(year);
        // Leaving either year overwrites both years in all the shown lines, even those typed there
        // by hand.
        on(year, &TextField::left, [this] { m_lignes->Saisie_Annees_Recopie(annees()); });
    }
    on(&m_marks, &ChangeMarks::changed, [this] { Saisie_Registre_Modification(); });
    on(m_lignes, &LignesVues::changed, [this] { Saisie_Vues_Modification(); });
    on(ui->cbRegistreNbTypesActes, &QComboBox::currentIndexChanged, [this] { Disposition(false); });

    onClick(ui->bEnregistrer, [this] { Enregistrer(); });
    onClick(ui->bAjouter, [this] { Ajouter(); });
    onClick(ui->bAnnuler, [this] { Annuler(); });
    onClick(ui->bFermer, [this] { reject(); });
}

void DialogueRegistre::Boutons_Annees_Branchement()
{
    // With an Option_PasAnnee of 10 the labels read "-10" and "+10"; the minus comes with the
    // number itself. A result that does not parse as a number is dropped and the field keeps its
    // text. The value goes in through typeAndLeave because the copying into the lines hangs on the
    // field's left signal.
    const auto connectButton = [this](QToolButton* button, TextField* field, int step) {
        button->setText(compose("%1%2", step > 0 ? "+" : "", step));
        onClick(button, [this, field, step] {
            const QString moved = views::Annee_Pas(field->text(), step, field == ui->tRegistreAnDebut);
            if (french::parseNumber(moved))
                field->typeAndLeave(moved);
        });
    };
    const int years = m_session.options.Option_PasAnnee;
    connectButton(ui->bRegistreAnRecule_0, ui->tRegistreAnDebut, -years);
    connectButton(ui->bRegistreAnAvance_0, ui->tRegistreAnDebut, years);
    connectButton(ui->bRegistreAnRecule_1, ui->tRegistreAnFin, -years);
    connectButton(ui->bRegistreAnAvance_1, ui->tRegistreAnFin, years);
}

void DialogueRegistre::Calculette_Branchement()
{
    ui->bCalculette->setIcon(QIcon(":/icons/calculatrice.png"));
    ui->bCalculette->setVisible(m_session.options.Option_Calculette);
    ui->bCalculette->setDisabled(m_session.Calculatrice_Absente);
    onClick(ui->bCalculette, [this] {
        Calculatrice_Lancement(m_session);
        // The flag is read again so that a change made to it by the launch shows on the button at
        // once.
        ui->bCalculette->setDisabled(m_session.Calculatrice_Absente);
    });
}

void DialogueRegistre::Collection_Affichage()
{
    ui->lCollectionCote->setText(toText(m_collection.COTE));
    ui->lCollectionAnDebut->setText(toText(m_collection.AN_DEBUT));
    ui->lCollectionAnFin->setText(toText(m_collection.AN_FIN));
    ui->lCollectionNbVues->setText(toText(m_collection.NB_VUES));
    // lArchives and lCommune only get their bold font here; their text is not set with the others.
    for (QLabel* value :
         std::initializer_list<QLabel*>{ui->lArchives, ui->lCommune, ui->lCollectionCote, ui->lCollectionAnDebut,
                                        ui->lCollectionAnFin, ui->lCollectionNbVues}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
}

void DialogueRegistre::Memoire_Affichage()
{
    // What is remembered enables the buttons as typing would, but is no pending change.
    const Memoire memoire = Saisie_Parametres_Lecture(m_session.settings);
    ui->cbTypeRegistre->selectKey(memoire.registre.typeRegistre);
    ui->tRegistreAnDebut->setText(memoire.registre.anDebut);
    ui->tRegistreAnFin->setText(memoire.registre.anFin);
    // A change of index runs Disposition(false), which sets how many lines are shown. The two
    // calls on m_lignes below write into shown lines only, so they have to come after it.
    ui->cbRegistreNbTypesActes->selectKey(int(memoire.typesActes.size()));
    m_lignes->Saisie_Annees_Recopie(annees());
    m_lignes->Saisie_Types_Actes_Lecture(memoire.typesActes);
    m_marks.clear();
    m_lignes->Saisie_Vues_Libelles();
    m_pending = false;
}

void DialogueRegistre::Saisie_Registre_Modification()
{
    m_pending = true;
    Enregistrement_Offert(true);
}

// Ajouter continues from an entry just saved, so a change in the lines withdraws it until
// Enregistrer enables it again.
void DialogueRegistre::Saisie_Vues_Modification()
{
    Saisie_Registre_Modification();
    ui->bAjouter->setEnabled(false);
}

void DialogueRegistre::Disposition(bool Effacement_Lignes)
{
    // A number of lines must be selected: value() throws when the list has no key.
    m_lignes->Saisie_Lignes_Disposition(ui->cbRegistreNbTypesActes->key().value(), Effacement_Lignes);
    // Laying out the lines shows the last-view controls of each ticked line again, so hiding them
    // for a single view has to come second.
    m_lignes->Saisie_Vue_Finale_Affichage(!ui->ckVueUnique->isChecked());
    // Comes last, since rewriting the fields can report changes that would enable the two buttons.
    Enregistrement_Offert(false);
}

void DialogueRegistre::Enregistrement_Offert(bool offert)
{
    ui->bEnregistrer->setEnabled(offert);
    ui->bAnnuler->setEnabled(offert);
}

views::SaisieRegistre DialogueRegistre::registre() const
{
    return {ui->cbTypeRegistre->key(), ui->tRegistreAnDebut->text(), ui->tRegistreAnFin->text()};
}

views::Bornes DialogueRegistre::annees() const
{
    return {ui->tRegistreAnDebut->text(), ui->tRegistreAnFin->text()};
}

void DialogueRegistre::Enregistrer()
{
    // The shortcut does not take the focus as a click does, and the field being typed in must be left first.
    ui->bEnregistrer->setFocus();
    const SaisieActes saisie{.noCollection = collectionVisee(),
                             .registre = registre(),
                             .lignes = m_lignes->saisie(),
                             .valider = ui->ckCollection_Validee->isChecked(),
                             .detailler = ui->ckCollection_Detaillee->isChecked()};
    // A refused entry leaves the form, the marks and m_pending as they were, so it can be
    // corrected and saved again.
    if (refused(Saisie_Controle(m_session, saisie)))
        return;
    Saisie_Enregistrement(m_session, saisie);

    m_pending = false;
    m_marks.clear();
    m_lignes->Saisie_Vues_Libelles();
    // Ajouter must be enabled before it can take the focus, and must have the focus before
    // bEnregistrer, which holds it until then, is disabled below.
    ui->bAjouter->setEnabled(true);
    ui->bAjouter->setFocus(Qt::TabFocusReason);
    Enregistrement_Offert(false);
    emit saved();
}

void DialogueRegistre::Ajouter()
{
    // A button that is disabled under the focus would pass it on to a field, whose leaving has effects.
    ui->cbRegistreNbTypesActes->setFocus();
    // The years and the last view are read now because Disposition(true) empties the lines. The
    // view comes from the last shown line, ticked or not, so at least one line must be shown.
    const views::Bornes years = Annees_Decalees(annees(), decalage());
    const auto nextViews = views::Vues_Suivantes({.fin = m_lignes->saisie().back().vue.vueFinale});
    Disposition(true);
    // The lines have just been emptied; leaving these fields fills their years again.
    ui->tRegistreAnDebut->typeAndLeave(years.debut);
    ui->tRegistreAnFin->typeAndLeave(years.fin);
    if (nextViews)
        m_lignes->Premiere_Vue(nextViews->debut);
    ui->bAjouter->setEnabled(false);
    m_lignes->Saisie_Vues_Libelles();
    m_lignes->focusFirstView();
}

void DialogueRegistre::Annuler()
{
    // Disposition disables bAnnuler, so the focus is moved off it first. Only the lines are
    // emptied: the register's type and years stay.
    ui->cbRegistreNbTypesActes->setFocus();
    Disposition(true);
    m_pending = false;
    m_lignes->focusFirstYear();
}

void DialogueRegistre::reject()
{
    // Yes saves nothing by itself: it keeps the dialog open, for the user to press Enregistrer.
    if (m_pending && user().confirm("Voulez-vous enregistrer cette dernière saisie ?"))
        return;
    // Reached also when the user gives up a pending entry: its type, years and act types are still
    // remembered for the next opening, though nothing goes into the base.
    guarded(user(), [this] { Saisie_Parametres_Sauvegarde(m_session.settings, {registre(), m_lignes->typesActes()}); });
    m_session.settings.save(user());
    Dialog::reject();
}
