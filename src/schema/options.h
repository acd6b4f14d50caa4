#pragma once

#include <QString>

#include <span>

class Settings;

/// What the user sets in Outils > Options, with the defaults.
struct Options {
    // Where the file dialogs start.
    QString Dossier_Bases;
    QString Dossier_Importation;
    QString Dossier_Exportation;
    QString Dossier_Sauvegarde;
    QString Dossier_Publication;
    QString Dossier_Controles;

    int Option_Fichiers_Connus = 3;
    int Option_Apercu = 30;
    int Option_Ecart_An_Collection = 100;
    int Option_Ecart_An_Registre = 20;
    int Option_Ecart_An_Acte = 10;
    int Option_PasAnnee = 1; ///< 1, 5 or 10
    int Option_Max_Vues_Collection = 1500;
    int Option_Max_Vues_Vue = 100;
    int Option_Max_Actes_Vue = 100;
    QString Option_Archives; ///< département code of the reference archives; empty for none
    QString Option_Commune; ///< INSEE code of the reference commune; empty for none

    bool Option_ControleVersion = false;
    bool Option_DemarrageMemorise = true;
    bool Option_ToucheEntree = true;
    bool Option_ConfirmeEcriture = true;
    bool Option_Sauvegarde = false;
    bool Option_ArchiveListe = false; ///< list only the archive services that have collections
    bool Option_ArchiveTri = false; ///< by name of département rather than by code
    bool Option_CommuneListe = false; ///< list only the communes that have collections
    bool Option_CommuneTri = true; ///< by name rather than by INSEE code
    bool Option_CollectionTri = true; ///< by shelf-mark rather than by initial year
    bool Option_RegistreTri = true; ///< by type rather than by initial year
    bool Option_VueTri = true; ///< by view number rather than by initial year
    bool Option_Calendrier = false;
    bool Option_BoutonAn = false;
    bool Option_BoutonVue = false;
    bool Option_BoutonCopieVue = false;
    bool Option_Calculette = false;
    bool Option_Publi_Vues = false;
    bool Option_NoteTable = true;

    /// A stored value that is not acceptable falls back to its default.
    static Options read(const Settings& settings);
    /// Writes the options that differ from `before`, what the user started from: another copy of the program may have
    /// saved the others since.
    void write(Settings& settings, const Options& before) const;

    friend bool operator==(const Options&, const Options&) = default;
};

/// An option and its key in the settings.
template <class Value>
struct OptionKey {
    const char* key;
    Value Options::*member;
};

struct OptionNombre : OptionKey<int> {
    int least;
    int most;

    bool accepts(int value) const;
};

std::span<const OptionKey<QString>> Options_Dossiers();
std::span<const OptionNombre> Options_Nombres();
std::span<const OptionKey<bool>> Options_Fonctions();
