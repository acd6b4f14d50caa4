/*
 * Writes the page of one collection: a title, then a row for each range of views, linked to its
 * first view where an address can be made. Vues_Lecture() reads and orders the ranges, Adresses
 * turns each into an address according to the collection's kind of access, and Ligne_Vue() writes
 * the row. A collection that does not publish its views gets no page.
 */
#include "platform/text.h"
#include "publication/list.h"
#include "publication/page.h"
#include "schema/labels.h"
#include "schema/texts.h"
#include "views/address.h"

using namespace mCorbelune;

namespace mPublication {
namespace {

constexpr int Chiffres_Vue = 4;

constexpr Colonne Colonnes[] = {
    {"Vues", R"(width="12%" align="center" bgcolor="{}")", Police_Grise, Police_Titre_Inverse},
    {"Période", R"(width="12%" align="center" bgcolor="{}")", Police_Grise, Police_Titre_Inverse},
    {"Types d'acte", R"(width="30%" align="left" bgcolor="{}")", Police_Noire, Police_Titre_Inverse},
    {"Nature", R"(width="15%" align="center" bgcolor="{}")", Police_Noire, Police_Titre_Inverse},
    {"Note", R"(width="31%" align="left" bgcolor="{}")", Police_Noire, Police_Titre_Inverse,
     Pattern<1>(R"(width="31%" align="Left" bgcolor="{}")")},
};

/// The view ranges of all the registers by first view; equal ones by register, then by number.
std::vector<Vue> Vues_Lecture(const Base& base, const Collection_Publiee& collection)
{
    const auto registers = base.Table_Registres.where(column(&Registre::NO_COLLECTION) == collection.NO_COLLECTION);
    // The fields named in only() are those that Ligne_Vue() and Adresses read. One that they come
    // to need must be added here.
    const auto ranges =
        base.Table_Vues.walk(IDX_VUE_REGISTRE_NO)
            .where(column(&Vue::NO_REGISTRE).in(registers.values(&Registre::NO_REGISTRE)))
            .only(&Vue::NO_VUE_DEBUT, &Vue::NO_VUE_FIN, &Vue::AN_DEBUT, &Vue::AN_FIN, &Vue::NO_TYPE_ACTE,
                  &Vue::NATURE_VUE, &Vue::ADRESSE_VUE, &Vue::NOTE, &Vue::PUBLI_NOTE);
    std::vector<Vue> vues;
    vues.reserve(collection.Nb_Vues);
    for (Vue& vue : ranges)
        vues.push_back(std::move(vue));
    // The walk goes register by register, so the first views can start again at each: 1, 40 then
    // 1, 20 becomes 1, 1, 20, 40. The stable sort keeps the order of the walk between the two
    // ranges that start at 1. Ranges already in order skip the sort.
    if (!std::ranges::is_sorted(vues, {}, &Vue::NO_VUE_DEBUT))
        std::ranges::stable_sort(vues, {}, &Vue::NO_VUE_DEBUT);
    return vues;
}

/// Gives the address of the first view of each range of a collection; an empty one where there is none.
class Adresses {
public:
    Adresses(User& user, const Branche& branche)
        : m_user(user)
        , m_link(Lien_Collection(branche.service, branche.collection))
        , m_format(Nul_Vide(branche.collection.FORMAT_NO_VUE))
        , m_access(views::Code_Acces_Vue(branche.collection.ACCES_VUE, m_link))
    {
    }

    QString of(const Vue& vue) const
    {
        switch (m_access) {
        case views::Acces::Numero: {
            const auto number = views::Vue_Calcul_No_Vue(vue.NO_VUE_DEBUT, m_format);
            // The user is told for each range whose number cannot be worked out. Its row is still
            // written, but without an address.
            if (!number.Resultat)
                m_user.warn(number.Message, "Création de la liste des vues");
            return filled(views::Marque_No_Vue, Nul_Vide(number.Resultat));
        }
        case views::Acces::Adresse:
            return filled(views::Marque_Adr_Vue, Nul_Vide(vue.ADRESSE_VUE));
        case views::Acces::Premiere:
            // The link of the collection serves as it is, so all its ranges lead to the same
            // address.
            return m_link;
        case views::Acces::Sans:
            break;
        }
        return {};
    }

private:
    QString filled(QStringView marker, const QString& value) const
    {
        // Without a value there is nothing to put in place of the marker, so the range gets no
        // address rather than an incomplete one.
        return value.isEmpty() ? QString() : views::Marque_Remplacement(m_link, marker, value);
    }

    User& m_user;
    QString m_link;
    QString m_format;
    // Worked out from m_link, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    views::Acces m_access;
};

void Ligne_Vue(const Site& site, Liste& liste, const Vue& vue, const QString& address)
{
    static const QString unknownType = "inconnu";
    // Both numbers are padded to Chiffres_Vue digits: views 1 to 12 read 0001-0012.
    const Html numbers("{}-{}", Zeros{vue.NO_VUE_DEBUT, Chiffres_Vue},
                       vue.NO_VUE_FIN ? std::optional(Zeros{*vue.NO_VUE_FIN, Chiffres_Vue}) : std::nullopt);
    // A year 0 counts as no date. The cell is empty when the first year is 0 and the last is 0 or
    // missing, but 0 with 1850 is still shown.
    const bool dated = vue.AN_DEBUT != 0 || vue.AN_FIN.value_or(0) != 0;
    // A missing type is looked up as 0, and one that the table does not have reads "inconnu". The
    // note appears only when PUBLI_NOTE is set.
    liste.ligne(webLink(address, numbers),
                dated ? std::optional(Html("{}-{}", vue.AN_DEBUT, vue.AN_FIN)) : std::nullopt,
                site.typesActes.value(vue.NO_TYPE_ACTE.value_or(0), unknownType), Nature_Libelle(vue.NATURE_VUE),
                vue.PUBLI_NOTE ? vue.NOTE : std::nullopt);
}

} // namespace

void Publication_Page_Collection(const Site& site, const Branche& branche)
{
    const auto& [service, commune, collection] = branche;
    if (!collection.PUBLI_VUES)
        return;

    Page page(site, Fichier_Collection(collection));
    page.Entete(Html("Collection {}", collection.COTE));
    page.Banniere(service);
    page.Navigation(
        {pageLink(Fichier_Archives(service), service.NOM_COURT), pageLink(Fichier_Commune(commune), commune.COMMUNE)});
    Html titre("{} ({}) - Collection : {}", commune.COMMUNE, commune.CODE_INSEE, collection.COTE);
    // This closes a font element and leaves its own open, so it fits only inside the font that
    // surrounds the title.
    if (collection.PUBLI_NOTE && (!collection.NOTE || !collection.NOTE->isEmpty()))
        titre.add(R"(</font><br><font size="4" face="Calibri">{})", collection.NOTE);
    page.Titre(titre);

    // The message does not stop the publication: the page is still written, with its title and its
    // list.
    if (collection.Nb_Registres == 0) {
        site.session.user.fail(
            compose("Attention, la collection : \"%1\" ne possède aucun registre.", collection.COTE));
    }
    page.Liste_Debut();
    Liste liste(page, Colonnes);
    // Made once for all the rows, as the link, the number format and the kind of access belong to
    // the collection.
    const Adresses adresses(site.session.user, branche);
    for (const Vue& vue : Vues_Lecture(site.base, collection))
        Ligne_Vue(site, liste, vue, adresses.of(vue));
    page.Liste_Fin();
    page.Pied(Fichier_Commune(commune), commune.COMMUNE);
    page.Ecriture();
}

} // namespace mPublication
