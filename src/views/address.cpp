/*
 * Works out how a collection's views are reached and builds the variable part of their link, with
 * functions that depend on their arguments alone.
 */
#include "views/address.h"

#include "platform/text.h"

namespace views {

Acces Code_Acces_Vue(bool accesDirect, const QString& lienCollection)
{
    if (!accesDirect)
        return Acces::Sans;
    // Tested first, so the number wins when a link holds both markers.
    if (lienCollection.contains(Marque_No_Vue))
        return Acces::Numero;
    return lienCollection.contains(Marque_Adr_Vue) ? Acces::Adresse : Acces::Premiere;
}

NoVueCalcule Vue_Calcul_No_Vue(int NoVue, const QString& Format)
{
    if (Format.isEmpty())
        return {.Message = "La définition du format du numéro de la vue est absente."};

    // The cap keeps a long run of digits from overflowing the 64-bit sum.
    constexpr qint64 LargestConstant = 999'999'999'999;
    int digits = 0;
    qint64 constant = 0;
    bool afterPlus = false;
    // "0000+12" gives four digits and the constant 12, so view 5 becomes "0017".
    for (const QChar c : Format) {
        if (c == u'+') {
            if (std::exchange(afterPlus, true))
                return {.Message =
                            "La définition du format du numéro de la vue est incorrectavec deux caractères \"+\"."};
            // Digits met before "+" must not count in the constant.
            constant = 0;
        } else if (c < u'0' || c > u'9') {
            return {.Message = compose("La définition du format du numéro de la vue est incorrect avec un caractère : "
                                       "\"%1\" inconnu.",
                                       QString(c))};
        } else if (c == u'0' && !afterPlus) {
            ++digits;
        } else {
            constant = std::min(constant * 10 + c.digitValue(), LargestConstant);
        }
    }
    return {.Resultat = zeroPadded(NoVue + constant, digits)};
}

QString Marque_Remplacement(QString lien, QStringView marque, const QString& valeur)
{
    if (const qsizetype at = lien.indexOf(marque); at >= 0)
        lien.replace(at, marque.size(), valeur);
    return lien;
}

} // namespace views
