#include "EntryTest.h"
#include "entry/collection_entry.h"

namespace {

class CollectionDialogs : public EntryTest {
protected:
    void creating(const std::function<void(Driver&)>& work) { main.inDialog("mSaisieActes_1", work); }
    void updating(const std::function<void(Driver&)>& work) { main.inDialog("mSaisieActes_2", work); }

    static void fill(const Driver& dialog)
    {
        dialog.type("tCollectionCote", "6 E é/1\tR7\tNord\t1853\t1862\t90");
        dialog.type("tCollectionLien", "/td/[NO_VUE]");
        dialog.type("tCollectionNote", "a;b");
    }

    /// What an update can change in a collection, one update box after the other.
    QStringList fields(int key) const
    {
        const Collection c = base().Table_Collections.get(key);
        return {compose("%1|%2", c.COTE, c.COTE_TRI),
                toText(c.REFERENCE),
                toText(c.SUBDIVISION),
                compose("%1-%2", c.AN_DEBUT, c.AN_FIN),
                toText(c.NB_VUES),
                toText(c.LIEN_ARCHIVE),
                compose("%1|%2", int(c.ACCES_VUE), c.FORMAT_NO_VUE),
                compose("%1|%2", c.NOTE, int(c.PUBLI_NOTE)),
                toText(int(c.PUBLI_VUES)),
                toText(int(c.VALIDATION)),
                toText(c.DATE_EXPORT)};
    }
};

TEST_F(CollectionDialogs, TheCommunesOfAnArchiveServiceAreListedWithTheirMarks)
{
    add(Commune{.NO_ARCHIVES = 4, .COMMUNE = "Aubiat", .CODE_INSEE = "63013", .AVANCEMENT = Avancement_Termine});
    creating([&](Driver& dialog) {
        EXPECT_TRUE(dialog.text("cbArchives").endsWith(" (63)>>"));
        const QStringList communes = dialog.entries("lbCommuneListe");
        EXPECT_EQ(communes.first(2), QStringList({"Ambert (90002) >>", "Aubiat (63013)  Terminé"}));
        EXPECT_EQ(communes.back(), "Égliseneuve-près-Billom (63146) >> En cours");
        dialog.click("bSelection");
        EXPECT_EQ(dialog.text("lCommuneNb"), "6 sur 6 communes");
        dialog.click("bSelection");
        EXPECT_EQ(dialog.text("lCommuneNb"), "0 sur 6 communes");
        dialog.click("obCollection_1");
        EXPECT_EQ(dialog.text("lCommuneNb"), "5 communes");

        dialog.choose("cbArchives", dialog.entries("cbArchives").front());
        dialog.toggle("lbCommuneListe", "aucune commune");
        user.expectMessage("Aucune commune n'est sélectionnée.\nLes collections ne peuvent pas être créées.");
        dialog.click("bOk");
        user.expectQuestion("terminer la saisie des collections pour les communes à sélectionner ?", Answer::No);
        dialog.press(Qt::Key_Escape);
        EXPECT_TRUE(dialog.window().isVisible());
        dialog.window().close();
        EXPECT_FALSE(dialog.window().isVisible());
    });
}

TEST_F(CollectionDialogs, EachTickedCommuneGetsTheCollectionAndItsRegister)
{
    creating([&](Driver& dialog) {
        const QString question = "Voulez-vous créer la collection \"6 E é/1\" pour les 2 communes sélectionnées ?";
        dialog.toggle("lbCommuneListe", "Dore");
        dialog.toggle("lbCommuneListe", "Ambert");
        user.expectMessage("Il y a lieu de saisir toutes les informations  de la collection");
        dialog.click("bOk");

        fill(dialog);
        dialog.click("ckCollectionAccesDirect");
        user.expectQuestion(question, Answer::Yes);
        user.expectMessage("Le type de registre pour le seul registre");
        dialog.click("bOk");
        dialog.choose("cbCollectionTypesRegistre", "Table décennale");
        dialog.picture("fCollectionSaisie");

        user.expectQuestion(question, Answer::Yes);
        user.expectMessage("le format du numéro de la vue n'est pas défini");
        user.expectQuestion("Voulez-vous le forcer à zéro ?", Answer::Yes);
        user.expectMessage("2 collections ont été créée pour les 2 communes sélectionnées.");
        dialog.click("bOk");
        EXPECT_EQ(dialog.text("tCollectionCote"), "");
        EXPECT_EQ(session.position, (Position{4, Dore, 7, 3, 0}));

        // The ticks stay for the next collection, which may well bear the same shelf-mark.
        session.options.Option_ConfirmeEcriture = true;
        dialog.toggle("lbCommuneListe", "Dore");
        dialog.click("ckRegistreUnique");
        fill(dialog);
        user.expectQuestion("Voulez-vous créer", Answer::Yes);
        user.expectQuestion("Voulez-vous enregistrer cette collection : \"6 E é/1\" pour toutes", Answer::Yes);
        user.expectMessage("Une collection a été créée pour les 1 communes sélectionnées.");
        dialog.click("bOk");
        user.expectQuestion("pour les 1 communes sélectionnées ?", Answer::Yes);
        dialog.click("bAnnuler");
        EXPECT_FALSE(dialog.window().isVisible());
    });

    EXPECT_EQ(
        fields(6),
        QStringList({"6 E é/1|6EE1", "R7", "Nord", "1853-1862", "90", "/td/[NO_VUE]", "1|0", "a b|0", "0", "0", ""}));
    EXPECT_EQ(base().Table_Collections.get(6).NO_ADMIN, 0);
    const Registre registre = base().Table_Registres.get(2);
    EXPECT_EQ(std::tuple(registre.NO_COLLECTION, registre.NO_TYPE_REGISTRE, registre.AN_FIN), std::tuple(6, 9, 1862));
    EXPECT_FALSE(registre.NO_ADMIN);
    EXPECT_EQ(base().Table_Registres.count(), 3);
    EXPECT_EQ(session.position, (Position{4, Ambert, 8, 0, 0}));
    EXPECT_EQ(main.entries("gCollectionListe").size(), 3);
}

TEST_F(CollectionDialogs, EachUpdateBoxCopiesItsOwnFieldsAndNoOther)
{
    change(Billom, assign(&Collection::DATE_EXPORT, DateTime(today)));
    const Collection target = base().Table_Collections.get(Billom);
    const QStringList before = fields(Billom);
    const QStringList typed{"6 E é/1|6EE1", "R7",    "Nord", "1853-1862", "90", "/td/[NO_VUE]",
                            "1|00",         "a b|1", "1",    "1",         ""};

    for (int place = 0; const char* box : {"Cote", "Reference", "Subdivision", "Annee", "NbVues", "LienVue", "AccesVue",
                                           "Note", "Publication", "Validation", "DateExport"}) {
        updating([&](Driver& dialog) {
            dialog.toggle("lbCommuneListe", "Billom");
            dialog.type("tCollectionCote",
                        "6 E é/1\t\tR7\t\tNord\t\t1853\n1862\t\t90\t\t/td/[NO_VUE]\t\t \t00\t\ta;b\t \t\t \t\t ");
            dialog.click(compose("ckChange%1", box));
            user.expectQuestion("mettre à jour la collection \"3 E 12/4\" pour les 1 communes", Answer::Yes);
            user.expectMessage("Une collection a été mises à jour pour les 1 communes sélectionnées.");
            dialog.click("bOk");
            EXPECT_FALSE(dialog.window().isVisible());
        });
        QStringList expected = before;
        expected[place] = typed[place];
        EXPECT_EQ(fields(Billom), expected) << box;
        base().Table_Collections.update(target);
        ++place;
    }
    EXPECT_EQ(base().Table_Collections.get(Cunlhat).COTE, "3 E 12/4");
}

TEST_F(CollectionDialogs, AnUpdateStaysWithinItsArchiveServiceAndWaitsForSoundValues)
{
    const int elsewhere = add(Collection{.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 1}), .COTE = "3 E 12/4"});
    add(Collection{.NO_COMMUNE = Ambert, .COTE = "3 E 12/4"});
    add(Collection{.NO_COMMUNE = 99, .COTE = "3 E 12/4"});
    change(Ambert, assign(&Collection::NO_AUTEUR, 2));
    updating([&](Driver& dialog) {
        EXPECT_EQ(dialog.text("lCommuneNb"), "5 communes");
        EXPECT_FALSE(dialog.isRed("lCollectionTitre_0"));
        dialog.click("bSelection");
        user.expectMessage("Aucun champ n'est sélectionné.");
        dialog.click("bOk");

        dialog.type("tCollectionLien", "/td/[NO_VUE]");
        dialog.click("ckCollectionAccesDirect");
        user.expectMessage("Il contient un caractère : \"a\" inconnu.");
        dialog.type("tCollectionFormatNoVue", "0a\n");
        dialog.type("tCollectionFormatNoVue", "000");
        dialog.click("ckChangeValidation");
        dialog.click("ckCollectionValidation");
        dialog.type("tCollectionDateExport", "hier");
        EXPECT_TRUE(dialog.isRed("lCollectionTitre_7"));
        dialog.picture("fCollectionMaj");
        user.expectQuestion("Voulez-vous mettre à jour", Answer::Yes);
        user.expectMessage("La date d'exportation est inconnue.");
        dialog.click("bOk");

        dialog.type("tCollectionDateExport", "");
        user.expectQuestion("Voulez-vous mettre à jour", Answer::Yes);
        user.expectMessage("5 collections ont été mises à jour pour les 5 communes sélectionnées.");
        dialog.click("bOk");
    });
    EXPECT_EQ(base().Table_Collections.where(column(&Collection::VALIDATION) == true).count(), 5);
    EXPECT_FALSE(base().Table_Collections.get(elsewhere).VALIDATION);
    EXPECT_EQ(base().Table_Collections.get(Ambert).NO_ADMIN, 1);
    EXPECT_EQ(base().Table_Collections.get(Billom).NO_ADMIN, 0);
    EXPECT_TRUE(main.isChecked("ckCollectionValidation"));
}

TEST_F(CollectionDialogs, AFailureHalfwayLeavesNoRowWritten)
{
    const hierarchy::SaisieCollection values{.cote = "X", .registreUnique = true, .typeRegistre = 9};
    const Position position = session.position;
    // One register number is left, for two communes.
    base().Table_Registres.insert({.NO_REGISTRE = std::numeric_limits<int>::max() - 1, .NO_COLLECTION = 1});
    EXPECT_EQ(errorOf([&] { entry::Collections_Creation(session, {Ambert, Billom}, values); }), Error::Overflow);
    EXPECT_EQ(errorOf([&] {
                  entry::Collections_Mise_A_Jour(session, {Ambert, 99}, values, {.cote = true});
              }),
              Error::NoSuchRow);
    EXPECT_FALSE(base().Table_Collections.walk(IDX_COLLECTION_COTE, "X").exists());
    EXPECT_EQ(session.position, position);
}

} // namespace
