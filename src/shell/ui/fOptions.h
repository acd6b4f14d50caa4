#pragma once

#include "platform/ui/Window.h"
#include "schema/session.h"

#include <vector>

class QCheckBox;
class TextField;

namespace Ui {
class fOptions;
}

/// The options dialog. When it is accepted, the session's options have been changed and stored.
/// Each control bears the name of its option's key, after its prefix.
class fOptions : public Dialog {
    Q_OBJECT

public:
    fOptions(Session& session, QWidget* parent);
    ~fOptions() override;

    /// The name of the control of an option: the prefix, then the key without its accents.
    static QString controlName(const char* prefix, const char* key);

private:
    /// The options of a list, each with its control. One whose control the form lacks is left out and keeps its
    /// value, so that the dialog still works and the test of the options alone fails, naming the control.
    template <class Control, class Option>
    std::vector<std::pair<const Option*, Control*>> controls(const char* prefix, std::span<const Option> options) const;

    void Affichage();
    /// Reads the controls into `options`, up to the first bad value.
    Verdict Lecture(Options& options) const;
    void Enregistrement();

    Session& m_session;
    std::unique_ptr<Ui::fOptions> ui;
    std::vector<std::pair<const OptionKey<QString>*, TextField*>> m_dossiers;
    std::vector<std::pair<const OptionNombre*, TextField*>> m_nombres;
    std::vector<std::pair<const OptionKey<bool>*, QCheckBox*>> m_fonctions;
};
