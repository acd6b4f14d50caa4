#pragma once

#include "engine/table.h"
#include "schema/tables.h"

#include <memory>

/// An open base with its eleven tables. Nothing is read until asked for.
class Base {
    std::unique_ptr<engine::Database> m_database;

public:
    explicit Base(std::unique_ptr<engine::Database> database)
        : m_database(std::move(database))
    {
    }

    engine::Database& database() const { return *m_database; }

    /// Does all of `work` or, when it throws, none of it.
    void transaction(const std::function<void()>& work) { m_database->transaction(work); }
    /// The same, with the file that tells of it: see engine::Database::transaction().
    [[nodiscard]] engine::Database::Reported transaction(FileWriter& report, const std::function<void()>& work)
    {
        return m_database->transaction(report, work);
    }

    engine::Table<General> Table_General{*m_database};
    engine::Table<Auteur> Table_Auteurs{*m_database};
    engine::Table<Archives> Table_Archives{*m_database};
    engine::Table<Commune> Table_Communes{*m_database};
    engine::Table<Avancement> Table_Avancement{*m_database};
    engine::Table<Collection> Table_Collections{*m_database};
    engine::Table<Registre> Table_Registres{*m_database};
    engine::Table<Vue> Table_Vues{*m_database};
    engine::Table<TypeActe> Table_Types_Actes{*m_database};
    engine::Table<TypeRegistre> Table_Types_Registres{*m_database};
    engine::Table<Logiciel> Table_Logiciel{*m_database};
};
