/*
 * Checks what was typed for a collection before it is stored, group by group: texts, years, number
 * of views, link, access to the views, then note and export date. Each group returns a refusal or
 * nothing, and the first refusal ends the check. Some steps ask the user a question, and the one
 * on the view number format may rewrite the entry, which is why it is passed by non-const
 * reference. The format check can also be called alone.
 */
#include "hierarchy/collection_check.h"

#include "platform/desktop.h"
#include "platform/text.h"
#include "schema/exchange_texts.h"
#include "schema/text_checks.h"
#include "schema/texts.h"
#include "views/address.h"

using views::Acces;

namespace hierarchy {
namespace {

constexpr char Title[] = "Contrôle de la collection";

Verdict checkNames(const Session& session, const SaisieCollection& saisie, bool askReference)
{
    if (mCorbelune::Texte_Cle(saisie.cote).isEmpty())
        return refusalsOn("tCollectionSubdivision", Title)("La cote de cette collection est absente.");

    // The limits are read from the columns of the table, so they follow the schema.
    const auto& table = session.base().Table_Collections;
    if (Verdict refusal = mCorbelune::Textes_Controle(
            {{saisie.cote, "tCollectionCote", table.sizeOf(&Collection::COTE),
              "La cote de cette collection est trop longue :\n%1..."},
             {saisie.subdivision, "tCollectionSubdivision", table.sizeOf(&Collection::SUBDIVISION),
              "Le nom de la subdivision de cette collection est trop long\n%1..."},
             {saisie.reference, "tCollectionAutreReference", table.sizeOf(&Collection::REFERENCE),
              "L'autre référence de cette collection est trop longue :\n%1..."}},
            Title))
        return refusal;

    // Answering yes gives a refusal without a message: the user has just been told what is
    // missing, and the refusal merely stops the check and names the field to complete.
    if (askReference && saisie.reference.isEmpty()
        && session.user.confirm("L'autre référence de cette collection est absente.\nVoulez-vous la compléter ?"))
        return refusalsOn("tCollectionAutreReference", Title)();
    return std::nullopt;
}

Verdict checkYears(const Session& session, const SaisieCollection& saisie, const Collection& stored)
{
    // Parsing gives no value for an empty text as well as for a wrong one, so emptiness is tested
    // first to give each its own message. The value is used only after both tests.
    const auto debut = french::parseInteger(saisie.anDebut);
    const auto onDebut = refusalsOn("tCollectionAnDebut", Title);
    if (saisie.anDebut.isEmpty())
        return onDebut("L'année initiale de cette collection est absente.");
    if (!debut)
        return onDebut("L'année initiale de cette collection n'est pas numérique.");

    const auto fin = french::parseInteger(saisie.anFin);
    const auto onFin = refusalsOn("tCollectionAnFin", Title);
    const int thisYear = session.clock.today().year();
    const int ecart = session.options.Option_Ecart_An_Collection;
    if (saisie.anFin.isEmpty())
        return onFin("L'année finale de cette collection est absente.");
    if (!fin)
        return onFin("L'année finale de cette collection n'est pas numérique.");
    if (*fin <= 1500 || *fin > thisYear)
        return onFin(compose("L'année finale n'est pas comprise entre 1500 et %1.", thisYear));
    if (*fin < *debut)
        return onFin("L'année finale est inférieure à l'année intiale pour cette collection.");
    // A gap beyond the option is tolerated when both years are those already stored, so an old row
    // can still be edited. With a limit of 100, a stored 1700 to 1850 passes unchanged, but
    // changing the end to 1851 gives 151 and is refused.
    if (*fin - *debut > ecart && (debut != stored.AN_DEBUT || fin != stored.AN_FIN))
        return onFin(compose("L'écart entre les deux années est supérieure de plus de %1 ans (voir le paramétrage dans "
                             "le menu : Outils - Options).",
                             ecart));
    return std::nullopt;
}

Verdict checkViewCount(const Options& options, const QString& nbVues, const Collection& stored)
{
    const auto count = french::parseInteger(nbVues);
    const auto onCount = refusalsOn("tCollectionNbVues", Title);
    if (nbVues.isEmpty())
        return onCount("Le nombre de vues de cette collection est absent.");
    if (!count)
        return onCount("Le nombre de vues de cette collection n'est pas numérique.");
    if (*count < 1)
        return onCount("Le nombre de vues de cette collection doit être plus grand que zéro.");
    // The same tolerance applies to the stored number of views. With a maximum of 500, a stored
    // 620 passes as it stands, while 621 is refused.
    if (*count > options.Option_Max_Vues_Collection && count != stored.NB_VUES)
        return onCount(
            compose("Le nombre de vues de cette collection est supérieur à %1.", options.Option_Max_Vues_Collection));
    return std::nullopt;
}

// `lienArchives` has three states. Without a value, only the form of the link itself is checked.
// When it is empty, the link has to be a complete address. When it is filled in, the link
// continues it and has to start with "/" or "&".
Verdict checkLink(const QString& lien, const std::optional<QString>& lienArchives)
{
    // A link is optional here; the early return also guarantees the first character read below.
    if (lien.isEmpty())
        return std::nullopt;
    const auto onLink = refusalsOn("tCollectionLien", Title);
    const bool whole = desktop::isWebAddress(lien);
    if (!whole && !QStringView(u"/?&").contains(lien.front()))
        return onLink("La suite de l'adresse du lien vers les vues doit commencer par :\n"
                      "\t- un caractère \"/\" (séparateur des dossiers) ;\n"
                      "\t- un caractère \"?\" (premier paramètre) ;\n"
                      "\t- un caractère \"&\" (nouveau paramètre) ;\n"
                      "\t- \"http://\" ou \"https://\" (adresse complète).");
    if (lienArchives && lienArchives->isEmpty() && !whole)
        return onLink("Le début de l'adresse étant non défini au niveau des archives, celle-ci doit commencer par : "
                      "\"http:://\" ou \"https:://\" ou être absente.");
    // This is narrower than the first test: "?id=3" passes there but is refused here, and so is a
    // complete address.
    if (lienArchives && !lienArchives->isEmpty() && !QStringView(u"/&").contains(lien.front()))
        return refusalsOn("", Title)(
            "Le début de l'adresse étant défini au niveau des archives, celle-ci doit commencer par "
            "un \"/\" (séparateur des dossiers) ou par \"&\" (nouveau paramètre).");
    return std::nullopt;
}

// The kind of access is derived from the direct access box and the link together. Without access,
// neither the link nor the format is looked at. Otherwise the link must be present, and the format
// check has the last word.
Verdict checkAccess(User& user, SaisieCollection& saisie)
{
    const Acces acces = views::Code_Acces_Vue(saisie.accesDirect, saisie.lien);
    const auto onAccess = refusalsOn("ckCollectionAccesDirect", Title);
    if (acces == Acces::Sans)
        return std::nullopt;
    if (saisie.lien.isEmpty())
        return onAccess("L'adresse du lien vers les vues est absente avec une demande d'accès direct.");
    // Accepting this question goes on to the format check; declining refuses without a further
    // message, as the user already knows why.
    if (acces == Acces::Premiere
        && !user.confirm("L'adresse du lien vers les vues ne contient pas l'une des constantes \"[NO_VUE]\" ou "
                         "\"[ADR_VUE]\"  qui définit la position du numéro de la vue.\n"
                         "Voulez-vous continuer sans cette définition ?",
                         Title))
        return onAccess();
    if (acces == Acces::Numero && saisie.formatNoVue.isEmpty())
        user.warn("Un accès aux vues est demandé et le format du numéro de la vue n'est pas défini.", Title);
    // The format check has already spoken to the user when it fails, so the refusal carries no
    // text. It may also have replaced or cleared the format in the entry.
    return Saisie_Controle_Format_No_Vue(user, saisie) ? Verdict() : onAccess();
}

/// What is wrong with a format; empty when it is zeros, then perhaps "+" and no more digits than there are zeros.
QString formatFault(const QString& format)
{
    int zeros = 0;
    // No value means that no "+" has been met; an empty string means that one has, with no digit
    // after it yet.
    std::optional<QString> constant;
    // The order of the tests matters: a zero counts towards the width before "+" but belongs to
    // the constant after it. For "000+10", zeros reaches 3 and the constant is "10".
    for (const QChar c : format) {
        if (c == u'+' && constant)
            return "Il contient deux caractères \"+\".";
        if (c == u'+')
            constant.emplace();
        else if (!constant && c == u'0')
            ++zeros;
        else if (!constant)
            return compose("Il contient un caractère : \"%1\" inconnu.", QString(c));
        else if (c < u'0' || c > u'9')
            return "Il contient un caractère non numérique après \"+\".";
        else
            *constant += c;
    }
    // The constant may not have more digits than there are zeros: "000+12" passes with 2 against
    // 3, while "0+12" is refused with 2 against 1.
    if (constant && constant->size() > zeros)
        return compose("La constante : \"%1\" est plus longue que le format avec %2 zéros.", *constant, zeros);
    return {};
}

} // namespace

// Returns false when the user declines the default format or when the format is wrong, having
// shown the reason itself.
bool Saisie_Controle_Format_No_Vue(User& user, SaisieCollection& saisie)
{
    const QString title = "Contrôle du format des numéros de vues";
    // A reference into the entry, so clearing the format or setting it to "0" reaches the caller.
    QString& format = saisie.formatNoVue;
    // A format is of use only for access by number. For another kind the user may clear it or keep
    // it, and the result is true either way.
    if (views::Code_Acces_Vue(saisie.accesDirect, saisie.lien) != Acces::Numero) {
        if (!format.isEmpty()
            && user.confirm("La définition du format du numéro de vue n'est demandé que pour l'accès avec un numéro et "
                            "la constante \"[NO_VUE]\".\nVoulez-vous annuler ce format ?",
                            title))
            format.clear();
        return true;
    }
    if (format.isEmpty()) {
        if (!user.confirm("La définition du format du numéro de la vue est absente.\nVoulez-vous le forcer à zéro ?",
                          title))
            return false;
        // The default then goes through the check below like a typed format, and passes with one
        // zero and no constant.
        format = "0";
    }
    const QString fault = formatFault(format);
    if (!fault.isEmpty())
        user.warn("La définition du format du numéro de la vue est incorrect.\n" + fault, title);
    return fault.isEmpty();
}

Verdict Saisie_Controle_Collection(const Session& session, SaisieCollection& saisie, const ContexteCollection& contexte)
{
    // For a new collection the comparisons are made with a default row. For an existing one, the
    // stored row gives the values that the years and the number of views may keep.
    const Collection stored = contexte.stockee.value_or(Collection());
    // The exchange check works on a whole row, so the entry is first laid over the stored one.
    if (Verdict refusal = mCorbelune::Echange_Controle(saisie.appliedTo(stored),
                                                       {{&Collection::COTE, "tCollectionCote"},
                                                        {&Collection::SUBDIVISION, "tCollectionSubdivision"},
                                                        {&Collection::REFERENCE, "tCollectionAutreReference"},
                                                        {&Collection::NOTE, "tCollectionNote"},
                                                        {&Collection::LIEN_ARCHIVE, "tCollectionLien"},
                                                        {&Collection::FORMAT_NO_VUE, "tCollectionFormatNoVue"}},
                                                       Title))
        return refusal;
    if (Verdict refusal = checkNames(session, saisie, contexte.questionReference))
        return refusal;
    if (Verdict refusal = checkYears(session, saisie, stored))
        return refusal;
    if (Verdict refusal = checkViewCount(session.options, saisie.nbVues, stored))
        return refusal;
    if (saisie.registreUnique && !saisie.typeRegistre)
        return refusalsOn("ckRegistreUnique",
                          Title)("Le type de registre pour le seul registre de cette collection n'est pas précisé.");
    if (Verdict refusal = checkLink(saisie.lien, contexte.lienArchives))
        return refusal;
    if (Verdict refusal = checkAccess(session.user, saisie))
        return refusal;
    // Measured after the access check, since that is where the format may have been changed.
    if (saisie.formatNoVue.size() > session.base().Table_Collections.sizeOf(&Collection::FORMAT_NO_VUE))
        return refusalsOn("tCollectionFormatNoVue",
                          Title)("La définition du format du numéro de la vue est trop longue.");
    if (saisie.publiNote && saisie.note.isEmpty())
        return refusalsOn("ckCollectionPubliNote", Title)("La note est absente, il n'y a pas lieu de la publier.");
    // An empty export date is accepted; one that is filled in has to be readable as a date.
    if (!saisie.dateExport.isEmpty() && !french::parseDate(saisie.dateExport))
        return refusalsOn("tCollectionDateExport", Title)("La date d'exportation est inconnue.");
    return std::nullopt;
}

} // namespace hierarchy
