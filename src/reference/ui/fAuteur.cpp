/*
 * Edits the authors table one row at a time. The constructor hands EditeurListe the table, the
 * session's current author number and the wording, then builds the fields; the overrides add the
 * steps particular to an author. key() names the row in hand throughout: Affichage_Ligne carries
 * it into the fields, Saisie lays the fields over it again, and both the check and the write take
 * what Saisie returns.
 */
#include "reference/ui/fAuteur.h"

#include "platform/text.h"
#include "reference/authors.h"
#include "schema/labels.h"
#include "ui_fAuteur.h"

fAuteur::fAuteur(Session& session, QWidget* parent)
    : EditeurListe(session,
                   {.table = session.base().Table_Auteurs,
                    .courant = session.No_Auteur_Affiche,
                    .entete = {"lListeActes", "Liste des auteurs :"},
                    .liste = {"lbAuteur", "Liste des auteurs"},
                    .nombre = {"lnbAuteur", "Nombre d'auteurs"},
                    .numero = {"lNoAuteur", "Numéro interne de l'auteur"},
                    .aucun = "aucun auteur",
                    .plusieurs = "%1 auteurs",
                    .numeroInterne = "No interne : Aut_%1",
                    .introuvable = "Auteur n°%1 introuvable",
                    .bulles = {"Ajout d'un nouvel auteur", "Enregistrement des données de l'auteur en cours",
                               "Suppression de l'auteur sélectionné", "Premier auteur", "Auteur précédent",
                               "Auteur suivant", "Dernier auteur"},
                    .avecAuteur = false},
                   parent)
    , ui(std::make_unique<Ui::fAuteur>())
{
    // setupUi creates the widgets that the next line dereferences, and Ouverture comes last, once
    // they are wired. It is called here because a virtual call from the base constructor would not
    // reach the overrides below.
    ui->setupUi(fiche());
    Fiche_Branchement(ui->tNomAuteur, {ui->tAssociation});
    Ouverture();
}

fAuteur::~fAuteur() = default;

Entries fAuteur::Liste_Lecture()
{
    return mCorbelune::Auteurs_Chargement(base());
}

Estampille fAuteur::Affichage_Ligne()
{
    const Auteur auteur = base().Table_Auteurs.find(key()).value_or(Auteur());
    ui->tNomAuteur->setText(auteur.NOM_AUTEUR);
    ui->tMelAuteur->setText(toText(auteur.MEL_AUTEUR));
    ui->tAssociation->setText(toText(auteur.ASSOCIATION));
    ui->tNoteAuteur->setText(toText(auteur.NOTE));
    return {auteur.DATE_CRE, auteur.DATE_MAJ};
}

Auteur fAuteur::Saisie() const
{
    // Starting from the stored row keeps the columns that have no field, such as DATE_CRE; without
    // one, a new Auteur begins with key().
    Auteur auteur = base().Table_Auteurs.find(key()).value_or(Auteur{key()});
    auteur.NOM_AUTEUR = ui->tNomAuteur->text();
    auteur.MEL_AUTEUR = ui->tMelAuteur->text();
    auteur.ASSOCIATION = ui->tAssociation->text();
    auteur.NOTE = ui->tNoteAuteur->text();
    return auteur;
}

Verdict fAuteur::Controle_Ligne()
{
    return reference::Auteur_Controle(session(), Saisie());
}

int fAuteur::Ecriture_Ligne()
{
    return reference::Auteur_Ecriture(session(), Saisie());
}

bool fAuteur::Suppression()
{
    return reference::Auteur_Suppression(session(), key());
}
