#include "reference/ui/Editeur.h"

#include "platform/text.h"
#include "platform/ui/Fields.h"
#include "schema/labels.h"
#include "ui_Editeur.h"

Editeur::Editeur(Session& session, QWidget* parent)
    : Dialog(session.user, parent)
    , m_session(session)
    , m_cadre(std::make_unique<Ui::Editeur>())
{
    setUpForm(*m_cadre);
    m_cadre->frListe->hide();
    m_cadre->bAjouter->hide();
    m_cadre->bSupprimer->hide();

    on(&m_marks, &ChangeMarks::changed, [this] { Modification(); });
    onClick(m_cadre->bEnregistrer, [this] {
        // The button is now disabled: the focus goes where the next key press is most likely wanted.
        if (Enregistrement())
            (m_cadre->bAjouter->isVisible() ? m_cadre->bAjouter : m_cadre->bFermer)->setFocus(Qt::TabFocusReason);
    });
    onClick(m_cadre->bAnnuler, [this] {
        Affichage();
        focusFirstField();
    });
    onClick(m_cadre->bFermer, [this] { reject(); });
}

Editeur::~Editeur() = default;

QWidget* Editeur::fiche() const
{
    return m_cadre->frFiche;
}

void Editeur::Fiche_Branchement(QWidget* first, const QList<QWidget*>& ordinaires)
{
    m_firstField = first;
    setWindowTitle(fiche()->windowTitle());
    prepareForm(fiche());
    m_marks.watchBuddies(fiche());
    Touche_Entree(fiche(), m_session.options.Option_ToucheEntree, ordinaires);
    for (QWidget* control : ordinaires) {
        if (auto* field = qobject_cast<TextField*>(control))
            field->keepUnselectedOnEntry();
    }

    // Built last, the fields would otherwise follow the buttons.
    QList<QWidget*> order{m_cadre->bDernier};
    for (QWidget* field = first; fiche()->isAncestorOf(field); field = field->nextInFocusChain()) {
        if (field->focusPolicy() & Qt::TabFocus && !field->focusProxy())
            order += field;
    }
    chainTabOrder(order);
}

void Editeur::focusFirstField()
{
    m_firstField->setFocus(Qt::TabFocusReason);
}

void Editeur::Affichage()
{
    m_marks.showUnmarked([this] { Affichage_Champs(); });
    Modif = false;
    Boutons_Affichage();
}

void Editeur::Estampille_Affichage(const QString& numero, const Estampille& stamps)
{
    m_cadre->lNumero->setText(numero);
    m_cadre->ldateCre->setText(compose("Création le %1", stamps.DATE_CRE));
    m_cadre->lDateMaj->setText(compose("Mise à jour le %1", stamps.DATE_MAJ));
    m_cadre->lAuteur->setText("Auteur : " + mCorbelune::Auteur_Nom(base(), stamps.NO_AUTEUR));
}

void Editeur::Modification()
{
    Modif = true;
    Boutons_Affichage();
}

void Editeur::Boutons_Affichage()
{
    m_cadre->bEnregistrer->setEnabled(Modif);
    m_cadre->bAnnuler->setEnabled(Modif);
}

bool Editeur::Enregistrement()
{
    if (!Modif)
        return true;
    if (refused(Controle_Saisie()))
        return false;
    Ecriture();
    return true;
}

bool Editeur::Fermeture_Accord()
{
    if (!Modif)
        return true;
    const Answer answer = user().ask({.text = "Voulez-vous enregistrer les modifications ?", .cancellable = true});
    return answer == Answer::No || (answer == Answer::Yes && Enregistrement());
}

void Editeur::reject()
{
    guarded(user(), [this] {
        if (Fermeture_Accord())
            Dialog::reject();
    });
}

void Editeur::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        m_cadre->bAnnuler->click();
    else
        Dialog::keyPressEvent(event);
}
