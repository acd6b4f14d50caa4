// The cycle of a row in a tab: listed, shown, changed, saved or deleted.

#include "platform/text.h"
#include "schema/labels.h"
#include "schema/ui/Onglet.h"
#include "ui_Onglet.h"

void Onglet::Liste()
{
    // Affichage runs even when the list is empty, with key 0 for a blank row, and through
    // `m_below` it calls Liste in the tab below. One call thus refreshes the rest of the branch.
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

// Works on the controls alone: going through Affichage would read a base that is closed.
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
    // A save has refilled the list, which may no longer hold the chosen row, so the selection is
    // tried again and can fail.
    if (ui->gListe->selectKey(key))
        Affichage(key);
    else
        user().warn(m_description.sansSelection);
}

void Onglet::Affichage(int key)
{
    // The position moves first because key(), Ajout(), the summary and the lists of the tabs below
    // depend on it.
    m_session.position.moveTo(niveau(), key);
    m_marks.showUnmarked([&] { Estampille_Affichage(Affichage_Champs(key)); });
    // Filling the form can set the flag, so it is cleared after the fields are written, not
    // before.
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
    const auto lines = summaryLines();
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
    // An untouched blank row is not at rest: Annuler is enabled, while Ajouter, Supprimer and
    // Enregistrer are not.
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
    // Restores the former value instead of clearing it, so that changes already typed still count
    // as pending.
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
    // Pending changes are settled before the parent is checked; a refusal of either leaves the
    // form on its row.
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
        // Declining reloads the row and drops the changes, which counts as settled: the caller may
        // go on.
        Affichage(key());
        return true;
    }
    // Read before the position moves, since Ajout() tests for key 0 and the saved row has a key.
    const bool nouveau = Ajout();
    base().transaction([this] { m_lastSaved = Ecriture(); });
    m_session.position.moveTo(niveau(), m_lastSaved);
    // Selects the saved row by the new position, and clears Modif by way of Affichage.
    Liste();
    Apres_Enregistrement(nouveau, parBouton);
    return true;
}

void Onglet::Supprimer()
{
    if (Suppression()) {
        // With no current row left, Liste falls back on the first row, or on a blank one.
        m_session.position.moveTo(niveau(), 0);
        Liste();
    }
}
