/*
 * Applies the ticked fields of one collection to the collections chosen in a list. The constructor
 * copies the current collection, finds its archive service through its commune, and fills the list
 * and the form from them. Validation then receives the chosen collections and writes only after
 * its checks and the confirmation have passed.
 */
#include "entry/ui/fCollectionMaj.h"

#include "entry/collection_entry.h"
#include "entry/lists.h"
#include "platform/text.h"
#include "ui_DialogueCollection.h"

using namespace entry;
using namespace hierarchy;

fCollectionMaj::fCollectionMaj(Session& session, QWidget* parent)
    : DialogueCollection(session,
                         {.usage = FormulaireCollection::Usage::Mise_A_Jour,
                          .titre = "Mise à jour d'une collection pour plusieurs communes",
                          .information = "Veuillez saisir les informations à appliquer sur les collections des "
                                         "communes sélectionnées pour les seuls champs cochés.",
                          .titreMessages = "Mise à jour des collections",
                          .sansCommune = "La mise à jour ne peut être réalisée.",
                          .abandon = "Voulez-vous abandonner la mise à jour des collections"},
                         parent)
    , m_collection(session.base().Table_Collections.get(session.position.No_Collection_Courant))
{
    setObjectName("fCollectionMaj");
    ui->cbArchives->hide();
    ui->frCommuneFiltre->hide();
    ui->lArchivesTitre->setText("Archives :");

    const Base& base = session.base();
    // When the commune is missing, a default one supplies the number. If no archive service has
    // that number, the label is not set and m_lienArchives stays empty.
    const int noArchives = base.Table_Communes.find(m_collection.NO_COMMUNE).value_or(Commune()).NO_ARCHIVES;
    if (const auto archives = base.Table_Archives.find(noArchives)) {
        ui->lArchives->setText(toText(archives->NOM_ARCHIVES));
        m_lienArchives = toText(archives->LIEN_ARCHIVE);
    }
    Communes_Affichage(Mise_A_Jour_Communes_Liste(base, noArchives, m_collection));
    Saisie_Affichage_Collection();
}

void fCollectionMaj::Saisie_Affichage_Collection()
{
    SaisieCollection values = SaisieCollection::of(m_collection);
    // A view format is only shown for a collection with direct access.
    if (!values.accesDirect)
        values.formatNoVue.clear();
    m_form->Affichage(values, toText(m_lienArchives), false);
}

void fCollectionMaj::Validation(const std::vector<int>& collections)
{
    const ChampsCollection fields = m_form->champsCoches();
    // Equal to a default value means that no field is ticked, so there would be nothing to copy.
    if (fields == ChampsCollection()) {
        user().warn("Aucun champ n'est sélectionné.\nLa mise à jour ne peut pas être réalisée.",
                    m_description.titreMessages);
        return;
    }
    // The form is checked only once Accord has agreed. Either refusal returns with the dialog open
    // and the typed values kept.
    if (!Accord("mettre à jour", toText(m_collection.COTE), std::ssize(collections))
        || !m_form->Controle({.lienArchives = m_lienArchives, .stockee = m_collection}))
        return;
    if (Ecriture_Confirmee()) {
        Collections_Mise_A_Jour(m_session, collections, m_form->saisie(), fields);
        Bilan(std::ssize(collections), "Une collection a été mises à jour", "%1 collections ont été mises à jour");
    }
    // Reached whether or not the writing was confirmed: past the checks, the dialog closes.
    accept();
}
