/*
 * Ties each report code to what it needs beforehand and to the procedure that draws it. A report
 * is launched in two steps: Etat_Preparation turns the position of the main window into a Demande,
 * refusing or asking the user where something is lacking, and Edition_Lancement draws that
 * Demande. Both look the code up in the same constant table, so a report is added by one row
 * there. The drawing step makes no checks of its own and relies on a Demande that has been
 * prepared.
 */
#include "reports/catalogue.h"

#include "platform/text.h"
#include "reports/etats.h"
#include "schema/codes.h"
#include "schema/session.h"

namespace reports {
namespace {

/// What a report needs before it can be launched.
enum class Besoin { Rien, Departement, Commune, Collections_Commune, Collection };

struct Etat {
    const char* code;
    Besoin besoin;
    Procedure* procedure;
};

// Fixes the state at compile time, which gives Etat_Avancement, with its fourth argument, the
// three-argument signature that the catalogue can point to.
template <int State>
void Etat_Avancement_De(Edition& edition, const Base& base, const Demande& demande)
{
    Etat_Avancement(edition, base, demande, State);
}

// Etats_Codes returns the codes in this order, and reportOf stops at the first match, so a code
// must not appear twice.
constexpr Etat Catalogue[] = {
    {"AuteursListe", Besoin::Rien, Etat_Auteurs_Liste},
    {"Avancement0", Besoin::Departement, Etat_Avancement_De<Avancement_En_Attente>},
    {"Avancement1", Besoin::Departement, Etat_Avancement_De<Avancement_En_Cours>},
    {"Avancement2", Besoin::Departement, Etat_Avancement_De<Avancement_Termine>},
    {"CommunesNonPubliees", Besoin::Departement, Etat_Communes_Non_Publiees},
    {"LiensListeConnus", Besoin::Departement, Etat_Liens_Connus},
    {"LiensListeNonConnus", Besoin::Departement, Etat_Liens_Non_Connus},
    {"AuteursRegistres", Besoin::Rien, Etat_Auteurs_Registres},
    {"CommuneActes", Besoin::Collections_Commune, Etat_Commune_Actes},
    {"CommuneRegistres", Besoin::Collections_Commune, Etat_Commune_Registres},
    {"CollectionsValidees", Besoin::Departement, Etat_Collections_Validees},
    {"CollectionsNonValidees", Besoin::Departement, Etat_Collections_Non_Validees},
    {"CollectionsExportees", Besoin::Departement, Etat_Collections_Exportees},
    {"CollectionsNonExportees", Besoin::Departement, Etat_Collections_Non_Exportees},
    {"CommuneCollections", Besoin::Collections_Commune, Etat_Commune_Collections},
    {"CommuneCollectionFiche", Besoin::Commune, Etat_Commune_Collection_Fiche},
    {"CollectionVues", Besoin::Collection, Etat_Collection_Vues},
    {"TypesRegistres", Besoin::Rien, Etat_Types_Registres},
    {"TypesActes", Besoin::Rien, Etat_Types_Actes},
    {"Bordereau_Registre", Besoin::Rien, Etat_Bordereau_Registre},
    {"Bordereau_Collection", Besoin::Rien, Etat_Bordereau_Collection},
};

const Etat* reportOf(const QString& code)
{
    const Etat* found = std::ranges::find_if(Catalogue, [&](const Etat& report) { return code == report.code; });
    return found == std::end(Catalogue) ? nullptr : found;
}

Verdict checkPosition(const Base& base, const Demande& request, Besoin need)
{
    if ((need == Besoin::Commune || need == Besoin::Collections_Commune) && request.No_Commune == 0)
        return Refusal{"Veuillez au préalable sélectionner une commune."};
    // Comes after the test for a commune number of 0, so the message can name a commune that was
    // really selected.
    if (need == Besoin::Collections_Commune && !Collections_De(base, request.No_Commune).exists()) {
        return Refusal{
            compose("Cette commune : \"%1\" ne possède pas de collection.", Lieu_De(base, request.No_Commune).commune)};
    }
    // The origin counts as well as the need: CommuneActes asked from a collection passes the two
    // commune tests, then is still refused if No_Collection is 0.
    if ((need == Besoin::Collection || request.Origine_Etat_Actes == Origine::Collection) && request.No_Collection == 0)
        return Refusal{"Veuillez au préalable sélectionner une collection de registres."};
    return std::nullopt;
}

} // namespace

std::optional<Departement> Departement_Selection(User& user, const Base& base)
{
    const QString title = "Sélection d'un département";
    while (true) {
        const QString reply = toText(user.input(title, "Pour quel département, voulez-vous cet état (0= tous) ?", "0"));
        // An empty reply and a dialog given up are treated alike: both end the loop without a
        // choice.
        if (reply.isEmpty())
            return std::nullopt;
        const std::optional<double> number = french::parseNumber(reply);
        // Zero is caught before the search and gives a default Departement, which means all of
        // them. A reply that is no number leaves the optional empty, which never equals 0.
        if (number == 0)
            return Departement();
        if (const auto archives = base.Table_Archives.seek(IDX_ARCHIVE_CODE, reply))
            return Departement{archives->NO_ARCHIVES, toText(archives->NOM_COURT)};

        // The reply is already known to match no archive service; this only picks the message. A
        // number, or a code accepted by Code_Departement_Valide, is unknown; other text is told
        // that it must be numeric. Either way the question is put again.
        if (number || mCorbelune::Code_Departement_Valide(reply.toUpper()))
            user.warn(compose("Ce numéro de département : %1 est inconnu.", reply), title);
        else
            user.warn(compose("Le numéro de département : %1 doit être numérique.", reply), title);
    }
}

std::optional<Demande> Etat_Preparation(Session& session, const QString& code, Origine origine)
{
    Demande request{.code = code,
                    .No_Commune = session.position.No_Commune_Courant,
                    .No_Collection = session.position.No_Collection_Courant,
                    .Origine_Etat_Actes = origine};
    const Etat* report = reportOf(code);
    // An unknown code needs nothing and still yields a request, for which Edition_Lancement then
    // draws nothing.
    const Besoin need = report ? report->besoin : Besoin::Rien;
    // Tested before the question about the département, so that nobody answers it for a request
    // that is then refused.
    if (const Verdict refusal = checkPosition(session.base(), request, need)) {
        session.user.warn(refusal->text);
        return std::nullopt;
    }
    if (need == Besoin::Departement) {
        const std::optional<Departement> chosen = Departement_Selection(session.user, session.base());
        if (!chosen)
            return std::nullopt;
        request.departement = *chosen;
    }
    return request;
}

QStringList Etats_Codes()
{
    QStringList codes;
    for (const Etat& report : Catalogue)
        codes += report.code;
    return codes;
}

void Edition_Lancement(const Session& session, const Demande& demande, Mode mode, const Receveur& receveur)
{
    const Etat* report = reportOf(demande.code);
    if (!report)
        return;
    Edition edition(mode, session.clock.now(), receveur);
    try {
        // On an error the page in hand is delivered and the same exception goes on to the caller;
        // the closing Edition_Page below is reached only when the procedure returns normally.
        report->procedure(edition, session.base(), demande);
    } catch (...) {
        edition.livraison();
        throw;
    }
    edition.Edition_Page(Genre::Fin);
}

} // namespace reports
