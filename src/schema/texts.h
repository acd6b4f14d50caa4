#pragma once

#include <QString>

#include <optional>

namespace mCorbelune {

/// The text of a column, empty for Null.
inline QString Nul_Vide(const std::optional<QString>& valeur)
{
    return valeur.value_or(QString());
}

/// Without its carriage returns and line feeds.
QString Texte_Sans_Retour(QString texte);

/// With a blank for each carriage return, line feed and ";", so that it is one field of an exchange file.
QString Texte_Export(QString texte);

/// With "_" for each character that a file name cannot hold.
QString Nom_Fichier_Valide(QString texte);

/// The key under which shelf-marks are compared: digits and plain capitals only. Stored keys depend on its table.
QString Texte_Cle(const QString& texte);

} // namespace mCorbelune
