#pragma once

#include "engine/mapping.h"

#include <iterator>

namespace engine {

/// A selection whose rows can be walked as row structs, in primary-key order unless told otherwise:
///
///     for (const Vue& vue : base.Table_Vues.walk(IDX_VUE_REGISTRE_NO, noRegistre))
///
/// Each walk has a cursor of its own, so walks nest freely. A loop may change or delete the row it stands on; one
/// that adds rows to the table it walks, or changes a column of the order, must walk toVector() instead.
template <class Row>
class Query : public Selection {
public:
    class Cursor {
    public:
        Cursor(Statement statement, std::shared_ptr<const Mapping::Projection> part)
            : m_statement(std::move(statement))
            , m_part(std::move(part))
        {
            ++*this;
        }

        /// The row lasts until the next step.
        Row& operator*() { return m_row; }
        Row* operator->() { return &m_row; }
        bool operator==(std::default_sentinel_t) const { return m_ended; }

        Cursor& operator++()
        {
            m_ended = !m_statement.step();
            if (!m_ended)
                (m_part ? *m_part : Row::mapping().whole()).read(m_statement, &m_row);
            return *this;
        }

    private:
        Statement m_statement;
        std::shared_ptr<const Mapping::Projection> m_part;
        Row m_row;
        bool m_ended = false;
    };

    Query(Database& database, Condition condition, const Mapping::Order* order = nullptr)
        : Selection(database, Row::mapping().definition().name, Row::mapping().quotedTable(), std::move(condition))
        , m_order(order)
    {
    }

    /// The rows that meet this condition too.
    Query where(const Condition& condition) const
    {
        Query narrowed = *this;
        narrowed.m_condition = m_condition && condition;
        return narrowed;
    }

    /// Reads these members alone and leaves the others unset: quicker, and possible on an older schema.
    /// Such a row must not be given to Table::update().
    template <class... Members>
    Query only(Members Row::*... members) const
    {
        Query narrowed = *this;
        narrowed.m_part = std::make_shared<Mapping::Projection>(Row::mapping().projection({offsetOf(members)...}));
        return narrowed;
    }

    Cursor begin() const
    {
        static const std::string byKey = "rowid";
        return {open((m_part ? *m_part : Row::mapping().whole()).sql, m_order ? m_order->sql : byKey), m_part};
    }

    std::default_sentinel_t end() const { return {}; }

    std::optional<Row> first() const
    {
        Cursor cursor = begin();
        return cursor == end() ? std::nullopt : std::optional(std::move(*cursor));
    }

    std::vector<Row> toVector() const
    {
        std::vector<Row> rows;
        for (Row& row : *this)
            rows.push_back(std::move(row));
        return rows;
    }

private:
    const Mapping::Order* m_order;
    std::shared_ptr<const Mapping::Projection> m_part; // null for the whole row
};

} // namespace engine
