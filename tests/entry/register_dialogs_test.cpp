/*
 * Drives the register entry dialogs of the main window as a user would, then checks what they
 * show, what reaches the tables and where the session position ends. Many tests start from the
 * same three-line register that fill types. Messages and questions are queued on user before the
 * action that raises them, even when that is the opening of a dialog. Strings from line, buttons
 * and ranges sum up the controls and the stored views. The base already holds one register and
 * seven views, so the first register saved here is number 2 and its first view number 8.
 */
#include "EntryTest.h"
#include "reports/ui/PageView.h"

namespace {

class RegisterDialogs : public EntryTest {
protected:
    void forOneCommune(const std::function<void(Driver&)>& work) { main.inDialog("mSaisieActes_0", work); }
    void forSeveralCommunes(const std::function<void(Driver&)>& work) { main.inDialog("mSaisieActes_3", work); }

    /// Tables of 1793-1802: births on views 12 to 15, marriages on 15 to 20, deaths on 20 to 57.
    static void fill(const Driver& dialog)
    {
        // The type comes first because typeKeys names no field: its keys go where the focus is,
        // and Return moves on, so that 1793 and 1802 land in the two years of the register.
        dialog.choose("cbTypeRegistre", "Table décennale");
        dialog.typeKeys("\n1793\n1802\n");
        dialog.choose("cbRegistreNbTypesActes", "trois");
        for (int line = 0; const char* type : {"Table des naissances", "Table des mariages", "Décès"})
            dialog.choose(compose("cbVueTypeActe_%1", line++), type);
        // Return steps through the line: first view 12, last view 15, 8 acts. The first views of
        // the two lines below are not typed, as each takes the last view of the line above: 15 for
        // marriages, 20 for deaths.
        dialog.type("tVueVueInitiale_0", "12\n15\n8\n");
        dialog.type("tVueVueFinale_1", "20\n");
        dialog.type("tVueVueFinale_2", "57\n");
    }

    /// The years and views that a line shows.
    static QString line(const Driver& dialog, int line)
    {
        // An empty field leaves only its separators, so a cleared line reads "- -".
        const auto text = [&](const char* field) { return dialog.text(compose("%1_%2", field, line)); };
        return compose("%1-%2 %3-%4", text("tVueAnDebut"), text("tVueAnFin"), text("tVueVueInitiale"),
                       text("tVueVueFinale"));
    }

    /// Which of Ajouter, Enregistrer and Annuler are enabled.
    static QString buttons(const Driver& dialog)
    {
        QStringList enabled;
        for (const char* name : {"Ajouter", "Enregistrer", "Annuler"}) {
            if (dialog.isEnabled(compose("b%1", name)))
                enabled += name;
        }
        return enabled.join(u' ');
    }

    // Reads the stored ranges of one register from the table, not from the dialog, in index order.
    // "12T 1793-1802 12-15 8" is act type 12 of nature T, the years, views 12 to 15 and 8 acts.
    QStringList ranges(int registre) const
    {
        QStringList rows;
        for (const Vue& v : base().Table_Vues.walk(IDX_VUE_REGISTRE_NO, registre))
            rows += compose("%1%2 %3-%4 %5-%6 %7", v.NO_TYPE_ACTE, v.NATURE_VUE, v.AN_DEBUT, v.AN_FIN, v.NO_VUE_DEBUT,
                            v.NO_VUE_FIN, v.NB_ACTES);
        return rows;
    }

    // The dialogs take these values up when they open, so a test has to call this first.
    void remember(const char* key, const QString& value) { settings.setText("Saisie", key, value); }

    // Reads the preview that bBordereau opens. The texts are joined with line breaks, so that a
    // part is found within one text and not across two neighbours.
    static void expectOnSheet(const Driver& dialog, const QStringList& parts)
    {
        dialog.inDialog("bBordereau", [&](Driver& preview) {
            QString page;
            for (const reports::Texte& text : preview.get<PageView>("pCadre").page().textes)
                page += text.texte + u'\n';
            for (const QString& part : parts)
                EXPECT_TRUE(page.contains(part)) << part;
        });
    }
};

TEST_F(RegisterDialogs, ARegisterIsSavedWithItsTickedLinesAndTheNextOneFollows)
{
    goTo(Niveau::Collection, Dore);
    session.options.Option_Calculette = true;
    forOneCommune([&](Driver& dialog) {
        EXPECT_EQ(dialog.text("lCommune"), "Dore (Haute-Ville)");
        EXPECT_EQ(buttons(dialog), "Ajouter");
        EXPECT_FALSE(dialog.entries("cbVueTypeActe_8").contains("Autres"));
        fill(dialog);
        dialog.click("ckSelect_1");
        EXPECT_FALSE(dialog.isVisible("tVueAnDebut_1") || dialog.isVisible("bVueFinAvance5_1"));
        EXPECT_TRUE(dialog.isRed("lRegistreTitre") && dialog.isRed("lVueNoVueFin"));
        EXPECT_EQ(buttons(dialog), "Enregistrer Annuler");
        dialog.picture("fVueSaisie");

        dialog.click("bEnregistrer");
        EXPECT_EQ(ranges(2), QStringList({"12T 1793-1802 12-15 8", "7A 1793-1802 20-57 0"}));
        EXPECT_FALSE(dialog.isRed("lRegistreTitre") || dialog.isRed("lVueNoVueFin"));
        EXPECT_EQ(buttons(dialog), "Ajouter");

        dialog.press(Qt::Key_Return);
        EXPECT_EQ(line(dialog, 1), "1794-1803 58-58");
        EXPECT_EQ(dialog.text("tVueNbActes_0"), "");
        dialog.click("bEnregistrer");
        EXPECT_EQ(ranges(3).size(), 3);

        dialog.click("obVueProgressionAn_2");
        dialog.click("bAjouter");
        // From 1794-1803 this progression goes back one year, while the views still advance from
        // 58 to 59.
        EXPECT_EQ(line(dialog, 2), "1793-1802 59-59");
        dialog.click("bAnnuler");
        EXPECT_EQ(line(dialog, 2), "- -");
        EXPECT_EQ(dialog.text("tRegistreAnFin"), "1802");
        EXPECT_EQ(buttons(dialog), "");
        dialog.click("bFermer");
    });

    const Registre registre = base().Table_Registres.get(2);
    const Vue vue = base().Table_Vues.get(8);
    EXPECT_EQ(std::tuple(registre.NO_COLLECTION, registre.NO_TYPE_REGISTRE, registre.AN_FIN),
              std::tuple(Dore, 9, 1802));
    EXPECT_FALSE(registre.NO_ADMIN || vue.NO_ADMIN || vue.ADRESSE_VUE);
    EXPECT_TRUE(registre.NOTE == "" && vue.NOTE == "" && vue.DATE_MAJ == today && vue.NO_AUTEUR == 1);
    // Views 8 and 9 went to register 2 and views 10 to 12 to register 3, which gives the last two
    // numbers.
    EXPECT_EQ(session.position, (Position{4, Dore, Dore, 3, 12}));
    EXPECT_EQ(main.entries("gRegistreListe").size(), 2);
}

TEST_F(RegisterDialogs, ARegisterIsReusedWhenTheStoredNumbersWouldBeTheSame)
{
    forOneCommune([&](Driver& dialog) {
        fill(dialog);
        // The last item is the expected register number. A missing last year is stored as the
        // first, and 01792 is the same number as 1792, so the first three cases share register 2.
        // Another last year or register type needs a new one.
        const std::tuple<const char*, const char*, const char*, int> cases[] = {{"Décès", "1792", "", 2},
                                                                                {"Décès", "1792", "1792", 2},
                                                                                {"Décès", "01792", "", 2},
                                                                                {"Décès", "1792", "1793", 3},
                                                                                {"Autres", "1792", "", 4}};
        for (const auto& [type, first, last, registre] : cases) {
            dialog.choose("cbTypeRegistre", type);
            dialog.type("tRegistreAnDebut", first);
            dialog.type("tRegistreAnFin", last);
            dialog.click("bEnregistrer");
            EXPECT_EQ(session.position.No_Registre_Courant, registre) << first << '-' << last;
        }
        // Reuse adds ranges and replaces none: three saves of three lines make nine.
        EXPECT_EQ(ranges(2).size(), 9);
        EXPECT_EQ(ranges(4).front(), "12T 1792-1792 12-15 8");

        dialog.click("bAjouter");
        EXPECT_EQ(line(dialog, 0), "1793- 58-58");
    });
}

TEST_F(RegisterDialogs, ARefusalOrAFailureWritesNothingAndKeepsWhatWasTyped)
{
    forOneCommune([&](Driver& dialog) {
        fill(dialog);
        // Apart from the missing year, the wrong values lie just past their limits: 1803 is one
        // year after the register, 501 one view over 500, and 1814 - 1793 = 21 years exceeds 20.
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"tVueAnDebut_1", "", "L'année initiale est obligatoire"},
            {"tVueAnFin_2", "1803", "dans la plage des années du registre : 1793-1802."},
            {"tVueVueFinale_2", "501", "Le numéro de la vue finale est supérieur à 500"},
            {"tVueNbActes_0", "100,5", "Le nombre d'actes est supérieur à 100 !"},
            {"tRegistreAnFin", "1814", "supérieure de plus de 20 ans"}};
        for (const auto& [field, wrong, message] : cases) {
            const QString right = dialog.text(field);
            dialog.type(field, wrong);
            user.expectMessage(message);
            dialog.click("bEnregistrer");
            EXPECT_EQ(dialog.focus(), field);
            dialog.type(field, right);
        }
        {
            // The disc counts as full only within this block. The save after it succeeds without
            // retyping, which shows that the failure left the form as it was.
            const FullDisc full;
            user.expectMessage("< Erreur n°");
            dialog.click("bEnregistrer");
        }
        EXPECT_EQ(base().Table_Registres.count(), 1);
        EXPECT_EQ(session.position.No_Registre_Courant, 0);

        dialog.click("bEnregistrer");
        EXPECT_EQ(ranges(2).back(), "7A 1793-1802 20-57 0");
    });
}

TEST_F(RegisterDialogs, RememberedValuesAreCheckedLikeTypedOnes)
{
    remember("TypeRegistre", "9");
    remember("RegistreDebut", "1700");
    forOneCommune([&](Driver& dialog) {
        user.expectMessage("dans la plage des années de la collection : 1790-1850.");
        dialog.click("bEnregistrer");
    });
    remember("RegistreDebut", "1800");
    forOneCommune([&](Driver& dialog) {
        user.expectMessage("Le type d'acte n'est pas défini pour la ligne n°1.");
        dialog.click("bEnregistrer");
        // Messages count lines from 1 and control names from 0, so line n°1 is cbVueTypeActe_0.
        EXPECT_EQ(dialog.focus(), "cbVueTypeActe_0");
        EXPECT_EQ(user.lastMessage.title, "Contrôle des vues");
    });
    EXPECT_EQ(base().Table_Registres.count(), 1);
}

TEST_F(RegisterDialogs, TheMemoryPassesFromOneDialogToTheOther)
{
    remember("NbTypesActes", "12");
    remember("TypeRegistre", "x");
    remember("TypeActe4", "Mariages");
    forOneCommune([&](Driver& dialog) {
        EXPECT_EQ(dialog.text("cbRegistreNbTypesActes"), "un");
        fill(dialog);
        // Yes keeps the dialog open and stores nothing, so the memory still holds 12. No drops the
        // entry and closes, and the values then pass to the memory that the second dialog reads.
        user.expectQuestion("Voulez-vous enregistrer cette dernière saisie ?", Answer::Yes);
        dialog.window().close();
        EXPECT_TRUE(dialog.window().isVisible());
        EXPECT_EQ(settings.text("Saisie", "NbTypesActes"), "12");
        user.expectQuestion("Voulez-vous enregistrer cette dernière saisie ?", Answer::No);
        dialog.window().close();
        EXPECT_FALSE(dialog.window().isVisible());
    });
    EXPECT_EQ(base().Table_Registres.count(), 1);
    EXPECT_EQ(settings.text("Saisie", "TypeActe4"), "Mariages");

    base().Table_Types_Actes.withKey(13).update({assign(&TypeActe::ACTE_CREATION, false)});
    user.expectMessage("Le type d'acte : \"Table des mariages\" est inconnu.");
    forSeveralCommunes([&](Driver& dialog) {
        EXPECT_EQ(dialog.text("cbTypeRegistre"), "Table décennale");
        EXPECT_EQ(dialog.text("cbVueTypeActe_1") + dialog.text("cbVueTypeActe_2"), "Décès");
        EXPECT_EQ(line(dialog, 2), "1793-1802 -");
        EXPECT_FALSE(dialog.isVisible("cbVueTypeActe_3") || dialog.isRed("lVueAnDebutTitre"));
        dialog.click("bFermer");
    });
}

TEST_F(RegisterDialogs, ViewNumbersCarryIntoTheShownLinesBelow)
{
    forOneCommune([&](Driver& dialog) {
        fill(dialog);
        dialog.choose("cbRegistreNbTypesActes", "deux");
        dialog.type("tVueVueFinale_0", "17\t");
        EXPECT_EQ(line(dialog, 1), "1793-1802 17-17");
        EXPECT_EQ(line(dialog, 2), "1793-1802 20-57");
        dialog.click("ckSelect_0");
        dialog.choose("cbRegistreNbTypesActes", "trois");
        EXPECT_EQ(line(dialog, 0), "1793-1802 12-17");
        EXPECT_EQ(line(dialog, 2), "1793-1802 17-17");

        dialog.click("ckVueUnique");
        EXPECT_FALSE(dialog.isVisible("lVueNoVueFin") || dialog.isVisible("tVueVueFinale_0"));
        // Saved by the shortcut, which leaves the focus in the field.
        dialog.type("tVueVueInitiale_1", "30");
        dialog.get<QAbstractButton>("bEnregistrer").click();
        EXPECT_EQ(ranges(2), QStringList({"12T 1793-1802 12-12 8", "13T 1793-1802 30-30 0", "7A 1793-1802 30-30 0"}));
    });
}

TEST_F(RegisterDialogs, StepButtonsMoveTheirFieldAndThenLeaveIt)
{
    session.options.Option_PasAnnee = 5;
    remember("NbTypesActes", "2");
    forOneCommune([&](Driver& dialog) {
        EXPECT_EQ(dialog.text("bRegistreAnRecule_1"), "-5");
        const std::pair<const char*, const char*> steps[] = {
            {"bRegistreAnAvance_1", "- -"},   {"bVueDebutRecule1_0", "- -"},     {"bRegistreAnAvance_0", "5- -"},
            {"bVueDebutAvance5_0", "5- 1-1"}, {"bVueFinAvance10_0", "5- 11-11"}, {"bVueFinAvance5_1", "5- 11-16"},
            {"bVueFinRecule5_0", "5- 6-6"},   {"bVueDebutRecule10_0", "5- 1-1"}, {"bRegistreAnRecule_0", "0- 1-1"}};
        for (const auto& [button, second] : steps) {
            dialog.click(button);
            EXPECT_EQ(line(dialog, 1), second) << button;
        }
        dialog.get<QObject>("tVueVueFinale_0").setProperty("text", "abc");
        dialog.click("bVueFinAvance1_0");
        EXPECT_EQ(line(dialog, 1), "0- 1-1");
    });
}

TEST_F(RegisterDialogs, TheKeypadTypesIntoTheFieldLastClicked)
{
    const QString noTarget = "Veuillez au préalable sélectionner un champ de saisie.";
    const auto keys = [](const Driver& dialog, std::initializer_list<int> pressed) {
        for (const int key : pressed)
            dialog.click(compose("bChiffre_%1", key));
    };
    forOneCommune([&](Driver& dialog) {
        fill(dialog);
        user.expectMessage(noTarget);
        keys(dialog, {1});

        dialog.click("tRegistreAnFin");
        // Key 10 deletes the last character: 1802 becomes 180, then 1800.
        keys(dialog, {10, 0});
        dialog.click("tVueVueInitiale_1");
        dialog.type("tVueNbActes_2", "4");
        keys(dialog, {7});
        dialog.click("tVueNbActes_0");
        keys(dialog, {10, 10, 4, 2});
        dialog.click("bEnregistrer");
        EXPECT_EQ(ranges(2),
                  QStringList({"12T 1793-1800 12-15 42", "13T 1793-1800 157-157 0", "7A 1793-1800 157-157 4"}));
        dialog.click("bFermer");
    });
    // The target outlasts the dialog: the next one types into tVueNbActes_0 without a click.
    forOneCommune([&](Driver& dialog) {
        keys(dialog, {3});
        EXPECT_EQ(dialog.text("tVueNbActes_0"), "3");
    });
    forSeveralCommunes([&](Driver& dialog) {
        dialog.click("tVueNbActes_0");
        dialog.choose("cbRegistreNbTypesActes", "deux");
        user.expectMessage(noTarget);
        keys(dialog, {1});
    });
}

TEST_F(RegisterDialogs, ASharedShelfMarkIsEnteredCommuneAfterCommune)
{
    forSeveralCommunes([&](Driver& dialog) {
        EXPECT_EQ(dialog.entries("cbCollectionCommune"),
                  QStringList({"Ambert", "Billom", "Cunlhat", "Dore (Haute-Ville)"}));
        EXPECT_EQ(dialog.text("cbCollectionCommune"), "Cunlhat");
        fill(dialog);
        dialog.click("ckCollection_Detaillee");
        dialog.picture("fRegistreSaisie");
        dialog.click("bEnregistrer");

        dialog.type("tVueNbActes_0", "9");
        // The save took Cunlhat off the list and left no commune selected. Three steps then lead
        // by Ambert and Billom to Dore, the last, where bCommuneSuite is disabled.
        user.expectMessage("Aucune commune n'est sélectionnée.");
        dialog.click("bEnregistrer");
        for (int step = 0; step < 3; ++step)
            dialog.click("bCommuneSuite");
        EXPECT_FALSE(dialog.isEnabled("bCommuneSuite"));
        dialog.click("ckCollection_Validee");
        dialog.click("bEnregistrer");

        dialog.click("bAjouter");
        EXPECT_EQ(dialog.entries("cbCollectionCommune"), QStringList({"Ambert", "Billom"}));
        EXPECT_EQ(dialog.text("cbCollectionCommune"), "Ambert");
        EXPECT_EQ(line(dialog, 0), "1793-1802 58-58");

        dialog.choose("cbArchives", "AD de l'Ain");
        // A change of archives builds the list anew: Cunlhat is back because its collection is not
        // validated, while Dore, now validated, stays out.
        EXPECT_EQ(dialog.entries("cbCollectionCommune"), QStringList({"Ambert", "Billom", "Cunlhat"}));
        EXPECT_EQ(dialog.text("cbCollectionCommune"), "Cunlhat");
        dialog.click("bEffacer");
        dialog.click("bFermer");
    });

    const Collection first = base().Table_Collections.get(Cunlhat);
    const Collection second = base().Table_Collections.get(Dore);
    EXPECT_TRUE(first.PUBLI_VUES && !first.VALIDATION && second.PUBLI_VUES && second.VALIDATION);
    EXPECT_EQ(base().Table_Registres.get(2).NO_COLLECTION, Cunlhat);
    // Two registers of three ranges each follow the seven views already there: 7 + 6 = 13.
    EXPECT_EQ(session.position, (Position{4, Dore, Dore, 3, 13}));
    EXPECT_EQ(main.text("tCollectionSubdivision"), "Haute-Ville");
    forSeveralCommunes([](Driver& dialog) { EXPECT_TRUE(dialog.isChecked("ckCollection_Validee")); });
}

TEST_F(RegisterDialogs, ValidatedCollectionsAreLeftOutAndOtherViewCountsAreAskedAbout)
{
    const QString question = "Pour la commune : Billom la collection : 3 E 12/4 comprend 40 vues et non 500 vues.";
    change(Billom, assign(&Collection::NB_VUES, 40));
    for (const int validated : {Ambert, Cunlhat, Dore})
        change(validated, assign(&Collection::VALIDATION, true));

    // Yes keeps Billom, but with its own limit: the last view 57 is over 40.
    user.expectQuestion(question, Answer::Yes);
    forSeveralCommunes([&](Driver& dialog) {
        EXPECT_EQ(dialog.entries("cbCollectionCommune"), QStringList{"Billom"});
        dialog.choose("cbCollectionCommune", "Billom");
        fill(dialog);
        user.expectMessage("Le numéro de la vue finale est supérieur à 40");
        dialog.click("bEnregistrer");
    });

    // No removes Billom, the only commune left, so the dialog opens with an empty list and has no
    // tally sheet to show.
    user.expectQuestion(question, Answer::No);
    user.expectMessage("Veuillez au préalable saisir la liste des communes concernées");
    forSeveralCommunes([&](Driver& dialog) {
        user.expectMessage("Aucune commune n'est déclarée.");
        dialog.click("bBordereau");
    });
}

TEST_F(RegisterDialogs, EachHasItsTallySheetAndItsHelp)
{
    remember("TypeActe0", "Divorces");
    settings.setText("Fonctions", "Site", "https://site.example");
    forOneCommune([](Driver& dialog) {
        expectOnSheet(dialog, {"Cunlhat", "3 E 12/4", "1790", "Divorces"});
        dialog.click("bAide");
    });
    forSeveralCommunes([](Driver& dialog) {
        expectOnSheet(dialog,
                      {"Communes des " + dialog.text("cbArchives"), "3 E 12/4", "Dore (Haute-Ville)", "Divorces"});
        dialog.click("bAide");
    });
    EXPECT_EQ(user.opened,
              QStringList({"https://site.example/corbelune/exemple_saisie_courante.pdf",
                           "https://site.example/corbelune/exemple_saisie_tables_decennales.pdf"}));
}

TEST_F(RegisterDialogs, WithoutACurrentCollectionOnlyTheCreationOpens)
{
    // At this level no collection is current and its number is 0, the one that the message for
    // mSaisieActes_2 names.
    goTo(Niveau::Archives, 1);
    for (const char* entry : {"mSaisieActes_0", "mSaisieActes_3"}) {
        user.expectMessage("Veuillez d'abord sélectionner une collection.");
        main.click(entry);
    }
    user.expectMessage("La collection courante n°0 est inconnue.");
    main.click("mSaisieActes_2");
    main.inDialog("mSaisieActes_1", [](Driver&) {});
}

} // namespace
