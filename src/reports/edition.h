#pragma once

#include "platform/date_time.h"
#include "reports/surface.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace reports {

enum class Mode { Apercu, Impression };

/// Takes each page of a report as soon as it is complete.
using Receveur = std::function<void(Page)>;

/// What all the pages of a report have in common.
struct Maquette {
    Format format = A4V;
    QString Titre_Etat; ///< without one, pages have no header line, no footer and no rules
    QString Sous_Titre_Etat;
    QStringList Titres_Colonnes;
    std::vector<double> X_Colonnes; ///< where the text of each column starts, then the right edge of the table
    bool Traits = true; ///< the columns are ruled
};

enum class Genre {
    Continuer, ///< a new page if this one is full
    Saut, ///< a new page now
    Fin, ///< the end of the report
};

/// One run of a report: it opens, breaks and closes the pages on which the report writes its lines.
class Edition {
public:
    Edition(Mode mode, DateTime moment, Receveur receveur);

    Surface Sortie;

    /// Opens the first page.
    void debut(Maquette maquette);

    /// Returns whether the page was closed: the report then repeats the names of its groups.
    bool Edition_Page(Genre genre);

    /// Whether a preview has grown long enough. It has then said so on the page, and the report must stop.
    bool Edition_Arret_Apercu();

    /// Hands over the open page, if any, as it stands.
    void livraison();

    double X(int colonne) const { return m_maquette.X_Colonnes.at(colonne); }

    /// Writes a text in a column of the current line, cut to the column's width.
    void cellule(int colonne, const QString& texte, Style style = Style::Normal);

    /// A rule across the table, with some room above and below.
    void separation();

private:
    void ouverture();
    void fermeture();
    void Edition_Entete();
    double titre(double debut, double fin);
    void Edition_Traits_Colonnes(double Y_Fin);
    void traitTableau(double y);
    double margeDroite() const;

    const Mode Mode_Edition;
    const DateTime m_moment;
    const Receveur m_receveur;
    Maquette m_maquette;
    int No_Page = 0;
    bool m_ouverte = false;
    std::optional<double> m_arret; // where the table of a stopped preview ends
};

/// The leading columns of a list, which name the groups that its lines belong to. A name is written on the first line
/// of its group, and again at the top of each page; a group without lines leaves no trace.
class Groupes {
public:
    enum Separation { Sans_Trait, Avec_Trait }; ///< between the groups of the first column

    explicit Groupes(Edition& edition, Separation separation = Sans_Trait);

    /// Starts a group in a column, and ends those of the columns to its right.
    void ouvre(int colonne, const std::optional<QString>& nom);

    /// Starts a line, on a new page if need be, with the names that are due.
    void ligne();

private:
    Edition& m_edition;
    const Separation m_separation;
    QStringList m_noms;
    int m_ecrits = 0;
    bool m_premiereLigne = true;
};

} // namespace reports
