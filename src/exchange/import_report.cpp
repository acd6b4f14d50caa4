/*
 * Writes the report block by block into one text file, which its commit puts in place. The
 * constructor opens the block on files, which Controle_Debut() completes; then come the findings,
 * and either Abandon(), or Creation_Debut() and Fin(). The caller has to keep Import_No_Ligne up
 * to date, as the findings and the summary both print it.
 */
#include "exchange/import_report.h"

#include "platform/product.h"
#include "platform/text.h"
#include "schema/labels.h"
#include "schema/session.h"
#include "schema/system.h"

#include <QDir>

namespace exchange {
namespace {

QString underline(const QString& text)
{
    return {text.size(), u'-'};
}

} // namespace

Rapport_Import::Rapport_Import(const Session& session, const QString& cheminImporte)
    : m_session(session)
    , m_file(Chemin(cheminImporte))
{
    const DateTime now = session.clock.now();
    Ligne(compose("Corbelune %1 - Importation d'une collection de registres", product::version()));
    Titre("Environnement");
    Ligne(
        compose("- Date :  %1 à %2", french::formatDate(now.date(), u"ddd d MMMM yyyy"), now.time().toString(u"H:mm")));
    Ligne("- Auteur : " + mCorbelune::Auteur_Nom(session.base(), session.No_Auteur_Affiche));
    Titre("Fichiers");
    Ligne("- Fichier importé :  " + QDir::toNativeSeparators(cheminImporte));
}

QString Rapport_Import::Chemin(const QString& cheminImporte)
{
    mCorbelune::Chemin imported = mCorbelune::Chemin_Decoupage(cheminImporte);
    // Drops a dot and a three-letter extension: "Brest.txt" leads to "Brest_Rapport_Import.txt".
    imported.fichier.chop(4);
    return joinPath(imported.dossier, imported.fichier + "_Rapport_Import.txt");
}

void Rapport_Import::Controle_Debut(int version)
{
    Ligne(compose("- Version : v%1", version));
    Ligne("- Base Corbelune : " + joinPath(m_session.Dossier_Base, m_session.Nom_Base()));
    Titre("Contrôle des données");
}

void Rapport_Import::Creation_Debut()
{
    Ligne({});
    // Written without looking at the count, so this block may only begin while Import_Nb_Erreurs
    // is 0.
    Ligne("Aucune erreur");
    Titre("Importation");
}

void Rapport_Import::Abandon()
{
    Bilan();
    Conclusion("L'importation est abandonnée.");
    m_file.commit();
}

// Unlike Abandon(), this leaves the commit to the transaction, which gets the file through
// Fichier().
void Rapport_Import::Fin(const Compteurs& crees)
{
    Bilan();
    Ligne(compose("Nombre de collections créees : %1", crees.Nb_Collections_Listees));
    Ligne(compose("Nombre de registres créés : %1", crees.Nb_Registres_Listes));
    Ligne(compose("Nombre de vues créées : %1", crees.Nb_Vues_Listees));
    Ligne({});
    Conclusion("L'importation est terminée.");
}

void Rapport_Import::Erreur(const QString& texte)
{
    // The prefixes of the three kinds of finding are equally wide, so that their line numbers
    // align. Only this kind goes through Erreur_Libre(), which counts it.
    Erreur_Libre("*** L" + toText(Import_No_Ligne) + texte);
}

void Rapport_Import::Avertissement(const QString& texte)
{
    Ligne("    L" + toText(Import_No_Ligne) + texte);
}

void Rapport_Import::Type_Cree(const QString& texte)
{
    Ligne("*   L" + toText(Import_No_Ligne) + texte);
}

void Rapport_Import::Erreur_Libre(const QString& texte)
{
    Ligne(texte);
    ++Import_Nb_Erreurs;
}

void Rapport_Import::Titre(const QString& titre)
{
    Ligne({});
    Ligne(titre);
    Ligne(underline(titre));
}

void Rapport_Import::Bilan()
{
    Titre("Bilan");
    // The number of the current line serves as the count, so it must still be that of the last
    // line.
    Ligne(compose("Nombre de lignes : %1", Import_No_Ligne));
    Ligne(compose("Nombre d'erreurs : %1", Import_Nb_Erreurs));
}

void Rapport_Import::Conclusion(const QString& phrase)
{
    Ligne(underline(phrase));
    Ligne(phrase);
    Ligne(underline(phrase));
}

} // namespace exchange
