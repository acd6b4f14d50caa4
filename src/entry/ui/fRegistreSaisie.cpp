/*
 * Enters the same register for one commune after another, on top of the shared register dialog.
 * The list holds the communes still to do: a save removes the one just done and leaves none
 * selected, and Ajouter then selects the first that remains. The tally sheet is made from the same
 * list.
 */
#include "entry/ui/fRegistreSaisie.h"

#include "entry/lists.h"
#include "entry/ui/LignesVues.h"
#include "entry/ui/Pave.h"
#include "reports/ui/launchers.h"
#include "ui_DialogueRegistre.h"

namespace {

// The constructor reads the two flags under these names and Commune_Terminee writes them back, so
// both must use the same ones.
constexpr char Section[] = "Fonctions";
constexpr char Collection_Validee[] = "Collection_Validee";
constexpr char Collection_Detaillee[] = "Collection_Detaillee";

} // namespace

fRegistreSaisie::fRegistreSaisie(Session& session, QWidget* parent)
    : DialogueRegistre(session, "Saisie des actes d'une collection pour plusieurs communes",
                       "/corbelune/exemple_saisie_tables_decennales.pdf", parent)
{
    setObjectName("fRegistreSaisie");
    // The form also holds the controls of the other dialog built on it, which have no use here.
    for (QWidget* other : QWidgetList{ui->lArchives, ui->lCommune, ui->frVueProgressionAn, ui->ckVueUnique})
        other->hide();
    // The base class connected the button itself, not its name, so it still runs Annuler under the
    // new name and label.
    ui->bAnnuler->setObjectName("bEffacer");
    ui->bAnnuler->setText("Effa&cer");
    ui->ckCollection_Validee->setChecked(session.settings.flag(Section, Collection_Validee, false));
    ui->ckCollection_Detaillee->setChecked(session.settings.flag(Section, Collection_Detaillee, false));

    // A new layout may hide the field that the keypad was typing into, so a field has to be
    // clicked again.
    on(m_lignes, &LignesVues::laidOut, [this] { m_pave->setTarget({}); });
    on(this, &DialogueRegistre::saved, [this] { Commune_Terminee(); });
    // Connected before the list is filled below, since it is the change of archive service that
    // fills the list of communes.
    on(ui->cbArchives, &QComboBox::currentIndexChanged, [this] { Communes_Affichage(); });
    onClick(ui->bCommuneSuite, [this] { Saisie_Commune_Suivante(); });
    // Adds to the base class's own handler for this button, which prepares the lines for the next
    // entry.
    onClick(ui->bAjouter, [this] { ui->cbCollectionCommune->setCurrentIndex(0); });
    onClick(ui->bBordereau, [this] { Bordereau(); });

    ui->cbArchives->setEntries(entry::Saisie_Archives_Chargement(session.base()));
    ui->cbArchives->selectKey(session.position.No_Archives_Courant);
    if (ui->cbCollectionCommune->count() == 0)
        user().warn("Veuillez au préalable saisir la liste des communes concernées en allant sur le menu :\n"
                    "Saisie - Création d'une même collection pour plusieurs communes.");
}

// Empty when no commune is selected, as after each save.
std::optional<int> fRegistreSaisie::collectionVisee() const
{
    return ui->cbCollectionCommune->key();
}

void fRegistreSaisie::Communes_Affichage()
{
    // The archive service only heads the tally sheet: a shelf-mark is looked for in the whole base.
    ui->cbCollectionCommune->setEntries(entry::Saisie_Communes_Chargement(m_session, m_collection));
    ui->cbCollectionCommune->selectKey(m_collection.NO_COLLECTION);
    // With a single commune there is no next one to go to.
    ui->bCommuneSuite->setEnabled(ui->cbCollectionCommune->count() > 1);
}

void fRegistreSaisie::Saisie_Commune_Suivante()
{
    // With nothing selected the index is -1, so the next one is 0, the first commune. In an empty
    // list that equals the count and nothing happens. With three communes and the second selected,
    // the third is selected and the button goes off, as 2 + 1 is not below 3.
    const int next = ui->cbCollectionCommune->currentIndex() + 1;
    const int count = ui->cbCollectionCommune->count();
    if (next == count)
        return;
    ui->cbCollectionCommune->setCurrentIndex(next);
    ui->bCommuneSuite->setEnabled(next + 1 < count);
}

void fRegistreSaisie::Commune_Terminee()
{
    ui->cbCollectionCommune->removeItem(ui->cbCollectionCommune->currentIndex());
    // Removing the current item makes the combo box move to another one. Clearing the selection
    // keeps the next entry from going to a commune that the user did not choose.
    ui->cbCollectionCommune->selectKey(std::nullopt);
    // The two ticks are remembered at each save, not at closing.
    m_session.settings.setFlag(Section, Collection_Validee, ui->ckCollection_Validee->isChecked());
    m_session.settings.setFlag(Section, Collection_Detaillee, ui->ckCollection_Detaillee->isChecked());
    m_session.settings.save(user());
}

void fRegistreSaisie::Bordereau()
{
    QStringList communes;
    // Communes already saved have left the list, so the sheet names only those still to do.
    for (int place = 0; place < ui->cbCollectionCommune->count(); ++place)
        communes += ui->cbCollectionCommune->itemText(place);
    if (communes.isEmpty()) {
        user().warn("Aucune commune n'est déclarée.\nLe bordereau ne peut pas être créé.");
        return;
    }
    reports::Bordereau_Collection_Lancement(m_session, this,
                                            {.Archives = ui->cbArchives->currentText(),
                                             .No_Commune = m_collection.NO_COMMUNE.value_or(0),
                                             .Communes = communes,
                                             .Types_Actes = m_lignes->typesActes()});
}
