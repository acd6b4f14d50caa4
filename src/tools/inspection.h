#pragma once

#include "platform/text.h"
#include "schema/session.h"
#include "tools/check_report.h"

#include <QSet>

namespace tools {

/// Whether one value is known to be less than another. With a Null on either side a rule finds nothing.
inline bool isLess(std::optional<int> left, std::optional<int> right)
{
    return left && right && *left < *right;
}

/// The keys of a table, held in memory for the length of a check.
class Keys {
public:
    template <class Row>
    Keys(const engine::Query<Row>& rows, int Row::*key)
    {
        for (const Row& row : rows.only(key))
            m_keys.insert(row.*key);
    }

    bool contains(std::optional<int> key) const { return key && m_keys.contains(*key); }

private:
    QSet<int> m_keys;
};

/// The check of one table while it runs: where its findings go, and whether it may correct them.
class Inspection {
public:
    /// Without a report file, each finding comes in a message box.
    Inspection(Session& session, const Demande_Controle& demande, Suivi_Controle& suivi, Fichier_Erreurs* fichier,
               QString titre);

    Session& session;
    Base& base;
    const Demande_Controle& demande;

    qint64 Nb_Erreurs = 0;
    qint64 Nb_Corrections = 0;

    /// Runs the rules of the table. Returns false when the user stopped them.
    bool run(void (*rules)(Inspection&));

    /// Shows the progress of a walk that examines `count` rows.
    template <class Rows, class Examine>
    void walk(Rows&& rows, qint64 count, Examine examine)
    {
        m_watcher.Sablier(Suivi_Controle::Debut, count);
        for (auto& row : rows) {
            m_watcher.Sablier(Suivi_Controle::Pas, count);
            examine(row);
        }
        m_watcher.Sablier(Suivi_Controle::Fin, count);
    }

    /// Reports a finding. When the user stops at it this does not return, and run() does.
    void Traitement_Message(Gravite niveau, const QString& message);

    /// Reports a minor finding and, when corrections are asked for, makes `correction` and tells its remedy. Returns
    /// whether it was made. A report file tells of it once it is made, and of the finding alone when it fails; a
    /// message box, where the user may stop the check, comes before.
    bool correctIfAsked(const QString& message, const std::function<void()>& correction,
                        const QString& remedy = "La correction est effectuée automatiquement.");

    /// Writes a correction into a row, and dates it.
    void correct(const engine::Selection& row, std::vector<engine::Assignment> changes) const;

    /// Whether a column names an author who exists.
    bool isAuthor(std::optional<int> no) const { return m_authors.contains(no); }

private:
    struct Stopped {};

    Suivi_Controle& m_watcher;
    Fichier_Erreurs* m_report;
    QString m_title;
    Keys m_authors;
};

// The rules of the six tables.
void Controle_Types_Actes(Inspection& check);
void Controle_Commune(Inspection& check);
void Controle_Collections(Inspection& check);
void Controle_Registres(Inspection& check);
void Controle_Vues(Inspection& check);
void Controle_Auteurs(Inspection& check);

} // namespace tools
