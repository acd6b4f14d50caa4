// The part of the main window that leads to the entry dialogs: the Saisie menu.

#include "entry/collection_entry.h"
#include "entry/ui/fCollectionMaj.h"
#include "entry/ui/fCollectionSaisie.h"
#include "entry/ui/fRegistreSaisie.h"
#include "entry/ui/fVueSaisie.h"
#include "shell/ui/fCorbelune.h"

void fCorbelune::Menu_Saisie(QMenu* menu)
{
    // The test runs at the click, not while the menu is built, so it sees the collection chosen at
    // that moment. possible and command are copied into the result, which outlives this call; a
    // false answer ends the command without a word from here.
    const auto when = [this](bool (*possible)(const Session&), const Command& command) -> Command {
        return [=, this] {
            if (possible(m_session))
                command();
        };
    };
    addCommand(menu, "mSaisieActes_0", "Saisie des actes d'une collection pour &une commune...",
               when(entry::Collection_Choisie, modal<fVueSaisie>()));
    // Has no condition, since it creates a collection rather than working on a chosen one.
    addCommand(menu, "mSaisieActes_1", "&Création d'une même collection pour plusieurs communes...",
               modal<fCollectionSaisie>());
    addCommand(menu, "mSaisieActes_2", "&Mise à jour de la collection connue pour plusieurs communes...",
               when(entry::Collection_Connue, modal<fCollectionMaj>()));
    addCommand(menu, "mSaisieActes_3", "Saisie des actes d'une collection pour &plusieurs communes...",
               when(entry::Collection_Choisie, modal<fRegistreSaisie>()));
}
