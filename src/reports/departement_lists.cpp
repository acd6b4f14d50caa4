// The lists that cover one archive service or all: their lines are grouped by service, then by commune.

#include "reports/etats.h"
#include "schema/labels.h"

namespace reports {
namespace {

// The values are positions in Titres_Colonnes and X_Colonnes, so every layout handed to
// DepartementList has to begin with the service and then the commune.
enum { ArchivesColumn, CommuneColumn, CoteColumn };

/// The frame of such a list.
class DepartementList {
public:
    /// The layout's title is completed with the name of the service.
    DepartementList(Edition& edition, const Base& base, const Demande& request, Maquette layout)
        : groups(edition, Groupes::Avec_Trait)
        , m_edition(edition)
        , m_base(base)
        , m_chosen(request.departement.No_Archives)
    {
        // This has to come before debut, which draws the title on the first page at once.
        // Edition::titre looks for the " :" when it breaks a long title in two.
        layout.Titre_Etat.prepend(request.departement.Nom_Archives_Etat + " : ");
        edition.debut(std::move(layout));
    }

    /// A preview stops between services only, so that it never shows part of one as if it were the whole.
    void forEachService(engine::Index<Archives> order, const std::function<void(const Archives&)>& list)
    {
        for (const Archives& archives : m_base.Table_Archives.walk(order)) {
            // A chosen number of 0 stands for all the services, so nothing is skipped then.
            if (m_chosen != 0 && m_chosen != archives.NO_ARCHIVES)
                continue;
            // Nothing is drawn yet: the name waits in `groups` for the next line, so a service for
            // which `list` writes no line does not appear at all.
            groups.ouvre(ArchivesColumn, archives.NOM_COURT);
            list(archives);
            // A single chosen service is previewed to its end, however long. Once the call returns
            // true, the stop message is on the page and no line may follow it.
            if (m_chosen == 0 && m_edition.Edition_Arret_Apercu())
                break;
        }
    }

    // Call it from within forEachService: opening the commune's column keeps the service's name in
    // the first one, and both are needed again at the top of a new page.
    void forEachCommune(const Archives& archives, const std::function<void(const Commune&)>& list)
    {
        for (const Commune& commune : m_base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, archives.NO_ARCHIVES)) {
            groups.ouvre(CommuneColumn, commune.COMMUNE);
            list(commune);
        }
    }

    void forEachCommune(const std::function<void(const Commune&)>& list)
    {
        forEachService(IDX_ARCHIVE_NO, [&](const Archives& archives) { forEachCommune(archives, list); });
    }

    /// One line for each collection: its names, its shelf-mark, then what `rest` writes.
    void collectionLines(const engine::Query<Collection>& collections,
                         const std::function<void(const Collection&)>& rest)
    {
        for (const Collection& collection : collections) {
            // This comes before any cell because it may close the page; a cell written earlier
            // would stay behind on the old one.
            groups.ligne();
            m_edition.cellule(CoteColumn, toText(collection.COTE));
            rest(collection);
            m_edition.Sortie.finLigne();
        }
    }

    // Public for the lists that also write lines of their own. Such a line is made in the same
    // order: ligne, the cells, then finLigne.
    Groupes groups;

private:
    Edition& m_edition;
    const Base& m_base;
    const int m_chosen;
};

/// The columns of a list of collections, from the period on.
struct Table {
    // These are only the titles after the three fixed ones, while `x` covers the whole table: 4
    // titles here make 7 columns, and so 8 positions with the right edge.
    QStringList titles;
    std::vector<double> x;
    // Counted over the whole table: in PublicationTable "Auteurs" is the second title after the
    // three fixed ones, hence 4.
    int authorColumn;
    // Draws the cells in which the tables differ, at positions of its own in millimetres. They do
    // not follow `x`, so a change to one calls for a change to the other.
    void (*ownCells)(Surface& out, const Base& base, const Collection& collection);

    Maquette layout(const QString& title) const
    {
        return {A4H, title, {}, QStringList{"Archives", "Communes", "Collections"} + titles, x};
    }

    void write(Edition& edition, const Base& base, const Collection& collection) const
    {
        // The period is never cut: one that would touch the next rule moves left into the room that its own leaves.
        Surface& out = edition.Sortie;
        const QString period = Intervalle(collection.AN_DEBUT, collection.AN_FIN);
        const double end = edition.X(CoteColumn + 2) - Retrait_Trait - 1;
        // In PublicationTable the period has the column from 132 to 152. One that is 25 wide has
        // to end at 151 less Retrait_Trait, so it starts at 126 less Retrait_Trait instead of 132.
        out.ecrit(std::min(edition.X(CoteColumn + 1), end - out.police.largeur(period)), period);
        // When no author is found for the number, the cell stays blank.
        if (const auto author = base.Table_Auteurs.find(collection.NO_AUTEUR))
            edition.cellule(authorColumn, author->NOM_AUTEUR);
        ownCells(edition.Sortie, base, collection);
    }
};

// The positions 228 and 262 fall in the columns of PublicationTable that start at 210 and 255. A
// flag that is not set leaves its cell blank.
void publicationCells(Surface& out, const Base& /*base*/, const Collection& collection)
{
    out.ecrit(228, collection.PUBLI_VUES ? "Oui" : "");
    out.ecrit(262, collection.ACCES_VUE ? "Oui" : "");
}

// The date starts with its column in ExportTable, at 220; the 252 falls in the next column, which
// starts at 245.
void exportCells(Surface& out, const Base& /*base*/, const Collection& collection)
{
    if (collection.DATE_EXPORT)
        out.ecrit(220, french::formatDate(collection.DATE_EXPORT->date()));
    out.ecrit(252, collection.ACCES_VUE ? "Oui" : "");
}

void progressCells(Surface& out, const Base& base, const Collection& collection)
{
    const auto registers = Registres_De(base, collection).values(&Registre::NO_REGISTRE);
    // This is the highest end number among the views of all the collection's registers, neither a
    // count nor a sum. Without views there is no maximum, and 0 is shown, as it is for a negative
    // one.
    const auto Vue_Maximum = base.Table_Vues.where(column(&Vue::NO_REGISTRE).in(registers)).max(&Vue::NO_VUE_FIN);
    // Both numbers are aligned on their right edge, at 183 and 206, short of the next columns of
    // ProgressTable at 191 and 214.
    out.ecritADroite(183, Milliers(std::max(Vue_Maximum.value_or(0), 0)));
    out.ecritADroite(206, Milliers(collection.NB_VUES));
}

const Table PublicationTable{{"Périodes", "Auteurs", " Publication détaillée", " Accès vues"},
                             {10, 55, 100, 132, 152, 210, 255, 280},
                             4,
                             publicationCells};
const Table ExportTable{
    {"Périodes", "Auteurs", "Date export", " Accès vues"}, {10, 55, 100, 132, 172, 220, 245, 270}, 4, exportCells};
// The authors come last here, after three other titles, so authorColumn is 3 + 3 = 6.
const Table ProgressTable{
    {"Période", "    Nb vues", "Total vues", "Auteurs"}, {20, 65, 110, 142, 164, 191, 214, 270}, 6, progressCells};

void statusList(Edition& edition, const Base& base, const Demande& request, const QString& title, const Table& table,
                const engine::Condition& status)
{
    // The first page is opened here, so a list in which nothing matches still has a page with its
    // titles.
    DepartementList list(edition, base, request, table.layout(title));
    list.forEachCommune([&](const Commune& commune) {
        // The status narrows the query of each commune, so a commune without a matching collection
        // gets no line.
        list.collectionLines(Collections_De(base, commune.NO_COMMUNE).where(status),
                             [&](const Collection& collection) { table.write(edition, base, collection); });
    });
}

// Gathers the numbers of the service's communes and asks whether one collection belongs to any of
// them, which spares a walk through the collections.
bool hasCollections(const Base& base, const Archives& archives)
{
    const auto communes = base.Table_Communes.walk(IDX_COMMUNE_ARCHIVES_NO, archives.NO_ARCHIVES);
    return base.Table_Collections.where(column(&Collection::NO_COMMUNE).in(communes.values(&Commune::NO_COMMUNE)))
        .exists();
}

/// Where the links are known, each service has a line of its own for the start of its addresses.
void linkList(Edition& edition, const Base& base, const Demande& request, const Maquette& layout, bool known)
{
    constexpr int LinkColumn = CoteColumn + 1;
    DepartementList list(edition, base, request, layout);
    list.forEachService(IDX_ARCHIVE_CODE, [&](const Archives& archives) {
        const QString start = toText(archives.LIEN_ARCHIVE);
        // With `known` set, services with an empty start are skipped; otherwise those with a
        // filled one are. The second test keeps the service's own line from being printed with no
        // collection below it.
        if (start.isEmpty() == known || !hasCollections(base, archives))
            return;
        if (known) {
            // Only the service is open at this point, so its name stands alone on the line. The
            // first commune then follows without a rule, since the first column is already
            // written.
            list.groups.ligne();
            edition.cellule(LinkColumn, start);
            edition.Sortie.finLigne();
        }
        list.forEachCommune(archives, [&](const Commune& commune) {
            list.collectionLines(Collections_De(base, commune.NO_COMMUNE), [&](const Collection& collection) {
                // The list of unknown links has no such column: its X_Colonnes ends at index 3,
                // and cellule would ask for X(4), which throws.
                if (known)
                    edition.cellule(LinkColumn, "......" + toText(collection.LIEN_ARCHIVE));
            });
        });
    });
}

} // namespace

void Etat_Avancement(Edition& edition, const Base& base, const Demande& demande, int Etat)
{
    // `Etat` is both an index here and the value compared with AVANCEMENT below, so it must be 0,
    // 1 or 2 and the order of these texts must follow that numbering.
    const QStringList states{"non commencées", "en cours de saisie", "terminées"};
    DepartementList list(edition, base, demande,
                         {.Titre_Etat = "Communes  " + states.at(Etat),
                          .Titres_Colonnes = {"Archives", "Communes", "Nb collections", "Auteurs"},
                          .X_Colonnes = {10, 60, 110, 140, 195}});
    Surface& out = edition.Sortie;
    list.forEachCommune([&](const Commune& commune) {
        if (commune.AVANCEMENT != Etat)
            return;
        QStringList authors;
        for (const Avancement& work : base.Table_Avancement.walk(IDX_AVANCE_COMMUNE_NO, commune.NO_COMMUNE))
            authors += mCorbelune::Auteur_Nom(base, work.NO_PERSONNE);
        // The lines are made from this list, so a commune without a known author needs an entry to
        // appear at all.
        if (authors.isEmpty())
            authors += "non connu";

        const qint64 collections = Collections_De(base, commune.NO_COMMUNE).count();
        for (bool first = true; const QString& author : std::as_const(authors)) {
            list.groups.ligne();
            // The count stands on the commune's first line only. Unlike the names of the groups,
            // it is not repeated when the authors run on to a new page.
            if (std::exchange(first, false))
                out.ecrit(124 - out.police.largeur(toText(collections)), Nombre_Espace(collections));
            edition.cellule(3, author);
            out.finLigne();
        }
    });
}

void Etat_Communes_Non_Publiees(Edition& edition, const Base& base, const Demande& demande)
{
    DepartementList list(edition, base, demande, PublicationTable.layout("Liste des communes non publiées"));
    list.forEachCommune([&](const Commune& commune) {
        // The test is on the commune alone: all collections of an unpublished commune are listed,
        // whatever their own PUBLI_VUES says.
        if (commune.PUBLI_COMMUNE)
            return;
        const auto collections = Collections_De(base, commune.NO_COMMUNE);
        // collectionLines writes nothing for an empty query, so a commune without collections gets
        // a line with just its name.
        if (!collections.exists()) {
            list.groups.ligne();
            edition.Sortie.finLigne();
        }
        list.collectionLines(collections,
                             [&](const Collection& collection) { PublicationTable.write(edition, base, collection); });
    });
}

void Etat_Collections_Validees(Edition& edition, const Base& base, const Demande& demande)
{
    statusList(edition, base, demande, "Liste des collections validées", PublicationTable,
               column(&Collection::VALIDATION) == true);
}

void Etat_Collections_Non_Validees(Edition& edition, const Base& base, const Demande& demande)
{
    statusList(edition, base, demande, "Liste des collections non validées", ProgressTable,
               column(&Collection::VALIDATION) == false);
}

void Etat_Collections_Exportees(Edition& edition, const Base& base, const Demande& demande)
{
    statusList(edition, base, demande, "Liste des collections exportées", ExportTable,
               !column(&Collection::DATE_EXPORT).isNull());
}

void Etat_Collections_Non_Exportees(Edition& edition, const Base& base, const Demande& demande)
{
    // A collection counts as exported as soon as it has a date, so this list and the previous one
    // share no collection.
    statusList(edition, base, demande, "Liste des collections non exportées", ProgressTable,
               column(&Collection::DATE_EXPORT).isNull());
}

void Etat_Liens_Connus(Edition& edition, const Base& base, const Demande& demande)
{
    linkList(edition, base, demande,
             {.format = A4H,
              .Titre_Etat = "Liens connus vers les sites des archives",
              .Titres_Colonnes = {"Archives", "Communes", "Collections", "Liens"},
              .X_Colonnes = {10, 60, 105, 140, 285}},
             true);
}

void Etat_Liens_Non_Connus(Edition& edition, const Base& base, const Demande& demande)
{
    // No format is given, so the page is A4V, 210 wide, and the table ends at 197.
    linkList(edition, base, demande,
             {.Titre_Etat = "Liens non connus vers les sites des archives",
              .Titres_Colonnes = {"Archives", "Communes", "Collections"},
              .X_Colonnes = {10, 70, 120, 197}},
             false);
}

} // namespace reports
