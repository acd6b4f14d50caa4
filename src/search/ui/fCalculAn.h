#pragma once

#include "platform/ui/Window.h"
#include "search/republican.h"

#include <memory>

class Session;
class TextField;

namespace Ui {
class fCalculAn;
}

/// Turns a republican date into a Gregorian one.
class fCalculAn : public Dialog {
    Q_OBJECT

public:
    fCalculAn(Session& session, QWidget* parent);
    ~fCalculAn() override;

    /// Opens the window beside a year field, which then takes the year shown. With none, or when the window is left
    /// otherwise than by Fermer, the field is emptied.
    static void Annee_Saisie(Session& session, TextField* field);

private:
    void Calendrier_Listes_Remplissage();
    void Saisie_Effacement();
    void Resultats_Effacement();
    void Nom_Jour_Affichage();
    void Date_Calcul();
    void copyToClipboard();
    void moveBeside(const QWidget& field);
    search::DateRepublicaine chosen() const;
    void showResult(const search::DateCalculee& date);

    std::unique_ptr<Ui::fCalculAn> ui;
};
