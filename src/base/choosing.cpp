/*
 * Holds the two dialogs that lead to a base: one builds a new file, the other only picks an
 * existing one. Neither opens the base; they hand back a path, and for a new base also the account
 * of what was done. In the creation, every refusal and check comes before the first write, so
 * giving up leaves an existing base as it was.
 */
#include "base/choosing.h"

#include "base/opening.h"
#include "platform/file_calls.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/text.h"
#include "schema/creation.h"
#include "schema/system.h"

#include <QFileInfo>

std::optional<Base_Nouvelle> Base_Creation(Session& session)
{
    User& user = session.user;
    if (!user.confirm("Voulez-vous vraiment créer une nouvelle base ?\nAttention, si vous utilisez le même nom qu'une "
                      "base existante, elle sera définitivement effacée.",
                      "Création d'une nouvelle base"))
        return std::nullopt;
    // The dialog's own overwrite question is off because a fuller one follows, which names the
    // file that a link leads to.
    auto chemin = user.chooseFileToSave({.title = "Création de la base",
                                         .filter = "Corbelune (*.mdb)",
                                         .folder = session.Dossier_Base,
                                         .name = "Base_Corbelune.mdb",
                                         .extension = Extension_Base,
                                         .confirmOverwrite = false});
    if (!chemin)
        return std::nullopt;

    const auto [dossier, nom] = mCorbelune::Chemin_Decoupage(*chemin);
    // Kept from here on, even if the user then declines, so the next dialog starts in this folder.
    session.Dossier_Base = dossier;
    // The question names the base that would be replaced, what a link leads to; a link that no writer follows is
    // refused now.
    QString remplacee = *chemin;
    if (const auto refus = attempt([&] { resolveTarget(remplacee); })) {
        user.fail(refus->text());
        return std::nullopt;
    }
    if (QFileInfo::exists(remplacee)) {
        const auto [dossierRemplace, nomRemplace] = mCorbelune::Chemin_Decoupage(remplacee);
        if (!user.confirm(
                compose("La base de données \"%1\" existe déjà dans le répertoire %2.\nVoulez-vous la remplacer ?",
                        nomRemplace, dossierRemplace)))
            return std::nullopt;
        // The lock is released as soon as the lambda ends. It only finds out whether the existing
        // base can be locked now, before the user is asked about the example.
        if (const auto held = attempt([&] { const engine::FileLock lock(remplacee); })) {
            user.fail(held->text());
            return std::nullopt;
        }
    }

    const Busy busy(user);
    const bool withExample = user.confirm(compose("Voulez-vous initialiser la base : \"%1\" avec un exemple ?", nom),
                                          "Initialisation de la base");
    // Once the new base bears its name, the earlier one is gone: a disc that fails after that leaves the new one to
    // open.
    std::optional<Error> disc = inPlaceOrThrow(
        [&] { mCreation::Base_Construction(*chemin, session.Mot_De_Passe(), session.clock.today(), withExample); });
    // Gives the path as chosen, not the link's target. The success text is marked discret, so
    // Traitement_Annonce shows it only together with a disc error.
    return Base_Nouvelle{
        *chemin, {.texte = compose("La base \"%1\" est créée.", nom), .disque = std::move(disc), .discret = true}};
}

std::optional<QString> Base_Choix(Session& session)
{
    return session.user.chooseFileToOpen({.title = "Ouvrir une base d'indexation des archives",
                                          .filter = "Corb (*.mdb)",
                                          .folder = session.Dossier_Base,
                                          .extension = Extension_Base});
}
