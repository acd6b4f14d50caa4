#pragma once

#include "exchange/counters.h"
#include "schema/session.h"

#include <functional>
#include <map>

// The steps that the exports and the lists have in common.
namespace exchange {

/// Runs an export. Its failure is shown as it is, under `titreErreur`, and nothing follows.
void Exportation_Execution(User& user, const std::function<void()>& commande, const QString& titreErreur = {});

bool Exportation_Confirmation(User& user, const QString& question, const QString& titre);

/// Asks where to write. The proposed name is the program's, then `nom`.
std::optional<QString> Exportation_Fichier_Choix(Session& session, const QString& titre, const QString& nom);

/// Tells what the file holds, one line for each item of `contenu`, and the disc's error that came once it was in place,
/// if any, then offers to open it.
void Exportation_Fin(User& user, const QString& chemin, const QStringList& contenu, const QString& titre,
                     const std::optional<Error>& disque = std::nullopt);

/// The author who created a collection; an Error when that row is missing.
Auteur Collection_Auteur(const Base& base, const Collection& collection);

/// The name with the INSEE code in brackets.
QString Commune_Designation(const Commune& commune);

/// Whether the commune has a collection; the user is told when it has none.
bool Commune_Exportable(Session& session, const Commune& commune, const QString& titre);

/// Remembers the text that goes with each number, for the columns that repeat on every line.
class Libelles {
public:
    using Lecture = QString (*)(const Base&, std::optional<int>);
    /// Sees each text once, before it is given; it may throw.
    using Verification = std::function<void(const QString&)>;

    Libelles(const Base& base, Lecture lecture, Verification verification = {})
        : m_base(base)
        , m_read(lecture)
        , m_check(std::move(verification))
    {
    }

    const QString& operator[](std::optional<int> numero);

private:
    const Base& m_base;
    Lecture m_read;
    Verification m_check;
    std::map<std::optional<int>, QString> m_known;
};

} // namespace exchange
