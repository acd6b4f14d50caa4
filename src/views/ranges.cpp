/*
 * Lists, writes, deletes and links the view ranges of a register. Apart from the list, which is
 * given its register, the operations find their rows through the session's position, so it must be
 * set before the call. Writing relies on values that have already passed the check and turns them
 * into a row with appliedTo. The link joins the archives' start to the collection's template, and
 * the access mode decides what replaces the marker.
 */
#include "views/ranges.h"

#include "platform/text.h"
#include "schema/labels.h"
#include "schema/summary.h"
#include "schema/system.h"
#include "schema/texts.h"

#include <algorithm>

using namespace mCorbelune;

namespace views {
namespace {

QString periodOf(const Vue& vue)
{
    // A start year of 0 means no period. Otherwise 1800 with no end year, or with 0, reads "1800",
    // and 1800 with 1805 reads "1800 - 1805".
    if (vue.AN_DEBUT == 0)
        return {};
    return vue.AN_FIN.value_or(0) == 0 ? toText(vue.AN_DEBUT) : compose("%1 - %2", vue.AN_DEBUT, vue.AN_FIN);
}

Collection currentCollection(const Session& session)
{
    // An unknown collection becomes a blank one, so callers need no test of their own.
    return session.base().Table_Collections.find(session.position.No_Collection_Courant).value_or(Collection());
}

} // namespace

GridRows Vues_Liste(const Base& base, int noRegistre, TriVues tri)
{
    std::vector<Vue> ranges = base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, noRegistre).toVector();
    // Ranges equal on all four values keep the order in which the table was walked.
    std::ranges::stable_sort(ranges, {}, [tri](const Vue& vue) {
        const std::pair numbers(vue.NO_VUE_DEBUT, vue.NO_VUE_FIN), years(vue.AN_DEBUT, vue.AN_FIN);
        // The other pair settles ties: by number, two ranges over the same views are ordered by
        // their years.
        return tri == TriVues::Numero ? std::pair(numbers, years) : std::pair(years, numbers);
    });

    GridRows rows;
    for (const Vue& vue : ranges) {
        const int acts = vue.NB_ACTES.value_or(0);
        QStringList cells{
            compose("%1 - %2", zeroPadded(vue.NO_VUE_DEBUT, 4), zeroPadded(vue.NO_VUE_FIN.value_or(0), 4)),
            periodOf(vue),
            Type_Acte_Libelle(base, vue.NO_TYPE_ACTE),
            Nature_Libelle(vue.NATURE_VUE),
            counted(acts, {}, "1 acte", "%1 actes"),
            Nul_Vide(vue.NOTE)};
        // The cells are built with the views first; the column sorted on has to lead.
        if (tri == TriVues::Annee)
            cells.swapItemsAt(0, 1);
        rows.push_back({vue.NO_VUE, cells});
    }
    return rows;
}

Vue SaisieVue::appliedTo(Vue vue) const
{
    vue.NO_TYPE_ACTE = typeActe;
    vue.NATURE_VUE = nature;
    vue.AN_DEBUT = french::parseInteger(anDebut).value_or(0);
    // Without a start year the end year is dropped, even if typed. With 1850 and a blank end, both
    // become 1850.
    vue.AN_FIN = anDebut.isEmpty() ? 0 : french::parseInteger(anFin).value_or(vue.AN_DEBUT);
    vue.NO_VUE_DEBUT = french::parseInteger(vueInitiale).value_or(0);
    // A blank last view makes a range of one view.
    vue.NO_VUE_FIN = french::parseInteger(vueFinale).value_or(vue.NO_VUE_DEBUT);
    vue.NB_ACTES = french::parseInteger(nbActes).value_or(0);
    vue.ADRESSE_VUE = adresse;
    vue.NOTE = Texte_Export(note);
    vue.PUBLI_NOTE = publiNote;
    return vue;
}

int Vue_Ecriture(Session& session, const SaisieVue& saisie)
{
    auto& table = session.base().Table_Vues;
    const int noVue = session.position.No_Vue_Courant;
    // An existing row is read first so that its key and the columns not typed here survive the
    // write.
    Vue vue = saisie.appliedTo(noVue == 0 ? Vue() : table.get(noVue));
    // The register comes from the position, since the typed values do not carry it.
    vue.NO_REGISTRE = session.position.No_Registre_Courant;
    return session.store(table, vue, &Vue::NO_VUE);
}

bool Vue_Suppression(Session& session)
{
    Base& base = session.base();
    const int noVue = session.position.No_Vue_Courant;
    // Looked up with find so that a row which no longer exists ends in a message and false, before
    // any question is asked.
    const auto vue = base.Table_Vues.find(noVue);
    if (!vue) {
        session.user.fail(compose("Les vues numéro : %1 sont inconnus. La suppression ne peut pas avoir lieu.", noVue));
        return false;
    }
    if (!session.user.confirm(compose("Voulez-vous supprimer les informations de cet ensemble de vues de type : \"%1\" "
                                      "(%2-%3) pour le registre : %4 ?",
                                      Type_Acte_Libelle(base, vue->NO_TYPE_ACTE), vue->AN_DEBUT, vue->AN_FIN,
                                      Resume_Ligne(base, Niveau::Registre, vue->NO_REGISTRE))))
        return false;
    base.Table_Vues.remove(noVue);
    return true;
}

Acces Acces_Courant(const Session& session)
{
    const Collection collection = currentCollection(session);
    // The mode depends on the collection's part of the link alone, not on the archives' start.
    return Code_Acces_Vue(collection.ACCES_VUE, Nul_Vide(collection.LIEN_ARCHIVE));
}

LienVue Vue_Lien(const Session& session, const Vue& vue)
{
    const Collection collection = currentCollection(session);
    const Archives archives =
        session.base().Table_Archives.find(session.position.No_Archives_Courant).value_or(Archives());
    const QString link = Nul_Vide(archives.LIEN_ARCHIVE) + Nul_Vide(collection.LIEN_ARCHIVE);

    switch (Code_Acces_Vue(collection.ACCES_VUE, Nul_Vide(collection.LIEN_ARCHIVE))) {
    case Acces::Numero: {
        const auto [number, message] = Vue_Calcul_No_Vue(vue.NO_VUE_DEBUT, Nul_Vide(collection.FORMAT_NO_VUE));
        // The text then carries the reason in place of an address; etat tells the two apart.
        if (!number)
            return {LienVue::Format_Incorrect, message};
        return {LienVue::Adresse, Marque_Remplacement(link, Marque_No_Vue, *number)};
    }
    case Acces::Adresse:
        // Without the complement the marker would stay in the link.
        if (Nul_Vide(vue.ADRESSE_VUE).isEmpty())
            return {
                LienVue::Complement_Absent,
                compose("Absence du complément d'adresse au niveau de cette vue n°%1 pour remplacer : \"[ADR_VUE]\".",
                        vue.NO_VUE_DEBUT)};
        return {LienVue::Adresse, Marque_Remplacement(link, Marque_Adr_Vue, Nul_Vide(vue.ADRESSE_VUE))};
    case Acces::Premiere:
        // The template has no marker, so all ranges of the collection share this link.
        return {LienVue::Adresse, link};
    case Acces::Sans:
        break;
    }
    // A default LienVue means Sans_Acces with no text.
    return {};
}

void Vue_Visualisation(Session& session)
{
    const Vue vue = session.base().Table_Vues.get(session.position.No_Vue_Courant);
    const Collection collection = currentCollection(session);
    QString question = compose("Voulez-vous visualiser la vue n°%1 pour : \n- la collection : \"%2\" (%3-%4\n"
                               "- de la commune de : \"%5\" ?",
                               vue.NO_VUE_DEBUT, collection.COTE, collection.AN_DEBUT, collection.AN_FIN,
                               Resume_Ligne(session.base(), Niveau::Commune, session.position.No_Commune_Courant));
    // The link cannot lead to the range itself in this mode, so the user is told before agreeing.
    if (Acces_Courant(session) == Acces::Premiere)
        question +=
            "\nVous allez accéder à la première vue de la collection avant de vous positionner sur la vue recherchée.";
    if (session.user.confirm(question, "Visualisation des vues"))
        Adresse_Ouverture(session.user, Vue_Lien(session, vue).texte);
}

} // namespace views
