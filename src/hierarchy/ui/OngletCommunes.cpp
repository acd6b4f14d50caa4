/*
 * Fills in the generic Onglet for communes, with fields laid out by a generated Ui class.
 * Affichage_Champs() copies a row into the widgets and saisie() does the reverse; Controle() and
 * Ecriture() both call saisie(), so what is checked and what is written are built the same way.
 * The authors are not part of that row: they are read by key, ticked in a list that Chargement()
 * fills, and handed over separately for writing.
 */
#include "hierarchy/ui/OngletCommunes.h"

#include "hierarchy/communes.h"
#include "platform/text.h"
#include "schema/codes.h"
#include "schema/labels.h"
#include "schema/texts.h"
#include "ui_OngletCommunes.h"

using namespace hierarchy;

OngletCommunes::OngletCommunes(Session& session, QWidget* parent)
    : Onglet(
        session,
        {.niveau = Niveau::Commune,
         .nom = "Commune",
         .prefixe = "Com_",
         .titreListe = "Liste des communes",
         .tris = {"triée sur le nom", "triée sur le code INSEE"},
         .filtre = "avec collection(s)",
         .nombre = {"une commune", "%1 communes"},
         .enfants = {"aucune collection pour cette commune", "Une collection pour cette commune",
                     "%1 collections pour cette commune"},
         .objet = "cette commune",
         .nouveau = "Veuillez saisir les informations pour cette nouvelle commune",
         .sansParent = "Vous devez au préalable créer ou sélectionner des archives avant de créer une commune.",
         .sansSelection = "Veuillez d'abord sélectionner une commune.",
         .bulles = {"Création d'une nouvelle commune", "Enregistrement des informations de cette commune",
                    "Annulation des informations saisies pour cette commune", "Suppression de la commune courante"}},
        parent)
    , ui(std::make_unique<Ui::OngletCommunes>())
{
    // setupUi() creates the widgets that the lines below group and watch, so it has to come first.
    ui->setupUi(fiche());
    obCommuneAvancement =
        new RadioGroup(this, {ui->obCommuneAvancement_0, ui->obCommuneAvancement_1, ui->obCommuneAvancement_2});
    Fiche_Branchement(ui->tCommuneNom, ui->lbCommuneAuteur);
    marks().watch(obCommuneAvancement, ui->lCommuneAvancement);
    marks().watch(ui->ckCommunePubliNote);
    marks().watch(ui->ckCommunePublication);
}

// Defined here, where Ui::OngletCommunes is complete: the unique_ptr must delete it, and the
// header only declares its name.
OngletCommunes::~OngletCommunes() = default;

void OngletCommunes::Chargement()
{
    ui->lbCommuneAuteur->setEntries(mCorbelune::Auteurs_Chargement(base()), KeyedList::WithBoxes);
}

void OngletCommunes::Options_Application()
{
    const Options& options = session().options;
    // True selects the order by name, false the one by INSEE code; listing() casts tri() back to
    // TriCommunes.
    Tri_Filtre_Choix(int(options.Option_CommuneTri ? TriCommunes::Nom : TriCommunes::Insee),
                     options.Option_CommuneListe);
}

Onglet::Listing OngletCommunes::listing() const
{
    return {{{"Commune", 30},
             {"Code INSEE", 10, Qt::AlignHCenter},
             {"Avancement", 11},
             {"Collections", 10, Qt::AlignHCenter},
             {"Note"}},
            Communes_Liste(base(), parentKey(), TriCommunes(tri()), filtre()),
            "Liste des communes pour ces archives"};
}

Estampille OngletCommunes::Affichage_Champs(int key)
{
    // A key without a row shows a default commune with its publication box ticked, which is how a
    // new one starts.
    const Commune commune = base().Table_Communes.find(key).value_or(Commune{.PUBLI_COMMUNE = true});
    ui->tCommuneNom->setText(toText(commune.COMMUNE));
    ui->tCommuneInsee->setText(commune.CODE_INSEE);
    ui->tCommuneCodePostal->setText(toText(commune.CODE_POSTAL));
    // A commune without a progress value shows as Avancement_En_Attente, and saisie() then puts
    // that value in the row: an empty one does not outlast a save.
    obCommuneAvancement->select(commune.AVANCEMENT.value_or(Avancement_En_Attente));
    ui->tCommuneNote->setText(toText(commune.NOTE));
    ui->ckCommunePubliNote->setChecked(commune.PUBLI_NOTE);
    ui->ckCommunePublication->setChecked(commune.PUBLI_COMMUNE);
    ui->lbCommuneAuteur->setCheckedKeys(Commune_Auteurs(base(), key));
    return Estampille::of(commune);
}

Commune OngletCommunes::saisie() const
{
    // An existing row is the starting point, so that columns the form does not show keep their
    // values; a new one begins with its parent archives.
    Commune commune = Ajout() ? Commune{.NO_ARCHIVES = parentKey()} : base().Table_Communes.get(key());
    commune.COMMUNE = ui->tCommuneNom->text();
    // The code is converted here and not in the widget, so the check and the write receive the
    // same text.
    commune.CODE_INSEE = mCorbelune::Code_Majuscules(ui->tCommuneInsee->text());
    commune.CODE_POSTAL = ui->tCommuneCodePostal->text();
    commune.AVANCEMENT = obCommuneAvancement->selected().value_or(Avancement_En_Attente);
    commune.NOTE = mCorbelune::Texte_Export(ui->tCommuneNote->text());
    commune.PUBLI_NOTE = ui->ckCommunePubliNote->isChecked();
    commune.PUBLI_COMMUNE = ui->ckCommunePublication->isChecked();
    return commune;
}

bool OngletCommunes::Controle()
{
    return !refused(Commune_Controle(base(), saisie()));
}

int OngletCommunes::Ecriture()
{
    return Commune_Ecriture(session(), saisie(), ui->lbCommuneAuteur->checkedKeys());
}

bool OngletCommunes::Suppression()
{
    return Commune_Suppression(session(), key());
}
