#pragma once

#include "schema/session.h"
#include "views/address.h"
#include "views/steps.h"

/// The view ranges of a register: their list, their check, their writing, their deletion and their address.
/// All work under the register and collection of the session's position.
namespace views {

enum class TriVues { Numero, Annee };

/// Views and period (the one sorted on comes first), act type, nature, number of acts and note of each range.
GridRows Vues_Liste(const Base& base, int noRegistre, TriVues tri);

/// A view range as typed.
struct SaisieVue {
    std::optional<int> typeActe;
    std::optional<QString> nature;
    QString anDebut;
    QString anFin;
    QString vueInitiale;
    QString vueFinale;
    QString nbActes;
    QString adresse;
    bool adresseVisible = false;
    QString note;
    bool publiNote = false;

    /// The row with these values, which have passed the check, in place of its own. Keys and stamps stay.
    Vue appliedTo(Vue vue) const;
};

/// The part of the check that concerns the years, nature, views and number of acts. It needs no position: the
/// register may not be stored yet.
Verdict Vue_Controle_Valeurs(const Session& session, const Collection& collection, const Bornes& anneesRegistre,
                             const SaisieVue& saisie);

/// When it passes, an address complement that the collection has no use for has been emptied.
Verdict Vue_Controle(const Session& session, SaisieVue& saisie);

/// Writes the current range, or a new one when there is none, once it has passed the check. Returns its number.
int Vue_Ecriture(Session& session, const SaisieVue& saisie);

/// Asks, then deletes the current range. Returns whether it did.
bool Vue_Suppression(Session& session);

/// The link line of a range: the address of its first view, or the reason why it has none.
struct LienVue {
    enum Etat { Sans_Acces, Adresse, Format_Incorrect, Complement_Absent };

    Etat etat = Sans_Acces;
    QString texte;
};

Acces Acces_Courant(const Session& session);
LienVue Vue_Lien(const Session& session, const Vue& vue);

/// Asks, then opens the first view of the current range in the browser.
void Vue_Visualisation(Session& session);

} // namespace views
