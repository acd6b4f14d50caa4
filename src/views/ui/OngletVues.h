#pragma once

#include "schema/ui/Onglet.h"
#include "views/ranges.h"
#include "views/steps.h"

namespace Ui {
class OngletVues;
}
class KeyedComboBox;
class TextField;

/// The tab of the view ranges of the current register, where most of the typing is done.
class OngletVues : public Onglet {
    Q_OBJECT

public:
    explicit OngletVues(Session& session, QWidget* parent = nullptr);
    ~OngletVues() override;

    void Chargement() override;
    void Options_Application() override;
    void Actualisation() override;

    /// Stores the options of the "Vue suivante" frame for the next run.
    void Vue_Suivante_Ecriture() const;

signals:
    /// The user wants to work out the year of this field from a republican date.
    void anneeRepublicaineDemandee(TextField* annee);

private:
    Listing listing() const override;
    Estampille Affichage_Champs(int key) override;
    bool Verrouillage() override;
    bool Controle() override;
    QString Question_Enregistrement() const override;
    int Ecriture() override;
    bool Suppression() override;
    void Apres_Ajout() override;
    QWidget* Premier_Champ() const override;

    void Vue_Affichage(const Vue& vue);
    void Vue_Affichage_Nouvelle();
    void Lien_Affichage(const views::LienVue& lien, int premiereVue);
    void Adresse_Affichage(bool visible);
    KeyedComboBox* typeActe() const;
    views::SaisieVue saisie() const;
    views::Bornes annees() const;
    views::Bornes vues() const;

    // OngletVues_aids.cpp: the buttons that spare typing.
    void Aides_Branchement();
    void Aides_Affichage();
    void Boutons_Annees_Libelles();
    void Note_Republicaine();

    // OngletVues_next.cpp: the "Vue suivante" frame.
    void Vue_Suivante_Branchement();
    void Apres_Enregistrement(bool nouveau, bool parBouton) override;
    void Type_Acte_Choix(KeyedComboBox* liste);
    void Vue_Controle_Type_Acte_Memorise();
    void Vue_Controle_Table_Associee();
    void Vue_Suivante_Annees();
    void Vue_Suivante_Progression();
    void Vue_Suivante_Disposition();
    void Vue_Suivante_Effacement();
    void Vue_Unique_Copie();
    void Table_Associee_Preparation(int typeTable);
    bool Annees_Du_Registre() const;

    std::unique_ptr<Ui::OngletVues> ui;
    RadioGroup* obNatureVue = nullptr;
    RadioGroup* obVueProgressionAn = nullptr;
    RadioGroup* obVueProgressionVue = nullptr;

    // What is proposed for the next range.
    std::optional<int> Memo_Type_Acte;
    std::optional<int> Memo_Table_Associee;
    views::Bornes Memo_Annees;
    views::Bornes Memo_Vues;
    /// The range shown is the table prepared after a range of acts.
    bool Table_Associee_En_Cours = false;
    /// The user's choice; the box itself is grayed on a stored range.
    bool Vue_Unique = false;
};
