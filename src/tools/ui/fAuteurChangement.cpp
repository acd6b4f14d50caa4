/*
 * Lets the user pick a collection through a cascade of lists, see its author in the author list
 * and choose another. Each choice of a collection shows the stored author again, which also serves
 * to cancel. Selecting an author enables the save and cancel buttons, whose state is the only
 * record here of a pending change. A successful save disables them.
 */
#include "tools/ui/fAuteurChangement.h"

#include "schema/labels.h"
#include "schema/session.h"
#include "tools/author_change.h"
#include "tools/ui/Cascade.h"
#include "ui_fAuteurChangement.h"

fAuteurChangement::fAuteurChangement(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , ui(std::make_unique<Ui::fAuteurChangement>())
{
    setUpForm(*ui);
    auto* selectors = new Cascade(session,
                                  {{ui->cbArchives, mCorbelune::Archives_Chargement},
                                   {ui->cbCommune, mCorbelune::Communes_Chargement},
                                   {ui->cbCollection, mCorbelune::Collections_Cotes}},
                                  session.position, this);
    on(selectors, &Cascade::lastChosen, [this] { Collection_Auteur_Affichage(); });
    on(ui->lbAuteur, &QListWidget::itemSelectionChanged, [this] { authorSelected(); });
    on(ui->ckListeAuteur, &QCheckBox::toggled, [this](bool whole) { showWholeList(whole); });
    onClick(ui->bEnregistrer, [this] { Collection_Auteur_Enregistrement(); });
    onClick(ui->bAnnuler, [this] { Collection_Auteur_Affichage(); });
    onClick(ui->bFermer, [this] { reject(); });

    showWholeList(true);
    Auteurs_Liste_Chargement();
    // Comes last because a full preselection leads straight to lastChosen: the connections must
    // exist by then, and the author list must hold the row to select.
    selectors->start();
}

fAuteurChangement::~fAuteurChangement() = default;

void fAuteurChangement::Auteurs_Liste_Chargement()
{
    ui->lbAuteur->setEntries(mCorbelune::Auteurs_Chargement(m_session.base()));
}

void fAuteurChangement::Collection_Auteur_Affichage()
{
    // Without this, a collection with the same author as the one before would not change the
    // selection, and authorSelected would not run to fill in the name cleared below.
    ui->lbAuteur->clearSelection();
    ui->lAuteurNom->clear();
    if (const std::optional<int> collection = ui->cbCollection->key()) {
        ui->lbAuteur->selectKey(m_session.base().Table_Collections.get(*collection).NO_AUTEUR);
        // Must follow the selection, which can run authorSelected and so enable the buttons
        // although the user has changed nothing.
        setChanged(false);
    }
}

void fAuteurChangement::Collection_Auteur_Enregistrement()
{
    const std::optional<int> collection = ui->cbCollection->key();
    const std::vector<int> authors = ui->lbAuteur->selectedKeys();
    // The lines below rely on this check: they dereference the collection and take the first
    // author without testing either.
    if (refused(tools::Collection_Auteur_Controle(collection, authors)))
        return;
    // When the change is not made, the buttons stay enabled and the choice can be saved again or
    // cancelled.
    if (tools::Collection_Auteur_Attribution(m_session, *collection, authors.front()))
        setChanged(false);
}

void fAuteurChangement::authorSelected()
{
    // Clearing the selection also ends up here, without a key, and must not count as a change.
    if (const std::optional<int> author = ui->lbAuteur->key()) {
        ui->lAuteurNom->setText(mCorbelune::Auteur_Nom(m_session.base(), author));
        setChanged(true);
    }
}

// The list and the name label take turns: exactly one of them is set visible.
void fAuteurChangement::showWholeList(bool whole)
{
    ui->lbAuteur->setVisible(whole);
    ui->lAuteurNom->setVisible(!whole);
}

void fAuteurChangement::setChanged(bool changed)
{
    ui->bEnregistrer->setEnabled(changed);
    ui->bAnnuler->setEnabled(changed);
}
