/*
 * Lists the types of act, checks them before they are stored, and deletes them without leaving
 * views that point to a missing type. Deletion goes through three cases: a type that another one
 * names as its table is kept, a type used by views can only be replaced in them, and an unused one
 * is removed after confirmation. Replacement offers the types of the same nature, picked by their
 * rank in a numbered prompt.
 */
#include "reference/act_types.h"

#include "platform/text.h"
#include "reference/rows.h"
#include "schema/entries.h"
#include "schema/exchange_texts.h"
#include "schema/text_checks.h"

#include <cmath>

namespace reference {
namespace {

/// In name order. The letter is compared here because the engine would ignore its case.
Entries Types_De_Nature(const Base& base, const std::optional<QString>& nature)
{
    Entries types;
    for (const TypeActe& type : base.Table_Types_Actes.walk(IDX_TYPE_ACTE_NOM)) {
        // Both sides are optional: a type without a nature matches only a request without one.
        if (type.NATURE == nature)
            types.push_back({type.NO_TYPE_ACTE, type.TYPE_ACTE});
    }
    return types;
}

// An empty result means that nothing is to be replaced, whether there was no candidate, the user
// gave up or the answer was not valid. The last two checks warn the user first; an empty answer
// does not.
std::optional<Entry> Substitut_Choix(Session& session, const TypeActe& type)
{
    Entries candidates = Types_De_Nature(session.base(), type.NATURE);
    std::erase_if(candidates, [&](const Entry& candidate) { return candidate.key == type.NO_TYPE_ACTE; });
    if (candidates.empty()) {
        session.user.warn("Aucun type d'acte de même nature existe.La suppression est donc impossible.");
        return std::nullopt;
    }

    const int count = int(candidates.size());
    QString prompt =
        compose("Par quel type d'acte voulez-vous remplacer l'acte : \"%1\" (1 à %2)", type.TYPE_ACTE, count);
    for (int rank = 0; const Entry& candidate : candidates)
        prompt += compose("\n\t%1. %2", ++rank, candidate.text);
    const QString answer = toText(session.user.input("Sélection d'un type d'acte de substitution", prompt, {}));
    if (answer.isEmpty())
        return std::nullopt;

    // The range is tested before rounding, so the index always falls inside the list. With 3
    // candidates, 2.6 passes, rounds to 3 and picks index 2, while 0.6 is refused although it
    // would round to 1.
    const std::optional<double> rank = french::parseNumber(answer);
    if (!rank)
        session.user.warn(compose("Le choix doit être numérique entre 1 et %1.", count));
    else if (*rank < 1 || *rank > count)
        session.user.warn(compose("Le choix doit être compris entre 1 et %1.", count));
    else
        return candidates[std::size_t(std::nearbyint(*rank)) - 1];
    return std::nullopt;
}

/// Returns whether the view ranges of the type, of which `noVue` is the first, have been given another.
bool Substitution(Session& session, const TypeActe& type, int noVue)
{
    Base& base = session.base();
    // The question names only the first view found, as an example; the update below reaches every
    // view of the type in the whole base.
    const Lieu lieu = Lieu_De(base, Niveau::Vue, noVue);
    if (!session.user.confirm(compose("Ce type d'acte est encore utilisé dans la vue n°%1 de la collection : %2 de %3\n"
                                      "Voulez-vous le remplacer par un autre type d'acte existant ?",
                                      noVue, lieu.cote, lieu.commune)))
        return false;
    const std::optional<Entry> substitute = Substitut_Choix(session, type);
    if (!substitute)
        return false;

    qint64 count = 0;
    // The type and the date of change are set in one update, inside one transaction, so a failure
    // cannot leave the views half replaced. Busy lives inside the block and has ended when the
    // result is shown.
    base.transaction([&] {
        const Busy busy(session.user);
        count =
            base.Table_Vues.where(column(&Vue::NO_TYPE_ACTE) == type.NO_TYPE_ACTE)
                .update({assign(&Vue::NO_TYPE_ACTE, substitute->key), assign(&Vue::DATE_MAJ, session.clock.today())});
    });
    session.user.inform(compose("%1 substitutions de \"%2\" par \"%3\" ont été effectuées sur l'ensemble des vues.",
                                count, type.TYPE_ACTE, substitute->text),
                        "Bilan de la mise à jour");
    return true;
}

} // namespace

Entries Types_Actes_Liste(const Base& base)
{
    return mCorbelune::entriesOf(
        base.Table_Types_Actes.walk(IDX_TYPE_ACTE_NOM), &TypeActe::NO_TYPE_ACTE,
        [](const TypeActe& type) { return type.ACTE_CREATION ? type.TYPE_ACTE + " [P]" : type.TYPE_ACTE; });
}

Entries Tables_Liste(const Base& base)
{
    // The list comes in name order, and the entry for no table is then put in front of it,
    // whatever its name would give.
    Entries tables = Types_De_Nature(base, "T");
    tables.insert(tables.begin(), {Aucune_Table, "Aucune table"});
    return tables;
}

QHash<int, qint64> Types_Actes_Citations(const Base& base)
{
    return base.Table_Vues.all().countBy(&Vue::NO_TYPE_ACTE);
}

QString Citations_Libelle(qint64 nombre)
{
    if (nombre > 1)
        return french::formatCount(nombre) + " citations";
    return nombre == 0 ? "Aucune citation" : "Une citation";
}

// The first refusal wins, so the order decides which message the user sees: the text itself, then
// the nature, and the search for a duplicate name last. Each refusal made here for a single field
// also carries that field's name. An empty Verdict accepts the type.
Verdict Type_Acte_Controle(const Base& base, const TypeActe& type)
{
    const auto& table = base.Table_Types_Actes;
    if (Verdict refusal = mCorbelune::Echange_Controle(type, {{&TypeActe::TYPE_ACTE, "tType"}}))
        return refusal;
    if (Verdict refusal =
            mCorbelune::Textes_Controle({{type.TYPE_ACTE, "tType", table.sizeOf(&TypeActe::TYPE_ACTE),
                                          "Le type d'acte est trop long\n%1...", "Le type d'acte est absent."}}))
        return refusal;
    if (!type.NATURE)
        return Refusal{"La nature du type de l'acte n'est pas renseignée.", "cbNature"};
    if (Nom_Pris(table, type, &TypeActe::NO_TYPE_ACTE, &TypeActe::TYPE_ACTE))
        return Refusal{"Ce type d'acte existe déjà.", "tType"};
    return std::nullopt;
}

SortTypeActe Type_Acte_Suppression(Session& session, int noTypeActe)
{
    Base& base = session.base();
    const TypeActe type = base.Table_Types_Actes.get(noTypeActe);
    // Tested before the views, because replacing a type in the views would not touch the NO_TABLE
    // of the types that refer to it.
    if (const auto owner = base.Table_Types_Actes.where(column(&TypeActe::NO_TABLE) == noTypeActe).first()) {
        session.user.warn(compose("Ce type d'acte est défini comme table associée pour le type : %1.\n"
                                  "Il faut commencer par supprimer ce type d'acte.",
                                  owner->TYPE_ACTE));
        return SortTypeActe::Garde;
    }
    // One view is enough to know that the type is in use. After a replacement the type itself
    // stays in the table and the result is Substitue; a later call finds no view left and goes on
    // to the deletion below.
    if (const auto use = base.Table_Vues.where(column(&Vue::NO_TYPE_ACTE) == noTypeActe).first())
        return Substitution(session, type, use->NO_VUE) ? SortTypeActe::Substitue : SortTypeActe::Garde;

    if (!session.user.confirm(compose("Voulez-vous supprimer ce type d'acte : %1 ?", type.TYPE_ACTE)))
        return SortTypeActe::Garde;
    base.Table_Types_Actes.remove(noTypeActe);
    return SortTypeActe::Supprime;
}

} // namespace reference
