/*
 * Runs a publication from its first question to its summary, with a scripted user answering, and
 * compares the pages on disc and the marks in the base with what is expected. A test queues the
 * questions, file choices and messages in the order they will come, and only then calls run();
 * publish() serves where an earlier publication must already stand. The failure cases limit the
 * disc or refuse writes, then check that what was there before is still whole. The fixture starts
 * with marks that differ from those a run sets, so a change and its absence both show.
 */
#include "faults/file_changes.h"
#include "publication/PublicationTest.h"

namespace {

/// One commune of each kind under service 1, and a service that bears stale marks.
class Run : public PublicationTest {
protected:
    // Keys follow the order of insertion: Billom becomes commune 1, which the second
    // addValidated() relies on, "Non validée" becomes 2 and the commune under archives 2 becomes
    // 3. Commune 3 has a validated collection but does not set PUBLI_COMMUNE.
    Run()
    {
        add(Archives{.CODE = "63"});
        add(Archives{.CODE = "01", .PUBLICATION = true});
        addValidated({.NO_COMMUNE = addCommune(1, "Billom"), .PUBLI_VUES = true});
        addValidated({.NO_COMMUNE = 1});
        add(Collection{.NO_COMMUNE = addCommune(1, "Non validée")});
        addValidated({.NO_COMMUNE = add(Commune{.NO_ARCHIVES = 2, .PUBLICATION = true}), .PUBLI_VUES = true});
    }

    // One character for each row, archives first and communes after them. Two archives and three
    // communes give five characters: "A-C--" means that archives 1 and commune 1 are marked and
    // the other three rows are not.
    QString marks() const
    {
        QString text;
        for (const Archives& archives : base().Table_Archives.all())
            text += archives.PUBLICATION ? 'A' : '-';
        for (const Commune& commune : base().Table_Communes.all())
            text += commune.PUBLICATION ? 'C' : '-';
        return text;
    }

    // The marks as the constructor leaves them, on archives 2 and commune 3. A test that still
    // finds this value after run() has shown that no mark was touched.
    const QString staleMarks = "-A--C";
};

TEST_F(Run, WritesThePagesSetsTheMarksAndOpensTheHomePage)
{
    // The rows are dated today and the run takes place a day later. DATE_MAJ still being today
    // afterwards shows that setting a mark does not count as an edit of the commune.
    session.clock.stopAt(today.addDays(1));
    expectStart();
    user.expectQuestion("a généré", Answer::Yes);
    run();

    EXPECT_EQ(pages(),
              (QStringList{"archives_1.htm", "auteur_1.htm", "auteurs.htm", "collection_1.htm", "commune_1.htm",
                           "corbelune_index.htm", "corbelune_publication.htm", "publications.htm", "publications_1.htm",
                           "publications_2.htm"}));
    // Starting from "-A--C", the run has set the marks of archives 1 and commune 1 and cleared the
    // stale ones of archives 2 and commune 3.
    EXPECT_EQ(marks(), "A-C--");
    EXPECT_EQ(base().Table_Communes.get(1).DATE_MAJ, DateTime(today));
    EXPECT_EQ(user.lastQuestion.text,
              "Cette publication à partir du fichier : \"Base.mdb\" a généré :\n - 1 page \"Liste des auteurs\"\n"
              " - 1 pages \"Archives\"\n - 1 pages \"Communes\"\n - 2 pages \"Collections\"\n - 2 pages \"Vues\"\n"
              " - 1 pages \"Auteurs\"\n - 1 page \"Publication en cours\"\n"
              " - 1 pages \"Publications par département\"\nVoulez-vous les visualiser ?");
    EXPECT_EQ(user.opened, QStringList{site.filePath("corbelune_index.htm")});
    EXPECT_EQ(user.progressActions.size(), 6);
}

TEST_F(Run, KeepsAHomePageAndStalePagesAndCanLeaveOutTheViews)
{
    publish();
    // An emptied file tells whether its page was written again: a rewritten page has text, one
    // left alone stays at zero bytes.
    QFile::resize(site.filePath("corbelune_index.htm"), 0);
    QFile::resize(site.filePath("collection_1.htm"), 0);
    session.options.Option_Publi_Vues = false;

    user.expectQuestion("validées \nmais sans les pages de description des vues.\nNB : voir", Answer::Yes);
    user.expectFile("Création des pages de publication", site.filePath("site.html"));
    user.expectQuestion("La page : \"corbelune_index.htm\" existe déjà, voulez-vous la recréer ?", Answer::No);
    // Without the views the "Vues" line drops out of the summary, so "Collections" is followed
    // directly by "Auteurs".
    user.expectQuestion("\"Collections\"\n - 1 pages \"Auteurs\"", Answer::Yes);
    run();

    EXPECT_TRUE(user.lastQuestion.text.startsWith("\nCette"));
    EXPECT_TRUE(user.lastQuestion.text.endsWith(
        "?\nNota : La page : \"corbelune_index.htm\" est à créer\n            avec un appel de la page : \"site.html\"."));
    EXPECT_EQ(user.opened, QStringList{site.filePath("site.html")});
    EXPECT_EQ(page("corbelune_index.htm") + page("collection_1.htm"), "");
    // The old collection_1.htm stays on disc, but the commune page written by this run must no
    // longer link to it.
    EXPECT_FALSE(page("commune_1.htm").contains("collection_1.htm"));
}

TEST_F(Run, ChangesNothingWhenDeclinedCancelledOrAimedAtTheBase)
{
    user.expectQuestion("validées avec les pages de description des vues.", Answer::No);
    run();
    user.expectQuestion("Voulez-vous créer", Answer::Yes);
    user.expectFile("Création des pages de publication", std::nullopt);
    run();
    // Here the chosen file is the open base itself. The run has to refuse before its first write,
    // or a page would replace the base.
    expectStart(session.Chemin_Base());
    user.expectMessage("est la base ouverte");
    run();

    EXPECT_EQ(pages(), QStringList{});
    EXPECT_EQ(files().filter(".htm"), QStringList{});
    // A SQLite file begins with this word, so a base overwritten by a page would fail here.
    EXPECT_TRUE(readFile(session.Chemin_Base()).startsWith("SQLite"));
    EXPECT_EQ(marks(), staleMarks);
}

TEST_F(Run, StopsAtAnErrorWithNoSummaryAndNoHalfPage)
{
    publish();
    const QStringList before = pages();
    const QString commune = page("commune_1.htm");
    // Commune 3 now asks to be published as well. A run carried to its end would have more to
    // write than the first one, so unchanged pages and marks show that it stopped.
    base().Table_Communes.all().update({assign(&Commune::PUBLI_COMMUNE, true)});

    expectStart();
    user.expectMessage("Le disque est plein");
    {
        // The limit lasts as long as this object, hence the block: the disc is normal again before
        // the checks.
        const FullDisc full(1000);
        run();
    }
    EXPECT_EQ(user.lastMessage.icon, Icon::Exclamation);
    EXPECT_EQ(pages(), before);
    EXPECT_EQ(page("commune_1.htm"), commune);
    EXPECT_EQ(marks(), "A-C--");
}

TEST_F(Run, TellsThatThePagesAreWrittenWhenOnlyTheBaseRefusesTheMarks)
{
    publish();
    const QStringList written = pages();
    // Emptying the pages first proves that those found complete at the end come from this run and
    // not from publish().
    for (const QString& name : written)
        QFile::resize(site.filePath(name), 0);
    // The marks are now "A-CCC", while a successful run would leave "A-C--". Finding them
    // unchanged therefore means that the base really kept its old state.
    base().Table_Communes.all().update({assign(&Commune::PUBLICATION, true)});
    const QString marksBefore = marks();

    expectStart();
    user.expectQuestion("La page : \"corbelune_index.htm\" existe déjà", Answer::Yes);
    user.expectMessage("Le disque est plein : le fichier " + session.Chemin_Base()
                       + " ne peut pas être écrit.\nLes pages de la publication sont écrites, mais la base n'a pas pu "
                         "enregistrer quelles archives et quelles communes sont publiées.");
    // The refusal covers the folder of the base, while the pages of the site can still be written.
    // It is not tied to a scope: the call with an empty name after run() has to lift it.
    fileChanges::refuseWritesIn(QFile::encodeName(folder()));
    run();
    fileChanges::refuseWritesIn({});

    EXPECT_EQ(user.lastMessage.icon, Icon::Exclamation);
    EXPECT_EQ(pages(), written);
    for (const QString& name : written)
        EXPECT_TRUE(page(name).endsWith("</html>\r\n")) << name;
    EXPECT_EQ(marks(), marksBefore);
}

TEST_F(Run, APageOfManyRowsIsWrittenWholeOrNotAtAll)
{
    const int commune = addCommune(add(Archives{.CODE = "63"}), "Billom");
    // A single transaction spares a commit for each of the 2000 rows.
    base().transaction([&] {
        for (int rank = 1; rank <= 2000; ++rank)
            addValidated({.NO_COMMUNE = commune, .COTE = compose("3E %1", rank)});
    });
    publish();
    const QStringList before = pages();
    const QString communeName = compose("commune_%1.htm", commune);
    const QByteArray author = readFile(site.filePath("auteur_1.htm"));
    const QByteArray communePage = readFile(site.filePath(communeName));
    EXPECT_EQ(rows("auteur_1.htm").filter("|3E ").size(), 2000);
    EXPECT_EQ(rows(communeName).size(), 2000);
    EXPECT_TRUE(author.endsWith("  </body>\r\n  </html>\r\n"));

    base().Table_Collections.all().update({assign(&Collection::REFERENCE, "5 Mi")});
    expectStart();
    user.expectMessage("Le disque est plein");
    {
        // Half of the smaller page is too little for either: with pages of 300000 and 200000 bytes
        // the limit would be 100000. Whichever of the two comes first, it cannot be completed.
        const FullDisc full(std::min(author.size(), communePage.size()) / 2);
        run();
    }
    EXPECT_EQ(pages(), before);
    EXPECT_EQ(readFile(site.filePath("auteur_1.htm")), author);
    EXPECT_EQ(readFile(site.filePath(communeName)), communePage);
}

TEST_F(Run, WritesTheGeneralPagesEvenWithNothingValidated)
{
    base().Table_Collections.all().update({assign(&Collection::VALIDATION, false)});
    expectStart();
    user.expectMessage("Aucune collection est validée pour être publiée.");
    run();

    EXPECT_EQ(pages().size(), 6);
    // The stale marks are cleared even though no collection is published.
    EXPECT_EQ(marks(), "-----");
    EXPECT_TRUE(page("corbelune_publication.htm").contains("Cette base ne contient aucune archive de commune"));
}

// Built on the base class of Run, because Run already adds archives and collections. The checks
// come in turn: the first run stops for want of archives, the second, once one exists, for want of
// collections. Neither gets as far as asking whether to create the pages, so no question is
// queued.
TEST_F(PublicationTest, RefusesABaseWithoutArchivesOrCollections)
{
    user.expectMessage("Il n'existe aucune atchive à publier.");
    run();
    add(Archives{.CODE = "63"});
    user.expectMessage("Il n'existe aucune collection validée ou non à publier.");
    run();
}

} // namespace
