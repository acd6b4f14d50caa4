/*
 * Prepares register entry for the collection that is current, and passes what the screen shows to
 * the register slip. The constructor narrows the inherited form to a single, fixed commune;
 * decalage() and Bordereau() read the widgets at each call, so they follow the user's latest
 * changes.
 */
#include "entry/ui/fVueSaisie.h"

#include "entry/lists.h"
#include "entry/ui/LignesVues.h"
#include "entry/ui/Pave.h"
#include "reports/ui/launchers.h"
#include "schema/summary.h"
#include "ui_DialogueRegistre.h"

fVueSaisie::fVueSaisie(Session& session, QWidget* parent)
    : DialogueRegistre(session, "Saisie des actes d'une collection pour une commune",
                       "/corbelune/exemple_saisie_courante.pdf", parent)
{
    setObjectName("fVueSaisie");
    // The form comes from the base class, so the controls that would change the commune or
    // collection are hidden here, not removed.
    for (QWidget* other :
         QWidgetList{ui->cbArchives, ui->cbCollectionCommune, ui->bCommuneSuite, ui->fOptionsCollection})
        other->hide();
    ui->lCommuneTitre->setText("Commune :");

    // If no commune is found, an empty one stands in and the labels are still filled.
    const Commune commune = session.base().Table_Communes.find(m_collection.NO_COMMUNE).value_or(Commune());
    ui->lArchives->setText(Resume_Ligne(session.base(), Niveau::Archives, commune.NO_ARCHIVES));
    ui->lCommune->setText(entry::Commune_Libelle(commune, m_collection));
    ui->obVueProgressionAn_1->setChecked(true);

    m_pave->setTarget(session.Pave_Champ);
    // The target goes back to the session however the dialog ends, since finished() follows both
    // acceptance and rejection.
    on(this, &QDialog::finished, [this] { m_session.Pave_Champ = m_pave->target(); });
    on(ui->ckVueUnique, &QCheckBox::toggled, [this](bool single) { m_lignes->Saisie_Vue_Finale_Affichage(!single); });
    onClick(ui->bBordereau, [this] { Bordereau(); });
}

int fVueSaisie::decalage() const
{
    // The last return covers the remaining choice: neither button checked means one step back.
    if (ui->obVueProgressionAn_0->isChecked())
        return 0;
    return ui->obVueProgressionAn_1->isChecked() ? +1 : -1;
}

void fVueSaisie::Bordereau()
{
    reports::Bordereau_Registre_Lancement(m_session, this,
                                          {.Commune = ui->lCommune->text(),
                                           .Archives = ui->lArchives->text(),
                                           .Cote = ui->lCollectionCote->text(),
                                           .An_Debut = m_collection.AN_DEBUT.value_or(0),
                                           .An_Fin = m_collection.AN_FIN.value_or(0),
                                           .Types_Actes = m_lignes->typesActes()});
}
