#pragma once

#include <QString>

class Session;

namespace search {

/// Opens in the browser, once the user has confirmed, the range of a collection that holds a view; or says why it
/// cannot. `vue` is the view as a result of the search shows it, and `commune` the name to give in the question.
void Visualisation_Vue(const Session& session, int noCollection, const QString& vue, const QString& commune);

} // namespace search
