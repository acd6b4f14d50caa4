/*
 * Lists, checks, writes and deletes the registers of a collection. The list walks the registers of
 * one collection, sums up the views of each in a Line, then sorts these lines and turns them into
 * cells. Typed values go through Registre_Controle before Registre_Ecriture, because the
 * conversion to a row replaces unreadable years by defaults without a word. Deletion refuses a
 * register that still has children and asks the user before it removes the row.
 */
#include "views/registers.h"

#include "platform/text.h"
#include "schema/exchange_texts.h"
#include "schema/labels.h"
#include "schema/summary.h"
#include "schema/texts.h"

#include <algorithm>

using namespace mCorbelune;

namespace views {
namespace {

struct Line {
    Registre registre;
    QString type;
    qint64 ranges = 0;
    // The bounds start crossed, so the first range read replaces both. A register without ranges
    // keeps them, which puts it last in the order of views.
    int firstView = std::numeric_limits<int>::max();
    int lastView = std::numeric_limits<int>::min();
};

Line lineOf(const Base& base, const Registre& registre)
{
    Line line{registre, Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE)};
    const auto ranges = base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, registre.NO_REGISTRE);
    for (const Vue& vue : ranges.only(&Vue::NO_VUE_DEBUT, &Vue::NO_VUE_FIN)) {
        ++line.ranges;
        line.firstView = std::min(line.firstView, vue.NO_VUE_DEBUT);
        // A range without a last view is a single view, so its first number also serves as its
        // end: ranges 3-7 and 12 give 3 and 12.
        line.lastView = std::max(line.lastView, vue.NO_VUE_FIN.value_or(vue.NO_VUE_DEBUT));
    }
    return line;
}

} // namespace

GridRows Registres_Liste(const Base& base, int noCollection, TriRegistres tri)
{
    std::vector<Line> lines;
    for (const Registre& registre : base.Table_Registres.walk(IDX_REGISTRE_ANDEBUT_PERIODE, noCollection))
        lines.push_back(lineOf(base, registre));

    // The sorts are stable: registers that compare equal, such as two of the same type, keep the
    // order in which the index gave them.
    if (tri == TriRegistres::Type)
        std::ranges::stable_sort(lines, {}, &Line::type);
    else if (tri == TriRegistres::Annee)
        std::ranges::stable_sort(lines, {},
                                 [](const Line& l) { return std::pair(l.registre.AN_DEBUT, l.registre.AN_FIN); });
    else
        std::ranges::stable_sort(lines, {}, [](const Line& l) { return std::pair(l.firstView, l.lastView); });

    GridRows rows;
    for (const auto& [registre, type, ranges, firstView, lastView] : lines) {
        // The key comes first, then the cells in the order of the columns declared by
        // OngletRegistres::listing. Without ranges the bounds still hold the extreme integers set
        // in Line, so they must not be formatted.
        rows.push_back({registre.NO_REGISTRE,
                        {type, Periode_Libelle(registre.AN_DEBUT, registre.AN_FIN),
                         ranges == 0 ? "aucune" : compose("%1 - %2", zeroPadded(firstView, 3), zeroPadded(lastView, 3)),
                         ranges == 0 ? "" : compose("%1 citations", ranges), Nul_Vide(registre.NOTE)}});
    }
    return rows;
}

bool Annee_Hors_Plage(int annee, std::optional<int> debut, std::optional<int> fin)
{
    // A missing bound is replaced by the year itself, which is neither below nor above itself.
    // Both bounds belong to the span: 1800 to 1850 accepts 1850 and refuses 1851.
    return annee < debut.value_or(annee) || annee > fin.value_or(annee);
}

bool Collection_Validee(const Base& base, int noCollection)
{
    // The flag is tested in the query, so an unknown collection number gives false, just as a
    // collection not yet validated does.
    return base.Table_Collections.withKey(noCollection).where(column(&Collection::VALIDATION) == true).exists();
}

// Returns the first refusal met, with the field it concerns, or nothing when the register may be
// written. The order matters: the tests of the last year use the first year as a number already
// checked.
Verdict Registre_Controle(const Session& session, int noCollection, const SaisieRegistre& saisie)
{
    if (!saisie.typeRegistre)
        return Refusal{"Le type du registre n'est pas sélectionné.", "cbTypeRegistre"};
    // This check works on a row, so the typed values are put on an empty one. The years may still
    // be unreadable here, which appliedTo tolerates.
    if (Verdict refusal = Echange_Controle(saisie.appliedTo({}), {{&Registre::NOTE, "tRegistreNote"}}))
        return refusal;

    const Collection collection = session.base().Table_Collections.get(noCollection);
    const auto outside = [&](int year) { return Annee_Hors_Plage(year, collection.AN_DEBUT, collection.AN_FIN); };
    const QString span = compose("%1-%2.", collection.AN_DEBUT, collection.AN_FIN);

    const auto debut = french::parseInteger(saisie.anDebut);
    const auto onDebut = refusalsOn("tRegistreAnDebut", "");
    if (saisie.anDebut.isEmpty())
        return onDebut("L'année initiale est absente.");
    // Past this return debut holds a value, and the tests below dereference it freely.
    if (!debut)
        return onDebut("L'année initiale n'est pas numérique.");
    if (outside(*debut))
        return onDebut("L'année initiale n'est pas incluse dans la plage des années de la collection : " + span);

    const auto fin = french::parseInteger(saisie.anFin);
    const auto onFin = refusalsOn("tRegistreAnFin", "");
    const int ecart = session.options.Option_Ecart_An_Registre;
    // The last year may be left empty: appliedTo then stores the first year in its place, so 1802
    // alone becomes 1802-1802.
    if (saisie.anFin.isEmpty())
        return std::nullopt;
    if (!fin)
        return onFin("L'année finale n'est pas numérique.");
    if (*fin < *debut)
        return onFin("L'année finale est inférieure à l'année initiale.");
    // The gap is the plain difference of the years: with an option of 10, 1800-1810 passes and
    // 1800-1811 is refused.
    if (*fin - *debut > ecart)
        return onFin(compose("L'écart entre les deux années est supérieure de plus de %1 ans (voir le paramétrage dans "
                             "le menu : Outils - Options).",
                             ecart));
    // The last year is not below the first, which is already inside the span, so only the upper
    // bound can refuse it here.
    if (outside(*fin))
        return onFin("L'année finale n'est pas incluse dans la plage des années de la collection : " + span);
    return std::nullopt;
}

Registre SaisieRegistre::appliedTo(Registre registre) const
{
    registre.NO_TYPE_REGISTRE = typeRegistre;
    // The fallback to 0 concerns only texts that Registre_Controle refuses; it lets the check
    // build a row before the years are verified.
    registre.AN_DEBUT = french::parseInteger(anDebut).value_or(0);
    registre.AN_FIN = french::parseInteger(anFin).value_or(registre.AN_DEBUT);
    registre.NOTE = Texte_Export(note);
    return registre;
}

int Registre_Ecriture(Session& session, int noCollection, int noRegistre, const SaisieRegistre& saisie)
{
    auto& table = session.base().Table_Registres;
    // The stored row is read again first, so the columns that are not on the form keep their
    // values.
    Registre registre = saisie.appliedTo(noRegistre == 0 ? Registre() : table.get(noRegistre));
    registre.NO_COLLECTION = noCollection;
    return session.store(table, registre, &Registre::NO_REGISTRE);
}

bool Registre_Suppression(Session& session, int noRegistre)
{
    Base& base = session.base();
    // A count of zero is false, so the refusal applies only while children remain, and their
    // number goes into the message.
    if (const qint64 ranges = Nb_Enfants(base, Niveau::Registre, noRegistre)) {
        session.user.warn(compose("Pour ce registre, il reste %1.\nLa suppression n'est pas possible.",
                                  counted(ranges, {}, "une vue acte.", "%1 vues.")));
        return false;
    }
    // The row serves only to name the register in the question; the removal goes by key.
    const Registre registre = base.Table_Registres.get(noRegistre);
    if (!session.user.confirm(compose("Voulez-vous supprimer ce registre : \"%1\" %2-%3 ?",
                                      Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE), registre.AN_DEBUT,
                                      registre.AN_FIN)))
        return false;
    base.Table_Registres.remove(noRegistre);
    return true;
}

} // namespace views
