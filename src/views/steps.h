#pragma once

#include <QString>

#include <optional>

/// The arithmetic that spares typing: step buttons, and the years and views proposed for the next range.
/// It works on the texts of fields; a text that it can make nothing of comes back unchanged.
namespace views {

/// A view number moved by a positive or negative step. It never falls to zero.
QString Vue_Pas(const QString& numero, int pas);

/// A year moved by a positive or negative step. Only the initial year moves forward from an empty field.
QString Annee_Pas(const QString& annee, int pas, bool initiale);

/// The two ends of a span of years or of views, as typed.
struct Bornes {
    QString debut;
    QString fin;

    friend bool operator==(const Bornes&, const Bornes&) = default;
};

/// The span of the same length just after, or just before, this one. A republican year, written as two years,
/// moves by one year only. Nothing when the span is not made of numbers.
std::optional<Bornes> Annees_Suivantes(const Bornes& annees);
std::optional<Bornes> Annees_Precedentes(const Bornes& annees);

/// The one view that follows these.
std::optional<Bornes> Vues_Suivantes(const Bornes& vues);

/// "An II" for 1793-1794 to "An XIII" for 1804-1805; empty for any other span.
QString Annee_Republicaine(const Bornes& annees);

} // namespace views
