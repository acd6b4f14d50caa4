/*
 * Checks a typed view range and stops at the first refusal, which is tied to the control at fault;
 * an empty Verdict means that a step has passed. Vue_Controle reads the register and collection of
 * the session's position, then has the values checked, then the address, and finally the texts for
 * export. Vue_Controle_Valeurs is the part that works on what the caller supplies. Only the
 * address step alters the input.
 */
#include "platform/text.h"
#include "schema/exchange_texts.h"
#include "schema/texts.h"
#include "views/ranges.h"
#include "views/registers.h"

namespace views {
namespace {

constexpr char Title[] = "Contrôle des vues";

Verdict checkYears(const Session& session, const Bornes& registre, const SaisieVue& saisie)
{
    const auto outside = [&](int year) {
        // The bounds come as text, so a register still being typed can be checked like a stored
        // one.
        return Annee_Hors_Plage(year, french::parseInteger(registre.debut), french::parseInteger(registre.fin));
    };
    const QString span = compose("%1-%2.", registre.debut, registre.fin);
    const int thisYear = session.clock.today().year();

    const auto debut = french::parseInteger(saisie.anDebut);
    const auto onDebut = refusalsOn("tVueAnDebut", Title);
    if (saisie.anDebut.isEmpty()) {
        // A nature not yet chosen equals neither letter, so it gets through here and is refused
        // after the years.
        if (saisie.nature == "A" || saisie.nature == "T")
            return onDebut("L'année initiale est obligatoire pour les actes et les tables.");
    } else if (!debut) {
        return onDebut("L'année initiale n'est pas numérique.");
    } else if (*debut > thisYear) {
        return onDebut("L'année initiale est incorrecte.");
    } else if (outside(*debut)) {
        return onDebut("L'année initiale n'est pas incluse dans la plage des années du registre : " + span);
    }

    const auto fin = french::parseInteger(saisie.anFin);
    const auto onFin = refusalsOn("tVueAnFin", Title);
    const int ecart = session.options.Option_Ecart_An_Acte;
    // A blank end year is accepted: appliedTo later gives it the value of the start year.
    if (saisie.anFin.isEmpty())
        return std::nullopt;
    if (!fin)
        return onFin("L'année finale n'est pas numérique.");
    if (*fin > thisYear)
        return onFin("L'année finale est incorrecte.");
    // Only a blank start year gets this far without a value. There is then nothing to compare
    // with, and appliedTo stores 0 for both years.
    if (!debut)
        return std::nullopt;
    // An end year of 0 is left out of this comparison, but still goes through the register's range
    // below.
    if (*fin > 0 && *fin < *debut)
        return onFin("L'année finale est inférieure à l'année initiale.");
    // The limit itself is allowed: with 10, 1800-1810 passes and 1800-1811 is refused.
    if (*fin - *debut > ecart)
        return onFin(compose("L'écart entre les deux années est de plus de %1 ans (voir le paramétrage dans le menu : "
                             "Outils - Options).",
                             ecart));
    if (outside(*fin))
        return onFin("L'année finale n'est pas incluse dans la plage des années du registre : " + span);
    return std::nullopt;
}

Verdict checkViews(const Options& options, const Collection& collection, const SaisieVue& saisie)
{
    const auto first = french::parseInteger(saisie.vueInitiale);
    const auto onFirst = refusalsOn("tVueVueInitiale", Title);
    if (saisie.vueInitiale.isEmpty())
        return onFirst("Le numéro de la première vue est absent.");
    if (!first)
        return onFirst("Le numéro de la première vue n'est pas numérique.");
    // A collection without a number of views sets no upper limit here, nor for the last view.
    if (collection.NB_VUES && first > collection.NB_VUES)
        return onFirst(compose("Le numéro de la vue initiale est supérieur à %1 à savoir le nombre de vues défini pour "
                               "la collection.",
                               collection.NB_VUES));

    const auto last = french::parseInteger(saisie.vueFinale);
    const auto onLast = refusalsOn("tVueVueFinale", Title);
    if (saisie.vueFinale.isEmpty())
        return onLast("Le numéro de la dernière vue est absent.");
    if (!last)
        return onLast("Le numéro de la dernière vue n'est pas numérique.");
    if (collection.NB_VUES && last > collection.NB_VUES)
        return onLast(compose("Le numéro de la vue finale est supérieur à %1 à savoir le nombre de vues de la "
                              "collection : .",
                              collection.NB_VUES));
    // Equal numbers pass, as a range may consist of a single view.
    if (*last < *first)
        return onLast("Le numéro de la dernière vue est inférieur au numéro de la première.");
    // The limit bears on the difference between the numbers: with 50, views 1 to 51 pass and 1 to
    // 52 are refused.
    if (*last - *first > options.Option_Max_Vues_Vue)
        return onLast(compose("Le nombre de vues entre la première et la dernière est supérieur à %1.",
                              options.Option_Max_Vues_Vue));
    return std::nullopt;
}

Verdict checkActs(const Options& options, const QString& nbActes)
{
    const auto onActs = refusalsOn("tVueNbActes", Title);
    // The number of acts is optional. A blank one skips this test and counts as 0 in the next.
    if (!nbActes.isEmpty() && !french::parseInteger(nbActes))
        return onActs("Le nombre d'actes n'est pas numérique.");
    if (french::parseNumber(nbActes).value_or(0) > options.Option_Max_Actes_Vue)
        return onActs(compose("Le nombre d'actes est supérieur à %1 !\nCette limite est paramétrable avec le menu : "
                              "Outils - Options.",
                              options.Option_Max_Actes_Vue));
    return std::nullopt;
}

Verdict checkAddress(const Base& base, const Collection& collection, SaisieVue& saisie)
{
    const auto onAddress = refusalsOn("tVueAdresse", "");
    if (!collection.ACCES_VUE) {
        // A complement that the user can see is refused rather than dropped without a word. A
        // hidden one is simply emptied below, so that it does not get stored.
        if (saisie.adresseVisible && !saisie.adresse.isEmpty())
            return onAddress("Le complément d'adresse de la vue citée ne sera pas pris en compte car au niveau de la "
                             "collection l'accès à la vue n'est pas demandé.");
        saisie.adresse.clear();
        return std::nullopt;
    }
    // The collection's link decides: with the address marker the complement is required, without
    // it the complement must be blank.
    const bool needed = mCorbelune::Nul_Vide(collection.LIEN_ARCHIVE).contains(Marque_Adr_Vue);
    if (needed && saisie.adresse.isEmpty())
        return onAddress("Le complément d'adresse de la vue est absent bien que l'accès à la vue est demandé au niveau "
                         "de la collection.");
    if (!needed && !saisie.adresse.isEmpty())
        return onAddress("Le complément d'adresse de la vue citée ne sera pas pris en compte car au niveau de la "
                         "collection l'accès à la vue doit être généré automatiquement.");
    // The limit is read from the table's own column, so the check follows the schema.
    if (const int size = base.Table_Vues.sizeOf(&Vue::ADRESSE_VUE); saisie.adresse.size() > size)
        return onAddress(compose("Le complément d'adresse de la vue citée comporte plus de %1 caractères, il ne peut "
                                 "être pas pris en compte.",
                                 size));
    return std::nullopt;
}

} // namespace

Verdict Vue_Controle_Valeurs(const Session& session, const Collection& collection, const Bornes& anneesRegistre,
                             const SaisieVue& saisie)
{
    // The order of the steps decides which message appears when several values are wrong: years,
    // nature, views, then acts.
    if (Verdict refusal = checkYears(session, anneesRegistre, saisie))
        return refusal;
    if (!saisie.nature)
        return refusalsOn("", Title)("La nature de la vue n'est pas sélectionnée.");
    // Comes before the acts and, in Vue_Controle, before any look at the address.
    if (Verdict refusal = checkViews(session.options, collection, saisie))
        return refusal;
    return checkActs(session.options, saisie.nbActes);
}

Verdict Vue_Controle(const Session& session, SaisieVue& saisie)
{
    // A current view of 0 stands for a new range, whose act type is chosen in another control than
    // that of an existing one.
    if (!saisie.typeActe)
        return refusalsOn(session.position.No_Vue_Courant == 0 ? "cbVueTypeActe_1" : "cbVueTypeActe_0",
                          Title)("Le type d'acte n'est pas défini.");

    const Registre registre = session.base().Table_Registres.get(session.position.No_Registre_Courant);
    const Collection collection = session.base().Table_Collections.get(session.position.No_Collection_Courant);
    // Stored years are turned back into text to share the path of a register that is still being
    // typed.
    const Bornes years{toText(registre.AN_DEBUT), toText(registre.AN_FIN)};
    if (Verdict refusal = Vue_Controle_Valeurs(session, collection, years, saisie))
        return refusal;
    if (Verdict refusal = checkAddress(session.base(), collection, saisie))
        return refusal;
    // Once the address is settled: one that the collection has no use for is not written.
    return mCorbelune::Echange_Controle(saisie.appliedTo({}),
                                        {{&Vue::NOTE, "tVueNote"}, {&Vue::ADRESSE_VUE, "tVueAdresse"}}, Title);
}

} // namespace views
