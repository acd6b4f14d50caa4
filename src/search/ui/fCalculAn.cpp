/*
 * Takes a republican date from three lists and shows its Gregorian counterpart. A change in one of
 * the lists clears the result and names the day again at once, while the conversion waits for
 * Date_Calcul, which checks, warns if need be, then converts. The window can also be run modally
 * through Annee_Saisie, which takes the year from the result label.
 */
#include "search/ui/fCalculAn.h"

#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "schema/session.h"
#include "ui_fCalculAn.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

fCalculAn::fCalculAn(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , ui(std::make_unique<Ui::fCalculAn>())
{
    setUpForm(*ui);
    Touche_Entree(this, session.options.Option_ToucheEntree);
    for (const KeyedComboBox* list : {ui->cbJourRepub, ui->cbMoisRepub, ui->cbAnRepub}) {
        on(list, &QComboBox::currentIndexChanged, [this] {
            Resultats_Effacement();
            Nom_Jour_Affichage();
        });
    }
    onClick(ui->bCalculerTemps, [this] { Date_Calcul(); });
    onClick(ui->bEffacerTemps, [this] { Saisie_Effacement(); });
    onClick(ui->bColler, [this] { copyToClipboard(); });
    onClick(ui->bFermerTemps, [this] { accept(); });

    Calendrier_Listes_Remplissage();
    Saisie_Effacement();
}

fCalculAn::~fCalculAn() = default;

void fCalculAn::Annee_Saisie(Session& session, TextField* field)
{
    fCalculAn calculator(session, field->window());
    calculator.moveBeside(*field);
    // The label can be read after the window has closed because calculator lives until this
    // function returns.
    field->setText(calculator.exec() == Accepted ? calculator.ui->lAnCalculTemps->text() : QString());
}

void fCalculAn::Calendrier_Listes_Remplissage()
{
    ui->cbJourRepub->setEntries(search::Jours_Republicains());
    ui->cbMoisRepub->setEntries(search::Mois_Republicains());
    ui->cbAnRepub->setEntries(search::Ans_Republicains());
}

void fCalculAn::Saisie_Effacement()
{
    // Cleared explicitly: a list already on its empty entry reports no change, so its handler
    // would not run.
    Resultats_Effacement();
    for (KeyedComboBox* list : {ui->cbJourRepub, ui->cbMoisRepub, ui->cbAnRepub})
        list->selectKey(0);
}

void fCalculAn::Resultats_Effacement()
{
    ui->lNomJourRepub->clear();
    showResult({});
}

void fCalculAn::Nom_Jour_Affichage()
{
    ui->lNomJourRepub->setText(search::Nom_Jour(chosen()));
}

void fCalculAn::Date_Calcul()
{
    const search::DateRepublicaine date = chosen();
    if (refused(search::Date_Controle(date)))
        return;
    // Unlike a refusal, the warning does not stop the conversion.
    if (const QString warning = search::Date_Avertissement(date); !warning.isEmpty())
        user().warn(warning);
    showResult(search::Date_Conversion(date));
}

void fCalculAn::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(compose("%1 %2 %3", ui->cbJourRepub->currentText(),
                                                  ui->cbMoisRepub->currentText(), ui->cbAnRepub->currentText()));
}

void fCalculAn::moveBeside(const QWidget& field)
{
    constexpr int Gap = 8;
    constexpr int TitleBar = 32;
    adjustSize();
    const QPoint wanted = field.mapToGlobal(field.rect().topRight()) + QPoint(Gap, 0);
    // The rectangle holds the positions allowed for the window's top left corner. On a screen of
    // 1920 by 1080 at the origin, a window 400 wide gets a right limit of 1919 - 408 = 1511, so
    // beside a field that ends near 1700 it is moved back to 1511.
    const QRect room = field.screen()->availableGeometry().adjusted(0, 0, -width() - Gap, -height() - TitleBar);
    // The left and top limits are applied last, so they win when the window is larger than the
    // screen.
    move(qMax(room.left(), qMin(wanted.x(), room.right())), qMax(room.top(), qMin(wanted.y(), room.bottom())));
}

search::DateRepublicaine fCalculAn::chosen() const
{
    // A list without a key counts as 0, the value of a part that is not given.
    return {.jour = ui->cbJourRepub->key().value_or(0),
            .mois = ui->cbMoisRepub->key().value_or(0),
            .an = ui->cbAnRepub->key().value_or(0)};
}

void fCalculAn::showResult(const search::DateCalculee& date)
{
    ui->lNomJourCalculTemps->setText(date.nomJour);
    ui->lJourCalculTemps->setText(date.jour);
    ui->lMoisCalculTemps->setText(date.mois);
    ui->lAnCalculTemps->setText(date.an);
}
