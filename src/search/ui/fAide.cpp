/*
 * Puts the guide on screen while the window is being built: the resource text is read, completed
 * with the program's title and version, and set as plain text, so nothing has to be called after
 * the constructor.
 */
#include "search/ui/fAide.h"

#include "platform/files.h"
#include "platform/product.h"
#include "platform/text.h"
#include "schema/session.h"
#include "ui_fAide.h"

#include <QScreen>

fAide::fAide(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fAide>())
{
    setUpForm(*ui);
    QFont font("Verdana");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.6);
    ui->tInfo->setFont(font);
    Aide_Affichage();

    // Some desktops refuse to maximise a dialog, but not a plain window.
    setWindowFlags(Qt::Window);
    // Centred while the window is still in its normal state, before it is maximised.
    move(screen()->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

fAide::~fAide() = default;

void fAide::Aide_Affichage()
{
    const Busy busy(user());
    const QString guide = QString::fromUtf8(readFile(":/aide.txt")).trimmed();
    ui->tInfo->setPlainText(compose(guide, product::title(), product::version()));
}
