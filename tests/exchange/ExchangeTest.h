/*
 * Gives the exchange tests a small base and a round trip through files: lines are built from sound
 * ones with chosen fields replaced, encoded, written and imported, and the report is read back as
 * lines. A test may call startAfresh again to go on in a second, new base.
 */
#pragma once

#include "exchange/import.h"
#include "platform/ansi.h"
#include "support/SessionTest.h"

#include <map>

/// A base that holds two communes of one archive service, and the means to read and write exchange files.
class ExchangeTest : public SessionTest {
protected:
    /// Fields by column, from 1.
    using Changes = std::map<int, QString>;

    ExchangeTest() { startAfresh(); }

    void startAfresh()
    {
        openNewBase(false);
        add(Archives{.NOM_COURT = "AD Ain", .CODE = "01"});
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Pérouges", .CODE_INSEE = "01290"});
        add(Commune{.NO_ARCHIVES = 1, .COMMUNE = "Belley", .CODE_INSEE = "01034"});
        // The numbers 1 rely on a new base that counts its rows from 1.
        session.position = {.No_Archives_Courant = 1, .No_Commune_Courant = 1};
    }

    // Sound lines, but for the changes.
    static QString collectionLine(const Changes& changes = {})
    {
        return changed("Corbelune;v2;01290;Pérouges;1;3E 1;;;1700;1750;300;;02/01/2010;03/02/2011;Noël;;;;0;", changes);
    }

    static QString rangeLine(const Changes& changes = {})
    {
        return changed("Corbelune;v2;01290;Pérouges;2;Mariages;1700;1710;;04/03/2010;05/04/2011;"
                       "Mariages;A;1701;1702;10;20;30;;06/05/2010;07/06/2011;",
                       changes);
    }

    static QByteArray bytesOf(const QStringList& lines) { return ansi::encode(lines.join("\r\n") + "\r\n"); }

    QStringList linesOf(const QString& name) const
    {
        const QString text = ansi::decode(readFile(path(name)));
        EXPECT_TRUE(text.isEmpty() || text.endsWith("\r\n"));
        // The final line break leaves an empty last item, which is dropped; an empty file thus
        // gives an empty list.
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }

    exchange::Bilan_Import import(const QByteArray& content)
    {
        return exchange::Importation_Fichier(session, writeFile("Reçu.csv", content));
    }

    exchange::Bilan_Import import(const QStringList& lines) { return import(bytesOf(lines)); }

    QStringList report() const { return linesOf("Reçu_Rapport_Import.txt"); }

    /// What the verification wrote into the report.
    QStringList findings() const
    {
        // Skips the heading and the line below it, then stops at the first blank line, so both
        // heading and blank line must be in the report.
        const QStringList rest = report().mid(report().indexOf("Contrôle des données") + 2);
        return rest.first(rest.indexOf(""));
    }

private:
    static QString changed(const QString& line, const Changes& changes)
    {
        QStringList fields = line.split(u';');
        // Columns count from 1 and must exist in the line: {3, "x"} replaces 01290.
        for (const auto& [column, text] : changes)
            fields[column - 1] = text;
        return fields.join(u';');
    }
};
