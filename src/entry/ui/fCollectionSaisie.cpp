/*
 * Takes one description of a collection and creates it for each commune chosen in the list. The
 * archive service and a radio button decide which communes are listed, and changing either
 * rebuilds the list and clears the form. After an entry the form is cleared again and the dialog
 * stays open.
 */
#include "entry/ui/fCollectionSaisie.h"

#include "entry/collection_entry.h"
#include "entry/lists.h"
#include "platform/text.h"
#include "ui_DialogueCollection.h"

using namespace entry;

fCollectionSaisie::fCollectionSaisie(Session& session, QWidget* parent)
    : DialogueCollection(session,
                         {.usage = FormulaireCollection::Usage::Creation,
                          .titre = "Création d'une collection pour plusieurs communes",
                          .information = "Veuillez saisir les informations pour ces nouvelles collections",
                          .titreMessages = "Création des collections",
                          .sansCommune = "Les collections ne peuvent pas être créées.",
                          .abandon = "Voulez-vous terminer la saisie des collections"},
                         parent)
{
    setObjectName("fCollectionSaisie");
    ui->lArchives->hide();
    m_form->Chargement();
    ui->cbArchives->setEntries(Creation_Archives_Liste(session.base()));
    ui->cbArchives->selectKey(session.position.No_Archives_Courant);
    // The session's archive service may not be in this list; the first entry then stands in for
    // it.
    if (!ui->cbArchives->key())
        ui->cbArchives->setCurrentIndex(0);
    // Called before the signals are connected, so that setting up the lists fills the form once.
    // The form itself must be loaded by then, because Liste displays into it.
    Liste();

    on(ui->cbArchives, &QComboBox::currentIndexChanged, [this] { Liste(); });
    // toggled comes both when the button is chosen and when it loses the choice, so one connection
    // is enough.
    on(ui->obCollection_1, &QRadioButton::toggled, [this] { Liste(); });
}

void fCollectionSaisie::Liste()
{
    const auto archives = ui->cbArchives->key();
    Communes_Affichage(archives ? Creation_Communes_Liste(m_session.base(), *archives, ui->obCollection_1->isChecked())
                                : Entries());
    Effacement();
}

void fCollectionSaisie::Effacement()
{
    m_form->Affichage({}, lienArchives(), true);
}

// With no archive service selected or found, the link of a default Archives is used.
QString fCollectionSaisie::lienArchives() const
{
    return toText(m_session.base().Table_Archives.find(ui->cbArchives->key()).value_or(Archives()).LIEN_ARCHIVE);
}

void fCollectionSaisie::Validation(const std::vector<int>& communes)
{
    const hierarchy::SaisieCollection typed = m_form->saisie();
    // These four fields are required. The check comes before the question, so the user is not
    // asked to agree to an incomplete collection.
    if (typed.cote.isEmpty() || typed.nbVues.isEmpty() || typed.anDebut.isEmpty() || typed.anFin.isEmpty()) {
        refused(Refusal{"Il y a lieu de saisir toutes les informations  de la collection avant l'enregistrement pour "
                        "les communes.",
                        "tCollectionCote"});
        return;
    }
    if (!Accord("créer", typed.cote, std::ssize(communes)) || !m_form->Controle({.lienArchives = lienArchives()}))
        return;
    if (Ecriture_Confirmee()) {
        // Read again: the check may have changed the format.
        Collections_Creation(m_session, communes, m_form->saisie());
        Bilan(std::ssize(communes), "Une collection a été créée", "%1 collections ont été créée");
    }
    // The form is cleared even if the writing was not confirmed; the returns above keep what was
    // typed.
    Effacement();
    m_form->firstField()->setFocus();
}
