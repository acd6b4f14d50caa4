#include "reference/general.h"

#include "platform/text.h"
#include "reference/rows.h"
#include "schema/text_checks.h"

namespace reference {
namespace {

constexpr char Missing[] = "Les informations générales de la base sont absentes.";

} // namespace

Verdict General_Conditions(const Base& base)
{
    return base.Table_General.isEmpty() ? Verdict(Refusal{Missing}) : std::nullopt;
}

General General_Lecture(const Base& base)
{
    const std::optional<General> general = base.Table_General.all().first();
    if (!general)
        throw Error(Error::NoSuchRow, Missing);
    return *general;
}

Verdict General_Controle(const Base& base, const General& general)
{
    const auto tooLong = [&](auto member, const char* field, const char* text) {
        return mCorbelune::Textes_Controle({{toText(general.*member), field, base.Table_General.sizeOf(member), text}});
    };

    if (toText(general.TITRE).isEmpty())
        return Refusal{"Le titre est absent.", "tTitre"};
    if (Verdict refusal = tooLong(&General::TITRE, "tTitre", "Le titre est trop long\n%1..."))
        return refusal;
    if (Verdict refusal = tooLong(&General::ASSOCIATION, "tNom", "Le nom est trop long\n%1..."))
        return refusal;
    if (Verdict refusal = tooLong(&General::MEL, "tMel", "L'adresse de messagerie est trop longue\n%1..."))
        return refusal;
    if (const QString mel = toText(general.MEL); !mel.isEmpty() && !mel.contains(u'@'))
        return Refusal{"L'adresse de messagerie n'est pas correcte.", "tMel"};
    return tooLong(&General::SITE, "tSite", "Le nom du site est trop long\n%1...");
}

void General_Ecriture(const Session& session, General general)
{
    session.stampChanged(general);
    session.base().Table_General.update(general);
}

} // namespace reference
