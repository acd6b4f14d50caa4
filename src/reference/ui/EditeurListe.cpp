#include "reference/ui/EditeurListe.h"

#include "platform/text.h"
#include "ui_Editeur.h"

#include <algorithm>

EditeurListe::EditeurListe(Session& session, const Description& description, QWidget* parent)
    : Editeur(session, parent)
    , m_description(description)
{
    describe();
    const Ui::Editeur& ui = cadre();
    on(ui.lbListe, &KeyedList::keyChosen, [this](int chosen) { Selection(chosen); });
    onClick(ui.bPremier, [this] { Navigation(Premier); });
    onClick(ui.bAvant, [this] { Navigation(Precedent); });
    onClick(ui.bApres, [this] { Navigation(Suivant); });
    onClick(ui.bDernier, [this] { Navigation(Dernier); });
    onClick(ui.bAjouter, [this] { Nouveau(); });
    onClick(ui.bSupprimer, [this] {
        if (Suppression()) {
            m_description.courant = 0;
            Liste_Remplissage();
        }
    });
}

void EditeurListe::describe()
{
    const Ui::Editeur& ui = cadre();
    const Description& d = m_description;
    ui.lEntete->setObjectName(d.entete.objectName);
    ui.lEntete->setText(d.entete.texte);
    const std::pair<QWidget*, Nom> named[] = {{ui.lbListe, d.liste}, {ui.lNombre, d.nombre}, {ui.lNumero, d.numero}};
    for (const auto& [control, nom] : named) {
        control->setObjectName(nom.objectName);
        control->setToolTip(nom.texte);
    }
    const std::array buttons{ui.bAjouter, ui.bEnregistrer, ui.bSupprimer, ui.bPremier,
                             ui.bAvant,   ui.bApres,       ui.bDernier};
    for (std::size_t place = 0; place < buttons.size(); ++place)
        buttons[place]->setToolTip(d.bulles[place]);

    ui.frListe->show();
    ui.bAjouter->show();
    ui.bSupprimer->show();
    ui.lAuteur->setVisible(d.avecAuteur);
    keepPlaceWhenHidden({ui.frMiseAJour, ui.frNavigation});
}

void EditeurListe::Ouverture()
{
    Liste_Remplissage();
    if (Ajout())
        focusFirstField();
    else
        cadre().lbListe->setFocus();
}

void EditeurListe::Liste_Remplissage()
{
    const Entries entries = Liste_Lecture();
    cadre().lbListe->setEntries(entries);
    cadre().lNombre->setText(entries.empty() ? m_description.aucun : compose(m_description.plusieurs, entries.size()));
    if (std::ranges::find(entries, key(), &Entry::key) == entries.end())
        m_description.courant = entries.empty() ? 0 : entries.front().key;
    Affichage();
    scrollToCurrent();
}

void EditeurListe::scrollToCurrent()
{
    KeyedList& list = *cadre().lbListe;
    if (!list.key())
        return;
    list.scrollToItem(list.item(std::min(list.currentRow() + m_description.lignesDessous, list.count() - 1)));
    list.scrollToItem(list.currentItem());
}

void EditeurListe::showEvent(QShowEvent* event)
{
    // Only now does the list know its height.
    Editeur::showEvent(event);
    if (!event->spontaneous())
        scrollToCurrent();
}

void EditeurListe::Affichage()
{
    cadre().lbListe->selectKey(key());
    Editeur::Affichage();
    cadre().frMiseAJour->setVisible(!Ajout());
    cadre().frNavigation->setVisible(!Ajout());
}

void EditeurListe::Affichage_Champs()
{
    Estampille_Affichage(compose(m_description.numeroInterne, key()), Affichage_Ligne());
}

void EditeurListe::Boutons_Affichage()
{
    Editeur::Boutons_Affichage();
    const bool atRest = !isModified() && !Ajout();
    cadre().bAjouter->setEnabled(atRest);
    cadre().bSupprimer->setEnabled(atRest);
}

Verdict EditeurListe::Controle_Saisie()
{
    if (Verdict refusal = Controle_Ligne())
        return refusal;
    if (!Ajout() && !m_description.table.contains(key()))
        return Refusal{compose(m_description.introuvable, key())};
    return std::nullopt;
}

void EditeurListe::Ecriture()
{
    m_description.courant = Ecriture_Ligne();
    Liste_Remplissage();
}

void EditeurListe::Selection(int chosen)
{
    // A row that has just been saved stays on display, so that the user sees what was stored.
    if (isModified()) {
        Enregistrement();
        return;
    }
    m_description.courant = chosen;
    Affichage();
}

void EditeurListe::Nouveau()
{
    m_description.courant = 0;
    Affichage();
    focusFirstField();
}

void EditeurListe::Navigation(Pas pas)
{
    const Ui::Editeur& ui = cadre();
    if (!Enregistrement() || !ui.lbListe->key())
        return;
    const int last = ui.lbListe->count() - 1;
    const int from = ui.lbListe->currentRow();
    const int wanted = std::array{-1, from - 1, from + 1, last + 1}[pas];
    Selection(KeyedList::keyOf(ui.lbListe->item(std::clamp(wanted, 0, last))));

    // The buttons of one side go grey once they have run into its end, and leave the focus to the list.
    if (wanted < 0 || wanted > last)
        ui.lbListe->setFocus();
    ui.bPremier->setEnabled(wanted >= 0);
    ui.bAvant->setEnabled(wanted >= 0);
    ui.bApres->setEnabled(wanted <= last);
    ui.bDernier->setEnabled(wanted <= last);
}
