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
    Touche_Entree(this, session.options.Option_ToucheEntree);
    Affichage();

    for (const auto& option : Options_Dossiers()) {
        onClick(&control<QPushButton>("b", option.key), [this, &field = control<TextField>("t", option.key)] {
            if (const auto folder = user().chooseFolder("Choix du dossier", field.text()))
                field.setText(*folder);
        });
    }
    onClick(ui->bOk, [this] { Enregistrement(); });
    onClick(ui->bAnnuler, [this] { reject(); });
}

fOptions::~fOptions() = default;

template <class Control>
Control& fOptions::control(const char* prefix, const char* key) const
{
    return *findChild<Control*>(prefix + QString(key).replace(u'ô', u'o'));
}

void fOptions::Affichage()
{
    const Options& options = m_session.options;
    for (const auto& [key, member] : Options_Dossiers())
        control<TextField>("t", key).setText(options.*member);
    for (const OptionNombre& option : Options_Nombres())
        control<TextField>("t", option.key).setText(toText(options.*option.member));
    for (const auto& [key, member] : Options_Fonctions())
        control<QCheckBox>("ck", key).setChecked(options.*member);
    ui->tArchives->setText(options.Option_Archives);
    ui->tCommune->setText(options.Option_Commune);
}

Verdict fOptions::Lecture(Options& options) const
{
    for (const auto& [key, member] : Options_Dossiers()) {
        // A folder that is only away for the moment, as on a removable disc, may stay.
        const auto& field = control<TextField>("t", key);
        if (field.text() != options.*member && (QDir::isRelativePath(field.text()) || !QDir(field.text()).exists()))
            return refusalOn(field, compose("Le dossier \"%1\" n'existe pas.", field.text()));
        options.*member = QDir::toNativeSeparators(QDir::cleanPath(field.text()));
    }
    for (const OptionNombre& option : Options_Nombres()) {
        const auto& field = control<TextField>("t", option.key);
        const auto value = french::parseInteger(field.text());
        if (!value || !option.accepts(*value)) {
            return refusalOn(
                field,
                &field == ui->tPasAnnee
                    ? "Le pas des années doit être de 1, 5 ou 10."
                    : compose("Cette valeur doit être un nombre compris entre %1 et %2.", option.least, option.most));
        }
        options.*option.member = *value;
    }
    for (const auto& [key, member] : Options_Fonctions())
        options.*member = control<QCheckBox>("ck", key).isChecked();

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
    if (verdict)
        ui->tsOptions->setCurrentWidget(findChild<QWidget*>(verdict->field)->parentWidget());
    if (refused(verdict))
        return;
    if (options.Dossier_Bases != m_session.options.Dossier_Bases)
        m_session.Dossier_Base = options.Dossier_Bases;
    m_session.options = options;
    options.write(m_session.settings);
    accept();
}
