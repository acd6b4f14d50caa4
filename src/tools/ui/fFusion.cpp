/*
 * Drives a merge dialog whose form belongs to a derived class. That class builds its controls,
 * then calls setUpSides, which connects them and loads the lists. m_cards holds a working copy of
 * the row on each side; read fills it, copying changes it, display shows it, and merge hands both
 * to tools::Fusion.
 */
#include "tools/ui/fFusion.h"

#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"
#include "schema/session.h"

#include <QLabel>

fFusion::fFusion(Session& session, const tools::Famille_Fusion& famille, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , m_kind(famille)
{
}

void fFusion::setUpSides(const Side& left, const Side& right, const QAbstractButton* closeButton)
{
    m_sides = {left, right};
    for (const int side : {0, 1}) {
        on(m_sides[side].list, &QComboBox::activated, [this, side] { read(side); });
        onClick(m_sides[side].removeButton, [this, side] { merge(side); });
        for (std::size_t field = 0; field < left.fields.size(); ++field) {
            onClick(m_sides[side].copyButtons[field], [this, side, field] {
                // Only the card in memory changes. Choosing a row again in that list reads it
                // afresh and drops the copied field.
                m_cards[1 - side].champs[field] = m_cards[side].champs[field];
                display(1 - side);
            });
        }
    }
    onClick(closeButton, [this] { reject(); });
    Listes_Initialisation();
}

void fFusion::Remplissage_Listes()
{
    const Entries entries = m_kind.liste(m_session.base());
    for (const Side& side : m_sides)
        side.list->setEntries(entries);
}

void fFusion::Listes_Initialisation()
{
    Remplissage_Listes();
    for (const int side : {0, 1}) {
        m_sides[side].list->setCurrentIndex(side);
        // Called directly because QComboBox emits activated for a user's choice, not for
        // setCurrentIndex.
        read(side);
    }
}

void fFusion::read(int side)
{
    const std::optional<int> key = m_sides[side].list->key();
    // A list without a chosen row gets an empty card, so nothing of the previous row lingers.
    m_cards[side] = key ? m_kind.fiche(m_session.base(), *key) : tools::Fiche();
    display(side);
}

void fFusion::display(int side)
{
    const Side& controls = m_sides[side];
    const tools::Fiche& card = m_cards[side];
    // Both lists hold the same entries, so one count tells whether there are two rows to merge.
    const bool hasPair = controls.list->count() >= 2;

    controls.number->setText(card.numero);
    for (std::size_t field = 0; field < card.champs.size(); ++field) {
        if (auto* line = qobject_cast<TextField*>(controls.fields[field]))
            line->setText(card.champs[field].texte);
        else if (auto* note = qobject_cast<NoteField*>(controls.fields[field]))
            note->setText(card.champs[field].texte);
        controls.copyButtons[field]->setEnabled(hasPair && card.champs[field].valeur.has_value());
    }
    controls.removeButton->setEnabled(hasPair && card.supprimable);
}

void fFusion::merge(int removed)
{
    if (!tools::Fusion(m_session, m_kind, m_cards, removed))
        return;
    // The removed row must leave both lists, and the surviving one may have changed.
    Listes_Initialisation();
    if (m_kind.fermerSiSeul && m_sides[0].list->count() == 1)
        accept();
}
