/*
 * Filters the key presses of the whole application and opens the guide over the window in which a
 * plain F1 was pressed, except in the main window, a popup or the guide itself.
 */
#include "shell/ui/help_key.h"

#include "platform/guard.h"
#include "schema/session.h"
#include "search/ui/fAide.h"

#include <QApplication>
#include <QKeyEvent>

HelpKey::HelpKey(Session& session, QWidget& main)
    : QObject(&main)
    , m_session(session)
    , m_main(main)
{
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // A drop-down list or a menu is no place to open a window from.
    if (window == &m_main || qobject_cast<fAide*>(window) || window->windowType() == Qt::Popup)
        return false;
    // Holding the key down opens one guide: the repeats are swallowed without opening another.
    if (!key->isAutoRepeat())
        guarded(m_session.user, [&] { fAide(m_session, window).exec(); });
    return true;
}
