/*
 * Supplies the functions and texts with which the move window handles view ranges, registers and
 * collections. For each kind, Deplacement first asks for the keys under a parent, then for the
 * text of each row, and on a save hands over the pending keys with their new parent. Templates
 * over member pointers cover what differs between kinds only by table and column. The row texts
 * also set the order of the lists, so changing their layout changes the sorting.
 */
#include "tools/move_kinds.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "schema/session.h"

namespace tools {
namespace {

// The first condition that fails gives the message. A current number of 0 means no selection. With
// a single register there would be nowhere to move a range to.
Verdict registersAtHand(const Base& base, const Position& position)
{
    if (base.Table_Registres.count() < 2)
        return Refusal{"La base doit contenir au moins deux registres."};
    if (position.No_Registre_Courant == 0)
        return Refusal{"Aucun registre n'est sélectionné."};
    if (!base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, position.No_Registre_Courant).exists())
        return Refusal{"Le registre sélectionné ne contient aucune vue."};
    return std::nullopt;
}

// Serves the moves of registers and those of collections, so both windows open only from a
// collection that holds at least one register.
Verdict collectionsAtHand(const Base& base, const Position& position)
{
    if (base.Table_Collections.count() < 2)
        return Refusal{"La base doit contenir au moins deux collections."};
    if (position.No_Collection_Courant == 0)
        return Refusal{"Aucune collection n'est sélectionnée."};
    if (!base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, position.No_Collection_Courant).exists())
        return Refusal{"La collection sélectionnée ne contient aucun registre."};
    return std::nullopt;
}

// The table, key and link are template arguments, so each instance is a plain function that fits
// the `elements` pointer of a kind.
template <auto table, auto key, auto link>
std::vector<int> children(const Base& base, int parent)
{
    std::vector<int> keys;
    for (const auto& row : (base.*table).where(column(link) == parent).only(key))
        keys.push_back(row.*key);
    return keys;
}

// Only a move still to be saved gets the mark; a row back at its own parent looks unmarked again.
QString marked(const QString& text, Provenance origin)
{
    return origin == Provenance::Attente ? text + " +" : text;
}

// A start of 0 gives a lone tab, whatever the end. 1800 with an end of 0 gives 1800 and a tab, and
// 1800 with 1810 gives 1800-1810.
QString years(std::optional<int> first, std::optional<int> last)
{
    if (first == 0)
        return "\t";
    return last == 0 ? compose("%1\t", first) : compose("%1-%2", first, last);
}

/// The name has a fixed width, so that rows of the same name sort by their years.
template <class Row>
QString nameAndYears(const QString& name, const Row& row, Provenance origin)
{
    constexpr int Width = 30;
    // The mark is added before the padding, so it does not shift the years: a pending "Naissances"
    // takes 12 characters and gets 18 spaces. Longer text is cut at 30.
    const QString head = marked(name, origin).leftJustified(Width, u' ', true) + u'\t';
    if (origin != Provenance::Base)
        return head + years(row.AN_DEBUT, row.AN_FIN);
    // For rows read with their parent, the end is dropped when it equals the start: 1800 and 1800
    // give 1800 and a tab. For moved rows, years() drops it when it is 0.
    return head + toText(row.AN_DEBUT) + (row.AN_FIN == row.AN_DEBUT ? "\t" : u'-' + toText(row.AN_FIN));
}

// The first view number is padded to four digits so that ranges sort as text in the order of their
// numbers, v0009 before v0010. Unlike registers and collections, ranges use years() whatever their
// provenance.
QString rangeText(const Base& base, int no, Provenance origin)
{
    const Vue vue = base.Table_Vues.get(no);
    return compose("%1\t%2 (%3)", marked(u'v' + zeroPadded(vue.NO_VUE_DEBUT, 4), origin),
                   years(vue.AN_DEBUT, vue.AN_FIN), mCorbelune::Nature_Libelle(vue.NATURE_VUE));
}

QString registerText(const Base& base, int no, Provenance origin)
{
    // The label of its type serves as the register's name, so registers of one type are told apart
    // by their years.
    const Registre registre = base.Table_Registres.get(no);
    return nameAndYears(mCorbelune::Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE), registre, origin);
}

QString collectionText(const Base& base, int no, Provenance origin)
{
    const Collection collection = base.Table_Collections.get(no);
    return nameAndYears(toText(collection.COTE), collection, origin);
}

/// Whoever moves a view range or a register becomes its author.
template <auto table, auto key, auto link>
qint64 moveRows(Session& session, const std::vector<int>& keys, int parent)
{
    // The author and the date are given by column name because this template serves two row types,
    // while a member pointer belongs to one. The number of updated rows ends up in the message to
    // the user.
    return (session.base().*table)
        .where(column(key).in(keys))
        .update({assign(link, parent), {"NO_AUTEUR", session.No_Auteur_Courant}, {"DATE_MAJ", session.clock.today()}});
}

/// A validated collection keeps its author.
qint64 moveCollections(Session& session, const std::vector<int>& keys, int commune)
{
    const int author = session.No_Auteur_Courant;
    // None of the updates below changes the key or VALIDATION, so this condition finds the same
    // rows each time.
    const auto moved = session.base().Table_Collections.where(column(&Collection::NO_COLLECTION).in(keys));
    // For a validated collection the mover goes into NO_ADMIN. For the others the mover becomes
    // the author and NO_ADMIN goes back to 0.
    moved.where(column(&Collection::VALIDATION) == true).update({assign(&Collection::NO_ADMIN, author)});
    moved.where(column(&Collection::VALIDATION) == false)
        .update({assign(&Collection::NO_AUTEUR, author), assign(&Collection::NO_ADMIN, 0)});
    // This last update covers both groups, so its count is the total: two validated collections
    // and three others give 5. The three updates hold together only through the transaction that
    // Deplacement::write opens around them.
    return moved.update(
        {assign(&Collection::NO_COMMUNE, commune), assign(&Collection::DATE_MAJ, session.clock.today())});
}

} // namespace

// Built on the first call and kept until the program ends, as it must be: Deplacement stores a
// reference to it, not a copy.
const Famille_Deplacement& Deplacement_Vues()
{
    // The selectors must end at niveauParent, here the fourth level. The warning about different
    // branches must name the level just above, since that is what crossesBranches compares.
    static const Famille_Deplacement kind{
        .niveauParent = Niveau::Registre,
        .selecteurs = {mCorbelune::Archives_Chargement, mCorbelune::Communes_Chargement,
                       mCorbelune::Collections_Chargement, mCorbelune::Registres_Chargement},
        .conditions = registersAtHand,
        .elements = children<&Base::Table_Vues, &Vue::NO_VUE, &Vue::NO_REGISTRE>,
        .texte = rangeText,
        .ecriture = moveRows<&Base::Table_Vues, &Vue::NO_VUE, &Vue::NO_REGISTRE>,
        .titre = "Changement de registre des ensemble de vues",
        .nom = "Vues",
        .titreListe = "Liste des ensembles de vues :",
        .aideAjout = "Ajout de la vue sélectionnée à gauche",
        .aideRetrait = "Retrait de la vue sélectionnée à droite",
        .listeVide = "aucune vue",
        .compte = "%1 vues",
        .compteApresDeplacement = "%1 vues",
        .sansSelection = "Veuillez au préalable sélection une vue.",
        .memeParent = "Vous ne pouvez pas sélectionner le même registre.",
        .sansParent = "Aucun registre n'est sélectionné à %1.",
        .parentsIdentiques = "Les deux registres sont identiques.",
        .branchesDifferentes = "Ces registres appartiennent à des collections différentes !",
        .resultats = {"Aucun changement de registre n'a été effectué.", "Une seule vue a changé de registre.",
                      "%1 vues ont changé de registre."},
    };
    return kind;
}

const Famille_Deplacement& Deplacement_Registres()
{
    // With five result texts, 3 moved registers take the fourth, and 4 or more fill the last with
    // their number.
    static const Famille_Deplacement kind{
        .niveauParent = Niveau::Collection,
        .selecteurs = {mCorbelune::Archives_Chargement, mCorbelune::Communes_Chargement,
                       mCorbelune::Collections_Toutes},
        .conditions = collectionsAtHand,
        .elements = children<&Base::Table_Registres, &Registre::NO_REGISTRE, &Registre::NO_COLLECTION>,
        .texte = registerText,
        .ecriture = moveRows<&Base::Table_Registres, &Registre::NO_REGISTRE, &Registre::NO_COLLECTION>,
        .titre = "Changement de collection des registres",
        .nom = "Registres",
        .titreListe = "Liste des registres :",
        .aideAjout = "Ajout du registre sélectionné à gauche",
        .aideRetrait = "Retrait du registre sélectionné à droite",
        .listeVide = "aucune registre",
        .compte = "%1 registres",
        .compteApresDeplacement = "%1 registres",
        .sansSelection = "Veuillez au préalable sélection une registre.",
        .memeParent = "Vous ne pouvez pas sélectionner le même collection.",
        .sansParent = "Aucune collection n'est sélectionnée à %1.",
        .parentsIdentiques = "Les deux collections sont identiques.",
        .branchesDifferentes = "Ces collections appartiennent à des communes différentes !",
        .resultats = {"Aucun changement de registre n'a été effectué.", "Un seul registre a changé de collection.",
                      "Deux registres ont changé de collection.", "Trois registres ont changé de collection.",
                      "%1 registres ont changé de collection."},
    };
    return kind;
}

// The one kind with a writer of its own, because the stamps of a collection depend on its
// validation. Two selectors are enough, the parent being a commune.
const Famille_Deplacement& Deplacement_Collections()
{
    static const Famille_Deplacement kind{
        .niveauParent = Niveau::Commune,
        .selecteurs = {mCorbelune::Archives_Chargement, mCorbelune::Communes_Toutes},
        .conditions = collectionsAtHand,
        .elements = children<&Base::Table_Collections, &Collection::NO_COLLECTION, &Collection::NO_COMMUNE>,
        .texte = collectionText,
        .ecriture = moveCollections,
        .titre = "Changement de commune des collections",
        .nom = "Collections",
        .titreListe = "Liste des collections :",
        .aideAjout = "Ajout de la collection sélectionnée à gauche",
        .aideRetrait = "Retrait de la collection sélectionnée à droite",
        .listeVide = "aucune collection",
        .compte = "%1 collections",
        .compteApresDeplacement = "%1 Collections",
        .sansSelection = "Veuillez au préalable sélection une Collection.",
        .memeParent = "Vous ne pouvez pas sélectionner la même commune.",
        .sansParent = "Aucune commune n'est sélectionnée à %1.",
        .parentsIdentiques = "Les deux communes sont identiques.",
        .branchesDifferentes = "Ces communes appartiennent à des archives différentes !",
        .resultats = {"Aucun changement de commune n'a été effectué.", "Une seule collection a changé de commune.",
                      "Deux collections ont changé de commune.", "Trois collections ont changé de commune.",
                      "%1 collections ont changé de commune."},
    };
    return kind;
}

} // namespace tools
