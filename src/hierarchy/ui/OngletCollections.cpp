/*
 * Fills in the generic Onglet for collections: its wording, its list columns and its calls to the
 * base. The fields live in an embedded FormulaireCollection, which shows a row, locks it, checks
 * it and gives back what was typed, while free functions write and delete. The stored collection
 * and the link of the archives are not kept here but looked up again at each display and check.
 */
#include "hierarchy/ui/OngletCollections.h"

#include "hierarchy/ui/FormulaireCollection.h"
#include "platform/text.h"

#include <QBoxLayout>

using namespace hierarchy;

OngletCollections::OngletCollections(Session& session, QWidget* parent)
    : Onglet(session,
             {.niveau = Niveau::Collection,
              .nom = "Collection",
              .prefixe = "Col_",
              .titreListe = "Liste des collections",
              .tris = {"triée sur la cote", "triée sur l'année initiale"},
              .nombre = {"une collection", "%1 collections"},
              .enfants = {"aucun registre pour cette collection", "Un registre pour cette collection",
                          "%1 registres pour cette collection"},
              .objet = "cette collection",
              .nouveau = "Veuillez saisir les informations pour cette nouvelle collection",
              .sansParent = "Vous devez au préalable créer ou sélectionner une commune avant de créer une collection.",
              .sansSelection = "Veuillez d'abord sélectionner une collection.",
              .bulles = {"Création d'une nouvelle collection", "Enregistrement des informations de cette collection",
                         "Annulation des informations saisies pour cette collection",
                         "Suppression de la collection courante"}},
             parent)
    , m_form(new FormulaireCollection(session, FormulaireCollection::Usage::Onglet, fiche()))
{
    auto* layout = new QVBoxLayout(fiche());
    layout->setContentsMargins({});
    layout->addWidget(m_form);
    Fiche_Branchement(m_form->firstField(), m_form->lastField(), m_form->aids());
    m_form->watchBoxes(marks());
}

void OngletCollections::Chargement()
{
    m_form->Chargement();
}

void OngletCollections::Options_Application()
{
    // The order travels as an int: listing() casts tri() back to TriCollections, so both places
    // must use the same enum.
    Tri_Filtre_Choix(int(session().options.Option_CollectionTri ? TriCollections::Cote : TriCollections::Annee));
}

Onglet::Listing OngletCollections::listing() const
{
    return {{{"Cote", 18},
             {"Subdivision", 20},
             {"Période", 12, Qt::AlignHCenter},
             {"Vues", 6, Qt::AlignHCenter},
             {"Registres", 8, Qt::AlignHCenter},
             {"Validée", 7, Qt::AlignHCenter},
             {"Note"}},
            Collections_Liste(base(), parentKey(), TriCollections(tri())),
            "Liste des collections pour cette commune"};
}

QString OngletCollections::lienArchives() const
{
    // Without a current archives row, a default Archives stands in and its link is used.
    return toText(base().Table_Archives.find(session().position.No_Archives_Courant).value_or(Archives()).LIEN_ARCHIVE);
}

Estampille OngletCollections::Affichage_Champs(int key)
{
    // A key without a row gives a default Collection, so the form is reset along the same path
    // that fills it.
    const Collection collection = base().Table_Collections.find(key).value_or(Collection());
    m_form->Affichage(SaisieCollection::of(collection), lienArchives(), Ajout());
    // Called at each display, with false too, so that the lock of a validated collection does not
    // stay on the next one shown.
    m_form->Verrouillage(collection.VALIDATION);
    return Estampille::of(collection);
}

bool OngletCollections::Controle()
{
    // The locked fields of a validated collection are not judged: they could not be corrected, and are not written.
    const auto stored = base().Table_Collections.find(key());
    // The order matters: a validated row is accepted before the form is asked. With no row for the
    // key, stored stays empty and the form does the check.
    return (stored && stored->VALIDATION)
        || m_form->Controle({.lienArchives = lienArchives(), .questionReference = Ajout(), .stockee = stored});
}

int OngletCollections::Ecriture()
{
    return Collection_Ecriture(session(), m_form->saisie());
}

bool OngletCollections::Suppression()
{
    return Collection_Suppression(session(), key());
}
