#pragma once

#include <QString>

#include <optional>

/// The address of a view on an archive's site: the archives' link start, then the collection's link template, in
/// which a marker stands for what changes from view to view.
namespace views {

inline constexpr QStringView Marque_No_Vue = u"[NO_VUE]";
inline constexpr QStringView Marque_Adr_Vue = u"[ADR_VUE]";

/// How the views of a collection are reached.
enum class Acces : char {
    Numero = 'N', ///< by their number
    Adresse = 'A', ///< by the address complement of their range
    Premiere = 'P', ///< one address, that of the first view
    Sans = 'S', ///< not directly
};

Acces Code_Acces_Vue(bool accesDirect, const QString& lienCollection);

/// A view number as an archive's site expects it, or else the reason why the format is wrong.
struct NoVueCalcule {
    std::optional<QString> Resultat;
    QString Message;
};

/// In a format, zeros give the least number of digits and the digits after "+" a constant to add: "0000+12".
NoVueCalcule Vue_Calcul_No_Vue(int NoVue, const QString& Format);

/// The link with `valeur` in place of the first occurrence of the marker, if any.
QString Marque_Remplacement(QString lien, QStringView marque, const QString& valeur);

} // namespace views
