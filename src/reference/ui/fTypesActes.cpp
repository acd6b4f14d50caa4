/*
 * Edits the act types, whose nature decides whether a linked table is offered. The nature list and
 * the citation counts are prepared once in the constructor, while the list of tables is filled
 * again at each reading of the types. Affichage_Ligne locks or frees the fields according to the
 * row, and Saisie turns the choices back into a row for the check and the write. A deletion can
 * also end in a substitution, which makes the counts stale and has them read again.
 */
#include "reference/ui/fTypesActes.h"

#include "platform/text.h"
#include "reference/act_types.h"
#include "reference/rows.h"
#include "schema/labels.h"
#include "ui_fTypesActes.h"

using namespace mCorbelune;
using namespace reference;

namespace {

/// A list of choices can only be locked by disabling it, but its value is still there to be read.
void keepLegibleWhenDisabled(QWidget* choices)
{
    // Copies the active text colours into the disabled group, for both the Text and ButtonText
    // roles, and leaves the other disabled colours as they are.
    QPalette colours = choices->palette();
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
    choices->setPalette(colours);
}

} // namespace

fTypesActes::fTypesActes(Session& session, QWidget* parent)
    : EditeurListe(session,
                   {.table = session.base().Table_Types_Actes,
                    .courant = session.No_Type_Acte_Courant,
                    .entete = {"lListeActes", "Liste des types d'actes :"},
                    .liste = {"lbType", "Liste des types d'actes"},
                    .nombre = {"lnbTypesActes", "Nombre de types d'actes"},
                    .numero = {"lNoType", "Numéro interne du type d'acte"},
                    .aucun = "aucun type d'acte",
                    .plusieurs = "%1 types d'actes",
                    .numeroInterne = "Numéro interne : Act_%1",
                    .lignesDessous = 5},
                   parent)
    , ui(std::make_unique<Ui::fTypesActes>())
    , m_citations(Types_Actes_Citations(session.base()))
{
    ui->setupUi(fiche());
    Fiche_Branchement(ui->tType, {ui->cbNature, ui->cbNomTableLiee, ui->ckTypeEnCreation});
    marks().watch(ui->ckTypeEnCreation);
    keepPlaceWhenHidden({ui->lTableLiee, ui->cbNomTableLiee, ui->lReference});
    keepLegibleWhenDisabled(ui->cbNature);
    keepLegibleWhenDisabled(ui->cbNomTableLiee);
    on(ui->cbNature, &QComboBox::currentIndexChanged, [this] { Table_Liee_Affichage(); });
    on(ui->ckTypeEnCreation, &QCheckBox::toggled, [this](bool proposed) { ui->lPropose->setVisible(proposed); });
    // The natures must be in their list before Ouverture, or the first row displayed would find no
    // nature to select.
    Natures_Remplissage();
    Ouverture();
}

fTypesActes::~fTypesActes() = default;

void fTypesActes::Natures_Remplissage()
{
    Entries natures;
    // The key of a nature is its position in Natures_Vue, because size() is read before the row is
    // added: 0 for the first, 1 for the second. Saisie uses that key as an index into Natures_Vue,
    // so the order must stay the same.
    for (const Nature& nature : Natures_Vue)
        natures.push_back({int(natures.size()), nature.libelle.toString()});
    ui->cbNature->setEntries(natures);
}

void fTypesActes::Table_Liee_Affichage()
{
    // Hidden, the list keeps its choice, and the type its table.
    const bool holdsActs = ui->cbNature->key() == Nature_Position("A");
    ui->lTableLiee->setVisible(holdsActs);
    ui->cbNomTableLiee->setVisible(holdsActs);
}

Entries fTypesActes::Liste_Lecture()
{
    ui->cbNomTableLiee->setEntries(Tables_Liste(base()));
    return Types_Actes_Liste(base());
}

Estampille fTypesActes::Affichage_Ligne()
{
    // With no stored row, as for a new type, the proposal box starts ticked.
    const TypeActe type = base().Table_Types_Actes.find(key()).value_or(TypeActe{.ACTE_CREATION = true});
    ui->lReference->setVisible(type.REFERENCE);
    ui->tType->setReadOnly(type.REFERENCE);
    ui->cbNature->setEnabled(!type.REFERENCE);
    ui->cbNomTableLiee->setEnabled(!type.REFERENCE);

    const int table = type.NO_TABLE.value_or(Aucune_Table);
    ui->tType->setText(type.TYPE_ACTE);
    ui->cbNature->selectKey(Nature_Position(type.NATURE));
    // A table number that the list does not contain is shown as Aucune_Table, like a row without
    // any number.
    ui->cbNomTableLiee->selectKey(ui->cbNomTableLiee->contains(table) ? table : Aucune_Table);
    // Called directly as well as by the signal, because a combo box emits nothing when the nature
    // selected is already the current one. The same goes for lPropose and the check box below.
    Table_Liee_Affichage();
    ui->ckTypeEnCreation->setChecked(type.ACTE_CREATION);
    ui->lPropose->setVisible(type.ACTE_CREATION);
    ui->tNote->setText(toText(type.NOTE));
    // Key 0 stands for no stored row and shows no count. A type absent from the hash is cited
    // nowhere: value() then gives 0.
    ui->lnbUtilise->setText(key() == 0 ? QString() : Citations_Libelle(m_citations.value(key())));
    return Estampille::of(type);
}

TypeActe fTypesActes::Saisie() const
{
    TypeActe type = base().Table_Types_Actes.find(key()).value_or(TypeActe{key()});
    const std::optional<int> nature = ui->cbNature->key();
    type.TYPE_ACTE = ui->tType->text();
    type.NATURE = nature ? std::optional(Natures_Vue[*nature].code.toString()) : std::nullopt;
    type.NO_TABLE = ui->cbNomTableLiee->key().value_or(Aucune_Table);
    type.NOTE = ui->tNote->text();
    type.ACTE_CREATION = ui->ckTypeEnCreation->isChecked();
    return type;
}

Verdict fTypesActes::Controle_Ligne()
{
    return Type_Acte_Controle(base(), Saisie());
}

int fTypesActes::Ecriture_Ligne()
{
    return Ligne_Ecriture(session(), base().Table_Types_Actes, Saisie(), &TypeActe::NO_TYPE_ACTE);
}

bool fTypesActes::Suppression()
{
    const SortTypeActe outcome = Type_Acte_Suppression(session(), key());
    // After a substitution the counts are read again before the display, which takes them from
    // m_citations. The result is still false, since true is kept for a row that was deleted.
    if (outcome == SortTypeActe::Substitue) {
        m_citations = Types_Actes_Citations(base());
        Affichage();
    }
    return outcome == SortTypeActe::Supprime;
}
