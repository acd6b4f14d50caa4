#pragma once

#include "platform/ansi.h"
#include "platform/text.h"
#include "schema/texts.h"

#include <charconv>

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

/// A separator, then the digits of a number; nothing after the separator for none.
inline void Nombre_Ajout(QByteArray& ligne, std::optional<qint64> nombre)
{
    char field[21] = {Separateur.toLatin1()};
    const char* end = nombre ? std::to_chars(field + 1, std::end(field), *nombre).ptr : field + 1;
    ligne.append(field, end - field);
}

/// Adds a text as Texte_Export leaves it. Its separators and line breaks are one byte each in the code page.
inline void Texte_Ajout(QByteArray& ligne, QStringView texte)
{
    const qsizetype start = ligne.size();
    ansi::append(ligne, texte);
    std::replace_if(
        ligne.begin() + start, ligne.end(), [](char c) { return c == '\r' || c == '\n' || c == ';'; }, ' ');
}

/// Adds one field to a line for each value, whatever characters the value holds. The line is in the code page of the
/// files, so that nothing is converted twice.
template <class... Values>
void Champs_Ajout(QByteArray& ligne, const Values&... values)
{
    const auto add = [&]<class Value>(const Value& value) {
        if constexpr (std::convertible_to<Value, std::optional<qint64>>) {
            Nombre_Ajout(ligne, value);
        } else if constexpr (std::same_as<Value, std::optional<DateTime>>) {
            ligne += Separateur.toLatin1();
            if (value)
                french::appendDate(ligne, *value);
        } else {
            ligne += Separateur.toLatin1();
            Texte_Ajout(ligne, toText(value));
        }
    };
    (add(values), ...);
}

/// A line made of these fields.
template <class... Values>
QByteArray Champs(QByteArray ligne, const Values&... values)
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
