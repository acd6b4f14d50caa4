#pragma once

#include "views/registers.h"

namespace entry {

/// What the two register-entry dialogs leave for each other from one use to the next. Nothing in it is checked.
struct Memoire {
    views::SaisieRegistre registre;
    /// The name of the act type of each shown line, empty for none. There is always at least one line.
    QStringList typesActes;
};

Memoire Saisie_Parametres_Lecture(const Settings& settings);

/// The lines that are not shown keep what an earlier use stored.
void Saisie_Parametres_Sauvegarde(Settings& settings, const Memoire& memoire);

} // namespace entry
