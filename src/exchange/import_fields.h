#pragma once

#include <QString>

#include <optional>

namespace exchange {

class Rapport_Import;

/// The fields of one line of an exchange file, as views on that line. A field is empty when the line, its kind or
/// the file's version lacks it.
struct Champs_Import {
    bool estCollection() const { return Import_Type_Ligne == u"1"; }
    bool estRegistre() const { return Import_Type_Ligne == u"2"; }
    bool accesVue() const { return Import_Collection_Acces_Vue == u"1"; }

    QStringView Import_Programme;
    QStringView Import_Version_Texte;
    QStringView Import_Code_Insee;
    QStringView Import_Commune;
    QStringView Import_Type_Ligne;

    // A collection line.
    QStringView Import_Collection_Cote;
    QStringView Import_Collection_Subdivision;
    QStringView Import_Collection_Reference;
    QStringView Import_Collection_An_Debut;
    QStringView Import_Collection_An_Fin;
    QStringView Import_Collection_Nb_Vues;
    QStringView Import_Collection_Note;
    QStringView Import_Collection_Date_Cre;
    QStringView Import_Collection_Date_Maj;
    QStringView Import_Auteur_Nom;
    QStringView Import_Auteur_Mel;
    QStringView Import_Archives_Lien;
    QStringView Import_Collection_Lien;
    QStringView Import_Collection_Acces_Vue;
    QStringView Import_Collection_Format_No_Vue;

    // A register line: one view range, with the register that holds it.
    QStringView Import_Registre_Type;
    QStringView Import_Registre_An_Debut;
    QStringView Import_Registre_An_Fin;
    QStringView Import_Registre_Note;
    QStringView Import_Registre_Date_Cre;
    QStringView Import_Registre_Date_Maj;
    QStringView Import_Vue_Type_Acte;
    QStringView Import_Vue_Nature;
    QStringView Import_Vue_An_Debut;
    QStringView Import_Vue_An_Fin;
    QStringView Import_Vue_No_Debut;
    QStringView Import_Vue_No_Fin;
    QStringView Import_Vue_Nb_Actes;
    QStringView Import_Vue_Note;
    QStringView Import_Vue_Date_Cre;
    QStringView Import_Vue_Date_Maj;
    QStringView Import_Vue_Adresse;
};

/// The version of a whole file, which its first line gives; nothing when it is no exchange file.
std::optional<int> Importation_Version(QStringView premiereLigne);

/// Cuts a line into its fields, and warns of the columns that the version does not have.
Champs_Import Importation_Analyse_Champs(QStringView Import_Ligne, int Import_Version, Rapport_Import& rapport);

/// The code of the nature that a field names by its code or its label.
std::optional<QStringView> Nature_Code(QStringView nature);

/// The address complement to store in a column of `taille` characters. One that outgrew it only because the export
/// spelt out its ";" gets them back.
QString Adresse_Import(QStringView adresse, int taille);

} // namespace exchange
