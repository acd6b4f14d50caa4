// What all the editors share, worked on the viewer programs.

#include "platform/ui/Fields.h"
#include "platform/ui/Lists.h"
#include "reference/ui/fLogiciels.h"
#include "support/Driver.h"
#include "support/SessionTest.h"

namespace {

// Opens the editor on the example base with its first row shown. The helpers turn the state of the
// window into short texts, so that one comparison covers all the buttons or arrows, including
// those that must be disabled.
class Editor : public ExampleTest {
protected:
    // The captions of the buttons that are enabled.
    QString buttons() const { return enabledOf({"bAjouter", "bEnregistrer", "bAnnuler", "bSupprimer"}); }
    QString arrows() const { return enabledOf({"bPremier", "bAvant", "bApres", "bDernier"}); }
    std::optional<int> highlighted() const { return form.get<KeyedList>("lbLogiciel").key(); }
    QString storedName(int key) const { return base().Table_Logiciel.get(key).LOGICIEL; }

    // The window must be declared before the driver, since members are built in this order and the
    // driver takes hold of the window.
    fLogiciels window{session};
    Driver form{window};

private:
    QString enabledOf(const QStringList& names) const
    {
        QStringList captions;
        for (const QString& name : names) {
            // The captions carry an & for the keyboard shortcut, which is removed to compare them
            // as they read on screen.
            if (form.isEnabled(name))
                captions += form.text(name).remove(u'&');
        }
        return captions.join(u' ');
    }
};

TEST_F(Editor, AChangeIsMarkedUntilEscapeDropsIt)
{
    EXPECT_EQ(buttons(), "Ajouter Supprimer");
    form.type("tSociete", "Autre");
    EXPECT_EQ(buttons(), "Enregistrer Annuler");
    EXPECT_TRUE(form.isRed("lSociete"));
    EXPECT_FALSE(form.isRed("lLogiciel"));
    form.picture("fLogiciels");

    form.press(Qt::Key_Escape);
    EXPECT_EQ(form.text("tSociete"), "");
    EXPECT_FALSE(form.isRed("lSociete"));
    EXPECT_EQ(buttons(), "Ajouter Supprimer");
    // With nothing left to drop, a second Escape must not close the window.
    form.press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Editor, ARowIsAddedFromTheKeyboardAndAnEditDatesItAnew)
{
    session.options.Option_ToucheEntree = true;
    form.click("bAjouter");
    EXPECT_EQ(buttons(), "");
    // The optional counts as true when a row is highlighted, whatever its key, so the line also
    // checks that the list has no current row while one is being added.
    EXPECT_FALSE(form.isVisible("bApres") || form.isVisible("frMiseAJour") || highlighted());
    // Enter leads from the name to the company. The Enter after "Soc" stays in that field, so the
    // two halves join to "Société". Tab goes on to the note, and the closing Enters end with the
    // row stored, without a click.
    form.typeKeys("Abaque \nSoc\niété\tNote\n\n");
    // The new row stands last although its name would sort first, and the trailing space of the
    // name is kept.
    EXPECT_EQ(form.entries("lbLogiciel").back(), "Abaque ");
    EXPECT_EQ(form.text("lnbLogiciels"), "12 logiciels");
    EXPECT_EQ(form.text("lNoType"), "Numéro interne : Log_12");
    EXPECT_EQ(base().Table_Logiciel.get(12).SOCIETE, "Société");
    EXPECT_EQ(base().Table_Logiciel.get(12).NOTE, "Note");

    // A day later, the date of an edit can be told from that of the row just added.
    session.clock.stopAt(today.addDays(1));
    form.choose("lbLogiciel", "Gaia");
    EXPECT_EQ(form.text("lAuteur"), "Auteur : Vanisse");
    form.type("tLogiciel", "Gaïa\t");
    EXPECT_FALSE(form.get<TextField>("tSociete").hasSelectedText());
    form.click("bEnregistrer");
    EXPECT_EQ(form.text("ldateCre"), "Création le 14/08/2016");
    EXPECT_EQ(base().Table_Logiciel.get(6).NO_AUTEUR, 1);
}

TEST_F(Editor, ChoosingAnotherRowSavesTheChangedOneAndStaysOnIt)
{
    form.type("tLogiciel", "Thot");
    // The name is already taken, so the save that the choice sets off fails. The editor must stay
    // on the changed row, with the text kept and the focus on the field to correct.
    user.expectMessage("Ce logiciel existe déjà.");
    form.choose("lbLogiciel", "Gaia");
    EXPECT_EQ(form.text("tLogiciel"), "Thot");
    EXPECT_EQ(form.focus(), "tLogiciel");
    // Supprimer must never be offered for another row than the highlighted one.
    form.click("bAnnuler");
    EXPECT_EQ(highlighted(), 1);

    form.type("tLogiciel", "Premier");
    form.choose("lbLogiciel", "Gaia");
    EXPECT_EQ(storedName(1), "Premier");
    // The choice of Gaia was used up by the save, and the highlight is still on row 1. The Down
    // key therefore leads to row 2 and not to the one after Gaia.
    EXPECT_EQ(highlighted(), 1);
    form.press(Qt::Key_Down);
    EXPECT_EQ(form.text("tLogiciel"), "Archinoë");
}

TEST_F(Editor, TheNavigationSavesThenMovesAndStopsAtTheEnds)
{
    form.type("tLogiciel", "Premier");
    // Each step starts where the one before ended. Reaching an end by < or > leaves all four
    // arrows enabled, and only a further press that cannot move disables two of them: the second
    // "bAvant" stays on 1 and leaves "> >>". The outer arrows disable theirs at once.
    const std::tuple<const char*, int, const char*> steps[] = {
        {"bApres", 2, "<< < > >>"},  {"bAvant", 1, "<< < > >>"},  {"bAvant", 1, "> >>"},  {"bDernier", 11, "<< <"},
        {"bAvant", 10, "<< < > >>"}, {"bApres", 11, "<< < > >>"}, {"bApres", 11, "<< <"}, {"bPremier", 1, "> >>"},
    };
    for (const auto& [button, key, enabled] : steps) {
        form.click(button);
        EXPECT_EQ(session.No_Logiciel_Courant, key) << button;
        // Comparing with the base also proves the save: back on row 1 in the second step, the
        // field must show the "Premier" typed before the loop.
        EXPECT_EQ(form.text("tLogiciel"), storedName(key));
        EXPECT_EQ(arrows(), enabled) << button;
    }
    EXPECT_EQ(storedName(1), "Premier");
}

TEST_F(Editor, ClosingAsksWhatToDoWithTheChanges)
{
    // Tries to close the window and tells whether it did. A refusal is a message expected when the
    // answer is Yes but the save fails. The window is shown again so that the next attempt starts
    // from an open one.
    const auto closes = [&](Answer answer, const QString& refusal = {}) {
        user.expectQuestion("Voulez-vous enregistrer les modifications ?", answer);
        if (!refusal.isEmpty())
            user.expectMessage(refusal);
        window.close();
        const bool closed = !window.isVisible();
        window.show();
        return closed;
    };
    form.type("tLogiciel", "");
    EXPECT_FALSE(closes(Answer::Cancel));
    EXPECT_TRUE(user.lastQuestion.cancellable);
    EXPECT_FALSE(closes(Answer::Yes, "Le nom du logiciel est absent."));
    form.type("tLogiciel", "Premier");
    EXPECT_TRUE(closes(Answer::No));
    // Answering No left the base as it was, yet the typed name is still in the field. The attempts
    // below save it without typing it again.
    EXPECT_EQ(storedName(1), "Adeloch");
    {
        const FullDisc full;
        EXPECT_FALSE(closes(Answer::Yes, "< Erreur n°"));
    }
    EXPECT_TRUE(closes(Answer::Yes));
    EXPECT_EQ(storedName(1), "Premier");
}

TEST_F(Editor, WhatCannotBeStoredStaysInTheFields)
{
    // The row is removed behind the editor's back, so the save finds nothing to update.
    base().Table_Logiciel.remove(1);
    form.type("tNote", "Perdu ?");
    user.expectMessage("Type n°1 introuvable");
    form.click("bEnregistrer");
    EXPECT_EQ(form.text("tNote"), "Perdu ?");

    // A new row gets the key after the highest one, as 12 followed 11 above. With 32767 taken no
    // key is left, and the addition must fail without losing what was typed.
    base().Table_Logiciel.insert({32767, "Dernier"});
    form.click("bAnnuler");
    form.click("bAjouter");
    form.typeKeys("De trop");
    user.expectMessage("Le nombre maximal d'enregistrements est atteint.");
    form.click("bEnregistrer");
    EXPECT_EQ(form.text("tLogiciel"), "De trop");
    EXPECT_EQ(buttons(), "Enregistrer Annuler");
}

TEST_F(Editor, DeletingShowsTheFirstRowThenABlankOne)
{
    // Archives 3 now cite the first program. The deletion is refused straight away, so no question
    // of confirmation is queued.
    base().Table_Archives.withKey(3).update({assign(&Archives::NO_LOGICIEL, 1)});
    user.expectMessage("Ce logiciel est encore cité dans les archives n°Archives départementales de l'Orne");
    form.click("bSupprimer");

    // Keys 10 and 11 remain. The rows go directly from the base, so the editor still lists them
    // until another row is chosen.
    base().Table_Logiciel.where(column(&Logiciel::NO_LOGICIEL) < 10).remove();
    form.choose("lbLogiciel", "Thot");
    user.expectQuestion("Voulez-vous supprimer ce logiciel : Thot ?", Answer::No);
    form.click("bSupprimer");
    // Once Thot is deleted the editor shows the first row left, Pleade, so the second click
    // deletes that one without a new choice.
    for (const char* name : {"Thot", "Pleade"}) {
        user.expectQuestion(name, Answer::Yes);
        form.click("bSupprimer");
    }
    EXPECT_EQ(form.text("lnbLogiciels"), "aucun logiciel");
    // With no row left the editor is in the same state as after "Ajouter": blank fields, and no
    // button enabled until something is typed.
    EXPECT_EQ(buttons(), "");

    form.type("tLogiciel", "Seul");
    form.click("bEnregistrer");
    // In an empty table the keys start again at 1.
    EXPECT_EQ(storedName(1), "Seul");
}

} // namespace
