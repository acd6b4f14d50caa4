/*
 * Tests small routines on texts, labels, stored options and the opening of addresses, files and
 * programs. What would leave the program goes through user, which records it in opened and checks
 * the messages announced beforehand. Options make a round trip through settings.
 */
#include "schema/labels.h"
#include "schema/system.h"
#include "schema/texts.h"
#include "support/SessionTest.h"

namespace {

using namespace mCorbelune;
using testing::ElementsAre;
using Routines = ExampleTest;

TEST(Texts, AreCleaned)
{
    EXPECT_EQ(Texte_Sans_Retour("ab\r\nc"), "abc");
    // Line ends and semicolons each become one space: "\r\n" gives two, and "; " becomes two with
    // the space already there.
    EXPECT_EQ(Texte_Export("ab\r\nc; d"), "ab  c  d");
    EXPECT_EQ(Nom_Fichier_Valide(R"(01/02: \*?"<>|)"), "01_02_ ______|");

    // Case, accents, spaces and punctuation do not count in a key, so "3E 146-1" gives 3E1461.
    // Rarer letters are not spelled out: "Œ" disappears and "ß" gives Y.
    const std::pair<QString, QString> keys[] = {
        {"3E 146-1", "3E1461"}, {" Saint-Étienne ", "SAINTETIENNE"},
        {"Œuvre", "UVRE"},      {"Straße", "STRAYE"},
        {"æÿñøðµ", "AYN"},      {"---", ""},
    };
    for (const auto& [text, key] : keys)
        EXPECT_EQ(Texte_Cle(text), key);
}

TEST_F(Routines, LabelsOfMissingRowsSaySo)
{
    EXPECT_EQ(Type_Acte_Libelle(base(), 7), "Décès");
    EXPECT_EQ(Type_Acte_Libelle(base(), 99), "inconnu");
    EXPECT_EQ(Type_Registre_Libelle(base(), std::nullopt), "inconnu");
    EXPECT_EQ(Auteur_Nom(base(), 0), "non connu");
    EXPECT_EQ(Nature_Libelle("R"), "Technique");
    // Case matters here: "A" is a nature that stored types use, "a" is not.
    EXPECT_EQ(Nature_Libelle("a"), "inconnue");
}

TEST_F(Routines, OnlyWebAddressesAreOpened)
{
    // The address is not trimmed first, so a leading space is enough to have it refused.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/visu/12", " http://a.example", ""}) {
        user.expectMessage(R"(L'adresse de la vue doit commencer par "http://" ou "https://".)");
        Adresse_Ouverture(user, address);
    }
    Adresse_Ouverture(user, "HTTPS://a.example/vue?n=12&c=a;b");
    // Capitals in the scheme are accepted and lowered, and the rest is passed on unchanged. The
    // single element also proves that the refused addresses opened nothing.
    EXPECT_THAT(user.opened, ElementsAre("https://a.example/vue?n=12&c=a;b"));
}

TEST_F(Routines, AFileGoesToTheDesktopOrTheUserLearnsWhyNot)
{
    // Spaces, "$(", ";" and "#" mean something to a shell or in a URL, yet the name must arrive
    // whole.
    const QString file = writeFile("a b; $(x) #1.xyz", "");
    user.desktopWorks = false;
    user.expectMessage("ayant l'extension : \".xyz\"");
    Fichier_Ouverture(user, file);
    user.expectMessage("L'erreur n°53");
    Fichier_Ouverture(user, path("absent.txt"));
    // The existing file was handed to the desktop, which failed; the absent one never got that
    // far.
    EXPECT_THAT(user.opened, ElementsAre(file));
    EXPECT_EQ(Chemin_Decoupage("/essai.mdb").dossier, "/");
}

TEST_F(Routines, TheCalculatorIsLookedForOnThePath)
{
    const QByteArray formerPath = qgetenv("PATH");
    // The path is reduced to the test folder, so that a calculator installed on the machine cannot
    // be found.
    qputenv("PATH", folder().toUtf8());
    user.expectMessage("La calculatrice n'a pas été trouvée sur votre poste.");
    Calculatrice_Lancement(session);
    EXPECT_TRUE(session.Calculatrice_Absente);

    QFile::setPermissions(writeFile("kcalc", ""), QFile::ReadOwner | QFile::ExeOwner);
    // The absence noted by the first attempt must not prevent a new search.
    Calculatrice_Lancement(session);
    EXPECT_THAT(user.opened, ElementsAre(path("kcalc")));
    // The environment belongs to the whole process, so later tests need the former path back.
    qputenv("PATH", formerPath);
}

TEST_F(Routines, BadStoredOptionsFallBackToTheirDefaults)
{
    session.options.Option_Archives = "2A";
    session.options.Option_Commune = "01001";
    session.options.Option_ControleVersion = true;
    // Valid options are written first, then bad values over others that session.options still
    // holds at their defaults. One comparison thus checks both that the good ones are kept and
    // that the bad ones are replaced.
    session.options.write(settings, Options());
    settings.setText("Fonctions", "PasAnnee", "7");
    settings.setText("Fonctions", "Fichiers_Connus", "4");
    settings.setText("Fonctions", "Max_Vues_Vue", "cent");
    settings.setText("Fonctions", "ToucheEntree", "peut-être");
    settings.setText("Dossiers", "Controles", folder() + "/");
    EXPECT_TRUE(Options::read(settings) == session.options);
}

} // namespace
