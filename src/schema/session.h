#pragma once

#include "platform/date_time.h"
#include "platform/settings.h"
#include "platform/user.h"
#include "schema/base.h"
#include "schema/options.h"
#include "schema/position.h"

/// All that one run of the program holds: the user, the options, the open base and the place reached in it.
class Session {
public:
    Session(User& user, Settings& settings);
    Q_DISABLE_COPY_MOVE(Session)

    User& user;
    Settings& settings;
    Clock clock;
    Options options;
    Position position;

    /// The folder of the open base, or else of the last one chosen.
    QString Dossier_Base;

    /// The author of all changes: the first of the base, by number.
    int No_Auteur_Courant = 0;

    // The rows on which the reference windows reopen; 0 for none.
    int No_Auteur_Affiche = 0;
    int No_Type_Acte_Courant = 0;
    int No_Type_Registre_Courant = 0;
    int No_Logiciel_Courant = 0;

    /// The field that the keypad of the act-entry dialog types into when it reopens; empty for none.
    QString Pave_Champ;

    /// Once no calculator has been found, its buttons stay disabled.
    bool Calculatrice_Absente = false;

    bool isOpen() const { return Base_Donnees != nullptr; }

    /// The open base; an Error when there is none.
    Base& base() const;

    /// The full path and the file name of the open base; empty when there is none.
    QString Chemin_Base() const;
    QString Nom_Base() const;

    /// The password that guards every base: a built-in default that a setting overrides.
    QString Mot_De_Passe() const;

    /// Makes a base of the current schema the open one, with no position.
    void attach(std::unique_ptr<Base> base);
    /// Tells the user of the disc's error that comes once the work of a transaction is in `base`, as the command goes
    /// on.
    void hearDiscFailures(Base& base);
    void detach();

    /// Reads the author of all changes again, after authors have been deleted.
    void Auteur_Courant_Lecture();

    /// Stamps a row that is about to be inserted.
    template <class Row>
    void stampNew(Row& row) const
    {
        row.DATE_CRE = clock.today();
        row.NO_AUTEUR = No_Auteur_Courant;
        if constexpr (requires { row.DATE_MAJ; })
            stampChanged(row);
    }

    /// Stamps a row that is about to be updated. Collections, registers and view ranges keep their creator.
    template <class Row>
    void stampChanged(Row& row) const
    {
        static_assert(!std::same_as<Row, Auteur>, "NO_AUTEUR is the key of an author");
        row.DATE_MAJ = clock.today();
        if constexpr (std::same_as<Row, Collection> || std::same_as<Row, Registre> || std::same_as<Row, Vue>)
            row.NO_ADMIN = row.NO_AUTEUR == No_Auteur_Courant ? 0 : No_Auteur_Courant;
        else
            row.NO_AUTEUR = No_Auteur_Courant;
    }

    /// Stamps a row and stores it: as a new row, under the next key, when its key is 0. Returns the key.
    template <class Row>
    int store(engine::Table<Row>& table, Row row, int Row::*key) const
    {
        if (row.*key == 0) {
            row.*key = table.nextKey();
            stampNew(row);
            table.insert(row);
        } else {
            stampChanged(row);
            table.update(row);
        }
        return row.*key;
    }

private:
    std::unique_ptr<Base> Base_Donnees;
};
