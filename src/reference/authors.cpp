#include "reference/authors.h"

#include "platform/text.h"
#include "reference/rows.h"
#include "schema/exchange_texts.h"
#include "schema/text_checks.h"

namespace reference {
namespace {

Verdict Mel_Controle(User& user, const QString& mel)
{
    if (mel.isEmpty()) {
        const Answer answer = user.ask(
            {.text = "L'adresse de messagerie est absente.\nVoulez-vous la saisir maintenant ?", .icon = Icon::None});
        return answer == Answer::Yes ? Verdict(Refusal{.field = "tMelAuteur"}) : std::nullopt;
    }
    const qsizetype at = mel.indexOf(u'@');
    if (at < 0 || mel.indexOf(u'.', at) < 0)
        return Refusal{"L'adresse de messagerie est incorrecte.", "tMelAuteur"};
    return std::nullopt;
}

/// The row with the lowest key among those whose NO_AUTEUR is this author.
template <class Row>
std::optional<Row> Citation_Table(const engine::Table<Row>& table, int noAuteur)
{
    return table.where(column(&Row::NO_AUTEUR) == noAuteur).first();
}

QString citedIn(const char* table, const QString& detail = {})
{
    return compose("Cet auteur est encore cité dans la table \"%1\"%2.", table, detail);
}

} // namespace

Verdict Auteur_Controle(const Session& session, const Auteur& auteur)
{
    const auto& table = session.base().Table_Auteurs;
    if (Verdict refusal = mCorbelune::Echange_Controle(
            auteur, {{&Auteur::NOM_AUTEUR, "tNomAuteur"}, {&Auteur::MEL_AUTEUR, "tMelAuteur"}}))
        return refusal;
    if (Verdict refusal = mCorbelune::Textes_Controle(
            {{auteur.NOM_AUTEUR, "tNomAuteur", table.sizeOf(&Auteur::NOM_AUTEUR),
              "Le nom de l'auteur est trop long\n%1...", "Le nom de l'auteur est absent."},
             {toText(auteur.ASSOCIATION), "tAssociation", table.sizeOf(&Auteur::ASSOCIATION),
              "Le nom de l'association est trop long\n%1..."},
             {toText(auteur.MEL_AUTEUR), "tMelAuteur", table.sizeOf(&Auteur::MEL_AUTEUR),
              "L'adresse de messagerie de l'auteur est trop long\n%1..."}}))
        return refusal;
    if (Verdict refusal = Mel_Controle(session.user, toText(auteur.MEL_AUTEUR)))
        return refusal;

    if (const auto namesake = table.seek(IDX_AUTEUR_NOM, auteur.NOM_AUTEUR.trimmed());
        namesake && auteur.NO_AUTEUR == 0)
        return Refusal{
            compose("Ce nom d'auteur : \"%1\" est déjà connu sous le n°%2.", auteur.NOM_AUTEUR, namesake->NO_AUTEUR),
            "tNomAuteur"};
    return std::nullopt;
}

int Auteur_Ecriture(const Session& session, Auteur auteur)
{
    auto& table = session.base().Table_Auteurs;
    auteur.NOM_AUTEUR = auteur.NOM_AUTEUR.trimmed();
    auteur.MEL_AUTEUR = toText(auteur.MEL_AUTEUR).trimmed();
    auteur.ASSOCIATION = toText(auteur.ASSOCIATION).trimmed();
    auteur.DATE_MAJ = session.clock.today();
    if (auteur.NO_AUTEUR == 0) {
        auteur.NO_AUTEUR = table.nextKey();
        auteur.DATE_CRE = auteur.DATE_MAJ;
        table.insert(auteur);
    } else {
        table.update(auteur);
    }
    return auteur.NO_AUTEUR;
}

std::optional<QString> Auteur_Citation(const Base& base, int noAuteur)
{
    const auto within = [&](const char* pattern, Niveau niveau, int key) {
        const Lieu lieu = Lieu_De(base, niveau, key);
        return compose(pattern, lieu.cote, lieu.commune);
    };

    if (const auto row = Citation_Table(base.Table_Archives, noAuteur))
        return citedIn("Archives", compose(" pour les %1", row->NOM_ARCHIVES));
    if (const auto row = Citation_Table(base.Table_Communes, noAuteur))
        return citedIn("Communes", compose(" pour : %1", row->COMMUNE));
    if (const auto row = Citation_Table(base.Table_Collections, noAuteur))
        return citedIn("Collections",
                       within(" de cote : \"%1\" pour la commune : %2", Niveau::Collection, row->NO_COLLECTION));
    if (const auto row = Citation_Table(base.Table_Registres, noAuteur))
        return citedIn("Registres",
                       within(" de la collection : \"%1\" de la commune : %2", Niveau::Registre, row->NO_REGISTRE));
    if (const auto row = Citation_Table(base.Table_Vues, noAuteur))
        return citedIn("Vues", within(" pour la collection : \"%1\" de la commune : %2", Niveau::Vue, row->NO_VUE));
    if (Citation_Table(base.Table_Avancement, noAuteur)
        || base.Table_Avancement.walk(IDX_AVANCE_PERSONNE_NO, noAuteur).exists())
        return citedIn("Avancement");
    if (const auto row = Citation_Table(base.Table_Logiciel, noAuteur))
        return citedIn("Logiciels", compose(" pour le logiciel : \"%1\"", row->LOGICIEL));
    if (const auto row = Citation_Table(base.Table_Types_Registres, noAuteur))
        return citedIn("Types de registre", compose(" pour le type : \"%1\"", row->TYPE_REGISTRE));
    if (const auto row = Citation_Table(base.Table_Types_Actes, noAuteur))
        return citedIn("Types des actes", compose(" pour l'acte : \"%1\"", row->TYPE_ACTE));
    if (Citation_Table(base.Table_General, noAuteur))
        return citedIn("Générale");
    return std::nullopt;
}

bool Auteur_Suppression(Session& session, int noAuteur)
{
    Base& base = session.base();
    if (const auto citation = Auteur_Citation(base, noAuteur)) {
        session.user.warn(*citation);
        return false;
    }
    // A base without an author could never be opened again.
    if (base.Table_Auteurs.count() == 1) {
        session.user.warn("La base doit garder au moins un auteur.");
        return false;
    }
    if (!session.user.confirm("Voulez-vous supprimer cet auteur ?"))
        return false;
    base.Table_Auteurs.remove(noAuteur);
    session.Auteur_Courant_Lecture();
    return true;
}

} // namespace reference
