#pragma once

#include "platform/ui/Window.h"
#include "schema/session.h"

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

private:
    template <class Control>
    Control& control(const char* prefix, const char* key) const;

    void Affichage();
    /// Reads the controls into `options`, up to the first bad value.
    Verdict Lecture(Options& options) const;
    void Enregistrement();

    Session& m_session;
    std::unique_ptr<Ui::fOptions> ui;
};
