#pragma once

#include "reports/edition.h"
#include "reports/request.h"

class Session;
class Base;
class User;

namespace reports {

/// Asks which département a list is for, until the answer is good. Nothing when the user gives up.
std::optional<Departement> Departement_Selection(User& user, const Base& base);

/// The request for a report from where the main window stands, with the département if the report needs one.
/// Nothing when the user gives up, or has been told that a commune or a collection is lacking.
std::optional<Demande> Etat_Preparation(Session& session, const QString& code, Origine origine = Origine::Commune);

/// The codes of all the reports, in the order of the catalogue.
QStringList Etats_Codes();

/// Draws a report; an unknown code draws nothing. When an error stops it, the page in hand is delivered first.
void Edition_Lancement(const Session& session, const Demande& demande, Mode mode, const Receveur& receveur);

} // namespace reports
