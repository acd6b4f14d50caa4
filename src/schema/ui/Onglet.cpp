#include "schema/ui/Onglet.h"

#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"
#include "schema/labels.h"
#include "ui_Onglet.h"

namespace {

std::array<QLabel*, Nb_Onglets> summaryLines(const Ui::Onglet& ui)
{
    return {ui.lResume_0, ui.lResume_1, ui.lResume_2, ui.lResume_3, ui.lResume_4};
}

} // namespace

Onglet::Onglet(Session& session, Description description, QWidget* parent)
    : Panel(session.user, parent)
    , m_session(session)
    , m_description(std::move(description))
    , ui(std::make_unique<Ui::Onglet>())
{
    setUpForm(*ui);
    m_tris = new RadioGroup(this, {ui->obTri_0, ui->obTri_1, ui->obTri_2});
    describe();

    on(&m_marks, &ChangeMarks::changed, [this] { Modification(); });
    on(ui->gListe, &Grid::keyChosen, [this](int key) { Selection(key); });
    on(ui->gListe, &Grid::cellActivated, [this] { Premier_Champ()->setFocus(Qt::TabFocusReason); });
    on(m_tris, &RadioGroup::idClicked, [this] { Presentation_Changement(); });
    onClick(ui->ckFiltre, [this] { Presentation_Changement(); });
    // A shortcut takes the focus as a click does, so that the field being typed is left before the command runs.
    for (QPushButton* button : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler})
        onClick(button, [button] { button->setFocus(); });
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

Onglet::~Onglet() = default;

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
    for (int place = 0; QPushButton * button : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler, ui->bSupprimer})
        button->setToolTip(d.bulles[place++]);

    // The summary goes one level below the tab's own, for the count of what lies there.
    QLabel* const captions[] = {ui->lResumeTitre_0, ui->lResumeTitre_1, ui->lResumeTitre_2, ui->lResumeTitre_3,
                                ui->lResumeTitre_4};
    for (int line = index + 2; line < Nb_Onglets; ++line) {
        captions[line]->hide();
        summaryLines(*ui)[line]->hide();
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
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    legible.setColor(QPalette::Disabled, QPalette::WindowText, caption);
    legible.setColor(QPalette::Disabled, QPalette::ButtonText, caption);
    fiche()->setPalette(legible);

    m_aides = aides;
    m_champs.clear();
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
        if (QWidget* command = ui->commandes->itemAt(place)->widget())
            order += command;
    }
    order += m_aides;
    for (qsizetype place = 1; place < order.size(); ++place)
        setTabOrder(order[place - 1], order[place]);
}

QPushButton* Onglet::addCommand(const QString& name, const QString& caption, const QString& toolTip)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    ui->commandes->addWidget(button);
    Ordre_Tabulation();
    return button;
}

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
    return m_filtre ? std::optional(m_lastSaved) : std::nullopt;
}

void Onglet::Tri_Filtre_Choix(int tri, bool filtre)
{
    m_tri = tri;
    m_filtre = filtre;
    m_tris->select(tri);
    ui->ckFiltre->setChecked(filtre);
}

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

void Onglet::Liste()
{
    Listing list = listing();
    const qint64 count = std::ssize(list.rows);
    ui->lNb->setText(counted(count, {}, m_description.nombre[0], m_description.nombre[1]));
    ui->gListe->setToolTip(list.toolTip);
    ui->gListe->setColumns(std::move(list.columns));
    ui->gListe->setRows(std::move(list.rows));
    if (!ui->gListe->selectKey(key()) && count > 0)
        ui->gListe->selectPlace(0);
    Affichage(ui->gListe->key().value_or(0));
}

void Onglet::Vidage()
{
    Modif = false;
    m_lastSaved = 0;
    ui->gListe->setRows({});
    ui->lNb->clear();
}

void Onglet::Selection(int key)
{
    // The row on display stays selected unless its changes are settled.
    ui->gListe->selectKey(this->key());
    if (!Enregistrement())
        return;
    if (ui->gListe->selectKey(key))
        Affichage(key);
    else
        user().warn(m_description.sansSelection);
}

void Onglet::Affichage(int key)
{
    m_session.position.moveTo(niveau(), key);
    m_marks.showUnmarked([&] { Estampille_Affichage(Affichage_Champs(key)); });
    Modif = false;
    Resume_Affichage();

    const bool locked = Verrouillage();
    ui->lEtat->setVisible(locked);
    ui->lInformation->setVisible(Ajout() && !locked);
    for (QPushButton* button : {ui->bAjouter, ui->bEnregistrer, ui->bAnnuler, ui->bSupprimer})
        button->setVisible(!locked);
    Boutons_Affichage();
    if (m_below)
        m_below->Liste();
}

void Onglet::Resume_Affichage()
{
    const auto lines = summaryLines(*ui);
    for (int level = 1; level <= int(niveau()); ++level)
        lines[level - 1]->setText(Resume_Ligne(base(), Niveau(level), m_session.position[Niveau(level)]));
    if (niveau() == Niveau::Vue)
        return;
    const qint64 count = Nb_Enfants(base(), niveau(), key());
    const QStringList& texts = m_description.enfants;
    QLabel* below = lines[int(niveau())];
    below->setText(Ajout() ? QString() : counted(count, texts[0], texts[1], texts[2]));
    setTextColor(below, count == 0 ? std::optional<QColor>(Qt::red) : std::nullopt);
}

void Onglet::Estampille_Affichage(const Estampille& stamps)
{
    ui->frMaj->setVisible(!Ajout());
    ui->lMajNo->setText(compose("Numéro interne : %1%2", m_description.prefixe, key()));
    ui->lMajDateCre->setText(compose("Création le %1", stamps.DATE_CRE));
    ui->lMajDateMaj->setText(compose("Mise à jour le %1", stamps.DATE_MAJ));
    ui->lMajAuteur->setText("Auteur : " + mCorbelune::Auteur_Nom(base(), stamps.NO_AUTEUR));
    ui->lMajAdmin->setText(stamps.NO_ADMIN.value_or(0) == 0
                               ? QString()
                               : "Administrateur : " + mCorbelune::Auteur_Nom(base(), stamps.NO_ADMIN));
}

void Onglet::Boutons_Affichage()
{
    const bool atRest = !Modif && !Ajout();
    ui->bAjouter->setEnabled(atRest);
    ui->bSupprimer->setEnabled(atRest);
    ui->bEnregistrer->setEnabled(Modif);
    ui->bAnnuler->setEnabled(!atRest);
}

void Onglet::Modification()
{
    Modif = true;
    Boutons_Affichage();
}

void Onglet::Sans_Modification(const std::function<void()>& write)
{
    const bool former = Modif;
    write();
    Modif = former;
    Boutons_Affichage();
}

bool Onglet::Parent_Present()
{
    const bool present = niveau() == Niveau::Archives || parentKey() != 0;
    if (!present)
        user().warn(m_description.sansParent);
    return present;
}

void Onglet::Nouveau()
{
    ui->gListe->selectKey(std::nullopt);
    Affichage(0);
}

void Onglet::Ajouter()
{
    if (!Enregistrement() || !Parent_Present())
        return;
    Nouveau();
    Apres_Ajout();
    Premier_Champ()->setFocus(Qt::TabFocusReason);
}

QString Onglet::Question_Enregistrement() const
{
    return compose("Voulez-vous enregistrer %1 ?", m_description.objet);
}

bool Onglet::Enregistrement()
{
    return Enregistrement(false);
}

bool Onglet::Enregistrement(bool parBouton)
{
    if (!Modif)
        return true;
    if (!Parent_Present() || !Controle())
        return false;
    if (m_session.options.Option_ConfirmeEcriture && !user().confirm(Question_Enregistrement())) {
        Affichage(key());
        return true;
    }
    const bool nouveau = Ajout();
    base().transaction([this] { m_lastSaved = Ecriture(); });
    m_session.position.moveTo(niveau(), m_lastSaved);
    Liste();
    Apres_Enregistrement(nouveau, parBouton);
    return true;
}

void Onglet::Supprimer()
{
    if (Suppression()) {
        m_session.position.moveTo(niveau(), 0);
        Liste();
    }
}
