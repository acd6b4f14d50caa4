/*
 * Shows the collections of one commune in a grid and lets the user switch two of their flags. The
 * three levels feed each other: a change of archives reloads the communes, and a change of commune
 * reloads the grid. Activating a cell in one of the two flag columns stores the switch and updates
 * that cell alone.
 */
#include "publication/ui/fPublication.h"

#include "publication/flags.h"
#include "schema/selectors.h"
#include "schema/session.h"
#include "ui_fPublication.h"

using namespace mPublication;

namespace {

// Column indexes count from 0 in the order given to setColumns() in Initialisation_Grille(): a
// column added before these two must shift both.
constexpr int Colonne_Publication = 4;
constexpr int Colonne_Collection = 5;

} // namespace

fPublication::fPublication(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fPublication>())
    , m_session(session)
{
    setUpForm(*ui);
    Initialisation_Grille();

    on(ui->cbArchives, &QComboBox::currentIndexChanged, [this] { Remplissage_Communes(); });
    on(ui->cbCommune, &QComboBox::currentIndexChanged, [this] { Remplissage_Grille(); });
    on(ui->gListe, &Grid::cellActivated, [this](int row, int column) { Inversion(row, column); });
    onClick(ui->bFermer, [this] { accept(); });

    // Comes after the connections, so that the selection made by this first fill runs on to the
    // communes and the grid.
    Remplissage_Archives();
}

fPublication::~fPublication() = default;

void fPublication::Initialisation_Grille()
{
    ui->gListe->setColumns({{"Cote", 22},
                            {"Année initiale", 10, Qt::AlignHCenter},
                            {"Année finale", 10, Qt::AlignHCenter},
                            {"Nb Vues", 8, Qt::AlignHCenter},
                            {"Publication", 13, Qt::AlignHCenter},
                            {"Collection", 12, Qt::AlignHCenter}});
    ui->gListe->setHighlight(Qt::yellow);
}

void fPublication::Remplissage_Archives()
{
    ui->cbArchives->setEntries(mCorbelune::Archives_Documentees(m_session.base()));
    ui->cbArchives->selectKey(m_session.position.No_Archives_Courant);
}

void fPublication::Remplissage_Communes()
{
    ui->cbCommune->setEntries(Communes_Chargement(m_session.base(), ui->cbArchives->key().value_or(0)));
    // findData() returns -1 when the current commune is not in the chosen archives; the maximum
    // turns that into 0, the first commune.
    ui->cbCommune->setCurrentIndex(std::max(ui->cbCommune->findData(m_session.position.No_Commune_Courant), 0));
}

void fPublication::Remplissage_Grille()
{
    ui->gListe->setRows(Collections_Chargement(m_session.base(), ui->cbCommune->key().value_or(0)));
}

void fPublication::Inversion(int row, int column)
{
    if (column != Colonne_Publication && column != Colonne_Collection)
        return;
    const Marque& marque = column == Colonne_Publication ? Marque_Publication : Marque_Validation;
    // The cell shows the value that Marque_Inversion() returns, not one worked out from the old
    // text, so the grid needs no reload. The row's key is the collection's, as the rows come from
    // Collections_Chargement().
    const bool value = Marque_Inversion(m_session, ui->gListe->rows().at(row).key, marque);
    ui->gListe->setCell(row, column, marque.libelle(value));
    ui->gListe->markCell(row, column);
}
