#pragma once

#include "shell/ui/fCorbelune.h"
#include "support/Driver.h"
#include "support/SessionTest.h"

/// The entries of a menu or menu bar that run a command, those of its submenus included, in the order shown.
QList<QAction*> commandsOf(const QWidget& menu);

/// Whether the entry of a menu opens no window of its own: it asks a question or for a file, or does its work at once.
/// The look of every other window is tested, and the guide must name it.
bool opensNoWindow(const QAction& entry);

/// The names of the controls of the options dialog that set an option: those of the options of the three lists of
/// schema/options.cpp, each named after its key, and the fields of the reference archives and commune, which the dialog
/// checks as codes and stores itself.
QStringList optionControls();

/// A test that works the real main window, which starts with no base. Saves ask for no confirmation.
class MainWindowTest : public SessionTest {
protected:
    MainWindowTest()
    {
        session.options.Option_ConfirmeEcriture = false;
        settings.setFlag("Fonctions", "ConfirmeEcriture", false);
    }

    /// Creates a base and has the window open it.
    void openInWindow(bool withExample) { window.Demarrage(createBase("Base.mdb", withExample)); }

    /// Shows a row on its tab, with all its parents, as the base now holds them.
    void goTo(Niveau niveau, int key);
    void showTab(Niveau niveau);

    fCorbelune window{session};
    Driver main{window};
};

/// The same on the example base, standing on the archives that hold its one branch.
class ExampleWindowTest : public MainWindowTest {
protected:
    ExampleWindowTest()
    {
        openInWindow(true);
        goTo(Niveau::Archives, 4);
    }
};
