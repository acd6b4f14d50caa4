/*
 * Asks for one type, of act or of register, and opens the report dialog with that type set in the
 * request. A Kind supplies the texts, the object names and the function that loads the list, so
 * one form serves both pickers. The dialog accepts once the report dialog is closed, or at once
 * when the user gives up for want of a type.
 */
#include "reports/ui/fTypeSelection.h"

#include "platform/text.h"
#include "reports/ui/fEdition.h"
#include "schema/labels.h"
#include "schema/session.h"
#include "ui_fTypeSelection.h"

const fTypeSelection::Kind fTypeSelection::fActeSelection{
    .windowName = "fActeSelection",
    .captionName = "lListeActes",
    .listName = "lbTypeActe",
    .title = "Sélection d'un type d'acte",
    .invitation = "Veuillez sélectionner le type d'acte pour lequel vous voulez faire une liste",
    .caption = "Liste des types d'actes",
    .noneChosen = "Aucun type d'acte n'a été sélectionné.",
    .types = mCorbelune::Types_Actes_Tous,
};

const fTypeSelection::Kind fTypeSelection::fRegistreSelection{
    .windowName = "fRegistreSelection",
    .captionName = "lListeRegistres",
    .listName = "lbTypeRegistre",
    .title = "Sélection d'un type de registre",
    .invitation = "Veuillez sélectionner le type de registre pour lequel vous voulez faire une liste",
    .caption = "Liste des types de registres",
    .noneChosen = "Aucun type de registre n'a été sélectionné.",
    .types = mCorbelune::Types_Registres_Chargement,
};

fTypeSelection::fTypeSelection(Session& session, const Kind& kind, reports::Demande demande, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fTypeSelection>())
    , m_session(session)
    , m_kind(kind)
    , m_demande(std::move(demande))
{
    setUpForm(*ui);
    setObjectName(kind.windowName);
    setWindowTitle(kind.title);
    ui->lInfo->setText(kind.invitation);
    ui->lListe->setObjectName(kind.captionName);
    ui->lListe->setText(compose("&%1", kind.caption));
    ui->lbType->setObjectName(kind.listName);
    ui->lbType->setToolTip(kind.caption);
    ui->lbType->setEntries(kind.types(session.base()));

    onClick(ui->bImprimer, [this] { print(); });
    onClick(ui->bAnnuler, [this] { reject(); });
}

fTypeSelection::~fTypeSelection() = default;

void fTypeSelection::print()
{
    m_demande.No_Type = ui->lbType->key().value_or(0);
    // The question is put only when no type is chosen. It asks whether to abandon, so a yes skips
    // the report and a no opens it with No_Type at 0.
    if (m_demande.No_Type != 0
        || !user().confirm(compose("%1\nVoulez-vous abandonner cette édition?", m_kind.noneChosen)))
        fEdition(m_session, m_demande, this).exec();
    accept();
}
