/*
 * Loads and saves what the register-entry dialogs remember, in one section of the settings.
 * Reading and saving share the key names and the convention that register type 0 means none, so
 * the two functions must change together.
 */
#include "entry/memory.h"

#include "entry/register_entry.h"
#include "platform/text.h"

namespace entry {
namespace {

constexpr char Section[] = "Saisie";

QString actTypeKey(qsizetype line)
{
    return compose("TypeActe%1", line);
}

} // namespace

Memoire Saisie_Parametres_Lecture(const Settings& settings)
{
    Memoire memoire{.registre = {.anDebut = settings.text(Section, "RegistreDebut"),
                                 .anFin = settings.text(Section, "RegistreFin")}};
    // Saving writes 0 for an unset type, so 0 is read back as unset.
    if (const int type = settings.number(Section, "TypeRegistre", 0))
        memoire.registre.typeRegistre = type;
    // The count defaults to 1 and is bounded by 1 and Nb_Lignes. A count of 3 reads TypeActe0 to
    // TypeActe2.
    const int lines = settings.number(Section, "NbTypesActes", 1, 1, Nb_Lignes);
    for (int line = 0; line < lines; ++line)
        memoire.typesActes += settings.text(Section, actTypeKey(line));
    return memoire;
}

void Saisie_Parametres_Sauvegarde(Settings& settings, const Memoire& memoire)
{
    settings.setNumber(Section, "TypeRegistre", memoire.registre.typeRegistre.value_or(0));
    settings.setText(Section, "RegistreDebut", memoire.registre.anDebut);
    settings.setText(Section, "RegistreFin", memoire.registre.anFin);
    settings.setNumber(Section, "NbTypesActes", int(memoire.typesActes.size()));
    for (qsizetype line = 0; line < memoire.typesActes.size(); ++line)
        settings.setText(Section, actTypeKey(line), memoire.typesActes[line]);
}

} // namespace entry
