/*
 * Writes, for each service, one page per initial letter under which it has communes with a page of
 * their own. Publication_Pages_Archives() goes through the services of the site, groups the
 * communes of each with Repertoire_Creation() and hands the letters one at a time to
 * Page_Lettre(), which draws the alphabet and the list. The index is complete before the first
 * page is written, since each page links to the other letters.
 */
#include "platform/text.h"
#include "publication/list.h"
#include "publication/page.h"
#include "schema/texts.h"

namespace mPublication {
namespace {

constexpr Cadre Cadre_Archives{.retraitNavigation = 6, .retraitLiens = 9, .piedCentre = false};

constexpr Colonne Colonnes[] = {
    {"Communes", R"(width="60%" align="left"   bgcolor="{}")"},
    {"Codes&nbsp;INSEE", R"(width="15%" align="center" bgcolor="{}")"},
    {"Nombre&nbsp;de&nbsp;collections", R"(width="25%" align="center" bgcolor="{}")"},
};

/// The communes of a service that have a page, by initial and then by INSEE code.
using Repertoire = std::map<QChar, std::vector<const Commune_Publiee*>>;

// A group is made only when a commune goes into it, so no letter has an empty list. The index
// holds pointers into service.communes, which must stay unchanged while it is used. Communes with
// equal codes keep the order of the service.
Repertoire Repertoire_Creation(const Service& service)
{
    Repertoire index;
    for (const Commune_Publiee& commune : service.communes) {
        if (commune.aSaPage())
            index[Initiale_Sans_Accent(mCorbelune::Nul_Vide(commune.COMMUNE))].push_back(&commune);
    }
    for (auto& [letter, communes] : index)
        std::ranges::stable_sort(communes, nameBefore, &Commune::CODE_INSEE);
    return index;
}

// The first letter present, which need not be A, gets the file without a letter: with communes
// under B and D only, B takes it and D has a file of its own. The index must not be empty.
QString Fichier_Lettre(const Service& service, const Repertoire& index, QChar letter)
{
    return Fichier_Archives(service, letter == index.begin()->first ? QString() : QString(letter));
}

void Alphabet(Page& page, const Service& service, const Repertoire& index, QChar shown)
{
    for (char16_t code = u'A'; code <= u'Z'; ++code) {
        const QChar letter(code);
        // A letter without communes has no page to link to, and the letter shown would only link
        // to itself.
        const bool linked = letter != shown && index.contains(letter);
        page.line(R"(<font size="5" face="Calibri" color="{}">)", linked ? "#FF0000" : "#000000");
        if (linked)
            page.line("{}", pageLink(Fichier_Lettre(service, index, letter), QString(letter)));
        else
            page.line("{} ", QString(letter));
        page.line("</font>");
    }
    page.line("</p>");
}

void Page_Lettre(const Site& site, const Service& service, const Repertoire& index, QChar letter)
{
    Page page(site, Fichier_Lettre(service, index, letter), Cadre_Archives);
    page.Entete(Html("{}", service.NOM_ARCHIVES));
    Html note;
    note.line("");
    if (service.PUBLI_NOTE)
        note.line(R"(       <p align="center"><font color="#ffff00" face="Calibri" size="4">{}</font></p>)",
                  service.NOTE);
    page.Banniere(service, note.add("       "));
    page.Navigation();
    Alphabet(page, service, index, letter);
    page.Titre(Html("Liste des communes indexées ({})", QString(letter)));

    page.Liste_Debut();
    Liste liste(page, Colonnes, {.titresGras = true});
    for (const Commune_Publiee* commune : index.at(letter))
        liste.ligne(pageLink(Fichier_Commune(*commune), commune->COMMUNE), commune->CODE_INSEE,
                    commune->collections.size());
    page.Liste_Fin();
    page.Pied();
    page.Ecriture();
}

} // namespace

// Takes the first character that is a letter from A to Z once in capitals, or that the table turns
// into one, and passes over the rest. The result lies between A and Z, so Alphabet() has a place
// for each group.
QChar Initiale_Sans_Accent(const QString& Texte)
{
    // The two strings are read at the same position: É is at 9, where the other has E. Æ and Œ
    // give a single letter, A and O.
    constexpr QStringView accented = u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑŒÒÓÔÕÖÙÚÛÜÝŸ";
    constexpr QStringView unaccented = u"AAAAAAACEEEEIIIINOOOOOOUUUUYY";
    static_assert(accented.size() == unaccented.size());
    for (const QChar character : Texte) {
        const QChar capital = character.toUpper();
        if (capital >= u'A' && capital <= u'Z')
            return capital;
        if (const qsizetype place = accented.indexOf(capital); place >= 0)
            return unaccented[place];
    }
    // An empty name, or one without a known letter, is filed under A.
    return u'A';
}

void Publication_Pages_Archives(Site& site)
{
    Progress progress = site.etape("Création des pages des communes", site.services.size());
    for (const Service& service : site.services) {
        progress.advance();
        site.Nb_Communes_Publiees += service.Nb_Communes_Avec_Page();
        const Repertoire index = Repertoire_Creation(service);
        // A service with no commune to show has an empty index and gets no page.
        for (const auto& [letter, communes] : index)
            Page_Lettre(site, service, index, letter);
    }
}

} // namespace mPublication
