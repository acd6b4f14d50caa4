/*
 * Finds the ranges of views where an act should be, by walking down from a commune to its
 * collections, their registers and the views of these, and dropping each branch that does not
 * cover the year. Recherche_Acte drives a Walk, which gathers one result row for each suitable
 * range and remembers the deepest level reached. That level chooses the message when no row was
 * found. Criteres_Controle must have accepted the criteria first, because the walk unwraps them
 * without testing them again. The base is only read.
 */
#include "search/act_search.h"

#include "platform/text.h"
#include "schema/act_types.h"
#include "schema/base.h"
#include "schema/entries.h"
#include "schema/labels.h"

#include <algorithm>
#include <cmath>

namespace search {
namespace {

constexpr int MonthsPerYear = 12;
constexpr int MidYear = 7;

/// How far down the search has found something that suits.
enum class Reached { Nothing, Collection, Register, ActType };

std::optional<int> wholeYear(const QString& text)
{
    const std::optional<int> year = french::parseInteger(text);
    // Both readings must agree, so a number with a fraction is turned down and not cut to a year.
    return year && french::parseNumber(text) == *year ? year : std::nullopt;
}

template <class Row>
bool covers(const Row& row, int year)
{
    // Both bounds are included, and both must be known: a row without a first or a last year
    // covers no year.
    const std::optional<int> first = row.AN_DEBUT;
    return first && row.AN_FIN && *first <= year && year <= *row.AN_FIN;
}

/// Births, marriages and deaths are sought in their whole family, mixed types and tables included.
std::vector<int> typesSought(const Base& base, const Entry& chosen)
{
    // The family is recognised by the exact text of the entry, not by its key. Pointers to members
    // put off loading the groups until a name has matched.
    const std::pair<QStringList, std::vector<int> Types_Actes::*> families[] = {
        {{"Naissances", "Baptêmes", "Naissance", "Baptême"}, &Types_Actes::Groupe_Naissances},
        {{"Mariages", "Mariage"}, &Types_Actes::Groupe_Mariages},
        {{"Décès", "Sépultures", "Sépulture"}, &Types_Actes::Groupe_Deces},
    };
    for (const auto& [names, members] : families) {
        if (names.contains(chosen.text))
            return Types_Actes_Chargement(base).*members;
    }
    // A type outside the three families is sought under its own key alone.
    return {chosen.key};
}

QString countText(qint64 rows)
{
    // Needs at least one row, since `rows - 1` is the index: 3 takes the third text, while 4 is
    // written as a number. Recherche_Acte sends an empty result to diagnosis instead.
    constexpr const char* spelledOut[] = {"Un registre à consulter.", "Deux registres à consulter.",
                                          "Trois registres à consulter."};
    return rows <= std::ssize(spelledOut) ? spelledOut[rows - 1] : compose("%1 registres à consulter.", rows);
}

QString diagnosis(Reached reached, const Criteres& criteres)
{
    constexpr const char* texts[] = {
        "L'acte de \"%1\" pour l'année %2 est connu dans aucune collection. Vérifier les dates des collections.",
        ("L'acte de \"%1\" pour l'année %2 est connu dans une collection mais absent des registres associés. "
         "Vérifier les dates des registres."),
        "L'acte de \"%1\" pour l'année %2 est connu dans un registre mais pas pour ce type d'actes.",
        "L'acte de \"%1\" est connu dans un registre mais pas pour l'année %2 recherchée.",
    };
    return compose(texts[int(reached)], criteres.typeActe->text, criteres.annee);
}

/// One search: it goes down only into the collections and the registers that cover the year.
class Walk {
public:
    Walk(const Base& base, const Criteres& criteres)
        : m_base(base)
        , m_types(typesSought(base, criteres.typeActe.value()))
        , m_year(wholeYear(criteres.annee).value())
        , m_month(criteres.mois == 0 ? MidYear : criteres.mois)
    {
    }

    void visitCommune(int commune)
    {
        for (const Collection& collection : m_base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, commune)) {
            if (covers(collection, m_year))
                visitCollection(collection);
        }
    }

    GridRows rows;
    Reached reached = Reached::Nothing;

private:
    void visitCollection(const Collection& collection)
    {
        // The maximum keeps a later collection from lowering the level that an earlier one has
        // reached.
        reached = std::max(reached, Reached::Collection);
        for (const Registre& registre :
             m_base.Table_Registres.walk(IDX_REGISTRE_COLLECTION_NO, collection.NO_COLLECTION)) {
            if (covers(registre, m_year))
                visitRegister(collection, registre);
        }
    }

    void visitRegister(const Collection& collection, const Registre& registre)
    {
        reached = std::max(reached, Reached::Register);
        for (const Vue& vue : m_base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, registre.NO_REGISTRE)) {
            if (std::ranges::none_of(m_types, [&](int type) { return vue.NO_TYPE_ACTE == type; }))
                continue;
            // Set before the year is tested, so that a range of the right type but of other years
            // gives its own diagnosis. No maximum is needed, this being the highest level.
            reached = Reached::ActType;
            if (covers(vue, m_year))
                rows.push_back({collection.NO_COLLECTION, cells(collection, registre, vue)});
        }
    }

    QStringList cells(const Collection& collection, const Registre& registre, const Vue& vue) const
    {
        using namespace mCorbelune;
        // The order is that of the result's columns: the last cell has index 4, which is
        // Colonne_Vue. For nature "T" it holds words, not a number.
        return {toText(collection.COTE),
                compose("%1 [%2-%3]", Type_Registre_Libelle(m_base, registre.NO_TYPE_REGISTRE), registre.AN_DEBUT,
                        registre.AN_FIN),
                compose("%1 (%2-%3)", Type_Acte_Libelle(m_base, vue.NO_TYPE_ACTE), vue.AN_DEBUT, vue.AN_FIN),
                compose("%1 à %2", vue.NO_VUE_DEBUT, vue.NO_VUE_FIN),
                vue.NATURE_VUE == "T" ? "Suivant nom recherché" : toText(Vue_Estimation(vue, m_year, m_month))};
    }

    const Base& m_base;
    const std::vector<int> m_types;
    const int m_year;
    const int m_month;
};

} // namespace

Verdict Recherche_Conditions(const Base& base)
{
    if (base.Table_Archives.isEmpty() || base.Table_Communes.isEmpty() || base.Table_Collections.isEmpty()
        || base.Table_Registres.isEmpty() || base.Table_Vues.isEmpty())
        return Refusal{"La recherche d'un acte demande au moins des archives, une commune, une collection, un "
                       "registre et un ensemble de vues."};
    return std::nullopt;
}

Entries Types_Actes_Cherches(const Base& base)
{
    return sortedByText(mCorbelune::entriesOf(base.Table_Types_Actes.where(column(&TypeActe::ACTE_CHERCHE) == true),
                                              &TypeActe::NO_TYPE_ACTE, &TypeActe::TYPE_ACTE));
}

Entries Mois_Recherche()
{
    Entries months{{0, "non connu"}};
    // Just the month's name is formatted, so the year and the day serve only to make a valid date.
    for (int month = 1; month <= MonthsPerYear; ++month)
        months.push_back({month, french::formatDate(QDate(2000, month, 1), u"MMMM")});
    return months;
}

Verdict Criteres_Controle(const Criteres& criteres)
{
    // The first criterion that fails is the one reported, together with the name of its control.
    // The month is not checked, as 0 is a valid answer.
    if (!criteres.commune)
        return Refusal{"Veuillez sélectionner une commune.", "cbCommunes"};
    if (!criteres.typeActe)
        return Refusal{"Veuillez présiser le type d'acte recherché.", "cbTypeActe"};
    if (!wholeYear(criteres.annee))
        return Refusal{"Veuillez préciser l'année recherchée pour ce type d'acte.", "tAnChercher"};
    return std::nullopt;
}

int Vue_Estimation(const Vue& vue, int annee, int mois)
{
    // A double, so that the divisions below keep their fractions.
    const double months = (annee - vue.AN_DEBUT) * MonthsPerYear + mois;
    const int views = vue.NO_VUE_FIN.value_or(vue.NO_VUE_DEBUT) + 1 - vue.NO_VUE_DEBUT;
    // Both ends count, hence the 1 added. A range without a last year counts as one year, and one
    // without a last view as one view.
    const int years = vue.AN_FIN.value_or(vue.AN_DEBUT) + 1 - vue.AN_DEBUT;
    // In a range with few views a year, the first months round to no view at all: they are on the first one.
    const int rank = std::max(1, int(std::floor(months * views / years / MonthsPerYear + 0.5)));
    return vue.NO_VUE_DEBUT - 1 + rank;
}

Resultat Recherche_Acte(const Base& base, const Criteres& criteres)
{
    Walk walk(base, criteres);
    walk.visitCommune(criteres.commune.value());
    // Worded before the rows are moved out below, since it needs their number.
    const QString outcome = walk.rows.empty() ? diagnosis(walk.reached, criteres) : countText(std::ssize(walk.rows));
    return {std::move(walk.rows), outcome};
}

} // namespace search
