#pragma once

#include "schema/session.h"

namespace hierarchy {

enum class TriCollections { Cote, Annee };

/// Shelf-mark, subdivision, period, views, number of registers, state and note of each collection of a commune.
GridRows Collections_Liste(const Base& base, int noCommune, TriCollections tri);

/// A collection as typed, on the tab or in a dialog.
struct SaisieCollection {
    QString cote;
    QString reference;
    QString subdivision;
    QString anDebut;
    QString anFin;
    QString nbVues;
    bool registreUnique = false; ///< its one register is to be created with it
    std::optional<int> typeRegistre;
    QString lien;
    bool accesDirect = false;
    QString formatNoVue;
    QString note;
    bool publiNote = false;
    bool publicationDetaillee = false;
    bool validation = false;
    QString dateExport;

    static SaisieCollection of(const Collection& collection);

    /// The row with these values, which have passed the check, in place of its own. Keys and stamps stay.
    Collection appliedTo(Collection collection) const;
};

/// A choice among the fields of a collection.
struct ChampsCollection {
    bool cote = false;
    bool reference = false;
    bool subdivision = false;
    bool annees = false;
    bool nbVues = false;
    bool lien = false;
    bool acces = false; ///< with the view-number format
    bool note = false; ///< with its publication
    bool publicationDetaillee = false;
    bool validation = false;
    bool dateExport = false;

    friend bool operator==(const ChampsCollection&, const ChampsCollection&) = default;
};

/// The one register of a collection that has just been created: it has no key and no stamps yet.
Registre Registre_Unique(const Collection& collection, std::optional<int> typeRegistre);

/// Writes the current collection, or a new one with its single register. Returns its number.
/// Of a validated collection, only the validation can change.
int Collection_Ecriture(Session& session, const SaisieCollection& saisie);

/// Asks, then deletes a collection that has no register. Returns whether it did.
bool Collection_Suppression(Session& session, int noCollection);

/// Asks for a shelf-mark and gives the collection that bears it, letting the user choose among several.
std::optional<int> Collection_Recherche(Session& session);

} // namespace hierarchy
