/*
 * Gives the common tab Onglet what is particular to archive services: the captions, the list, the
 * form of one row, and the check, writing and deletion of that row. Affichage_Champs copies a row
 * into the form and saisie does the reverse. Controle and Ecriture both call saisie, so the values
 * judged go through the same conversions as those stored. Chargement has to fill the list of
 * programs before a row can select one.
 */
#include "hierarchy/ui/OngletArchives.h"

#include "hierarchy/archives.h"
#include "platform/text.h"
#include "schema/codes.h"
#include "schema/labels.h"
#include "schema/system.h"
#include "schema/texts.h"
#include "ui_OngletArchives.h"

using namespace hierarchy;
using namespace mCorbelune;

namespace {

// Key of the entry for no program. It serves in the list alone: in the row, NO_LOGICIEL is then
// without a value.
constexpr int Aucun_Logiciel = 0;

/// The fields that hold their column as it is.
std::vector<std::pair<TextField*, std::optional<QString> Archives::*>> plainFields(const Ui::OngletArchives& ui)
{
    // Used in both directions, by Affichage_Champs and by saisie, so one line here both shows and
    // saves a column. The code, the link and the note stay out because saisie converts them. A
    // column without a value becomes an empty text once saisie has read its field.
    return {{ui.tArchiveNom, &Archives::NOM_ARCHIVES},
            {ui.tArchiveNomCourt, &Archives::NOM_COURT},
            {ui.tArchiveDepartement, &Archives::DEPARTEMENT},
            {ui.tArchiveAdresse1, &Archives::ADRESSE1},
            {ui.tArchiveAdresse2, &Archives::ADRESSE2},
            {ui.tArchiveCP, &Archives::CP},
            {ui.tArchiveVille, &Archives::VILLE},
            {ui.tArchiveSite, &Archives::SITE_ARCHIVE}};
}

} // namespace

OngletArchives::OngletArchives(Session& session, QWidget* parent)
    : Onglet(
        session,
        {.niveau = Niveau::Archives,
         .nom = "Archive",
         .prefixe = "Arc_",
         .titreListe = "Liste des archives",
         .tris = {"triée sur le code", "triée sur le département"},
         .filtre = "avec collection(s)",
         .nombre = {"un service d'archives", "%1 services d'archives"},
         .enfants = {"aucune commune pour ces archives", "Une commune pour ces archives",
                     "%1 communes pour ces archives"},
         .objet = "ces archives",
         .nouveau = "Veuillez saisir les informations pour ces nouvelles archives",
         .sansSelection = "Veuillez d'abord sélectionner des archives.",
         .bulles = {"Création de nouvelles archives", "Enregistrement des informations de ces archives",
                    "Annulation des informations saisies pour ces archives", "Suppression des archives courantes"}},
        parent)
    , ui(std::make_unique<Ui::OngletArchives>())
{
    ui->setupUi(fiche());
    Fiche_Branchement(ui->tArchiveNom, ui->ckArchivePubliNote, {ui->bArchiveSite, ui->ckArchivePublication});
    marks().watch(ui->ckArchiveLienActif);
    marks().watch(ui->ckArchivePubliNote);

    // Setting an empty field to an empty text sends no textChanged, so the button has to start
    // disabled.
    ui->bArchiveSite->setEnabled(false);
    on(ui->tArchiveSite, &TextField::textChanged,
       [this](const QString& site) { ui->bArchiveSite->setDisabled(site.isEmpty()); });
    onClick(ui->bArchiveSite, [this] { Adresse_Ouverture(user(), ui->tArchiveSite->text(), "du site"); });
}

OngletArchives::~OngletArchives() = default;

void OngletArchives::Chargement()
{
    Entries programs = Logiciels_Chargement(base());
    programs.insert(programs.begin(), {Aucun_Logiciel, ".aucun"});
    ui->cbArchivesLogiciels->setEntries(programs);
}

void OngletArchives::Options_Application()
{
    const Options& options = session().options;
    // The sort travels as a number that listing turns back into a TriArchives, so the captions in
    // .tris must keep the order of that enumeration.
    Tri_Filtre_Choix(int(options.Option_ArchiveTri ? TriArchives::Departement : TriArchives::Code),
                     options.Option_ArchiveListe);
}

Onglet::Listing OngletArchives::listing() const
{
    return {
        {{"Code", 6, Qt::AlignHCenter}, {"Département", 26}, {"Communes", 10, Qt::AlignHCenter}, {"Nom des archives"}},
        Archives_Liste(base(), TriArchives(tri()), filtre()),
        "Liste des archives de la base"};
}

Estampille OngletArchives::Affichage_Champs(int key)
{
    // A key without a row gives a default Archives, which resets the form instead of failing.
    const Archives archives = base().Table_Archives.find(key).value_or(Archives());
    for (const auto& [field, member] : plainFields(*ui))
        field->setText(toText(archives.*member));
    ui->tArchiveCode->setText(archives.CODE);
    ui->cbArchivesLogiciels->selectKey(archives.NO_LOGICIEL.value_or(Aucun_Logiciel));
    ui->tArchiveLien->setText(toText(archives.LIEN_ARCHIVE));
    ui->ckArchiveLienActif->setChecked(archives.LIEN_ACTIF);
    ui->tArchiveNote->setText(toText(archives.NOTE));
    ui->ckArchivePubliNote->setChecked(archives.PUBLI_NOTE);
    // For display: saisie does not read this box and leaves PUBLICATION as stored.
    ui->ckArchivePublication->setChecked(archives.PUBLICATION);
    return Estampille::of(archives);
}

Archives OngletArchives::saisie() const
{
    // Starting from the stored row keeps its key and the columns that the form does not handle. A
    // new row starts from the defaults.
    Archives archives = Ajout() ? Archives() : base().Table_Archives.get(key());
    for (const auto& [field, member] : plainFields(*ui))
        archives.*member = field->text();
    archives.CODE = mCorbelune::Code_Majuscules(ui->tArchiveCode->text());
    // Key 0 empties the column and 4 stores 4; with no key selected, the row keeps the program it
    // had.
    if (const auto program = ui->cbArchivesLogiciels->key())
        archives.NO_LOGICIEL = program == Aucun_Logiciel ? std::nullopt : program;
    archives.LIEN_ARCHIVE = Texte_Sans_Retour(ui->tArchiveLien->text());
    archives.LIEN_ACTIF = ui->ckArchiveLienActif->isChecked();
    archives.NOTE = Texte_Export(ui->tArchiveNote->text());
    archives.PUBLI_NOTE = ui->ckArchivePubliNote->isChecked();
    return archives;
}

bool OngletArchives::Controle()
{
    return !refused(Archives_Controle(base(), saisie()));
}

int OngletArchives::Ecriture()
{
    return session().store(base().Table_Archives, saisie(), &Archives::NO_ARCHIVES);
}

bool OngletArchives::Suppression()
{
    return Archives_Suppression(session(), key());
}
