#include "support/MainWindowTest.h"

#include "schema/ui/Onglet.h"

#include <QMenu>
#include <QTabBar>

QList<QAction*> commandsOf(const QWidget& menu)
{
    QList<QAction*> commands;
    for (QAction* entry : menu.actions()) {
        if (entry->menu())
            commands += commandsOf(*entry->menu());
        else if (!entry->isSeparator())
            commands += entry;
    }
    return commands;
}

void MainWindowTest::goTo(Niveau niveau, int key)
{
    session.position = Position_De(base(), niveau, key);
    for (Onglet* tab : window.findChildren<Onglet*>())
        tab->Chargement();
    main.get<Onglet>("frOnglet_0").Liste();
    showTab(niveau);
}

void MainWindowTest::showTab(Niveau niveau)
{
    main.get<QTabBar>("tsOnglet").setCurrentIndex(int(niveau) - 1);
}
