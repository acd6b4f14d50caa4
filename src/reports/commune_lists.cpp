// The lists of one commune: its collections, their registers, their acts.

#include "reports/etats.h"
#include "schema/labels.h"

namespace reports {
namespace {

using namespace mCorbelune;

/// Lists each collection of the commune, or says that it has none.
void forEachCollection(Edition& edition, const Base& base, int commune,
                       const std::function<void(const Collection&)>& list)
{
    const auto collections = Collections_De(base, commune);
    // The message replaces the list: the loop below then has nothing to go through.
    if (!collections.exists()) {
        edition.Sortie.police.style = Style::Rouge;
        edition.Sortie.ecrit(edition.X(0), "Aucune collection.");
        edition.Sortie.finLigne();
    }
    for (const Collection& collection : collections) {
        list(collection);
        // Asked after a collection has been listed, so a stopped preview still shows that
        // collection whole.
        if (edition.Edition_Arret_Apercu())
            break;
    }
}

// The lists of registers and of acts begin with the same four columns.

void collectionCells(Edition& edition, const Collection& collection)
{
    edition.cellule(0, toText(collection.COTE));
    // Intervalle leaves out missing years, whereas the registers beside it use Annees, which
    // prints them as stored, zeros included.
    edition.Sortie.ecrit(edition.X(1), Intervalle(collection.AN_DEBUT, collection.AN_FIN));
}

void registerCells(Edition& edition, const Base& base, const Registre& registre)
{
    edition.cellule(2, Type_Registre_Libelle(base, registre.NO_TYPE_REGISTRE));
    edition.cellule(3, Annees(registre));
}

void noRegisterLine(Edition& edition, const Collection& collection, const QString& message = "Aucun registre")
{
    // Edition_Page comes before the first cell, as for the other lines, so that all the cells of a
    // line follow any change of page.
    edition.Edition_Page(Genre::Continuer);
    collectionCells(edition, collection);
    edition.cellule(2, message, Style::Rouge);
    edition.Sortie.finLigne();
}

/// The lines of one collection in the list of acts. Its own cells, and those of a register, wait for a first line.
class ActLines {
public:
    // Keeps a pointer to the collection, which must therefore outlive this object.
    ActLines(Edition& edition, const Base& base, const Collection& collection)
        : m_edition(edition)
        , m_base(base)
        , m_pendingCollection(&collection)
    {
    }

    void listRegister(const Registre& registre, int actType)
    {
        // Replaces any register still waiting from the call before. A register whose ranges were
        // all filtered out thus never prints, and its old pointer is never read.
        m_pendingRegister = &registre;
        const auto ranges = m_base.Table_Vues.walk(IDX_VUE_REGISTRE_ANDEBUT_NOVUE, registre.NO_REGISTRE);
        // Tests for any range at all, before the filter: an empty register gets its line even when
        // one act type is asked for, while a register with ranges of other types gets none.
        if (!ranges.exists())
            line([&] { m_edition.cellule(4, "Aucun acte", Style::Rouge); }, {});
        for (const Vue& vue : ranges) {
            // An act type of 0 lets every range through.
            if (actType == 0 || vue.NO_TYPE_ACTE == actType)
                line([&] { rangeCells(vue); }, toText(vue.NOTE));
        }
    }

private:
    // Writes one line, preceded by whatever cells are still waiting. For a collection with two
    // registers of two ranges and one, the first line has collection, register and range, the
    // second the range alone, the third the second register and its range.
    void line(const std::function<void()>& cells, const QString& rangeNote)
    {
        QString registerNote;
        m_edition.Edition_Page(Genre::Continuer);
        // exchange clears the pointer as it is read, which is what keeps these cells from being
        // repeated on the next lines.
        if (const Collection* collection = std::exchange(m_pendingCollection, nullptr))
            collectionCells(m_edition, *collection);
        if (const Registre* registre = std::exchange(m_pendingRegister, nullptr)) {
            registerCells(m_edition, m_base, *registre);
            // Filled only when the cells of the register are written, so its note appears once,
            // under its first line.
            registerNote = toText(registre->NOTE);
        }
        cells();
        m_edition.Sortie.finLigne();

        // The notes stay with their line: the bottom margin has room for them.
        if (!registerNote.isEmpty())
            m_edition.cellule(2, "- " + registerNote, Style::Italique);
        // Both notes share one extra line, the register's in column 2 and the range's in column 4.
        if (!rangeNote.isEmpty())
            m_edition.cellule(4, "- " + rangeNote, Style::Italique);
        // Without a note there is no second line to end, and ending one would leave a blank row.
        if (!registerNote.isEmpty() || !rangeNote.isEmpty())
            m_edition.Sortie.finLigne();
    }

    void rangeCells(const Vue& vue)
    {
        Surface& out = m_edition.Sortie;
        m_edition.cellule(4, Type_Acte_Libelle(m_base, vue.NO_TYPE_ACTE));
        m_edition.cellule(5, Nature_Libelle(vue.NATURE_VUE));
        out.ecrit(m_edition.X(6), Intervalle(vue.AN_DEBUT, vue.AN_FIN));
        out.ecrit(m_edition.X(7), Intervalle(vue.NO_VUE_DEBUT, vue.NO_VUE_FIN));
        // A count of zero leaves the cell blank. Otherwise the number ends 10 before the right
        // edge of the last column: 282 - 10 = 272.
        if (vue.NB_ACTES != 0)
            out.ecritADroite(m_edition.X(9) - 10, Milliers(vue.NB_ACTES));
    }

    Edition& m_edition;
    const Base& m_base;
    // Null once the cells of the collection have been written.
    const Collection* m_pendingCollection;
    // Points at the caller's register, so it is to be read only during the listRegister call that
    // set it.
    const Registre* m_pendingRegister = nullptr;
};

Maquette actsLayout(const Base& base, const Demande& request)
{
    // Ten positions serve nine titles: the tenth, 282, is the right edge of the last column.
    Maquette layout{.format = A4H,
                    .Titre_Etat = "Liste des actes",
                    .Titres_Colonnes = {"Collection", "Périodes", "Registres", "Périodes", "Types d'acte", "Nature",
                                        "Périodes", "Vues", "Nb actes"},
                    .X_Colonnes = {10, 40, 65, 115, 140, 190, 215, 240, 262, 282}};
    // Added before the place, so a title reads: the acts, their type if one is asked for, then the
    // commune or the collection.
    if (request.No_Type > 0)
        layout.Titre_Etat += compose(" de type \"%1\"", Type_Acte_Libelle(base, request.No_Type));

    const QString place = Lieu_De(base, request.No_Commune).titre();
    if (request.Origine_Etat_Actes == Origine::Commune) {
        layout.Titre_Etat += " pour la commune : " + place;
    } else {
        // A missing collection still gives a title, with "inconnu" as its shelf-mark. The line
        // naming the author of the indexing belongs to this case, since a commune may hold
        // collections by several authors.
        const Collection collection = Collection_Titre(base, request.No_Collection);
        layout.Titre_Etat += compose(" pour la collection : %1 (%2) de %3", collection.COTE, Annees(collection), place);
        layout.Sous_Titre_Etat = "© Indexation réalisée par " + Auteur_Nom(base, collection.NO_AUTEUR);
    }
    return layout;
}

} // namespace

void Etat_Commune_Collections(Edition& edition, const Base& base, const Demande& demande)
{
    edition.debut({.Titre_Etat = "Liste des collections de : " + Lieu_De(base, demande.No_Commune).titre(),
                   .Titres_Colonnes = {"Collections", "Subdivision", "Périodes", "Nb vues", "Accès", "Validée", "Note"},
                   .X_Colonnes = {10, 40, 65, 87, 106, 122, 138, 200}});
    Surface& out = edition.Sortie;
    forEachCollection(edition, base, demande.No_Commune, [&](const Collection& collection) {
        edition.Edition_Page(Genre::Continuer);
        edition.cellule(0, toText(collection.COTE));
        edition.cellule(1, toText(collection.SUBDIVISION));
        out.ecrit(edition.X(2), Intervalle(collection.AN_DEBUT, collection.AN_FIN));
        // Right-aligned to end at 106 - 10 = 96, inside the column that runs from 87 to 106.
        out.ecritADroite(edition.X(4) - 10, Milliers(collection.NB_VUES));
        out.ecrit(edition.X(4), collection.ACCES_VUE ? "Direct" : "");
        out.ecrit(edition.X(5) + 3, collection.VALIDATION ? "Oui" : "");
        out.ecrit(edition.X(6), out.Edition_Texte_Ajuste(toText(collection.NOTE), 52));
        out.finLigne();
    });
}

void Etat_Commune_Registres(Edition& edition, const Base& base, const Demande& demande)
{
    const QString place = Lieu_De(base, demande.No_Commune).titre();
    // Read whatever the request, but used only when No_Type is above 0, in the title and in the
    // message for a collection without such registers.
    const QString type = Type_Registre_Libelle(base, demande.No_Type);
    edition.debut({.Titre_Etat = demande.No_Type > 0
                       ? compose("Liste des registres de type \"%1\" sur : %2", type, place)
                       : "Liste des registres de : " + place,
                   .Titres_Colonnes = {"Collections", "Périodes", "Type de registre", "Périodes"},
                   .X_Colonnes = {35, 65, 90, 140, 165}});
    forEachCollection(edition, base, demande.No_Commune, [&](const Collection& collection) {
        const auto registers = base.Table_Registres.walk(IDX_REGISTRE_ANDEBUT_PERIODE, collection.NO_COLLECTION);
        bool listed = false;
        for (const Registre& registre : registers) {
            if (demande.No_Type > 0 && registre.NO_TYPE_REGISTRE != demande.No_Type)
                continue;
            edition.Edition_Page(Genre::Continuer);
            // exchange returns the old value, so the collection is named on the first register
            // that passes the filter and not on the later ones.
            if (!std::exchange(listed, true))
                collectionCells(edition, collection);
            registerCells(edition, base, registre);
            edition.Sortie.finLigne();
        }
        // Tells a collection with no register at all from one whose registers are all of another
        // type; the second message names the type.
        if (!registers.exists())
            noRegisterLine(edition, collection);
        else if (!listed)
            noRegisterLine(edition, collection, "Aucun registre : " + type);
    });
}

void Etat_Commune_Actes(Edition& edition, const Base& base, const Demande& demande)
{
    edition.debut(actsLayout(base, demande));
    forEachCollection(edition, base, demande.No_Commune, [&](const Collection& collection) {
        // The walk goes through the whole commune even for a single collection, so No_Commune must
        // be the commune of No_Collection. This return passes to the next collection and does not
        // stop the list.
        if (demande.Origine_Etat_Actes == Origine::Collection && collection.NO_COLLECTION != demande.No_Collection)
            return;
        const auto registers = Registres_De(base, collection);
        if (!registers.exists())
            noRegisterLine(edition, collection);
        // A new object for each collection, so that its cells wait again for a first line. When
        // the filter lets no range through and no register is empty, the collection does not
        // appear.
        ActLines lines(edition, base, collection);
        for (const Registre& registre : registers)
            lines.listRegister(registre, demande.No_Type);
    });
}

} // namespace reports
