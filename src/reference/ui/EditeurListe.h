#pragma once

#include "reference/ui/Editeur.h"

/// An Editeur over all the rows of a table: their list and count, the navigation, Ajouter and Supprimer. Leaving a
/// changed row saves it first. A subclass ends its constructor with Ouverture().
class EditeurListe : public Editeur {
    Q_OBJECT

protected:
    /// A control of the frame, as one window names it.
    struct Nom {
        const char* objectName;
        const char* texte; ///< the caption of the heading, the tooltip of the others
    };

    struct Description {
        const engine::TableCore& table;
        int& courant; ///< the key of the row on display, 0 for a new one; it outlives the window
        Nom entete;
        Nom liste;
        Nom nombre;
        Nom numero;
        // In these, %1 stands for the count or the key.
        const char* aucun;
        const char* plusieurs;
        const char* numeroInterne;
        const char* introuvable = "Type n°%1 introuvable";
        /// The tooltips of Ajouter, Enregistrer and Supprimer, then of the navigation from left to right.
        std::array<const char*, 7> bulles{"Ajout d'un nouveau type",
                                          "Enregistrement des données du type en cours",
                                          "Suppression du type sélectionné",
                                          "Premier type",
                                          "Type précédent",
                                          "Type suivant",
                                          "Dernier type"};
        bool avecAuteur = true; ///< the stamps name the author of the last change
        int lignesDessous = 0; ///< how many entries a refilled list shows below the current one
    };

    EditeurListe(Session& session, const Description& description, QWidget* parent);

    /// Fills the list, and shows the row on which the window was left.
    void Ouverture();
    void Affichage() override;
    int key() const { return m_description.courant; }

    void showEvent(QShowEvent* event) override;

private:
    virtual Entries Liste_Lecture() = 0;
    /// Fills the fields from a row, or blanks them for the key 0.
    virtual Estampille Affichage_Ligne() = 0;
    virtual Verdict Controle_Ligne() = 0;
    /// Stores what was typed, and returns its key.
    virtual int Ecriture_Ligne() = 0;
    /// Returns whether the row is gone.
    virtual bool Suppression() = 0;

    void Affichage_Champs() final;
    Verdict Controle_Saisie() final;
    void Ecriture() final;
    void Boutons_Affichage() final;

    bool Ajout() const { return key() == 0; }
    void describe();
    void Liste_Remplissage();
    void scrollToCurrent();
    void Selection(int chosen);
    void Nouveau();

    enum Pas { Premier, Precedent, Suivant, Dernier };
    void Navigation(Pas pas);

    const Description m_description;
};
