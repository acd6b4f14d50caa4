#pragma once

#include "entry/register_entry.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Window.h"

#include <array>
#include <span>

class KeyedComboBox;
class Pave;
class QCheckBox;
class QGridLayout;
class QLabel;
class TextField;

/// The nine lines of a register-entry dialog, one for each act type, of which the first few are shown.
/// Leaving a view number carries it into the lines below, whatever they held.
class LignesVues : public Panel {
    Q_OBJECT

public:
    LignesVues(const Session& session, Pave& pave, QWidget* parent);

    /// Shows and ticks so many lines. Those that come into view repeat the years and views of the line above,
    /// unless all are to be emptied.
    void Saisie_Lignes_Disposition(int nombre, bool Effacement_Lignes);
    void Saisie_Vue_Finale_Affichage(bool visible);
    void Saisie_Vues_Libelles() { m_marks.clear(); }

    // These write into the shown lines.
    void Saisie_Annees_Recopie(const views::Bornes& annees);
    void Saisie_Types_Actes_Lecture(const QStringList& noms);
    void Premiere_Vue(const QString& numero);

    // These read the shown lines.
    std::vector<entry::Ligne> saisie() const;
    QStringList typesActes() const;

    /// Puts the fields next after this control in the order of the Tab key.
    void followInTabOrder(QWidget* previous);
    /// The buttons beside the fields, which typing skips, in the order of reading.
    QList<QWidget*> steps() const;
    void focusFirstYear();
    void focusFirstView();

signals:
    void changed();
    void laidOut();

private:
    struct Line {
        KeyedComboBox* cbVueTypeActe = nullptr;
        QCheckBox* ckSelect = nullptr;
        TextField* tVueAnDebut = nullptr;
        TextField* tVueAnFin = nullptr;
        TextField* tVueVueInitiale = nullptr;
        TextField* tVueVueFinale = nullptr;
        TextField* tVueNbActes = nullptr;
        QWidgetList values; ///< all that the tick shows
        QWidgetList lastView; ///< the last view with its buttons
    };

    void addTitles();
    void addLine(int line, const Entries& types, Pave& pave);
    QWidgetList addSteps(int line, TextField* field, int column, const char* name, const char* which);
    template <class Control>
    Control* addControl(int line, int column, const QString& name, const QString& toolTip);

    void Ligne_Affichage(const Line& line);
    void Vues_Report(int from, const QString& numero);
    std::span<const Line> shown() const { return std::span(m_lines).first(m_count); }

    QGridLayout* m_grid;
    QHash<int, QLabel*> m_titles; ///< by the column of their field
    std::array<Line, entry::Nb_Lignes> m_lines;
    int m_count = 0;
    ChangeMarks m_marks;
};
