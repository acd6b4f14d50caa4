#pragma once

#include "support/MainWindowTest.h"

/// The main window on the example base, with decennial tables under one shelf-mark for four more communes of its
/// fourth archive service. The collection of Cunlhat is the current one.
class EntryTest : public ExampleWindowTest {
protected:
    enum { Ambert = 2, Billom, Cunlhat, Dore }; ///< the numbers of the communes, and of their collections

    EntryTest()
    {
        for (const char* name : {"Ambert", "Billom", "Cunlhat", "Dore"}) {
            const int commune = add(Commune{.NO_ARCHIVES = 4, .COMMUNE = name});
            add(Collection{.NO_COMMUNE = commune,
                           .SUBDIVISION = commune == Dore ? "Haute-Ville" : "",
                           .COTE = commune == Billom ? "3e12-4" : "3 E 12/4",
                           .AN_DEBUT = 1790,
                           .AN_FIN = 1850});
        }
        goTo(Niveau::Collection, Cunlhat);
    }

    void change(int collection, const engine::Assignment& assignment)
    {
        base().Table_Collections.withKey(collection).update({assignment});
    }
};
