/*
 * Shows the session's options in a form and puts them back once they have been checked and stored.
 * Three lists pair an option, through its pointer to member, with the control found by name, and
 * both Affichage and Lecture walk them; the two codes for archives and commune are handled apart.
 * OK runs Enregistrement, which lets Lecture fill a copy of the options, so m_session keeps its
 * old ones until the new ones are accepted.
 */
#include "shell/ui/fOptions.h"

#include "platform/text.h"
#include "schema/codes.h"
#include "ui_fOptions.h"

#include <QDir>

namespace {

Refusal refusalOn(const QWidget& field, const QString& text)
{
    return {text, field.objectName(), "Contrôle des options"};
}

} // namespace

fOptions::fOptions(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , ui(std::make_unique<Ui::fOptions>())
{
    setUpForm(*ui);
    // The lookups need the controls that setUpForm creates, and Affichage needs the lists, so this
    // order must hold.
    m_dossiers = controls<TextField>("t", Options_Dossiers());
    m_nombres = controls<TextField>("t", Options_Nombres());
    m_fonctions = controls<QCheckBox>("ck", Options_Fonctions());
    Touche_Entree(this, session.options.Option_ToucheEntree);
    Affichage();

    // A button that the form lacks is left out as a control is, and the test of the options fails, naming it.
    for (const auto& [option, field] : m_dossiers) {
        if (const auto* button = findChild<QPushButton*>(controlName("b", option->key))) {
            onClick(button, [this, field = field] {
                if (const auto folder = user().chooseFolder("Choix du dossier", field->text()))
                    field->setText(*folder);
            });
        }
    }
    onClick(ui->bOk, [this] { Enregistrement(); });
    onClick(ui->bAnnuler, [this] { reject(); });
}

// Defined here because unique_ptr can delete Ui::fOptions only where the type is complete.
fOptions::~fOptions() = default;

QString fOptions::controlName(const char* prefix, const char* key)
{
    return prefix + withoutAccents(key);
}

template <class Control, class Option>
std::vector<std::pair<const Option*, Control*>> fOptions::controls(const char* prefix,
                                                                   std::span<const Option> options) const
{
    std::vector<std::pair<const Option*, Control*>> found;
    // The pairs keep addresses within the span, so the option lists must outlive the dialog.
    for (const Option& option : options) {
        if (auto* control = findChild<Control*>(controlName(prefix, option.key)))
            found.emplace_back(&option, control);
    }
    return found;
}

void fOptions::Affichage()
{
    const Options& options = m_session.options;
    for (const auto& [option, field] : m_dossiers)
        field->setText(options.*option->member);
    for (const auto& [option, field] : m_nombres)
        field->setText(toText(options.*option->member));
    for (const auto& [option, box] : m_fonctions)
        box->setChecked(options.*option->member);
    ui->tArchives->setText(options.Option_Archives);
    ui->tCommune->setText(options.Option_Commune);
}

Verdict fOptions::Lecture(Options& options) const
{
    for (const auto& [option, field] : m_dossiers) {
        // A folder that is only away for the moment, as on a removable disc, may stay.
        const QString text = field->text();
        // Text left as it was passes untested. A changed one must be absolute and exist; an
        // emptied field counts as relative and is refused.
        if (text != options.*option->member && (QDir::isRelativePath(text) || !QDir(text).exists()))
            return refusalOn(*field, compose("Le dossier \"%1\" n'existe pas.", text));
        // On Windows, "C:/Bases/../Actes/" is kept as "C:\Actes".
        options.*option->member = QDir::toNativeSeparators(QDir::cleanPath(text));
    }
    for (const auto& [option, field] : m_nombres) {
        const auto value = french::parseInteger(field->text());
        // accepts can be stricter than the range from least to most: the step of years takes 1, 5
        // or 10 and nothing between, hence its own message.
        if (!value || !option->accepts(*value)) {
            return refusalOn(
                *field,
                field == ui->tPasAnnee
                    ? "Le pas des années doit être de 1, 5 ou 10."
                    : compose("Cette valeur doit être un nombre compris entre %1 et %2.", option->least, option->most));
        }
        options.*option->member = *value;
    }
    for (const auto& [option, box] : m_fonctions)
        options.*option->member = box->isChecked();

    // Capitals are set first, so that the tests judge the codes as they will be stored. Both codes
    // may be empty.
    options.Option_Archives = mCorbelune::Code_Majuscules(ui->tArchives->text());
    options.Option_Commune = mCorbelune::Code_Majuscules(ui->tCommune->text());
    if (!options.Option_Archives.isEmpty() && !mCorbelune::Code_Departement_Valide(options.Option_Archives))
        return refusalOn(*ui->tArchives, mCorbelune::Code_Departement_Invalide);
    if (const char* erreur = mCorbelune::Code_Insee_Erreur(options.Option_Commune);
        erreur && !options.Option_Commune.isEmpty())
        return refusalOn(*ui->tCommune, erreur);
    return std::nullopt;
}

void fOptions::Enregistrement()
{
    Options options = m_session.options;
    const Verdict verdict = Lecture(options);
    // Brings the page of the bad field to the front before refused reports it. The field's parent
    // is taken for the page, so fields must lie directly on their page.
    if (verdict)
        ui->tsOptions->setCurrentWidget(findChild<QWidget*>(verdict->field)->parentWidget());
    if (refused(verdict))
        return;
    // Options that the file does not hold would be lost at the next start: they apply only once it does, unless it
    // refuses them on purpose, as the user set it up, and then they hold until the program ends.
    options.write(m_session.settings, m_session.options);
    if (!m_session.settings.save(user(), Settings::Telling::Always) && !m_session.settings.keptForThisSession())
        return;
    // Compared before the session's options are replaced. Dossier_Base follows a changed option;
    // otherwise it keeps the folder it has.
    if (options.Dossier_Bases != m_session.options.Dossier_Bases)
        m_session.Dossier_Base = options.Dossier_Bases;
    m_session.options = options;
    accept();
}
