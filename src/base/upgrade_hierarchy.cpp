// The steps of the upgrade that concern the archive services, the communes and the collections.

#include "base/upgrade_steps.h"
#include "schema/creation.h"
#include "schema/texts.h"

namespace upgrade {
namespace {

/// The reference viewer program that the archives of a département used when the column came, if it is known.
std::optional<int> viewerOf(const QString& code)
{
    // Each string lists the codes that share a viewer number: "56" gives 7, while "2A" is in no
    // row and gives nothing.
    constexpr std::pair<int, const char*> viewers[] = {
        {1, "67"},
        {2, "07 14 17 19 21 28 42 44 47 49 53 54 60 62 72 73 77 79 82 85 86 91"},
        {3, "16"},
        {4, "04 05 08 10 11 13 18 23 40 43 46 71 75 78 83"},
        {5, "39 70"},
        {6, "37 38 57 61 66 92"},
        {7, "56"},
        {8, "01 02 12 34 41 48 63 88 89"},
        {9, "03 15 25 26 29 50 51 55 58 59 69 74 76 80 90"},
        {10, "24 27 33 52 64 84 94"},
        {11, "31 35 2B"},
    };
    // Splitting makes whole codes be compared; a search in the string itself would also accept a
    // fragment such as "7".
    for (const auto& [viewer, codes] : viewers) {
        if (QString(codes).split(u' ').contains(code))
            return viewer;
    }
    return std::nullopt;
}

// Looks the viewer up by name alone. The company serves only for a row that has to be added; a row
// already there keeps its own.
int findOrAddViewer(Base& base, const QString& name, const QString& company, QDate today)
{
    if (const auto found = base.Table_Logiciel.seek(IDX_LOGICIEL_NOM, name))
        return found->NO_LOGICIEL;
    const int number = base.Table_Logiciel.nextKey();
    base.Table_Logiciel.insert(
        {.NO_LOGICIEL = number, .LOGICIEL = name, .SOCIETE = company, .DATE_CRE = today, .DATE_MAJ = today});
    return number;
}

/// Each once, in the order of their first collection.
QList<int> authorsOf(const Base& base, int noCommune)
{
    QList<int> authors;
    for (const Collection& collection :
         base.Table_Collections.walk(IDX_COLLECTION_COMMUNE_NO, noCommune).only(&Collection::NO_AUTEUR)) {
        // Collections without an author are passed over: 4, Null, 2, 4 gives 4, 2.
        if (collection.NO_AUTEUR && !authors.contains(*collection.NO_AUTEUR))
            authors += *collection.NO_AUTEUR;
    }
    return authors;
}

/// The mark of a finished commune, which AVANCEMENT replaced.
constexpr char Complet[] = "COMPLET";

} // namespace

bool Logiciels_Creation(Base& base, QDate today)
{
    if (base.database().hasTable(tableName<Logiciel>()))
        return false;
    mCreation::Creation_Table_Logiciel(base, today);
    return true;
}

bool Archives_Logiciels(Base& base)
{
    // The viewers are assigned only when the column is new, so a later pass does not overwrite
    // what it holds.
    if (!addColumn(base, &Archives::NO_LOGICIEL))
        return false;
    for (const Archives& archives : base.Table_Archives.all().only(&Archives::NO_ARCHIVES, &Archives::CODE)) {
        base.Table_Archives.withKey(archives.NO_ARCHIVES)
            .update({assign(&Archives::NO_LOGICIEL, viewerOf(archives.CODE))});
    }
    return true;
}

std::optional<qint64> Archives_Liens_Actifs(Base& base)
{
    if (!addColumn(base, &Archives::LIEN_ACTIF))
        return std::nullopt;
    return base.Table_Archives.where(column(&Archives::LIEN_ARCHIVE) != "")
        .update({assign(&Archives::LIEN_ACTIF, true)});
}

bool Archives_Corse_Du_Sud(Base& base, QDate today)
{
    // The whole row is read and written back here, without only(): the step comes in version4,
    // after those that complete the columns of this table.
    auto archives = base.Table_Archives.seek(IDX_ARCHIVE_CODE, "2A");
    if (!archives)
        return false;
    const int viewer = findOrAddViewer(base, "Thot", "Sicem", today);
    // viewerOf has no viewer for this code, so a base that has just received NO_LOGICIEL arrives
    // here without one. When the viewer is already the right one, the row and its date are left
    // alone.
    if (archives->NO_LOGICIEL == viewer)
        return false;
    archives->NO_LOGICIEL = viewer;
    // Ours only stands for an address: it must not replace one that the user has typed.
    if (archives->SITE_ARCHIVE.value_or(QString()).isEmpty())
        archives->SITE_ARCHIVE = "https://archives-corse-du-sud.example";
    archives->DATE_MAJ = today;
    base.Table_Archives.update(*archives);
    return true;
}

bool Communes_Complet(Base& base)
{
    // A base with AVANCEMENT no longer needs the mark. Without this test COMPLET would come back
    // and stay, as Communes_Avancement returns at once when its own column exists.
    if (has(base, &Commune::AVANCEMENT) || stored<Commune>(base).findColumn(Complet))
        return false;
    // The definition is spelled out because Commune has no member for this column that current()
    // could take.
    base.database().addColumn(tableName<Commune>(), {Complet, engine::ColumnType::YesNo});
    return true;
}

bool Communes_Avancement(Base& base)
{
    // Every commune starts at Avancement_En_Attente, then those with the mark go to
    // Avancement_Termine. The mark is dropped last, since the update reads it.
    if (!addColumn(base, &Commune::AVANCEMENT, Avancement_En_Attente))
        return false;
    base.Table_Communes.where(engine::Column(tableName<Commune>(), Complet) == true)
        .update({assign(&Commune::AVANCEMENT, Avancement_Termine)});
    base.database().dropColumn(tableName<Commune>(), Complet);
    return true;
}

bool Communes_Indexeurs(Base& base, QDate today)
{
    if (base.database().hasTable(tableName<Avancement>()))
        return false;
    mCreation::Creation_Table_Avancement(base);

    int number = 0;
    const auto unfinished = base.Table_Communes.where(column(&Commune::AVANCEMENT) != int(Avancement_Termine));
    for (const Commune& commune : unfinished.only(&Commune::NO_COMMUNE)) {
        // One row for each pair: a commune with authors 4 and 2 gets two, and one whose
        // collections name no author gets none.
        for (const int author : authorsOf(base, commune.NO_COMMUNE)) {
            base.Table_Avancement.insert({.NO_AVANCE = ++number,
                                          .NO_PERSONNE = author,
                                          .NO_COMMUNE = commune.NO_COMMUNE,
                                          .NO_AUTEUR = No_Premier_Auteur,
                                          .DATE_CRE = today});
        }
    }
    // Follows the inserts because it finds its communes through the new rows. An unfinished
    // commune that got no row keeps its state.
    base.Table_Communes
        .where(column(&Commune::NO_COMMUNE).in(base.Table_Avancement.all().values(&Avancement::NO_COMMUNE)))
        .update({assign(&Commune::AVANCEMENT, Avancement_En_Cours), assign(&Commune::DATE_MAJ, today),
                 assign(&Commune::NO_AUTEUR, No_Premier_Auteur)});
    return true;
}

bool Collections_Cote_Tri(Base& base)
{
    if (!addColumn(base, &Collection::COTE_TRI))
        return false;
    for (const Collection& collection :
         base.Table_Collections.all().only(&Collection::NO_COLLECTION, &Collection::COTE)) {
        const QString key = mCorbelune::Texte_Cle(mCorbelune::Nul_Vide(collection.COTE));
        if (!key.isEmpty())
            base.Table_Collections.withKey(collection.NO_COLLECTION).update({assign(&Collection::COTE_TRI, key)});
    }
    // addIndex alone would leave an index of this name as it is, with whatever columns it had.
    replaceIndex(base, IDX_COLLECTION_COTE);
    return true;
}

bool Collections_Validation(Base& base)
{
    if (!addColumn(base, &Collection::VALIDATION))
        return false;
    // Those of other authors were imported, and are not the owner's to change.
    base.Table_Collections.where(column(&Collection::NO_AUTEUR) != No_Premier_Auteur)
        .update({assign(&Collection::VALIDATION, true)});
    return true;
}

bool Collections_Cote_Agrandissement(Base& base)
{
    // Only a smaller column is redefined; a wider one is left as it is.
    if (base.Table_Collections.sizeOf(&Collection::COTE) >= current(&Collection::COTE).size)
        return false;
    // The sort key is redefined along with its source, though only COTE is measured. It exists by
    // now, added by Collections_Cote_Tri in version1 if need be.
    for (const auto member : {&Collection::COTE, &Collection::COTE_TRI})
        base.database().redefineColumn(tableName<Collection>(), current(member));
    replaceIndex(base, IDX_COLLECTION_COTE);
    return true;
}

} // namespace upgrade
