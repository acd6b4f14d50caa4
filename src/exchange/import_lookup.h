#pragma once

#include "platform/text.h"
#include "schema/base.h"

#include <map>

namespace exchange {

/// Finds rows by a name that comes back on line after line, asking the base once for each. Letter case is ignored.
template <class Row>
class Recherche {
public:
    Recherche(const engine::Table<Row>& table, engine::Index<Row> index)
        : m_table(table)
        , m_index(index)
    {
    }

    /// Null when no row has that name. That is not remembered: the row may be added meanwhile.
    const Row* find(QStringView name)
    {
        if (const auto known = m_found.find(name); known != m_found.end())
            return &known->second;
        std::optional<Row> row = m_table.seek(m_index, name.toString());
        return row ? &m_found.emplace(name.toString(), std::move(*row)).first->second : nullptr;
    }

    /// For a name that has been verified.
    const Row& get(QStringView name)
    {
        const Row* row = find(name);
        if (!row)
            throw Error(Error::NoSuchRow, compose("\"%1\" est introuvable dans la base.", name));
        return *row;
    }

private:
    const engine::Table<Row>& m_table;
    engine::Index<Row> m_index;
    std::map<QString, Row, std::less<>> m_found;
};

/// How the names of a file lead to the rows of a base. The verification and the creation both ask here, so that they
/// cannot disagree.
class Repertoire {
public:
    explicit Repertoire(const Base& base);

    Recherche<Commune> communes;
    Recherche<TypeRegistre> typesRegistres;
    Recherche<TypeActe> typesActes;

    /// A spreadsheet drops the zero that opens some INSEE codes: this puts it back.
    static QString Code_Insee_Complet(QStringView code);

    /// The shelf-mark followed by " (Bis)", uncut, when the commune has a collection under that shelf-mark already.
    std::optional<QString> Cote_Bis(const Commune& commune, QStringView cote) const;

private:
    const Base& m_base;
};

} // namespace exchange
