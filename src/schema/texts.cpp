/*
 * Cleans texts for export, file names and comparison; each function works on its own copy or
 * builds a new string.
 */
#include "schema/texts.h"

namespace mCorbelune {
namespace {

// Replaces one character by one, so the length does not change.
QString replaced(QString texte, QStringView characters, QChar by)
{
    for (const QChar character : characters)
        texte.replace(character, by);
    return texte;
}

} // namespace

QString Texte_Sans_Retour(QString texte)
{
    return texte.remove(u'\r').remove(u'\n');
}

QString Texte_Export(QString texte)
{
    return replaced(std::move(texte), u"\r\n;", u' ');
}

QString Nom_Fichier_Valide(QString texte)
{
    return replaced(std::move(texte), u"\\/:*?\"<>", u'_');
}

QString Texte_Cle(const QString& texte)
{
    constexpr QStringView accented = u"ŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝß";
    constexpr QStringView plain = u"YAAAAAAACEEEEIIIINOOOOOUUUUYY";
    // The strings pair by position: a letter added to one needs its counterpart at the same place
    // in the other.
    static_assert(accented.size() == plain.size());

    QString key;
    for (const QChar character : texte) {
        // Character by character, or "ß" would become "SS".
        const QChar capital = character.unicode() <= 0xFF ? character.toUpper() : character;
        // "é" is first raised to "É", then becomes "E"; blanks, punctuation and characters in
        // neither test are dropped, so "É 12-b" gives "E12B".
        if ((capital >= u'0' && capital <= u'9') || (capital >= u'A' && capital <= u'Z'))
            key += capital;
        else if (const qsizetype at = accented.indexOf(capital); at >= 0)
            key += plain[at];
    }
    return key;
}

} // namespace mCorbelune
