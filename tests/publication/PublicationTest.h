#pragma once

#include "platform/ansi.h"
#include "publication/run.h"
#include "support/SessionTest.h"

#include <QDir>
#include <QRegularExpression>

/// A test that publishes a base, empty at first, into a folder of its own, with the pages of view ranges.
class PublicationTest : public SessionTest {
protected:
    PublicationTest()
    {
        openNewBase(false);
        session.options.Option_Publi_Vues = true;
    }

    void expectStart(const QString& mainPage = "corbelune_publication.htm")
    {
        user.expectQuestion("Voulez-vous créer les pages HTML", Answer::Yes);
        user.expectFile("Création des pages de publication", QDir(site.path()).filePath(mainPage));
    }

    void run()
    {
        mPublication::Publication_Creation(session);
        user.verify();
    }

    /// A whole run, in which these messages come before the summary.
    void publish(const QStringList& messages = {}, const QString& mainPage = "corbelune_publication.htm")
    {
        QFile::remove(site.filePath("corbelune_index.htm"));
        expectStart(mainPage);
        for (const QString& message : messages)
            user.expectMessage(message);
        user.expectQuestion("Voulez-vous les visualiser ?", Answer::No);
        run();
    }

    int addCommune(int archives, const QString& name)
    {
        return add(Commune{.NO_ARCHIVES = archives, .COMMUNE = name, .PUBLI_COMMUNE = true});
    }

    /// Adds a validated collection with one register, and returns the number of the register.
    int addValidated(Collection collection)
    {
        collection.VALIDATION = true;
        return add(Registre{.NO_COLLECTION = add(collection)});
    }

    QStringList pages() const { return QDir(site.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QString page(const QString& name) const { return ansi::decode(readFile(site.filePath(name))); }

    static QStringList matches(const QString& text, const QString& pattern)
    {
        QStringList found;
        for (const auto& match : QRegularExpression(pattern).globalMatch(text))
            found += match.captured(1);
        return found;
    }

    /// The data rows of a page, with "|" between cells, a link as "[address]text" and no fonts.
    QStringList rows(const QString& name) const
    {
        QStringList found;
        for (const QString& row : page(name).split("<tr>")) {
            QString cells = matches(row, R"(<td[^>]*bgcolor="#FFFFFF"[^>]*>(.*)</td>)").join('|');
            cells.replace(QRegularExpression(R"re(<a href="([^"]*)"[^>]*>)re"), "[\\1]");
            if (!cells.remove(QRegularExpression("</?font[^>]*>|</a>")).isEmpty())
                found += cells;
        }
        return found;
    }

    QTemporaryDir site;
};
