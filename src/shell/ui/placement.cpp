/*
 * Restores a window's place from the settings and writes it back, with the normal geometry and the
 * maximised state kept apart so that both survive.
 */
#include "shell/ui/placement.h"

#include "platform/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr char Section[] = "Fenetre";
constexpr int Normal = 0;
constexpr int Maximised = 2;
constexpr int Farthest = 100'000;
constexpr QSize UsualSize(1180, 690);
constexpr QMargins Decorations(0, 32, 0, 0);

} // namespace

void Placement_Lecture(QWidget& window, const Settings& settings)
{
    QRect place(QPoint(), UsualSize);
    place.moveCenter(window.screen()->availableGeometry().center());
    place = {settings.number(Section, "Gauche", place.x(), -Farthest, Farthest),
             settings.number(Section, "Haut", place.y(), -Farthest, Farthest),
             settings.number(Section, "Largeur", place.width(), 1, Farthest),
             settings.number(Section, "Hauteur", place.height(), 1, Farthest)};

    const QScreen* screen = QGuiApplication::screenAt(place.center());
    // setGeometry leaves the title bar out, so 32 pixels are kept free above. On a 1920 by 1080
    // screen at the origin with no taskbar, a height of 690 lets y run from 32 to 390.
    const QRect room = (screen ? screen : window.screen())->availableGeometry() - Decorations;
    // The size is cut first: a window larger than the room would give std::clamp a lower bound
    // above its upper one.
    place.setSize(place.size().boundedTo(room.size()));
    place.moveTo(std::clamp(place.x(), room.x(), room.x() + room.width() - place.width()),
                 std::clamp(place.y(), room.y(), room.y() + room.height() - place.height()));
    window.setGeometry(place);
    if (settings.number(Section, "Taille", Normal) == Maximised)
        window.setWindowState(Qt::WindowMaximized);
}

void Placement_Ecriture(const QWidget& window, Settings& settings)
{
    if (window.isMinimized())
        return;
    // While the window is maximised, this still gives the place it returns to afterwards.
    const QRect place = window.normalGeometry();
    settings.setNumber(Section, "Haut", place.y());
    settings.setNumber(Section, "Gauche", place.x());
    settings.setNumber(Section, "Hauteur", place.height());
    settings.setNumber(Section, "Largeur", place.width());
    settings.setNumber(Section, "Taille", window.isMaximized() ? Maximised : Normal);
}
