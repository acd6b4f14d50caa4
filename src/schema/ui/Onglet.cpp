/*
 * Common part of the tabs, one for each level of the hierarchy: a list of rows, a form for the
 * chosen one, and the commands. The constructor fits the generated form to a Description and wires
 * the signals; Fiche_Branchement then receives the form's first and last fields, from which the
 * tab order is built. Choosing a row leads to Selection, and an edit seen by m_marks leads to
 * Modification. The current order and filter live in m_tri and m_filtre, which change only through
 * Tri_Filtre_Choix.
 */
#include "schema/ui/Onglet.h"

#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"
#include "ui_Onglet.h"

Onglet::Onglet(Session& session, Description description, QWidget* parent)
    : Panel(session.user, parent)
    , m_session(session)
    , m_description(std::move(description))
    , ui(std::make_unique<Ui::Onglet>())
{
    setUpForm(*ui);
    m_tris = new RadioGroup(this, {ui->obTri_0, ui->obTri_1, ui->obTri_2});
    // Reads the buttons of m_tris, so the group must exist by now.
    describe();

    on(&m_marks, &ChangeMarks::changed, [this] { Modification(); });
    on(ui->gListe, &Grid::keyChosen, [this](int key) { Selection(key); });
    on(ui->gListe, &Grid::cellActivated, [this] { Premier_Champ()->setFocus(Qt::TabFocusReason); });
    on(m_tris, &RadioGroup::idClicked, [this] { Presentation_Changement(); });
    onClick(ui->ckFiltre, [this] { Presentation_Changement(); });
    // A shortcut takes the focus as a click does, so that the field being typed is left before the command runs.
    for (QPushButton* button : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler})
        onClick(button, [button] { button->setFocus(); });
    // Connected after the focus handlers above, because Qt runs the slots of a signal in the order
    // of their connection.
    onClick(ui->bAjouter, [this] { Ajouter(); });
    onClick(ui->bSupprimer, [this] { Supprimer(); });
    onClick(ui->bAnnuler, [this] {
        Affichage(key());
        Premier_Champ()->setFocus(Qt::TabFocusReason);
    });
    onClick(ui->bEnregistrer, [this] {
        // The focus goes where the next key press is wanted: on Ajouter, or in the row that follows at once.
        if (Enregistrement(true))
            (Ajout() ? Premier_Champ() : ui->bAjouter)->setFocus(Qt::TabFocusReason);
    });
}

// Defined here, where ui_Onglet.h makes Ui::Onglet complete, as unique_ptr needs in order to
// delete it.
Onglet::~Onglet() = default;

// Must run once only: names are built from the current ones, so "bAjouter" becomes "bAjouter_1"
// for index 1, and a second run would make it "bAjouter_1_1".
void Onglet::describe()
{
    const Description& d = m_description;
    const int index = int(d.niveau) - 1;
    setObjectName(compose("frOnglet_%1", index));
    for (QWidget* member : std::initializer_list<QWidget*>{
             ui->bAjouter, ui->bEnregistrer, ui->bAnnuler, ui->bSupprimer, ui->frResume, ui->frMaj, ui->lMajNo,
             ui->lMajDateCre, ui->lMajDateMaj, ui->lMajAuteur, ui->lMajAdmin, ui->lOptionTri})
        member->setObjectName(compose("%1_%2", member->objectName(), index));
    const std::pair<QWidget*, const char*> named[] = {
        {ui->frListe, "fr%1Liste"},
        {ui->gListe, "g%1Liste"},
        {ui->lNb, "l%1Nb"},
        {ui->ckFiltre, "ck%1Traite"},
        {ui->obTri_0, "ob%1Tri_0"},
        {ui->obTri_1, "ob%1Tri_1"},
        {ui->obTri_2, "ob%1Tri_2"},
        {ui->lInformation, "l%1Information"},
        {ui->lEtat, "l%1Etat"},
        {ui->lResume_0, "l%1ArchiveLu"},
        {ui->lResume_1, "l%1CommuneLue"},
        {ui->lResume_2, "l%1CollectionLue"},
        {ui->lResume_3, "l%1RegistreLu"},
        {ui->lResume_4, "l%1VueLu"},
    };
    for (const auto& [control, pattern] : named)
        control->setObjectName(compose(pattern, d.nom));

    ui->frListe->setTitle(d.titreListe);
    ui->lOptionTri->setText(d.titreListe + " :");
    // An order that the description does not give has an empty caption, and its button is hidden.
    for (QAbstractButton* order : m_tris->buttons()) {
        order->setText(d.tris.value(m_tris->id(order)));
        order->setHidden(order->text().isEmpty());
    }
    ui->ckFiltre->setText(d.filtre);
    ui->ckFiltre->setHidden(d.filtre.isEmpty());
    ui->lMajNo->setToolTip("Numéro interne de " + d.objet);
    ui->lInformation->setText(d.nouveau);
    ui->lEtat->setText(d.verrou);
    setTextColor(ui->lInformation, Qt::blue);
    setTextColor(ui->lEtat, Qt::red);
    // The tips are read by position: add, save, cancel, delete.
    for (int place = 0; QPushButton * button : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler, ui->bSupprimer})
        button->setToolTip(d.bulles[place++]);

    // The summary goes one level below the tab's own, for the count of what lies there.
    QLabel* const captions[] = {ui->lResumeTitre_0, ui->lResumeTitre_1, ui->lResumeTitre_2, ui->lResumeTitre_3,
                                ui->lResumeTitre_4};
    for (int line = index + 2; line < Nb_Onglets; ++line) {
        captions[line]->hide();
        summaryLines()[line]->hide();
    }
    keepPlaceWhenHidden({ui->frMaj});
}

void Onglet::focusList()
{
    ui->gListe->setFocus();
}

QWidget* Onglet::fiche() const
{
    return ui->frFiche;
}

void Onglet::Fiche_Branchement(QWidget* first, QWidget* last, const QList<QWidget*>& aides)
{
    prepareForm(fiche());
    Touche_Entree(fiche(), m_session.options.Option_ToucheEntree);
    m_marks.watchBuddies(fiche());
    m_firstField = first;

    // Most rows of a finished base are locked, and must still be read without effort.
    QPalette legible = fiche()->palette();
    QColor caption = legible.color(QPalette::Active, QPalette::WindowText);
    caption.setAlphaF(0.65F);
    // Only the Disabled colours change: contents take the full active colour, captions and button
    // texts the active one at 65% opacity.
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    legible.setColor(QPalette::Disabled, QPalette::WindowText, caption);
    legible.setColor(QPalette::Disabled, QPalette::ButtonText, caption);
    fiche()->setPalette(legible);

    m_aides = aides;
    m_champs.clear();
    // Follows the focus chain from the first field and stops once the last has been added. That
    // last field must therefore be on the chain, accept Tab and have no focus proxy, or the loop
    // never ends. The chain must be read before Ordre_Tabulation rearranges it.
    for (QWidget* field = first; m_champs.isEmpty() || m_champs.back() != last; field = field->nextInFocusChain()) {
        if (field->focusPolicy() & Qt::TabFocus && !field->focusProxy())
            m_champs += field;
    }
    Ordre_Tabulation();
}

void Onglet::Ordre_Tabulation()
{
    // Enter, when it moves as Tab does, leads from the last field to Enregistrer: the commands that the main window
    // adds, though they stand left of it, come after, with the aids.
    QList<QWidget*> order{ui->gListe, ui->ckFiltre, ui->obTri_0, ui->obTri_1, ui->obTri_2};
    order += m_champs;
    order += {ui->bEnregistrer, ui->bAjouter, ui->bAnnuler, ui->bSupprimer};
    for (int place = 0; place < ui->commandes->count(); ++place) {
        // Spacers and nested layouts have no widget and are passed over.
        if (QWidget* command = ui->commandes->itemAt(place)->widget())
            order += command;
    }
    order += m_aides;
    chainTabOrder(order);
}

QPushButton* Onglet::addCommand(const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    ui->commandes->addWidget(button);
    // The whole order is rebuilt for each command, so commands may be added before or after
    // Fiche_Branchement. The caller connects the click itself.
    Ordre_Tabulation();
    return button;
}

std::array<QLabel*, Nb_Onglets> Onglet::summaryLines() const
{
    // In order of level, so that the place in the array is the level's number less one.
    return {ui->lResume_0, ui->lResume_1, ui->lResume_2, ui->lResume_3, ui->lResume_4};
}

// The row chosen one level up: a tab of level 3 reads the position at level 2.
int Onglet::parentKey() const
{
    return m_session.position[Niveau(int(niveau()) - 1)];
}

int Onglet::tri() const
{
    return m_tri;
}

std::optional<int> Onglet::filtre() const
{
    // With the filter on, the result holds a number even if m_lastSaved is 0; only an empty result
    // means no filter.
    return m_filtre ? std::optional(m_lastSaved) : std::nullopt;
}

// Sets the state and the controls together. setChecked emits no click, so this does not start
// Presentation_Changement again.
void Onglet::Tri_Filtre_Choix(int tri, bool filtre)
{
    m_tri = tri;
    m_filtre = filtre;
    m_tris->select(tri);
    ui->ckFiltre->setChecked(filtre);
}

// The click has already changed the controls, so the new choice is noted and the old one put back
// while the row is saved. If saving fails, the controls still agree with the list shown. With
// order 0 in force and 2 clicked, the buttons return to 0, and go to 2 only after Enregistrement
// succeeds, just before the list is rebuilt.
void Onglet::Presentation_Changement()
{
    const int tri = m_tris->selected().value_or(0);
    const bool filtre = ui->ckFiltre->isChecked();
    Tri_Filtre_Choix(m_tri, m_filtre);
    if (!Enregistrement())
        return;
    Tri_Filtre_Choix(tri, filtre);
    Liste();
}
