/*
 * Checks and writes a register together with its view ranges, one per ticked line. Saisie_Controle
 * must accept the entry before Saisie_Enregistrement runs, since the writing relies on a chosen
 * collection and on an act type in each ticked line. The writing reuses or creates the register,
 * adds the views and marks the collection in one transaction, and only then moves the session's
 * position.
 */
#include "entry/register_entry.h"

#include "entry/rows.h"
#include "platform/text.h"

using views::SaisieVue;

namespace entry {
namespace {

// The act type must be set: value() throws on an empty one, and get() throws when the type has no
// row.
SaisieVue withNature(const Base& base, SaisieVue vue)
{
    vue.nature = base.Table_Types_Actes.get(vue.typeActe.value()).NATURE;
    return vue;
}

Verdict Saisie_Controle_Vues(const Session& session, const Collection& collection, const SaisieActes& saisie, int line)
{
    const auto& [ticked, vue] = saisie.lignes[line];
    if (!ticked)
        return std::nullopt;

    const views::SaisieRegistre& registre = saisie.registre;
    // An empty final year stands for a single year: 1820 alone is checked as 1820 to 1820.
    const views::Bornes years{registre.anDebut, registre.anFin.isEmpty() ? registre.anDebut : registre.anFin};
    // The act type is tested first because withNature() cannot do without it.
    Verdict verdict = vue.typeActe
        ? views::Vue_Controle_Valeurs(session, collection, years, withNature(session.base(), vue))
        : Refusal{compose("Le type d'acte n'est pas défini pour la ligne n°%1.", line + 1), "cbVueTypeActe",
                  "Contrôle des vues"};
    // The suffix counts lines from 0, while the message about a missing act type counts from 1:
    // index 2 gives the field "cbVueTypeActe_2" and "ligne n°3".
    if (verdict)
        verdict->field = compose("%1_%2", verdict->field, line);
    return verdict;
}

/// The number of the register that takes the lines.
int Saisie_Ecriture_Registre(const Session& session, int noCollection, const views::SaisieRegistre& saisie)
{
    auto& table = session.base().Table_Registres;
    // The typed values are first turned into a row, so that the search below compares them in the
    // form in which they are stored.
    const Registre wanted = saisie.appliedTo({.NO_COLLECTION = noCollection});
    // The index narrows the walk to the collection and the first year; the type and the final year
    // are compared row by row. The first match wins.
    for (const Registre& row : table.walk(IDX_REGISTRE_ANDEBUT_PERIODE, noCollection, wanted.AN_DEBUT)) {
        if (row.NO_TYPE_REGISTRE == wanted.NO_TYPE_REGISTRE && row.AN_FIN == wanted.AN_FIN)
            return row.NO_REGISTRE;
    }
    return Ligne_Ajout(session, table, wanted, &Registre::NO_REGISTRE);
}

int Saisie_Ecriture_Vues(const Session& session, int noRegistre, const SaisieVue& saisie)
{
    Base& base = session.base();
    Vue vue = withNature(base, saisie).appliedTo({.NO_REGISTRE = noRegistre});
    // Cleared after appliedTo(), so a new view range starts without an address whatever the entry
    // put there.
    vue.ADRESSE_VUE.reset();
    return Ligne_Ajout(session, base.Table_Vues, vue, &Vue::NO_VUE);
}

} // namespace

bool Collection_Choisie(const Session& session)
{
    const bool found = session.base().Table_Collections.contains(session.position.No_Collection_Courant);
    if (!found)
        session.user.warn("Veuillez d'abord sélectionner une collection.");
    return found;
}

Entries Saisie_Types_Actes_Chargement(const Base& base)
{
    Entries types;
    for (const TypeActe& type : base.Table_Types_Actes.all()) {
        if (type.ACTE_CREATION && (type.NATURE == "A" || type.NATURE == "T"))
            types.push_back({type.NO_TYPE_ACTE, type.TYPE_ACTE});
    }
    return types;
}

Verdict Saisie_Controle(const Session& session, const SaisieActes& saisie)
{
    // Has to come first: the checks below dereference noCollection.
    if (!saisie.noCollection)
        return Refusal{"Aucune commune n'est sélectionnée.", "cbCollectionCommune"};
    if (Verdict refusal = views::Registre_Controle(session, *saisie.noCollection, saisie.registre))
        return refusal;

    const Collection collection = session.base().Table_Collections.get(*saisie.noCollection);
    for (int line = 0; line < std::ssize(saisie.lignes); ++line) {
        if (Verdict refusal = Saisie_Controle_Vues(session, collection, saisie, line))
            return refusal;
    }
    return std::nullopt;
}

void Saisie_Enregistrement(Session& session, const SaisieActes& saisie)
{
    Base& base = session.base();
    const int noCollection = saisie.noCollection.value();
    // Kept apart from the session until the transaction has ended, so a failed write leaves the
    // current position as it was.
    Position position;
    base.transaction([&] {
        const int noRegistre = Saisie_Ecriture_Registre(session, noCollection, saisie.registre);
        position = Position_De(base, Niveau::Registre, noRegistre);
        for (const auto& [ticked, vue] : saisie.lignes) {
            // Each ticked line replaces the previous one, so the last view written becomes the
            // current one. With no ticked line, the position stays on the register.
            if (ticked)
                position.No_Vue_Courant = Saisie_Ecriture_Vues(session, noRegistre, vue);
        }

        const auto collection = base.Table_Collections.withKey(noCollection);
        if (saisie.valider)
            collection.update({assign(&Collection::VALIDATION, true)});
        if (saisie.detailler)
            collection.update({assign(&Collection::PUBLI_VUES, true)});
    });
    session.position = position;
}

views::Bornes Annees_Decalees(const views::Bornes& annees, int decalage)
{
    const auto moved = [decalage](const QString& text) {
        // With a shift of 10, "1820" becomes "1830", and a text that does not parse becomes "0",
        // not "10".
        const auto year = french::parseInteger(text);
        return toText(year ? *year + decalage : 0);
    };
    return {moved(annees.debut), annees.fin.isEmpty() ? QString() : moved(annees.fin)};
}

} // namespace entry
