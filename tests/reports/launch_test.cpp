/*
 * Follows a report from its request to its output: Etat_Preparation asks for what is lacking or
 * refuses, Imprimantes settles the printer, and Impression_Pdf writes the file. Replies and
 * messages are queued on user before the call that consumes them.
 */
#include "platform/files.h"
#include "reports/ReportTest.h"
#include "reports/printing.h"

namespace reports {
namespace {

TEST_F(ReportTest, ThePromptAsksUntilItKnowsTheDepartementAndMovesNothing)
{
    addBillom();
    add(Archives{.CODE = "2A"});
    session.position.No_Archives_Courant = 1;
    const auto answer = [&](const std::optional<QString>& reply) { user.expectInput("Pour quel département", reply); };

    // The three wrong replies and the good one after them are used up by a single call, which asks
    // again after each message.
    for (const auto& [reply, message] : {std::pair{"abc", "Le numéro de département : abc doit être numérique."},
                                         {"77", "Ce numéro de département : 77 est inconnu."},
                                         {"2B", "Ce numéro de département : 2B est inconnu."}}) {
        answer(reply);
        user.expectMessage(message);
    }
    answer("2A");
    const Departement corsica = Etat_Preparation(session, "Avancement0").value().departement;
    EXPECT_EQ(corsica.No_Archives, 2);
    EXPECT_EQ(corsica.Nom_Archives_Etat, "AD 2A");

    // "00" is a valid reply that gives number 0, unlike an empty reply or none, which abandons the
    // report.
    answer("00");
    EXPECT_EQ(Etat_Preparation(session, "Avancement0").value().departement.No_Archives, 0);
    answer("");
    EXPECT_FALSE(Etat_Preparation(session, "Avancement0"));
    answer(std::nullopt);
    EXPECT_FALSE(Etat_Preparation(session, "Avancement0"));
    // The département chosen for a report leaves the current position of the session alone.
    EXPECT_EQ(session.position.No_Archives_Courant, 1);
}

TEST_F(ReportTest, AReportIsRefusedWithoutItsCommuneOrCollection)
{
    const auto refused = [&](const QString& code, const QString& message, Origine origine = Origine::Commune) {
        user.expectMessage(message);
        EXPECT_FALSE(Etat_Preparation(session, code, origine)) << code;
    };
    const QString noCollection = "Veuillez au préalable sélectionner une collection de registres.";
    addBillom();
    for (const char* code : {"CommuneActes", "CommuneRegistres", "CommuneCollections", "CommuneCollectionFiche"})
        refused(code, "Veuillez au préalable sélectionner une commune.");

    session.position.No_Commune_Courant = 1;
    for (const char* code : {"CommuneActes", "CommuneRegistres", "CommuneCollections"})
        refused(code, "Cette commune : \"Billom\" ne possède pas de collection.");
    // This report needs a commune but no collection, so it passes where the three others are
    // refused.
    EXPECT_TRUE(Etat_Preparation(session, "CommuneCollectionFiche"));

    add(Collection{.NO_COMMUNE = 1});
    refused("CollectionVues", noCollection);
    // The same code depends on where it is asked from: from a collection one must be selected,
    // from a commune it is enough that one exists.
    refused("CommuneActes", noCollection, Origine::Collection);
    EXPECT_TRUE(Etat_Preparation(session, "CommuneActes"));
}

// A missing printer is replaced by the default one; the result is empty only when there is no
// default to fall back on.
TEST(Printers, TheDefaultOneStandsInForNoChoiceOrAPrinterThatIsGone)
{
    const Imprimantes office{{"Bureau", "Couloir"}, "Bureau"};
    EXPECT_EQ(office.resolution({}).value().imprimante, "Bureau");
    EXPECT_EQ(office.resolution({.imprimante = "Couloir"}).value().imprimante, "Couloir");
    EXPECT_EQ(office.resolution({.imprimante = "Cave"}).value().imprimante, "Bureau");
    EXPECT_TRUE(office.resolution({.pdf = true}).value().pdf);
    EXPECT_FALSE(Imprimantes().resolution({.imprimante = "Cave"}));
}

TEST_F(ReportTest, APdfFileIsWrittenWholeOrNotAtAll)
{
    times(40, [&](int) { add(Auteur{.NOM_AUTEUR = "Noël"}); });
    const QString file = writeFile("Auteurs.pdf", "former");
    // The callback is asked about each page, and false abandons the printing. Forty authors take
    // two pages, so print(1) stops halfway and print(2) completes.
    const auto print = [&](int lastPage) {
        (void)Impression_Pdf(session, {.code = "AuteursListe"}, file, [=](int page) { return page <= lastPage; });
    };
    print(1);
    {
        // The scope ends the shortage of space before the last printing, which has to succeed.
        const FullDisc full(100);
        EXPECT_EQ(errorOf([&] { print(2); }), Error::DiscFull);
    }
    // Neither the abandoned printing nor the failed one touched the file already there.
    EXPECT_EQ(readFile(file), "former");

    print(2);
    const QByteArray document = readFile(file);
    // One such box per page, with the 842 points of an A4 sheet's long side as its width: two
    // landscape pages.
    EXPECT_EQ(document.count("/MediaBox [0 0 842"), 2);
    EXPECT_TRUE(files().filter(".tmp").isEmpty());

    // The document information names the report, in the UTF-16 that PDF gives a text with its byte order mark.
    const QString title = "Liste des auteurs";
    // Each UTF-16 unit follows with its high byte first, as the mark announces.
    QByteArray written("/Title (\xfe\xff");
    for (const char16_t character : title.toStdU16String())
        written.append(char(character >> 8)).append(char(character & 0xff));
    EXPECT_TRUE(document.contains(written + ')'));
}

} // namespace
} // namespace reports
