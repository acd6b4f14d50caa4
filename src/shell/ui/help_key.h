#pragma once

#include <QObject>

class QWidget;
class Session;

/// F1 opens the guide from every window, as it does from the main window's menu, whose shortcut does not reach the
/// dialogs: those of the program, and Qt's own message boxes and file dialogs.
class HelpKey : public QObject {
public:
    /// Watches the whole application for as long as it lives; `main` keeps its own shortcut.
    HelpKey(Session& session, QWidget& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& m_session;
    QWidget& m_main;
};
