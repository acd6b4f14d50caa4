/*
 * Runs the part that the collection dialogs have in common: a list of communes to tick, a form
 * beside it, and the Ok and Annuler buttons. A derived class fills the list through
 * Communes_Affichage and does its work in Validation, which Ok calls with the ticked keys. The
 * confirmations and the final report are offered to it as helpers, worded from the Description
 * given at construction.
 */
#include "entry/ui/DialogueCollection.h"

#include "platform/text.h"
#include "platform/ui/ChangeMarks.h"
#include "ui_DialogueCollection.h"

DialogueCollection::DialogueCollection(Session& session, Description description, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , m_description(std::move(description))
    , ui(std::make_unique<Ui::DialogueCollection>())
{
    setUpForm(*ui);
    setWindowTitle(m_description.titre);
    ui->lCollectionInformation->setText(m_description.information);
    setTextColor(ui->lCollectionInformation, Qt::blue);

    // The form's fields come last in the order of the Tab key, and the buttons must follow them, then its aids.
    m_form = new FormulaireCollection(session, m_description.usage, ui->frFiche);
    ui->frFiche->layout()->addWidget(m_form);
    chainTabOrder(QList<QWidget*>{m_form->lastField(), ui->bOk, ui->bAnnuler} + m_form->aids());

    on(ui->lbCommuneListe, &KeyedList::ticksChanged, [this] {
        ui->lCommuneNb->setText(
            compose("%1 sur %2 communes", ui->lbCommuneListe->checkedKeys().size(), ui->lbCommuneListe->count()));
    });
    onClick(ui->bSelection, [this] {
        // m_ticksAll must be used before Selection_Proposee reverses it. The button thus
        // alternates between ticking all the communes and clearing them.
        ui->lbCommuneListe->setAllChecked(m_ticksAll);
        Selection_Proposee(!m_ticksAll);
    });
    onClick(ui->bOk, [this] { Ok(); });
    onClick(ui->bAnnuler, [this] { Annuler(); });
    ui->lbCommuneListe->setFocus();
}

// Defined here because the header only declares Ui::DialogueCollection, and unique_ptr needs the
// complete type to destroy it.
DialogueCollection::~DialogueCollection() = default;

void DialogueCollection::Communes_Affichage(const Entries& communes)
{
    // The placeholder line has key 0, which is no commune, so it is shown without a box to tick.
    if (communes.empty())
        ui->lbCommuneListe->setEntries({{0, "aucune commune"}}, KeyedList::NoBoxes);
    else
        ui->lbCommuneListe->setEntries(communes, KeyedList::WithBoxes);
    // Shows the total for a list with nothing ticked; the handler of ticksChanged replaces it with
    // a text such as "2 sur 5 communes".
    ui->lCommuneNb->setText(counted(std::ssize(communes), {}, "une commune", "%1 communes"));
    ui->bSelection->setEnabled(!communes.empty());
    Selection_Proposee(true);
}

// The flag and the caption change together, so that the button always says what its next press
// does.
void DialogueCollection::Selection_Proposee(bool toutes)
{
    m_ticksAll = toutes;
    ui->bSelection->setText(toutes ? "&Sélectionner" : "Dé&sélectionner");
}

bool DialogueCollection::Accord(const QString& action, const QString& cote, qsizetype nombre)
{
    return user().confirm(
        compose("Voulez-vous %1 la collection \"%2\" pour les %3 communes sélectionnées ?", action, cote, nombre),
        m_description.titreMessages);
}

bool DialogueCollection::Ecriture_Confirmee()
{
    // When the option is off, this returns true without asking anything.
    return !m_session.options.Option_ConfirmeEcriture
        || user().confirm(
            compose("Voulez-vous enregistrer cette collection : \"%1\" pour toutes les communes sélectionnées ?",
                    m_form->saisie().cote),
            m_description.titreMessages);
}

void DialogueCollection::Bilan(qsizetype nombre, const QString& une, const QString& plusieurs)
{
    // The sentence is built in two steps: counted() chooses between the singular and the plural,
    // and its result becomes the start of the message.
    user().inform(compose("%1 pour les %2 communes sélectionnées.", counted(nombre, {}, une, plusieurs), nombre),
                  m_description.titreMessages);
}

void DialogueCollection::Ok()
{
    // The keys are read once and handed on, which is how Validation can count on at least one. An
    // empty selection is refused on the list, with the reason given by the derived dialog.
    const std::vector<int> keys = ui->lbCommuneListe->checkedKeys();
    if (keys.empty())
        refused(Refusal{"Aucune commune n'est sélectionnée.\n" + m_description.sansCommune, "lbCommuneListe",
                        m_description.titreMessages});
    else
        Validation(keys);
}

void DialogueCollection::Annuler()
{
    const auto ticked = ui->lbCommuneListe->checkedKeys().size();
    // With three ticked, the question ends in "pour les 3 communes sélectionnées ?"; with none, it
    // speaks of the communes still to be selected.
    const QString communes = ticked == 0 ? "communes à sélectionner" : compose("%1 communes sélectionnées", ticked);
    if (user().confirm(compose("%1 pour les %2 ?", m_description.abandon, communes)))
        reject();
}

void DialogueCollection::keyPressEvent(QKeyEvent* event)
{
    // Escape asks as Annuler does; only the close box leaves without a word.
    if (event->matches(QKeySequence::Cancel))
        ui->bAnnuler->click();
    else
        Dialog::keyPressEvent(event);
}
