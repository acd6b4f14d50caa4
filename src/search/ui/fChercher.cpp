/*
 * Collects the criteria of a search, shows the registers and views that answer them, and opens the
 * view of a chosen row. The constructor connects the lists and buttons, then fills the lists; the
 * communes depend on the archives chosen and are loaded again when these change. Recherche_Acte
 * fills the grid and remembers the commune, and Visualisation_Ligne later works from that grid and
 * that name.
 */
#include "search/ui/fChercher.h"

#include "platform/text.h"
#include "platform/ui/ChangeMarks.h"
#include "schema/selectors.h"
#include "schema/session.h"
#include "search/act_search.h"
#include "search/found_view.h"
#include "ui_fChercher.h"

fChercher::fChercher(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , ui(std::make_unique<Ui::fChercher>())
{
    setUpForm(*ui);
    Touche_Entree(ui->frCriteres, session.options.Option_ToucheEntree);
    // Connected before the lists are filled, so that a selection made while the archives are being
    // filled loads their communes too.
    on(ui->cbArchives, &QComboBox::currentIndexChanged, [this] { Remplissage_Communes(); });
    onClick(ui->bChercher, [this] { Recherche_Acte(); });
    onClick(ui->bVisualisation, [this] { Visualisation_Ligne(); });
    on(ui->msResultat, &Grid::cellActivated, [this] { Visualisation_Ligne(); });
    onClick(ui->bNouvelleRecherche, [this] { ui->frResultat->hide(); });

    Remplissage_Types_Actes();
    Remplissage_Archives();
    Remplissage_Mois();
    Initialisation_Grille();

    // The criteria stay where they are when the results come and go.
    keepPlaceWhenHidden({ui->frResultat});
    ui->frResultat->hide();
}

fChercher::~fChercher() = default;

void fChercher::Remplissage_Types_Actes()
{
    ui->cbTypeActe->setEntries(search::Types_Actes_Cherches(m_session.base()));
}

void fChercher::Remplissage_Archives()
{
    ui->cbArchives->setEntries(sortedByText(mCorbelune::Archives_Documentees(m_session.base())));
    ui->cbArchives->setCurrentIndex(0);
}

void fChercher::Remplissage_Communes()
{
    // Without chosen archives, the communes are asked for with the number 0.
    const int archives = ui->cbArchives->key().value_or(0);
    ui->cbCommunes->setEntries(sortedByText(mCorbelune::Communes_Chargement(m_session.base(), archives)));
    ui->cbCommunes->setCurrentIndex(0);
}

void fChercher::Remplissage_Mois()
{
    ui->cbMoisRecherche->setEntries(search::Mois_Recherche());
}

void fChercher::Initialisation_Grille()
{
    ui->msResultat->setColumns({{"Collections", 15},
                                {"Registres", 34},
                                {"Types d'acte", 36},
                                {"Vues", 11, Qt::AlignHCenter},
                                {"Autour de la vue", 18, Qt::AlignHCenter}});
}

void fChercher::Recherche_Acte()
{
    search::Criteres criteria{.commune = ui->cbCommunes->key(),
                              .annee = ui->tAnChercher->text(),
                              .mois = ui->cbMoisRecherche->key().value_or(0)};
    // The act type stays unset when the list has no key; otherwise both its number and its caption
    // go into the criteria.
    if (const std::optional<int> type = ui->cbTypeActe->key())
        criteria.typeActe = Entry{*type, ui->cbTypeActe->currentText()};
    if (refused(search::Criteres_Controle(criteria)))
        return;

    const auto [rows, outcome] = search::Recherche_Acte(m_session.base(), criteria);
    // Kept with the rows, since the user may choose another commune before opening a view from
    // them.
    m_communeSearched = ui->cbCommunes->currentText();
    // An empty result is shown as one blank row. That row can still be selected, and the check for
    // a missing view in Visualisation_Ligne then stops it.
    ui->msResultat->setRows(rows.empty() ? GridRows(1) : rows);
    ui->lChercherResultat->setText(outcome);
    // Passing no colour after a fruitful search undoes the red that an earlier empty one may have
    // left.
    setTextColor(ui->lChercherResultat, rows.empty() ? std::optional<QColor>(Qt::red) : std::nullopt);
    ui->frResultat->show();
}

void fChercher::Visualisation_Ligne()
{
    const std::optional<int> place = ui->msResultat->selectedPlace();
    if (!place)
        return user().warn("Veuillez sélectionner une ligne à consulter");
    const GridRow& row = ui->msResultat->rows().at(*place);
    const QString view = row.cells.value(search::Colonne_Vue);
    if (view.isEmpty())
        return user().warn(compose("Aucun numéro de vue est présent sur la ligne n°%1", *place + 1));
    search::Visualisation_Vue(m_session, row.key, view, m_communeSearched);
}
