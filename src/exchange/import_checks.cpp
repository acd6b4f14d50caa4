#include "exchange/import_checks.h"

#include "platform/product.h"
#include "views/address.h"

namespace exchange {

Controle_Import::Controle_Import(Session& session, Rapport_Import& rapport, int version)
    : m_session(session)
    , m_base(session.base())
    , m_options(session.options)
    , m_report(rapport)
    , m_version(version)
    , m_names(m_base)
{
}

bool Controle_Import::Ligne(const Champs_Import& champs, bool terminee)
{
    m_line = champs;
    Importation_Controle_Entete();
    // A last line with no line end is taken only where a cut could have done no harm. Cut before its kind it would
    // be skipped, in its act type it would offer to create half a name, in its complement it would give a wrong
    // address; and a collection would come without its registers.
    const bool doubtful = m_line.estRegistre()
        ? m_line.Import_Vue_Nature.isEmpty() || !m_line.Import_Vue_Adresse.isEmpty()
        : m_line.estCollection() || m_line.Import_Type_Ligne.isEmpty();
    if (!terminee && doubtful)
        return Arret("C5 (Coll.) : Le fichier s'arrête au milieu de cette ligne.");

    if (m_line.estCollection()) {
        m_access = Acces_Demande{m_line.accesVue(), m_line.Import_Collection_Lien.contains(views::Marque_Adr_Vue)};
        Importation_Controle_Collection(); // whatever it finds, the next lines are verified
    }
    return !m_line.estRegistre() || Importation_Controle_Registre_Vue();
}

bool Controle_Import::Arret(const QString& erreur)
{
    m_report.Erreur(erreur);
    return false;
}

bool Controle_Import::Longueur(QStringView texte, int taille, const char* erreur)
{
    return texte.size() <= taille || Arret(compose("%1%2...", erreur, texte.first(taille)));
}

void Controle_Import::Importation_Controle_Entete()
{
    const QStringView version = m_line.Import_Version_Texte;
    if (m_line.Import_Programme.compare(product::title(), Qt::CaseInsensitive) != 0) {
        m_report.Erreur(
            compose("C1 (Coll.) : Le programme mentionné : \"%1\" est inconnu dans l'en-tête de cette ligne.",
                    m_line.Import_Programme));
    } else if (version != u"v0" && version != u"v1" && version != u"v2") {
        m_report.Erreur(compose("C2 (Coll.) : La version mentionnée : \"%1\" de l'importation est inconnue dans "
                                "l'en-tête de cette ligne.",
                                version));
    } else {
        Code_Insee();
    }
}

bool Controle_Import::Code_Insee()
{
    const QStringView code = m_line.Import_Code_Insee;
    QString complete = Repertoire::Code_Insee_Complet(code);
    if (!m_names.communes.find(complete)) {
        return Arret(compose(
            "C3 (Coll.) : La commune de code INSEE : \"%1\" définie dans l'en-tête est inconnue dans la base.", code));
    }
    if (complete != code) {
        m_report.Avertissement(compose(
            "C3 (Coll.) : Le code INSEE : \"%1\" définie dans l'en-tête est corrigé en : \"%2\".", code, complete));
        m_correctedCode = std::move(complete);
        m_line.Import_Code_Insee = m_correctedCode;
    }
    return true;
}

} // namespace exchange
