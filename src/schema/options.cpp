/*
 * Loads the user's options from the settings and saves them back, driven by three tables that pair
 * a settings key with a pointer to a member: folders, bounded numbers and flags. The two reference
 * codes are handled apart, since each has its own validity check. Reading starts from the defaults
 * of the struct, and a number or code replaces its default only when it is acceptable. Writing
 * compares each member with an earlier copy and stores the differences alone.
 */
#include "schema/options.h"

#include "platform/settings.h"
#include "schema/codes.h"
#include "schema/system.h"

namespace {

// The group keeps equal keys apart: Sauvegarde is a folder under Dossiers and a flag under
// Fonctions.
constexpr char Fonctions[] = "Fonctions";
constexpr char Dossiers[] = "Dossiers";

} // namespace

bool OptionNombre::accepts(int value) const
{
    // The year step is a set of values, not a range: 7 lies within the 1 to 10 of its table row
    // but is refused here.
    if (member == &Options::Option_PasAnnee)
        return value == 1 || value == 5 || value == 10;
    return value >= least && value <= most;
}

std::span<const OptionKey<QString>> Options_Dossiers()
{
    // Static, because the returned span only points to the array and must stay valid after the
    // call.
    static constexpr OptionKey<QString> keys[] = {
        {"Bases", &Options::Dossier_Bases},
        {"Importation", &Options::Dossier_Importation},
        {"Exportation", &Options::Dossier_Exportation},
        {"Sauvegarde", &Options::Dossier_Sauvegarde},
        {"Publication", &Options::Dossier_Publication},
        {"Controles", &Options::Dossier_Controles},
    };
    return keys;
}

std::span<const OptionNombre> Options_Nombres()
{
    // 32767, the upper bound of the numbers that have no tighter limit.
    constexpr int Most = std::numeric_limits<qint16>::max();
    static constexpr OptionNombre keys[] = {
        {{"Fichiers_Connus", &Options::Option_Fichiers_Connus}, 0, 3},
        {{"Apercu", &Options::Option_Apercu}, 1, Most},
        {{"Ecart_An_Collection", &Options::Option_Ecart_An_Collection}, 0, Most},
        {{"Ecart_An_Registre", &Options::Option_Ecart_An_Registre}, 0, Most},
        {{"Ecart_An_Acte", &Options::Option_Ecart_An_Acte}, 0, Most},
        {{"PasAnnee", &Options::Option_PasAnnee}, 1, 10},
        {{"Max_Vues_Collection", &Options::Option_Max_Vues_Collection}, 1, Most},
        {{"Max_Vues_Vue", &Options::Option_Max_Vues_Vue}, 1, Most},
        {{"Max_Actes_Vue", &Options::Option_Max_Actes_Vue}, 1, Most},
    };
    return keys;
}

std::span<const OptionKey<bool>> Options_Fonctions()
{
    // The keys are the stored spelling and may differ from the member: ContrôleVersion, with its
    // accent, goes with Option_ControleVersion. After a change of key, read would no longer find
    // what was saved under the old one.
    static constexpr OptionKey<bool> keys[] = {
        {"ContrôleVersion", &Options::Option_ControleVersion},
        {"DemarrageMemorise", &Options::Option_DemarrageMemorise},
        {"ToucheEntree", &Options::Option_ToucheEntree},
        {"ConfirmeEcriture", &Options::Option_ConfirmeEcriture},
        {"Sauvegarde", &Options::Option_Sauvegarde},
        {"ArchiveListe", &Options::Option_ArchiveListe},
        {"ArchiveTri", &Options::Option_ArchiveTri},
        {"CommuneListe", &Options::Option_CommuneListe},
        {"CommuneTri", &Options::Option_CommuneTri},
        {"CollectionTri", &Options::Option_CollectionTri},
        {"RegistreTri", &Options::Option_RegistreTri},
        {"VueTri", &Options::Option_VueTri},
        {"Calendrier", &Options::Option_Calendrier},
        {"BoutonAn", &Options::Option_BoutonAn},
        {"BoutonVue", &Options::Option_BoutonVue},
        {"BoutonCopieVue", &Options::Option_BoutonCopieVue},
        {"Calculette", &Options::Option_Calculette},
        {"Publi_Vues", &Options::Option_Publi_Vues},
        {"NoteTable", &Options::Option_NoteTable},
    };
    return keys;
}

Options Options::read(const Settings& settings)
{
    Options options;
    for (const auto& [key, member] : Options_Dossiers())
        options.*member = mCorbelune::Dossier_Lecture(settings, Dossiers, key);
    // The fallback of -1 lies below every range, so a number that is not stored is refused by
    // accepts and the default stays. A stored Ecart_An_Acte of 40000 exceeds 32767 and leaves the
    // default of 10 in the same way.
    for (const OptionNombre& option : Options_Nombres()) {
        if (const int value = settings.number(Fonctions, option.key, -1); option.accepts(value))
            options.*option.member = value;
    }
    // The member still holds its default here, which serves as the fallback.
    for (const auto& [key, member] : Options_Fonctions())
        options.*member = settings.flag(Fonctions, key, options.*member);

    // A code that fails its check is not taken, so the option stays empty, its value for none.
    if (const QString code = settings.text(Fonctions, "Archives"); mCorbelune::Code_Departement_Valide(code))
        options.Option_Archives = code;
    if (const QString code = settings.text(Fonctions, "Commune"); mCorbelune::Code_Insee_Valide(code))
        options.Option_Commune = code;
    return options;
}

void Options::write(Settings& settings, const Options& before) const
{
    // Generic, because the tables point to QString, int and bool members alike.
    const auto changed = [&](auto member) { return this->*member != before.*member; };
    for (const auto& [key, member] : Options_Dossiers()) {
        if (changed(member))
            settings.setText(Dossiers, key, this->*member);
    }
    for (const OptionNombre& option : Options_Nombres()) {
        if (changed(option.member))
            settings.setNumber(Fonctions, option.key, this->*option.member);
    }
    for (const auto& [key, member] : Options_Fonctions()) {
        if (changed(member))
            settings.setFlag(Fonctions, key, this->*member);
    }
    // A code cleared to none also differs from the earlier one, so the empty text is written over
    // it.
    if (changed(&Options::Option_Archives))
        settings.setText(Fonctions, "Archives", Option_Archives);
    if (changed(&Options::Option_Commune))
        settings.setText(Fonctions, "Commune", Option_Commune);
}
