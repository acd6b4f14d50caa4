/*
 * Merges two authors or two act types into one. Fusion() runs the sequence that both share:
 * refuse, ask, merge, then show what was done; a Famille_Fusion supplies the functions and texts
 * that differ. Within one transaction, each merge replaces the references to the removed record,
 * deletes it and writes the fields chosen on the card that is kept. The session is moved on to the
 * kept record only afterwards.
 */
#include "tools/merge.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "schema/links.h"
#include "schema/session.h"

namespace tools {
namespace {

using namespace mCorbelune;

/// The author created with the base, who can never be removed.
constexpr int FirstAuthor = 1;

/// Null and the empty text are the same to a merge.
Champ textField(const std::optional<QString>& text)
{
    return {toText(text), toText(text)};
}

/// Writes the fields that differ from the stored ones and, if there are any, the stamps.
void writeFields(const engine::Selection& row, const std::array<engine::Column, 3>& columns, const Champs& stored,
                 const Champs& shown, std::vector<engine::Assignment> stamps)
{
    // The stamps are put in first and counted, so that a longer list at the end means that a field
    // has changed. Without a change nothing is written, and the stored date stays as it was.
    const std::size_t stampCount = stamps.size();
    std::vector<engine::Assignment> changes = std::move(stamps);
    for (std::size_t field = 0; field < columns.size(); ++field) {
        // A field without a value, as natureField() and tableField() give for something unknown,
        // leaves the stored column alone.
        if (shown[field].valeur.has_value() && shown[field].valeur != stored[field].valeur)
            changes.push_back({columns[field].name(), *shown[field].valeur});
    }
    if (changes.size() > stampCount)
        row.update(changes);
}

// The order of `champs` must be that of the columns which mergeAuthors() gives to writeFields(),
// since the two are paired by index.
Fiche authorCard(const Base& base, int no)
{
    const Auteur auteur = base.Table_Auteurs.get(no);
    return {.no = no,
            .nom = auteur.NOM_AUTEUR,
            .numero = compose("n°%1", no),
            .champs = {textField(auteur.MEL_AUTEUR), textField(auteur.ASSOCIATION), textField(auteur.NOTE)},
            .supprimable = no != FirstAuthor};
}

QString authorsReport(const std::vector<Champs_Modifies>& changes)
{
    static const QHash<QString, QString> labels{
        {"Types de registres", "Types de registre"}, {"Types d'actes", "Types d'acte"}, {"Logiciel", "Logiciels"}};
    if (changes.empty())
        return "Aucune mise à jour n'a été effectuée.";
    QString text = "Les mise(s) à jour suivantes ont été effectuées : ";
    // A table without an entry in `labels` is shown under its own name.
    for (const auto& [table, count] : changes)
        text += compose("\n\t- %1 : %2", labels.value(table, table), count);
    return text;
}

QString mergeAuthors(Session& session, int removed, const Fiche& kept)
{
    Base& base = session.base();
    std::vector<Champs_Modifies> changes;
    base.transaction([&] {
        // References are replaced before the row goes, so that none is left pointing to a removed
        // author.
        changes = Auteur_Remplacement(base, removed, kept.no);
        base.Table_Auteurs.remove(removed);
        // The stored fields are read again inside the transaction, so the comparison is with the
        // row as it stands after the replacement.
        writeFields(base.Table_Auteurs.withKey(kept.no), {&Auteur::MEL_AUTEUR, &Auteur::ASSOCIATION, &Auteur::NOTE},
                    authorCard(base, kept.no).champs, kept.champs, {assign(&Auteur::DATE_MAJ, session.clock.today())});
    });
    // Reached only when the transaction has succeeded; if it throws, the session still names the
    // authors it had.
    session.Auteur_Courant_Lecture();
    if (session.No_Auteur_Affiche == removed)
        session.No_Auteur_Affiche = kept.no;
    return authorsReport(changes);
}

Champ natureField(const TypeActe& type)
{
    Champ field{Nature_Libelle(type.NATURE)};
    // When Nature_Position() does not know the nature, the field has a text to show but no value,
    // and writeFields() then skips it.
    if (Nature_Position(type.NATURE))
        field.valeur = *type.NATURE;
    return field;
}

Champ tableField(const Base& base, const TypeActe& type)
{
    // Null and 0 look the same here. The value 0 is a real choice, which clears the link of the
    // kept type, whereas "inconnue" below carries no value and changes nothing.
    if (type.NO_TABLE.value_or(0) == 0)
        return {"Aucune", 0};
    const std::optional<TypeActe> table = base.Table_Types_Actes.find(type.NO_TABLE);
    return table ? Champ{table->TYPE_ACTE, table->NO_TYPE_ACTE} : Champ{"inconnue"};
}

// As with authorCard(), the order of `champs` must match the columns listed in mergeActTypes().
Fiche actTypeCard(const Base& base, int no)
{
    const TypeActe type = base.Table_Types_Actes.get(no);
    return {.no = no,
            .nom = type.TYPE_ACTE,
            .numero = compose("A%1", type.NO_AUTEUR),
            .champs = {natureField(type), textField(type.NOTE), tableField(base, type)},
            .supprimable = true};
}

// One type that refers to this one is enough to refuse, and only the first found is named. A type
// that is its own linked table is refused too.
Verdict notALinkedTable(const Base& base, int no)
{
    const auto type = base.Table_Types_Actes.where(column(&TypeActe::NO_TABLE) == no).first();
    if (!type)
        return std::nullopt;
    return Refusal{compose("Ce type d'acte est défini comme table associée pour le type : %1.\n"
                           "Ce type d'acte ne peut pas être supprimé.",
                           type->TYPE_ACTE)};
}

QString mergeActTypes(Session& session, int removed, const Fiche& kept)
{
    Base& base = session.base();
    qint64 ranges = 0;
    base.transaction([&] {
        ranges = Type_Acte_Remplacement(base, removed, kept.no);
        base.Table_Types_Actes.remove(removed);
        writeFields(base.Table_Types_Actes.withKey(kept.no), {&TypeActe::NATURE, &TypeActe::NOTE, &TypeActe::NO_TABLE},
                    actTypeCard(base, kept.no).champs, kept.champs,
                    {assign(&TypeActe::DATE_MAJ, session.clock.today()),
                     assign(&TypeActe::NO_AUTEUR, session.No_Auteur_Courant)});
    });
    // The current type may be the one just deleted, and must then follow the merge.
    if (session.No_Type_Acte_Courant == removed)
        session.No_Type_Acte_Courant = kept.no;
    return ranges == 0 ? "Aucune vue n'a été mise à jour." : compose("%1 vues ont été mises à jour.", ranges);
}

} // namespace

const Famille_Fusion& Fusion_Auteurs()
{
    static const Famille_Fusion kind{
        .liste = Auteurs_Chargement,
        .fiche = authorCard,
        .suppression = [](const Base&, int) { return Verdict(); },
        .fusion = mergeAuthors,
        .identiques = "Les deux auteurs sont identiques.\nL'auteur : \"%1\" ne peut donc pas être supprimé.",
        .cotes = {"l'auteur \"A\"", "l'auteur \"B\""},
        .fermerSiSeul = true,
    };
    return kind;
}

const Famille_Fusion& Fusion_Types_Actes()
{
    static const Famille_Fusion kind{
        .liste = [](const Base& base) { return sortedByText(Types_Actes_Tous(base)); },
        .fiche = actTypeCard,
        .suppression = notALinkedTable,
        .fusion = mergeActTypes,
        .identiques = "Les deux types d'acte sont identiques.\nLe type d'acte : \"%1\" ne peut donc pas être supprimé.",
        .cotes = {"le type d'acte n°1", "le type d'acte n°2"},
        .fermerSiSeul = false,
    };
    return kind;
}

Verdict Fusion_Auteurs_Conditions(const Base& base)
{
    if (base.Table_Auteurs.count() < 2)
        return Refusal{"La base doit contenir au moins deux auteurs."};
    return std::nullopt;
}

bool Fusion(Session& session, const Famille_Fusion& famille, const std::array<Fiche, 2>& fiches, int supprime)
{
    // `supprime` must be 0 or 1: it picks the card to remove, and 1 - supprime the other one. With
    // 1, fiches[1] goes and fiches[0] stays.
    const Fiche& removed = fiches[supprime];
    const Fiche& kept = fiches[1 - supprime];
    User& user = session.user;

    // Identity is tested first, for both kinds; the family's own condition is asked only about two
    // different records.
    const Verdict refusal = removed.no == kept.no ? Refusal{compose(famille.identiques, removed.nom)}
                                                  : famille.suppression(session.base(), removed.no);
    if (refusal) {
        user.warn(refusal->text);
        return false;
    }
    const QString question = compose("Voulez-vous :\n- supprimer %1 : \"%2\"\n- le remplacer par %3 : \"%4\" ?",
                                     famille.cotes[supprime], removed.nom, famille.cotes[1 - supprime], kept.nom);
    // Up to here nothing has been changed, so any answer but Yes leaves the base as it was.
    if (user.ask({.text = question, .icon = Icon::None}) != Answer::Yes)
        return false;

    // The lambda limits the life of `busy`, which is gone before the report is shown and waits for
    // the user.
    const QString report = [&] {
        const Busy busy(user);
        return famille.fusion(session, removed.no, kept);
    }();
    user.show({.text = report, .icon = Icon::None});
    return true;
}

} // namespace tools
