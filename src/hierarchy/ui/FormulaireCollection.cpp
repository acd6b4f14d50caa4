/*
 * Shows a collection as editable fields and gives them back as a SaisieCollection, without writing
 * to the base. Affichage fills the form, saisie reads it, and Controle hands that reading to the
 * check, then puts back the format, which the check may have changed. The usage given to the
 * constructor decides which controls are seen; an update also lines its fields up in one column
 * and marks those that change. Format_Affichage must run after a change to the link or to the
 * format, as both decide whether the format is seen.
 */
#include "hierarchy/ui/FormulaireCollection.h"

#include "platform/text.h"
#include "platform/ui/ChangeMarks.h"
#include "schema/labels.h"
#include "ui_FormulaireCollection.h"
#include "views/address.h"

#include <QMenu>

using namespace hierarchy;

FormulaireCollection::FormulaireCollection(Session& session, Usage usage, QWidget* parent)
    : Panel(session.user, parent)
    , m_session(session)
    , m_usage(usage)
    , ui(std::make_unique<Ui::FormulaireCollection>())
    , m_marks(new ChangeMarks(this))
{
    setUpForm(*ui);
    // The update boxes are found by the start of their object name, so a new one must follow that
    // pattern to be hidden in the other usages.
    for (QCheckBox* update : findChildren<QCheckBox*>(QRegularExpression("^ckChange")))
        update->setVisible(usage == Usage::Mise_A_Jour);
    for (QWidget* mark : QWidgetList{ui->ckCollectionValidation, ui->lCollectionTitre_11, ui->tCollectionDateExport})
        mark->setVisible(usage != Usage::Creation);
    ui->ckCollectionExport->setVisible(usage == Usage::Onglet);
    ui->ckRegistreUnique->setChecked(usage == Usage::Creation);

    auto* mpInsertionVue = new QMenu("InsertionVue", this);
    mpInsertionVue->setObjectName("mpInsertionVue");
    // The mark is captured by value, but a QStringView does not own its characters: the text
    // behind it has to live as long as the menu.
    const auto offer = [&](const char* name, const char* caption, QStringView marque) {
        QAction* entry = mpInsertionVue->addAction(caption);
        entry->setObjectName(name);
        onClick(entry, [this, marque] { Saisie_Insertion_Marque_Vue(marque); });
    };
    offer("mpInsertionVueNo", "Numéro automatique de la vue [NO_VUE] ", views::Marque_No_Vue);
    offer("mpInsertionVueAdresse", "Adresse manuelle de la vue [ADR_VUE]", views::Marque_Adr_Vue);
    ui->bNoVue->setMenu(mpInsertionVue);
    // The style leaves no room for the arrow of the menu, which would touch the caption.
    ui->bNoVue->setMinimumWidth(ui->bNoVue->sizeHint().width() + ui->bNoVue->fontMetrics().height());

    on(ui->tCollectionLien, &NoteField::textChanged, [this] { Format_Affichage(); });
    // The date is what saisie reads, and the box follows it. A click on the box goes the other
    // way: it writes today's date or empties the field.
    on(ui->tCollectionDateExport, &TextField::textChanged,
       [this](const QString& date) { ui->ckCollectionExport->setChecked(!date.isEmpty()); });
    onClick(ui->ckCollectionExport, [this] {
        ui->tCollectionDateExport->setText(ui->ckCollectionExport->isChecked() ? toText(m_session.clock.today())
                                                                               : QString());
    });

    if (usage == Usage::Mise_A_Jour) {
        Mise_A_Jour_Disposition();
        Mise_A_Jour_Branchement();
    }
}

FormulaireCollection::~FormulaireCollection() = default;

void FormulaireCollection::Mise_A_Jour_Disposition()
{
    // A field that shares a line elsewhere moves to the line of its update box, so that the boxes make one column.
    const auto move = [this](QCheckBox* update, QWidget* caption, QWidget* field, Qt::Alignment alignment = {}) {
        // Only the row matters among the four results. Each box must lie directly in ui->champs:
        // for another, indexOf gives -1 and row stays 0, which would send the field to the first
        // line.
        int row = 0;
        int unused = 0;
        ui->champs->getItemPosition(ui->champs->indexOf(update), &row, &unused, &unused, &unused);
        if (caption)
            ui->champs->addWidget(caption, row, 1);
        ui->champs->addWidget(field, row, 2, alignment);
    };
    move(ui->ckChangeReference, ui->lCollectionTitre_1, ui->tCollectionAutreReference);
    move(ui->ckChangeNbVues, ui->lCollectionTitre_5, ui->tCollectionNbVues, Qt::AlignLeft);
    move(ui->ckChangePublication, nullptr, ui->ckCollectionPublicationDetaillee, Qt::AlignLeft);
    move(ui->ckChangeValidation, nullptr, ui->ckCollectionValidation, Qt::AlignLeft);
    move(ui->ckChangeDateExport, ui->lCollectionTitre_11, ui->tCollectionDateExport, Qt::AlignLeft);
    ui->champs->setSpacing(8);
}

void FormulaireCollection::Mise_A_Jour_Branchement()
{
    // The mark goes on the label while the field is watched through buddy(), so each of these
    // labels needs its field as buddy in the form.
    for (QLabel* caption :
         {ui->lCollectionTitre_0, ui->lCollectionTitre_1, ui->lCollectionTitre_2, ui->lCollectionTitre_3,
          ui->lCollectionTitre_4, ui->lCollectionTitre_5, ui->lCollectionTitre_7, ui->lCollectionTitre_9})
        m_marks->watch(caption->buddy(), caption);
    Touche_Entree(this, m_session.options.Option_ToucheEntree,
                  {ui->tCollectionCote, ui->tCollectionNote, ui->tCollectionDateExport});

    on(ui->tCollectionFormatNoVue, &TextField::left, [this] {
        // The field also loses the focus when it is hidden.
        if (!ui->tCollectionFormatNoVue->isVisible())
            return;
        // The check works on a copy, from which only the format is taken back. Its answer is not
        // used here: the user may leave the field in any case, and Controle judges the whole form.
        SaisieCollection typed = saisie();
        Saisie_Controle_Format_No_Vue(user(), typed);
        ui->tCollectionFormatNoVue->setText(typed.formatNoVue);
    });
}

void FormulaireCollection::Chargement()
{
    ui->cbCollectionTypesRegistre->setEntries(mCorbelune::Types_Registres_Chargement(m_session.base()));
}

void FormulaireCollection::Affichage(const SaisieCollection& valeurs, const QString& lienArchives, bool nouvelle)
{
    ui->tCollectionCote->setText(valeurs.cote);
    ui->tCollectionAutreReference->setText(valeurs.reference);
    ui->tCollectionSubdivision->setText(valeurs.subdivision);
    ui->tCollectionAnDebut->setText(valeurs.anDebut);
    ui->tCollectionAnFin->setText(valeurs.anFin);
    ui->tCollectionNbVues->setText(valeurs.nbVues);
    ui->lCollectionTitre_6->setVisible(nouvelle);
    // Hiding the frame also makes saisie report no single register, whatever its box says.
    ui->frCollectionRegistre->setVisible(nouvelle);
    ui->lCollectionLienDebut->setText(lienArchives);
    ui->tCollectionLien->setText(valeurs.lien);
    ui->ckCollectionAccesDirect->setChecked(valeurs.accesDirect);
    ui->tCollectionFormatNoVue->setText(valeurs.formatNoVue);
    ui->tCollectionNote->setText(valeurs.note);
    ui->ckCollectionPubliNote->setChecked(valeurs.publiNote);
    ui->ckCollectionPublicationDetaillee->setChecked(valeurs.publicationDetaillee);
    ui->ckCollectionValidation->setChecked(valeurs.validation);
    ui->tCollectionDateExport->setText(valeurs.dateExport);
    // Setting the link may already have called this, but with the old format still in its field;
    // this call sees both new values.
    Format_Affichage();
    // Has to come last, or the values just set would count as changes by the user.
    m_marks->clear();
}

SaisieCollection FormulaireCollection::saisie() const
{
    // isHidden() tells whether the frame itself was hidden. isVisible() would also be false while
    // the form lies in a tab or window that is not shown, and the wish for a register would be
    // lost.
    return {.cote = ui->tCollectionCote->text(),
            .reference = ui->tCollectionAutreReference->text(),
            .subdivision = ui->tCollectionSubdivision->text(),
            .anDebut = ui->tCollectionAnDebut->text(),
            .anFin = ui->tCollectionAnFin->text(),
            .nbVues = ui->tCollectionNbVues->text(),
            .registreUnique = !ui->frCollectionRegistre->isHidden() && ui->ckRegistreUnique->isChecked(),
            .typeRegistre = ui->cbCollectionTypesRegistre->key(),
            .lien = ui->tCollectionLien->text(),
            .accesDirect = ui->ckCollectionAccesDirect->isChecked(),
            .formatNoVue = ui->tCollectionFormatNoVue->text(),
            .note = ui->tCollectionNote->text(),
            .publiNote = ui->ckCollectionPubliNote->isChecked(),
            .publicationDetaillee = ui->ckCollectionPublicationDetaillee->isChecked(),
            .validation = ui->ckCollectionValidation->isChecked(),
            .dateExport = ui->tCollectionDateExport->text()};
}

ChampsCollection FormulaireCollection::champsCoches() const
{
    return {.cote = ui->ckChangeCote->isChecked(),
            .reference = ui->ckChangeReference->isChecked(),
            .subdivision = ui->ckChangeSubdivision->isChecked(),
            .annees = ui->ckChangeAnnee->isChecked(),
            .nbVues = ui->ckChangeNbVues->isChecked(),
            .lien = ui->ckChangeLienVue->isChecked(),
            .acces = ui->ckChangeAccesVue->isChecked(),
            .note = ui->ckChangeNote->isChecked(),
            .publicationDetaillee = ui->ckChangePublication->isChecked(),
            .validation = ui->ckChangeValidation->isChecked(),
            .dateExport = ui->ckChangeDateExport->isChecked()};
}

bool FormulaireCollection::Controle(const ContexteCollection& contexte)
{
    SaisieCollection typed = saisie();
    const Verdict verdict = Saisie_Controle_Collection(m_session, typed, contexte);
    // Put back even after a refusal, since the user's answers may have changed the format by then.
    // No signal of this field updates its visibility, hence the next call.
    ui->tCollectionFormatNoVue->setText(typed.formatNoVue);
    Format_Affichage();
    return !refused(verdict);
}

void FormulaireCollection::Verrouillage(bool locked)
{
    // Direct children are enough, since Qt disables what lies inside a disabled widget. For the
    // same reason the validation box must be a direct child too. It stays usable because
    // Collection_Ecriture accepts that one change on a validated row.
    for (QWidget* control : ui->frCollectionNom->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(!locked || control == ui->ckCollectionValidation);
}

void FormulaireCollection::watchBoxes(ChangeMarks& marks) const
{
    for (QCheckBox* box : {ui->ckRegistreUnique, ui->ckCollectionAccesDirect, ui->ckCollectionPubliNote,
                           ui->ckCollectionPublicationDetaillee, ui->ckCollectionValidation})
        marks.watch(box);
}

QWidget* FormulaireCollection::firstField() const
{
    return ui->tCollectionCote;
}

QWidget* FormulaireCollection::lastField() const
{
    return ui->tCollectionDateExport;
}

QList<QWidget*> FormulaireCollection::aids() const
{
    return {ui->bNoVue};
}

void FormulaireCollection::Saisie_Insertion_Marque_Vue(QStringView marque)
{
    // The mark takes the place of the selected text: select 12 in "vue=12" and the mark replaces
    // the number. Without a selection nothing changes.
    if (!ui->tCollectionLien->textCursor().hasSelection())
        return;
    ui->tCollectionLien->insertPlainText(marque.toString());
    // The insertion above has already run Format_Affichage with the old format. The call below is
    // the one that hides the field when the address mark replaces the last number mark.
    ui->tCollectionFormatNoVue->setText(marque == views::Marque_No_Vue ? "0" : "");
    Format_Affichage();
}

void FormulaireCollection::Format_Affichage()
{
    // A format that is not empty is never hidden, since the check may speak of it.
    const QString lien = ui->tCollectionLien->text();
    // With link and format both empty, the field is shown in a creation and hidden in the other
    // usages. In a creation the address mark hides it, unless a number mark is there too.
    const bool shown = lien.contains(views::Marque_No_Vue) || !ui->tCollectionFormatNoVue->text().isEmpty()
        || (m_usage == Usage::Creation && !lien.contains(views::Marque_Adr_Vue));
    ui->lCollectionTitre_9->setVisible(shown);
    ui->tCollectionFormatNoVue->setVisible(shown);
}
