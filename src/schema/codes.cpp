/*
 * Puts typed codes into capitals and checks the form of département and INSEE codes.
 * Code_Insee_Valide rests on Code_Insee_Erreur, so the verdict and the message cannot disagree.
 */
#include "schema/codes.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isDigits(QStringView text)
{
    // Takes ASCII digits only, where QChar::isDigit() would also take those of other scripts. An
    // empty text passes, so the length must be checked elsewhere.
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString mCorbelune::Code_Majuscules(const QString& typed)
{
    QString code = typed;
    for (QChar& character : code)
        character = character.toUpper();
    return code;
}

bool mCorbelune::Code_Departement_Valide(const QString& code)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[0-9]{2,3}|2[AB]"));
    return pattern.match(code).hasMatch();
}

bool mCorbelune::Code_Insee_Valide(const QString& code)
{
    return Code_Insee_Erreur(code) == nullptr;
}

const char* mCorbelune::Code_Insee_Erreur(const QString& code)
{
    if (code.size() != 5)
        return "Le code INSEE doit comporter cinq caractères, comme 63146 ou 2A004.";
    // The length check makes both cuts valid: "2A004" splits into "2A" and "004".
    const QStringView departement = QStringView(code).first(2);
    if (!isDigits(departement) && departement != u"2A" && departement != u"2B")
        return "Le code INSEE doit commencer par deux chiffres, ou par 2A ou 2B en Corse.";
    if (!isDigits(QStringView(code).sliced(2)))
        return "Le code INSEE doit finir par trois chiffres, comme 63146 ou 2A004.";
    return nullptr;
}
