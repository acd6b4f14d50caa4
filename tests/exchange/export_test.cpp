/*
 * Runs the export commands and checks their prompts, the file written and the export date left on
 * the collections. Tests queue the expected questions, file choices and messages on user, run a
 * command and read the file back. Exchange files can be imported again and mark their collections
 * with the date; the lists of collections in progress leave them unmarked. Changes to the base
 * that a single case needs run inside undone, which rolls them back.
 */
#include "exchange/ExchangeTest.h"
#include "exchange/export.h"
#include "exchange/lists.h"
#include "schema/exchange_texts.h"
#include "support/ordinary_user.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace exchange;
using testing::ElementsAre;

namespace {

class Export : public ExchangeTest {
protected:
    /// A collection with one register and one view range.
    int addFilled(Collection collection)
    {
        const int number = add(collection);
        // The inner add runs first and gives the register number that the range needs. Without
        // content the export would leave the collection out as empty.
        add(Vue{.NO_REGISTRE = add(Registre{.NO_COLLECTION = number}), .AN_DEBUT = 1700, .NO_VUE_DEBUT = 1});
        return number;
    }

    /// Collection 1, with separators and line breaks wherever they can stand.
    void addAwkwardCollection()
    {
        base().Table_Archives.all().update({assign(&Archives::LIEN_ARCHIVE, "https://ain.example/v;\r\n1")});
        const int author = add(Auteur{.NOM_AUTEUR = " Noël;Œ ", .MEL_AUTEUR = "noel@courriel.example "});
        const DateTime morning(QDate(2010, 1, 2), QTime(9, 5));
        add(Collection{.NO_COMMUNE = 1,
                       .SUBDIVISION = "Saint;Georges",
                       .COTE = "3E/1;a",
                       .AN_FIN = 1750,
                       .ACCES_VUE = true,
                       .FORMAT_NO_VUE = "000",
                       .NOTE = "un\r\ndeux;€Œ",
                       .LIEN_ARCHIVE = "/a;b/[ADR_VUE]",
                       .NO_AUTEUR = author});
        add(Registre{
            .NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 2, .NOTE = "a;b", .NO_AUTEUR = author, .DATE_CRE = morning});
        add(Vue{.NO_REGISTRE = 1, .NO_TYPE_ACTE = 7, .AN_DEBUT = 1705, .NO_VUE_DEBUT = 9, .ADRESSE_VUE = "x;y"});
        add(Vue{.NO_REGISTRE = 1, .NATURE_VUE = "D", .AN_FIN = 1700, .NO_VUE_DEBUT = 1, .ADRESSE_VUE = "12345678;0"});
        // Type 99 and author 77 have no row, and the register has no view range. The exchange file
        // counts it without giving it a line; the list of registers does show it.
        add(Registre{.NO_COLLECTION = 1, .NO_TYPE_REGISTRE = 99, .AN_DEBUT = 1720, .NO_AUTEUR = 77});
        session.position.No_Collection_Courant = 1;
    }

    // Needs No_Collection_Courant to be set, as the command takes its collection from the session.
    void exportCurrentCollection(const QString& name)
    {
        user.expectFile("Exporter les collections pour", path(name));
        user.expectQuestion("Voulez-vous le visualiser ?", Answer::No);
        Exportation_Collection(session);
    }

    QString contents(const QString& items) const
    {
        return compose("Le fichier : \"%1\" contient :\n\t- %2\nVoulez-vous le visualiser ?", path("Sortie.csv"),
                       items);
    }

    std::optional<DateTime> exportDate(int number) const { return base().Table_Collections.get(number).DATE_EXPORT; }

    /// Does some work in the base, and then takes it all back.
    void undone(const std::function<void()>& work)
    {
        // A type of its own makes the catch below swallow this throw alone, so other exceptions
        // still reach the test. The throw is what rolls the transaction back; files written by
        // work stay on the disc.
        struct Undone {};
        try {
            base().transaction([&] {
                work();
                throw Undone();
            });
        } catch (const Undone&) {
        }
    }
};

TEST_F(Export, WritesEachValueAsOneField)
{
    addAwkwardCollection();
    user.expectFile("Exporter les collections pour Pérouges (01290) 3E/1;a", path("Sortie"));
    user.expectQuestion(contents("2 registres(s)\n\t- 2 lignes d'actes."), Answer::Yes);
    Exportation_Collection(session);

    const QString registre = "Corbelune;v2;01290;Pérouges;2;Baptêmes;1700;1710;a b;02/01/2010 09:05:00;13/08/2016;";
    // In texts a semicolon, a CR and an LF each become one space, hence the two spaces in "un
    // deux". In links the line break is dropped and the semicolon becomes %3B. What a range leaves
    // out is filled in: last year 1705 and last view 9 repeat the first ones, and a missing first
    // year is written as 0.
    EXPECT_THAT(
        linesOf("Sortie.csv"),
        ElementsAre("Corbelune;v2;01290;Pérouges;1;3E/1 a;Saint Georges;;1700;1750;500;un  deux €Œ;13/08/2016;"
                    "13/08/2016; Noël Œ ;noel@courriel.example ;https://ain.example/v%3B1;/a%3Bb/[ADR_VUE];1;000",
                    registre + "Décès;A;1705;1705;9;9;0;;13/08/2016;13/08/2016;x%3By",
                    registre + "Naissances;D;0;1700;1;1;0;;13/08/2016;13/08/2016;12345678%3B0"));
    // The slash, which would name a folder, is replaced in the proposed name; the semicolon may
    // stay.
    EXPECT_EQ(user.lastFileRequest.name, "Corbelune - Pérouges (01290) 3E_1;a (v2).csv");
    EXPECT_THAT(user.opened, ElementsAre(path("Sortie.csv")));
    EXPECT_EQ(exportDate(1), DateTime(today));
}

TEST_F(Export, ComesBackTheSameFromAnotherBase)
{
    addAwkwardCollection();
    exportCurrentCollection("Aller.csv");
    // Its own archives' link is no obstacle, though it is not stored as the file spells it.
    EXPECT_EQ(Importation_Fichier(session, path("Aller.csv")).Import_Nb_Erreurs, 0);

    // The file outlives its base. The new one has the same archives and communes but no
    // collection, so the imported one becomes number 1.
    startAfresh();
    ASSERT_EQ(Importation_Fichier(session, path("Aller.csv")).Import_Nb_Erreurs, 0);
    session.position.No_Collection_Courant = 1;
    exportCurrentCollection("Retour.csv");
    // Equal bytes mean that a second export changes nothing more: %3B, for one, is not encoded
    // again.
    EXPECT_EQ(readFile(path("Retour.csv")), readFile(path("Aller.csv")));
}

TEST_F(Export, DepartementKeepsTheOrderGivenAndLeavesOutEmptyCollections)
{
    const int first = addFilled({.NO_COMMUNE = 1, .COTE = "A"});
    const int second = addFilled({.NO_COMMUNE = 2, .COTE = "B"});
    const int empty = add(Collection{.NO_COMMUNE = 2, .COTE = "C"});
    const int unchosen = addFilled({.NO_COMMUNE = 1});

    user.expectQuestion("Voulez-vous exporter les 3 collections sélectionnées pour AD Ain", Answer::Yes);
    user.expectFile("Exporter les collections validées pour AD Ain", path("Sortie.csv"));
    user.expectMessage("Cette collection : \"C\" (1700-1800) est vide.\nElle n'est pas pris en compte.");
    user.expectQuestion(contents("2 commune(s)\n\t- 2 collection(s)\n\t- 2 registres(s)\n\t- 2 lignes d'actes."),
                        Answer::No);
    // The order given decides, so B of Belley precedes A of Pérouges although it was stored later.
    // A filled collection takes two lines, its own and its range, which makes four.
    Exportation_Collections_Departement(session, {second, empty, first});

    const QStringList lines = linesOf("Sortie.csv");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Corbelune;v2;01034;Belley;1;B;"));
    EXPECT_TRUE(lines[2].startsWith("Corbelune;v2;01290;Pérouges;1;A;"));
    EXPECT_TRUE(exportDate(first) && exportDate(second));
    EXPECT_FALSE(exportDate(empty) || exportDate(unchosen));
}

TEST_F(Export, CommuneSaysWhenNothingWasWritten)
{
    const int empty = add(Collection{.NO_COMMUNE = 1});
    // Three ways to export nothing: No to the question, no file chosen, and a file chosen for a
    // collection that proves empty. Only the last leaves a file, with nothing in it.
    user.expectQuestion("Voulez-vous exporter", Answer::No);
    Exportation_Collections_Commune(session, {empty});
    user.expectQuestion("Voulez-vous exporter", Answer::Yes);
    user.expectFile("Exporter les collections pour Pérouges (01290)", std::nullopt);
    Exportation_Collections_Commune(session, {empty});
    EXPECT_FALSE(files().contains("Sortie.csv"));

    user.expectQuestion("Voulez-vous exporter", Answer::Yes);
    user.expectFile("Exporter les collections pour", path("Sortie.csv"));
    user.expectMessage("est vide");
    user.expectMessage("Aucune collection validée n'a été exportée pour cette commune.");
    Exportation_Collections_Commune(session, {empty});
    EXPECT_EQ(readFile(path("Sortie.csv")), "");
}

TEST_F(Export, AFailureIsShownAloneAndChangesNothing)
{
    const int sound = addFilled({.NO_COMMUNE = 1});
    // The orphan is given second, so the failure comes after a sound collection. The old content
    // and the missing date show that neither the file nor the base keeps part of the work.
    const int orphan = addFilled({.NO_COMMUNE = 1, .NO_AUTEUR = 42});
    writeFile("Sortie.csv", "ancien");
    const auto expectFailure = [&](const char* text) {
        user.expectQuestion("Voulez-vous exporter", Answer::Yes);
        user.expectFile("Exporter les collections", path("Sortie.csv"));
        user.expectMessage(text);
    };

    expectFailure("Auteur n°42 introuvable");
    Exportation_Collections_Departement(session, {sound, orphan});
    expectFailure("Auteur n°42 introuvable");
    Exportation_En_Cours_Commune(session, {sound, orphan});
    {
        const FullDisc full;
        expectFailure("Le disque est plein");
        Exportation_Collections_Commune(session, {sound});
    }
    EXPECT_EQ(user.lastMessage.icon, Icon::Exclamation);
    EXPECT_EQ(readFile(path("Sortie.csv")), "ancien");
    EXPECT_FALSE(exportDate(sound));
}

/// The name that the user chose may be a link: the question names the file that the export would replace, and another
/// user's link in a folder that all may write, as /tmp, is refused before anything is written, as the system would
/// refuse it.
TEST_F(Export, AsksAboutTheFileBehindALinkAndFollowsNoOtherUsersLinkInASharedFolder)
{
    const int number = addFilled({.NO_COMMUNE = 1});
    session.position.No_Collection_Courant = number;
    ASSERT_TRUE(QDir().mkpath(path("maison")));
    ASSERT_TRUE(QDir().mkpath(path("partage")));
    // Writable by all and with the sticky bit set, as /tmp is.
    chmod(QFile::encodeName(path("partage")), 01777);
    const QString profile = writeFile("maison/.profile", "export PATH=\"$HOME/bin:$PATH\"\n");
    const QString list = writeFile("maison/liste.csv", "ancienne liste");

    const QString mine = path("partage/mien.csv");
    ASSERT_TRUE(QFile::link(list, mine));
    const QString question =
        compose("Le lien %1 mène au fichier %2, qui existe déjà.\nVoulez-vous remplacer ce fichier ?", mine, list);
    user.expectFile("Exporter les collections pour", mine);
    // No leaves the file behind the link and the export date as they were. Yes writes through the
    // link, which stays a link instead of being replaced by the new file.
    user.expectQuestion(question, Answer::No);
    Exportation_Collection(session);
    EXPECT_EQ(readFile(list), "ancienne liste");
    EXPECT_FALSE(exportDate(number));
    user.expectFile("Exporter les collections pour", mine);
    user.expectQuestion(question, Answer::Yes);
    user.expectQuestion("Voulez-vous le visualiser ?", Answer::No);
    Exportation_Collection(session);
    EXPECT_TRUE(readFile(list).startsWith("Corbelune;v2;"));
    EXPECT_TRUE(QFileInfo(mine).isSymLink());

    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a link to another user";
    // The first target does not exist and the second does, so the loop covers both creating a file
    // behind the link and changing one.
    for (const QString& behind : {path("maison/.bashrc"), profile}) {
        const QString theirs = path("partage/Sortie.csv");
        ASSERT_TRUE(QFile::link(behind, theirs));
        // lchown gives away the link itself, where chown would follow it to the file.
        ASSERT_EQ(lchown(QFile::encodeName(theirs), Nobody, Nobody), 0);
        // Empty for a missing file, so that one comparison afterwards tells both that nothing was
        // created and that nothing was changed.
        const std::optional<QByteArray> before =
            QFileInfo::exists(behind) ? std::optional(readFile(behind)) : std::nullopt;
        user.expectFile("Exporter les collections pour", theirs);
        user.expectMessage(compose("Le lien %1, dans un dossier que tous peuvent modifier, appartient à un autre "
                                   "utilisateur : il n'est pas suivi.",
                                   theirs));
        Exportation_Collection(session);
        EXPECT_EQ(QFileInfo::exists(behind) ? std::optional(readFile(behind)) : std::nullopt, before) << behind;
        EXPECT_EQ(QFileInfo(theirs).symLinkTarget(), behind);
        ASSERT_TRUE(QFile::remove(theirs));
    }
    EXPECT_EQ(exportDate(number), DateTime(today)) << "of the export behind the user's own link alone";
    // Hidden and System make a leftover hidden file or a dangling link show up in the listing.
    EXPECT_THAT(QDir(path("partage")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                ElementsAre("mien.csv"));
}

TEST_F(Export, StopsBeforeWritingAtATextThatTheFileWouldChangeAndNamesIt)
{
    // What each command asks before it writes.
    const auto departement = [&] {
        user.expectQuestion("Voulez-vous exporter", Answer::Yes);
        user.expectFile("Exporter les collections validées", path("Sortie.csv"));
        // Calling departement queues its prompts and hands back the export still to be run, so
        // that the loop can queue the expected message in between, in the order in which they
        // appear.
        return [&] { Exportation_Collections_Departement(session, {1}); };
    };
    const auto commune = [&] {
        user.expectQuestion("Voulez-vous exporter", Answer::Yes);
        user.expectFile("Exporter les collections pour Pérouges (01290)", path("Sortie.csv"));
        return [&] { Exportation_Collections_Commune(session, {1}); };
    };
    const auto current = [&] {
        user.expectFile("Exporter les collections pour Pérouges (01290) 3E/1;a", path("Sortie.csv"));
        return [&] { Exportation_Collection(session); };
    };
    const auto set = [](const auto& table, int key, auto member, const QString& text) {
        table.withKey(key).update({assign(member, text)});
    };
    addAwkwardCollection();
    writeFile("Sortie.csv", "ancien");
    const Base& b = base();
    const int author = *b.Table_Collections.get(1).NO_AUTEUR;
    const QString collection = R"(de la collection "3E/1;a" (1700-1750) de la commune "Pérouges" (01290))";
    const QString registre = R"(du registre "Baptêmes" (1700-1710) )" + collection;

    // The changes are functions so that they run inside undone, not while the table is built. Œ
    // exists in the code page, so for ŒΩ the message names the second character. The clef takes
    // two UTF-16 units but is reported as the single code U+1D11E. The combining accent is refused
    // by itself, not merged with the e before it.
    const struct {
        std::function<void()> change;
        std::function<std::function<void()>()> command;
        QString said;
    } cases[] = {
        {[&] { set(b.Table_Communes, 1, &Commune::COMMUNE, "Saint-Łukasz"); }, departement,
         R"(Le nom de la commune "Saint-Łukasz" (01290) contient le caractère "Ł" (U+0141))"},
        {[&] { set(b.Table_Archives, 1, &Archives::LIEN_ARCHIVE, "https://ł.example"); }, commune,
         R"(Le début de l'adresse des vues des archives "AD Ain" contient le caractère "ł" (U+0142))"},
        {[&] { set(b.Table_Collections, 1, &Collection::SUBDIVISION, "Ωmega"); }, current,
         "La subdivision " + collection + R"( contient le caractère "Ω" (U+03A9))"},
        {[&] { set(b.Table_Auteurs, author, &Auteur::NOM_AUTEUR, "Noël 𝄞"); }, current,
         R"(Le nom de l'auteur "Noël 𝄞" contient le caractère "𝄞" (U+1D11E))"},
        {[&] { set(b.Table_Types_Registres, 2, &TypeRegistre::TYPE_REGISTRE, "Baptêmes ✝"); }, current,
         R"(Le type de registre "Baptêmes ✝" contient le caractère "✝" (U+271D))"},
        {[&] { set(b.Table_Registres, 1, &Registre::NOTE, "ŒΩ"); }, current,
         "La note " + registre + R"( contient le caractère "Ω" (U+03A9))"},
        {[&] { set(b.Table_Types_Actes, 7, &TypeActe::TYPE_ACTE, "Décès ✝"); }, current,
         R"(Le type d'acte "Décès ✝" contient le caractère "✝" (U+271D))"},
        {[&] { set(b.Table_Vues, 2, &Vue::NOTE, "e\u0301"); }, current,
         "La note des vues 1 à 1 " + registre + " contient le caractère \"\u0301\" (U+0301)"},
    };
    for (const auto& [changeBase, command, said] : cases) {
        undone([&] {
            changeBase();
            const auto run = command();
            user.expectMessage(said
                               + ", que le fichier d'échange ne peut pas contenir.\nRien n'a été exporté : "
                                 "corrigez ce texte, puis exportez de nouveau.");
            run();
            EXPECT_EQ(user.lastMessage.icon, Icon::Exclamation);
            // Has to be checked before undone rolls back, as that would clear a date anyway. The
            // file is no part of the transaction and can be read afterwards.
            EXPECT_FALSE(exportDate(1));
        });
        EXPECT_EQ(readFile(path("Sortie.csv")), "ancien");
    }
}

// Ties the guarded columns to what the export writes: a text column that reaches the file without
// a name from Designation_Echange fails here, and so does a named one that does not reach it.
TEST_F(Export, WritesTheTextsThatEntryGuardsAndNoOther)
{
    addAwkwardCollection();
    // Each text column in turn gets a mark in every row, and only the columns that entry guards may bring it out.
    const auto eachColumn = [&]<class Row>(engine::Table<Row>& table) {
        const engine::Mapping& mapping = Row::mapping();
        for (const engine::Field& field : mapping.fields()) {
            if (!field.definition.holdsText())
                continue;
            undone([&] {
                for (const Row& row : table.all().toVector()) {
                    // A table without a key field gets key 0, and its update below then runs under
                    // an empty condition, over the whole table.
                    const engine::Value key = mapping.keyField() ? mapping.keyField()->valueIn(&row) : 0;
                    QString mark = "§" + QString::number(*key.number()); // so that names stay unique
                    if (field.definition.size > 0)
                        mark.truncate(field.definition.size);
                    table.where(mapping.keyField() ? mapping.keyColumn() == key : engine::Condition())
                        .update({{field.definition.name, mark}});
                }
                exportCurrentCollection("Marque.csv");
            });
            // The base is rolled back by now, but the file still holds the marks.
            const engine::Column& column = mapping.columnAt(field.offset);
            EXPECT_EQ(ansi::decode(readFile(path("Marque.csv"))).contains(u'§'),
                      mCorbelune::Designation_Echange(column) != nullptr)
                << column.sql();
        }
    };
    // Only tables named in these calls are checked, so a new table needs a call of its own.
    Base& b = base();
    eachColumn(b.Table_General);
    eachColumn(b.Table_Auteurs);
    eachColumn(b.Table_Archives);
    eachColumn(b.Table_Communes);
    eachColumn(b.Table_Avancement);
    eachColumn(b.Table_Collections);
    eachColumn(b.Table_Registres);
    eachColumn(b.Table_Vues);
    eachColumn(b.Table_Types_Actes);
    eachColumn(b.Table_Types_Registres);
    eachColumn(b.Table_Logiciel);
}

TEST_F(Export, ListsCollectionsInProgressWithoutMarkingThem)
{
    addAwkwardCollection();
    // They are for reading, and no base imports them: what the code page lacks is shown by a stand-in.
    base().Table_Collections.withKey(1).update({assign(&Collection::NOTE, "un\r\ndeux;€Ω")});
    const struct {
        decltype(&Exportation_En_Cours_Commune) command;
        QString place, title, name;
    } cases[] = {
        {Exportation_En_Cours_Departement, "AD Ain", "en cours pour AD Ain", "AD Ain (en cours)(v0)"},
        {Exportation_En_Cours_Commune, "Pérouges", "pour Pérouges (01290)", "Pérouges (01290)(en cours)(v0)"},
    };
    for (const auto& [command, place, title, name] : cases) {
        user.expectQuestion("Voulez-vous exporter les collections en cours et validées pour " + place, Answer::Yes);
        // The file is emptied before each case, so that lines of the first cannot pass for those
        // of the second.
        user.expectFile("Exporter les collections " + title, writeFile("Sortie.csv", ""));
        user.expectQuestion(contents("1 collection(s)"), Answer::No);
        command(session, {1});
        EXPECT_EQ(user.lastFileRequest.name, "Corbelune - " + name + ".csv");
        // One line for the collection, without its registers and ranges. The Ω that would stop an
        // exchange file comes out as a question mark.
        EXPECT_THAT(linesOf("Sortie.csv"),
                    ElementsAre("Corbelune_En_Cours;v0;01290;Pérouges;3E/1 a;1700;1750;500;un  deux €?;13/08/2016;"
                                " Noël Œ ;noel@courriel.example "));
    }
    EXPECT_FALSE(exportDate(1));
}

TEST_F(Export, ListsTheRegistersOfADepartement)
{
    addAwkwardCollection();
    base().Table_Communes.withKey(1).update({assign(&Commune::AVANCEMENT, Avancement_Termine)});
    // Has no register, so it is counted among the 2 collections but gets no line.
    add(Collection{.NO_COMMUNE = 1});
    // The adds run from the inside out: archives, commune, collection. This other service must
    // appear neither in the lines nor in the counts.
    addFilled({.NO_COMMUNE = add(Commune{.NO_ARCHIVES = add(Archives{.CODE = "02"})})});

    user.expectFile("Exporter les registres pour AD Ain", path("Sortie.csv"));
    user.expectQuestion(contents("1 commune(s)\n\t- 2 collection(s)\n\t- 2 registres(s)."), Answer::No);
    Exportation_Registres_Departement(session);

    const QString head = "Corbelune;Registre;v0;AD Ain;Pérouges;01290;Terminée;3E/1 a;1700-1750;";
    // One line per register below the headings. Missing rows read inconnu and Nom inconnu here,
    // whereas a collection's missing author stops its export. The outer spaces of the author's
    // name and address are gone, though the exchange file keeps them.
    EXPECT_THAT(
        linesOf("Sortie.csv"),
        ElementsAre(
            "Source;Type;Version;Archives;Communes;Insee;Etat;Collections;Période;Type registre;Période;Auteur;Mél",
            head + "Baptêmes;1700-1710;Noël Œ;noel@courriel.example", head + "inconnu;1720-1730;Nom inconnu;"));
    EXPECT_EQ(user.lastFileRequest.name, "Corbelune - Registres v0 AD Ain.csv");
}

} // namespace
