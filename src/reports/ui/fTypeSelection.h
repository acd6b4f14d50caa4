#pragma once

#include "platform/ui/Window.h"
#include "reports/request.h"

#include <memory>

class Base;
class Session;

namespace Ui {
class fTypeSelection;
}

/// Narrows a list of a commune to one type, of act or of register, and then shows it.
class fTypeSelection : public Dialog {
    Q_OBJECT

public:
    /// What tells one picker from the other.
    struct Kind {
        const char* windowName;
        const char* captionName;
        const char* listName;
        const char* title;
        const char* invitation;
        const char* caption;
        const char* noneChosen;
        Entries (*types)(const Base&);
    };

    static const Kind fActeSelection;
    static const Kind fRegistreSelection;

    fTypeSelection(Session& session, const Kind& kind, reports::Demande demande, QWidget* parent);
    ~fTypeSelection() override;

private:
    void print();

    std::unique_ptr<Ui::fTypeSelection> ui;
    Session& m_session;
    const Kind& m_kind;
    reports::Demande m_demande;
};
