#pragma once

#include "platform/text.h"
#include "schema/texts.h"

/// The files that bases exchange: one record per line, fields between ";", and no quoting of any kind.
namespace exchange {

inline constexpr QChar Separateur = u';';

/// What stands for the separator in an address, where a blank would break it.
inline constexpr QLatin1String Separateur_Lien("%3B");

/// A link or an address complement as a field.
inline QString Lien_Export(const std::optional<QString>& lien)
{
    return mCorbelune::Texte_Sans_Retour(toText(lien)).replace(Separateur, Separateur_Lien);
}

/// Adds one field to a line for each value, whatever characters the value holds.
template <class... Values>
void Champs_Ajout(QString& ligne, const Values&... values)
{
    const auto add = [&]<class Value>(const Value& value) {
        ligne += Separateur;
        if constexpr (std::convertible_to<Value, std::optional<QString>>)
            ligne += mCorbelune::Texte_Export(toText(value));
        else
            ligne += toText(value);
    };
    (add(values), ...);
}

/// A line made of these fields.
template <class... Values>
QString Champs(QString ligne, const Values&... values)
{
    Champs_Ajout(ligne, values...);
    return ligne;
}

/// "1700-1710", for a collection or a register.
template <class Row>
QString Periode(const Row& row)
{
    return compose("%1-%2", row.AN_DEBUT, row.AN_FIN);
}

} // namespace exchange
