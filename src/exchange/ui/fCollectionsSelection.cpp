/*
 * Shows the collections that an export may take and lets the user tick them, with two groups of
 * filters above the list. A change of filter rereads the list and the title; a click or an
 * activated cell turns one row over. The ticks live in the first column of the grid and nowhere
 * else, so the counters and the final choice are both worked out from its rows.
 */
#include "exchange/ui/fCollectionsSelection.h"

#include "platform/ui/Lists.h"
#include "schema/session.h"
#include "ui_fCollectionsSelection.h"

#include <QHeaderView>

using namespace exchange;

namespace {

/// Selects an option and disables the others.
void impose(RadioGroup& group, Filtre filter)
{
    // Button ids are the values of Filtre, so the buttons must stay in the order Avec, Sans,
    // Toutes.
    group.select(int(filter));
    for (QAbstractButton* option : group.buttons())
        option->setEnabled(option->isChecked());
}

} // namespace

fCollectionsSelection::fCollectionsSelection(Session& session, Mode_Appel mode, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fCollectionsSelection>())
    , m_session(session)
    , m_mode(mode)
{
    // The form comes first, since the next two calls use its widgets. The signals are connected
    // once the starting filters are set, and the list is then filled by the single call at the
    // end.
    setUpForm(*ui);
    Liste_Initialisation();
    Filtres_Initialisation();

    const auto refill = [this] {
        Titre_Affichage();
        Collections_Remplissage();
    };
    on(obCollectionValidees, &RadioGroup::chosen, refill);
    on(obCollectionExportees, &RadioGroup::chosen, refill);
    on(ui->gListe, &Grid::clicked, [this](const QModelIndex& cell) { Ligne_Bascule(cell.row()); });
    on(ui->gListe, &Grid::cellActivated, [this](int row, int /*column*/) { Ligne_Bascule(row); });
    onClick(ui->bTout, [this] { Liste_Cochage(true); });
    onClick(ui->bRien, [this] { Liste_Cochage(false); });
    onClick(ui->bExporter, [this] { accept(); });
    onClick(ui->bAnnuler, [this] { reject(); });
    refill();
}

// Defined here, where the generated form class is complete, as the unique_ptr needs to delete it.
fCollectionsSelection::~fCollectionsSelection() = default;

std::vector<int> fCollectionsSelection::Collections_Selectionnees() const
{
    // The result is Accepted only through bExporter, so ticks left in a cancelled window are
    // ignored.
    return result() == Accepted ? Collections_Cochees(ui->gListe->rows()) : std::vector<int>();
}

void fCollectionsSelection::Liste_Initialisation()
{
    Grid& grid = *ui->gListe;
    grid.setColumns({{"Sélection", 1, Qt::AlignHCenter},
                     {"Commune"},
                     {"Cote", 20},
                     {"Années", 10, Qt::AlignHCenter},
                     {"Validation", 1, Qt::AlignHCenter},
                     {"Exportation", 10, Qt::AlignHCenter}});
    // The last column gives up its stretch so that the spare width goes to the commune.
    grid.horizontalHeader()->setStretchLastSection(false);
    grid.horizontalHeader()->setSectionResizeMode(Colonne_Commune, QHeaderView::Stretch);

    grid.setHighlight(Qt::yellow);
}

void fCollectionsSelection::Filtres_Initialisation()
{
    obCollectionValidees =
        new RadioGroup(this, {ui->obCollectionValidees_0, ui->obCollectionValidees_1, ui->obCollectionValidees_2});
    obCollectionExportees =
        new RadioGroup(this, {ui->obCollectionExportees_0, ui->obCollectionExportees_1, ui->obCollectionExportees_2});
    // For the modes in progress, exported collections are ruled out and validation starts at Sans
    // but stays free. For the others, validation is held at Avec and the export filter starts at
    // Toutes.
    if (Mode_En_Cours(m_mode)) {
        obCollectionValidees->select(int(Filtre::Sans));
        impose(*obCollectionExportees, Filtre::Sans);
    } else {
        impose(*obCollectionValidees, Filtre::Avec);
        obCollectionExportees->select(int(Filtre::Toutes));
    }
}

Filtres fCollectionsSelection::filtres() const
{
    // Relies on one button being checked in each group, which Filtres_Initialisation sees to.
    return {Filtre(obCollectionValidees->checkedId()), Filtre(obCollectionExportees->checkedId())};
}

void fCollectionsSelection::Titre_Affichage()
{
    ui->lTitre->setText(Selection_Titre(m_mode, filtres()));
}

void fCollectionsSelection::Collections_Remplissage()
{
    const Busy busy(user());
    // The new rows arrive ticked, so changing a filter drops the ticks the user had removed by
    // hand.
    Liste_Collections list = Collections_Lecture(m_session, m_mode, filtres());
    // Kept in a member because the counters are recomputed at each tick, without another reading
    // of the base.
    Nb_Communes_Listees = list.Nb_Communes_Listees;
    ui->gListe->setRows(std::move(list.lignes));
    // The space bar needs a row to work on.
    ui->gListe->selectPlace(0);
    Bilan_Affichage();
}

void fCollectionsSelection::Bilan_Affichage()
{
    const Selection_Bilan counters(ui->gListe->rows(), Nb_Communes_Listees);
    ui->lnbCommunes->setText(counters.communes);
    ui->lnbCommunesSelectionnees->setText(counters.communesSelectionnees);
    ui->lnbCollections->setText(counters.collections);
    ui->lnbSelection->setText(counters.selection);
}

void fCollectionsSelection::Ligne_Cochage(int row, bool ticked)
{
    // Leaves the counters alone: callers refresh them, once for a whole list.
    ui->gListe->setCell(row, Colonne_Selection, ticked ? Coche.toString() : QString());
}

void fCollectionsSelection::Ligne_Bascule(int row)
{
    // An empty cell means unticked, so it becomes ticked; a cell that holds the mark is emptied.
    Ligne_Cochage(row, ui->gListe->rows().at(row).cells[Colonne_Selection].isEmpty());
    Bilan_Affichage();
}

void fCollectionsSelection::Liste_Cochage(bool ticked)
{
    for (int row = 0; row < std::ssize(ui->gListe->rows()); ++row)
        Ligne_Cochage(row, ticked);
    Bilan_Affichage();
}
