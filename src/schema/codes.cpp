#include "schema/codes.h"

#include <QRegularExpression>

bool mCorbelune::Code_Departement_Valide(const QString& code)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[0-9]{2,3}|2[AB]"));
    return pattern.match(code).hasMatch();
}

bool mCorbelune::Code_Insee_Valide(const QString& code)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("([0-9]{2}|2[AB])[0-9]{3}"));
    return pattern.match(code).hasMatch();
}
