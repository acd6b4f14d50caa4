/*
 * Publishes a base with many kinds of rows and examines the resulting site as a whole: whether its
 * links lead to its pages, whether its bytes fit the declared code page, and whether texts of the
 * base stay plain text. The fixture builds the rows, and the tests read the pages back through
 * links() and tags() or as raw bytes. The last test publishes the same rows repeatedly with other
 * texts, so fillTexts() must come before publishAfresh() each time.
 */
#include "platform/text.h"
#include "publication/PublicationTest.h"

namespace {

/// A base that gives every kind of page and of link.
class WholeSite : public PublicationTest {
protected:
    // Two archives with three communes of three collections give 18 collections, each with one
    // view. The commune names begin with an accented letter, an apostrophe and a digit, so none
    // has a plain letter as its first character.
    WholeSite()
    {
        add(Auteur{.NOM_AUTEUR = "Hélène"});
        for (const char* code : {"63", "01"}) {
            const int archives = add(Archives{.CODE = code, .LIEN_ACTIF = true, .PUBLI_NOTE = true});
            for (const char* name : {"Égliseneuve", "'t Zand", "1789"})
                addBranch(archives, name);
        }
    }

    void addBranch(int archives, const QString& name)
    {
        const int commune = add(Commune{.NO_ARCHIVES = archives,
                                        .COMMUNE = name,
                                        .PUBLI_COMMUNE = true,
                                        .AVANCEMENT = Avancement_En_Cours,
                                        .PUBLI_NOTE = true});
        add(Avancement{.NO_PERSONNE = 2, .NO_COMMUNE = commune});
        // Kind 0 sets neither ACCES_VUE nor PUBLI_VUES, kind 1 sets both and kind 2 sets
        // PUBLI_VUES alone. The authors are 1, 2 and 1, so both have collections in each commune.
        for (int kind = 0; kind < 3; ++kind) {
            // The inner call stores the collection first, and the key it returns ties the view to
            // it.
            add(Vue{.NO_REGISTRE = addValidated({.NO_COMMUNE = commune,
                                                 .ACCES_VUE = kind == 1,
                                                 .PUBLI_VUES = kind > 0,
                                                 .PUBLI_NOTE = true,
                                                 .NO_AUTEUR = 1 + kind % 2}),
                    .PUBLI_NOTE = true});
        }
    }

    /// Puts a text, cut to size, into every text column of the base.
    void fillTexts(const QString& text)
    {
        // Going by the table definitions rather than a list of names means that a text column
        // added to the base later is filled too.
        engine::Database& database = base().database();
        for (const QString& name : database.tableNames()) {
            const engine::TableDefinition& table = database.table(name);
            const engine::ColumnDefinition* key = table.keyColumn();
            for (const engine::ColumnDefinition& column : table.columns) {
                if (column.type != engine::ColumnType::Text && column.type != engine::ColumnType::Memo)
                    continue;
                // Each row gets a text of its own, for the unique indexes.
                for (int row = 1; row <= engine::Selection(database, name).count(); ++row) {
                    // One place is kept for the character that makes the row's text unique: a
                    // column of size 50 gets at most 49 characters of the text and then that one.
                    // A size of 0 sets no limit.
                    const QString cut = column.size > 0 ? text.left(column.size - 1) : text;
                    // Rows are found by key values from 1 to count(), so the keys must run without
                    // gaps. A table without a key column gets an empty condition, which singles
                    // out no row.
                    engine::Selection(database, name,
                                      key ? engine::Column(name, key->name) == row : engine::Condition())
                        .update({{column.name, cut + QChar(0x4E00 + row)}});
                }
            }
        }
    }

    QStringList links(const QString& name) const { return matches(page(name), R"re(href="([^"]*)")re"); }

    /// The markup of the whole site, without its texts and its link addresses.
    QStringList tags() const
    {
        QStringList found;
        // An address that contains a raw < or > does not match this pattern. It stays in the tag
        // and so shows up as a difference.
        for (const QString& name : pages())
            found += matches(page(name).remove(QRegularExpression(R"re( href="[^"<>]*")re")), "(<[^>]*>)");
        return found;
    }

    // A home page already on disc would make the run ask whether to recreate it, and pages left
    // from earlier texts could pass for new ones.
    void publishAfresh()
    {
        for (const QString& name : pages())
            QFile::remove(site.filePath(name));
        publish();
    }
};

TEST_F(WholeSite, EveryLinkFindsItsPageAndEveryPageIsLinked)
{
    // The name holds characters with a meaning in addresses or in markup. An unescaped # would
    // start a fragment, for instance, and the link would lose the rest of the name.
    publish({}, "été #1: 100% \"a&b\"?.htm");
    QSet<QString> reached;
    // Walks the site from the home page. The list holds names still to visit, and the set of those
    // reached keeps pages that link to each other from being walked without end.
    for (QStringList next{"corbelune_index.htm"}; !next.isEmpty();) {
        const QString name = next.takeLast();
        if (reached.contains(name))
            continue;
        reached += name;
        ASSERT_TRUE(pages().contains(name)) << qPrintable(name);
        for (const QString& link : links(name)) {
            // The "x" merely supplies the folder against which relative links are resolved; no
            // such file is needed. Web and mail addresses are not local files and are not
            // followed.
            const QUrl target = QUrl::fromLocalFile(site.filePath("x")).resolved(QUrl(link));
            if (target.isLocalFile())
                next += target.fileName();
        }
    }
    // Equal sizes are enough, because the assertion above has shown each reached name to be an
    // existing page.
    EXPECT_EQ(reached.size(), pages().size());
}

TEST_F(WholeSite, EveryPageDeclaresTheCodePageOfItsBytes)
{
    publish();
    for (const QString& name : pages()) {
        const QByteArray bytes = readFile(site.filePath(name));
        const QByteArray head = bytes.left(bytes.indexOf("</head>"));
        EXPECT_TRUE(head.contains(R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)"))
            << qPrintable(name);
    }
    // The accents of these two are in that code page, not in UTF-8.
    EXPECT_TRUE(readFile(site.filePath("corbelune_index.htm")).contains("num\xE9ris\xE9s"));
    // A hex escape runs on for as long as hex digits follow. Here an n and the closing quote end
    // the two escapes; a letter from a to f would be taken into the number.
    EXPECT_TRUE(readFile(site.filePath("corbelune_publication.htm")).contains("G\xE9n\xE9"));
}

TEST_F(WholeSite, NoTextOfTheBaseBecomesMarkupOrAScript)
{
    // Each attack begins like its harmless twin, so that both give the same pages and the same links.
    for (const char* start : {"", "javascript:", "http://a/@[ADR_VUE]"}) {
        SCOPED_TRACE(start);
        fillTexts(compose("%1----script", start));
        publishAfresh();
        const QStringList harmless = tags();

        // Written unescaped, this text would end an attribute and its tag, open a script and add
        // an onclick. Equal tag lists for both texts show that none of it became markup.
        fillTexts(compose("%1\"><&script><script>alert(1)</script>\" onclick=\"x", start));
        publishAfresh();
        EXPECT_TRUE(tags() == harmless);
        for (const QString& name : pages()) {
            // Escaped text may still contain these words. The patterns match only where the <, the
            // & or the quote stands raw.
            EXPECT_FALSE(page(name).contains(QRegularExpression("<script|&script|onclick=\""))) << qPrintable(name);
            // An address that begins with "javascript:" fits none of the three forms, so such a
            // text must not become a link at all.
            for (const QString& link : links(name))
                EXPECT_TRUE(link.contains(QRegularExpression(R"(^(https?://|mailto:|\w+\.htm$))"))) << qPrintable(link);
        }
    }
}

} // namespace
