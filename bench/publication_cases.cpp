/*
 * Times the publication of the site, against a floor that reads the tables once and writes files
 * of the same names and sizes. The preparation publishes once and lists the pages in a manifest in
 * the kept folder; the floor reads that list, so it needs the preparation to have run. The floor's
 * pages hold filler, since only their number and size matter.
 */
#include "bench.h"
#include "platform/ansi.h"
#include "platform/text.h"
#include "publication/run.h"

#include <QDir>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

/// The name and the size of every page, one a line.
QString manifestPath(const Run& run)
{
    return joinPath(run.keptFolder, "pages.txt");
}

QString siteFolder(const Run& run)
{
    // Fails when the folder is there already, which does no harm: listPages() comes here twice.
    QDir(run.folder).mkdir("site");
    return joinPath(run.folder, "site");
}

void publish(Run& run)
{
    run.open();
    run.session.options.Option_Publi_Vues = true;
    run.user.file = joinPath(siteFolder(run), "corbelune_publication.htm");
    run.time([&] { mPublication::Publication_Creation(run.session); });
}

void listPages(Run& run)
{
    publish(run);
    ansi::TextWriter manifest(manifestPath(run));
    for (const QFileInfo& page : QDir(siteFolder(run)).entryInfoList(QDir::Files))
        manifest.writeLine(compose("%1 %2", page.fileName(), page.size()));
    manifest.commit(Durability::Cached);
}

/// One pass over each table, and one plain write for each page.
void publishFloor(Run& run)
{
    const QString folder = siteFolder(run);
    std::vector<std::pair<QByteArray, qsizetype>> pages;
    qsizetype largest = 0;
    // Trimmed first, since the last line break would otherwise give an entry without fields. The
    // split at spaces needs page names that hold none.
    for (const QByteArray& line : readFile(manifestPath(run)).trimmed().split('\n')) {
        const QByteArrayList fields = line.trimmed().split(' ');
        pages.emplace_back(QFile::encodeName(joinPath(folder, fields[0])), fields[1].toLongLong());
        largest = std::max(largest, pages.back().second);
    }
    // One buffer serves all the pages: for sizes 300 and 1200 it holds 1200 bytes, and each write
    // takes as many as its page needs.
    const QByteArray content(largest, 'x');

    BareBase bare(run.basePath);
    run.time([&] {
        for (const char* sql : {"SELECT * FROM Archives", "SELECT * FROM Communes", "SELECT * FROM Collections",
                                "SELECT NO_REGISTRE, NO_COLLECTION FROM Registres",
                                "SELECT NO_REGISTRE, NO_VUE_DEBUT, NO_VUE_FIN, AN_DEBUT, AN_FIN, NO_TYPE_ACTE, "
                                "NATURE_VUE, ADRESSE_VUE, NOTE, PUBLI_NOTE FROM Vues"})
            bare.readAll(bare.prepare(sql));
        for (const auto& [path, size] : pages) {
            const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            // The tests run from left to right: nothing is written unless the file opened, and a
            // short write counts as a failure.
            if (file < 0 || ::write(file, content.constData(), size) != size || ::close(file) != 0)
                throw fileError(QFile::decodeName(path), errno);
        }
    });
}

const Registration publishCase({.name = "publish", .measure = publish, .floor = publishFloor, .prepare = listPages});

} // namespace
} // namespace bench
