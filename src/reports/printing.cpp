#include "reports/printing.h"

#include "platform/files.h"
#include "platform/product.h"
#include "platform/text.h"
#include "reports/catalogue.h"
#include "schema/session.h"
#include "schema/texts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace reports {
namespace {

constexpr char Section[] = "Impression";

struct Abandoned {};

/// A printer that refuses the paper keeps its own, and the report goes on.
void Imprimante_Initialisation(User& user, QPagedPaintDevice& printer, const QString& name, const Page& page)
{
    // A PDF file is known by the title in its document information; a printer's job has its name from the caller.
    if (auto* pdf = dynamic_cast<QPdfWriter*>(&printer))
        pdf->setTitle(page.titre);
    const Format& format = page.format;
    const bool landscape = format.Largeur_Page > format.Hauteur_Page;
    const bool sized = printer.setPageSize(QPageSize(format.papier));
    const bool turned = printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!sized || !turned) {
        user.warn(compose("Erreur sur l'initialisation de l'imprimante %1 au format %2 : ce papier est refusé.", name,
                          format.nom));
    }
}

} // namespace

Destination Destination::read(const Settings& settings)
{
    return {settings.flag(Section, "Pdf", false), settings.text(Section, "Imprimante")};
}

void Destination::write(Settings& settings) const
{
    settings.setFlag(Section, "Pdf", pdf);
    settings.setText(Section, "Imprimante", imprimante);
}

std::optional<Destination> Imprimantes::resolution(const Destination& choix) const
{
    if (choix.pdf || noms.contains(choix.imprimante))
        return choix;
    return parDefaut.isEmpty() ? std::nullopt : std::optional(Destination{.imprimante = parDefaut});
}

QString Nom_Fichier_Pdf(const QString& titre)
{
    // A file name holds at most 255 bytes, and a leading dot would hide the file.
    constexpr qsizetype Longest = 255 - 4;
    QString nom = mCorbelune::Nom_Fichier_Valide(titre.simplified());
    for (QChar& character : nom) {
        if (character.category() == QChar::Other_Control || character == u'|')
            character = u'_';
    }
    while (nom.startsWith(u'.') || nom.toUtf8().size() > Longest)
        nom = nom.startsWith(u'.') ? nom.mid(1) : nom.chopped(nom.back().isLowSurrogate() ? 2 : 1);
    nom = nom.trimmed();
    return (nom.isEmpty() ? product::title() : nom) + ".pdf";
}

bool Impression(const Session& session, const Demande& demande, QPagedPaintDevice& imprimante, const QString& nom,
                const Suivi& suivi)
{
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw Error(Error::InputOutput, compose("L'impression sur %1 a échoué.", nom));
    };
    QPainter painter;
    int pages = 0;
    try {
        Edition_Lancement(session, demande, Mode::Impression, [&](const Page& page) {
            if (!suivi(++pages))
                throw Abandoned();
            if (pages == 1)
                Imprimante_Initialisation(session.user, imprimante, nom, page);
            require(pages == 1 ? painter.begin(&imprimante) : imprimante.newPage());
            Page_Dessin(painter, page);
        });
    } catch (const Abandoned&) {
        return false;
    }
    require(pages == 0 || painter.end());
    return pages > 0;
}

std::optional<Error> Impression_Pdf(const Session& session, const Demande& demande, const QString& chemin,
                                    const Suivi& suivi)
{
    // Qt does not tell when a write fails, so the document is made in memory and written by us.
    FileWriter file(chemin);
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setCreator(product::title());
    writer.setPageMargins(QMarginsF());
    if (!Impression(session, demande, writer, chemin, suivi))
        return std::nullopt;
    file.write(document.data());
    return inPlaceOrThrow([&] { file.commit(); });
}

} // namespace reports
