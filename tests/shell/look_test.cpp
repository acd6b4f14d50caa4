#include "support/MainWindowTest.h"

#include <QTabWidget>

namespace {

using Look = ExampleWindowTest;

TEST_F(Look, EveryTabFitsASmallScreenWithAllItsButtons)
{
    main.inDialog("mOutilsOptions", [](Driver& options) {
        for (int page = 0; page < 3; ++page) {
            options.get<QTabWidget>("tsOptions").setCurrentIndex(page);
            options.picture(compose("fOptions_%1", page));
        }
        for (const char* box : {"ckCalendrier", "ckBoutonAn", "ckBoutonVue", "ckBoutonCopieVue", "ckCalculette"})
            options.click(box);
        options.click("bOk");
    });
    window.resize(1180, 690);
    showTab(Niveau::Vue);
    main.click("ckVueMemoriseAnnee");
    main.click("ckVueEnchaineVue");
    for (int tab = 1; tab <= Nb_Onglets; ++tab) {
        showTab(Niveau(tab));
        main.picture(compose("fCorbelune_%1", tab));
    }
    EXPECT_LE(window.minimumSizeHint().width(), 1366);
    EXPECT_LE(window.minimumSizeHint().height(), 700);
}

} // namespace
