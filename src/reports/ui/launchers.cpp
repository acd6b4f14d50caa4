/*
 * Opens the dialogs that lead to a report or to the printing set-up. The report launchers obtain a
 * Demande, from Etat_Preparation or built in place for the tally sheets, and hand it to show(),
 * which runs the type picker or the report dialog modally. Control returns to the caller when that
 * dialog is closed.
 */
#include "reports/ui/launchers.h"

#include "reports/catalogue.h"
#include "reports/ui/fEdition.h"
#include "reports/ui/fImpression.h"
#include "reports/ui/fTypeSelection.h"

namespace reports {
namespace {

void show(Session& session, QWidget* parent, const std::optional<Demande>& request,
          const fTypeSelection::Kind* picker = nullptr)
{
    // Without a request nothing opens, and the caller is not told.
    if (!request)
        return;
    // The picker opens fEdition itself once a type is chosen, so starting both here would show the
    // report twice.
    if (picker)
        fTypeSelection(session, *picker, *request, parent).exec();
    else
        fEdition(session, *request, parent).exec();
}

} // namespace

void Etat_Lancement(Session& session, QWidget* parent, const QString& code)
{
    show(session, parent, Etat_Preparation(session, code));
}

void Etat_Commune_Actes_Lancement(Session& session, QWidget* parent, Origine origine, bool Avec_Choix)
{
    show(session, parent, Etat_Preparation(session, "CommuneActes", origine),
         Avec_Choix ? &fTypeSelection::fActeSelection : nullptr);
}

void Etat_Commune_Registres_Lancement(Session& session, QWidget* parent, bool Avec_Choix)
{
    show(session, parent, Etat_Preparation(session, "CommuneRegistres"),
         Avec_Choix ? &fTypeSelection::fRegistreSelection : nullptr);
}

void Bordereau_Registre_Lancement(Session& session, QWidget* parent, const Bordereau_Registre& bordereau)
{
    show(session, parent, Demande{.code = "Bordereau_Registre", .bordereauRegistre = bordereau});
}

void Bordereau_Collection_Lancement(Session& session, QWidget* parent, const Bordereau_Collection& bordereau)
{
    show(session, parent, Demande{.code = "Bordereau_Collection", .bordereauCollection = bordereau});
}

void Impression_Configuration(Session& session, QWidget* parent)
{
    fImpression(session, Imprimantes_Systeme(), parent).exec();
}

} // namespace reports
