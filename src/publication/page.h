#pragma once

#include "publication/html.h"
#include "publication/site.h"

namespace mPublication {

/// How a family of pages lays out the frame.
struct Cadre {
    int marge = 15; ///< width of each margin, in per cent
    int retraitNavigation = 4;
    int retraitLiens = 6;
    Literal finNavigation = Saut;
    int retraitRetour = 9;
    bool piedCentre = true;

    static constexpr Literal Saut = "<br>";
};

/// A page being written. Its functions add the blocks of the frame that all pages share, and come in the order of
/// the page; the main page and the home page take only a few of them.
///
/// A page goes to the site's folder in parts as it grows, so that however long it is, only a part is held. It takes
/// its name only once written whole.
class Page : public Html {
public:
    Page(const Site& site, QString fichier, const Cadre& cadre = {});
    Q_DISABLE_COPY_MOVE(Page)

    void Entete(const Html& titre);
    /// The head of the main page and of the home page.
    void Entete_Sommaire(const Html& metas = {});

    /// `suite` stands in the banner's cell after its two paragraphs.
    void Banniere(const Html& texte, const Html& suite = {}, const QString& nom = "Corbelune");
    void Banniere(const Archives& archives, const Html& suite = {});

    /// The links to the home page, the main page and the `niveaux` below it, then the start of the content cell.
    void Navigation(const std::vector<Html>& niveaux = {});
    void Titre(const Html& titre);
    /// The start of the table that a Liste fills.
    void Liste_Debut();
    void Liste_Fin();
    /// The right margin and the end of the layout, which Liste_Fin() includes.
    void Marge_Droite(bool ligneVide);

    /// A footer in two halves, the first of which holds `retour`.
    void Pied(const Html& retour);
    /// The same, leading back to a page.
    void Pied(const QString& fichier, const std::optional<QString>& nom);
    /// The footer that leads back to the main page.
    void Pied();

    /// "retour vers" the main page, in its font.
    Html Retour() const;
    /// The paragraph on the program and its maker, which ends a cell.
    void Programme(const QString& version);
    QString Date_Du_Jour() const;
    /// The first author of the base.
    Auteur Administrateur() const;

    /// Sends what the page holds on its way, once it is enough for a part. Rows call it, which make the length of a
    /// page.
    void Envoi();
    /// Ends the document and puts it in the site's folder, whole or not at all.
    void Ecriture();

private:
    void Tete(const Html& metas, const Html& titre);

    const Site& m_site;
    QString m_fichier;
    Cadre m_cadre;
    /// The page in the queue, once its first parts are sent. A page left unwritten, by an error, leaves nothing under
    /// its name.
    std::optional<FileQueue::File> m_envoi;
};

} // namespace mPublication
