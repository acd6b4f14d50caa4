/*
 * Gives the title, from which Settings() also derives its file's path, the version and the site.
 */
#include "platform/product.h"

#include "platform/settings.h"

QString product::title()
{
    return QStringLiteral("Corbelune");
}

QString product::version()
{
    return QStringLiteral(CORBELUNE_VERSION);
}

QString product::site(const Settings& settings)
{
    QString address = settings.text("Fonctions", "Site", QStringLiteral(CORBELUNE_SITE));
    // Several final slashes all go: "a//" gives "a".
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}
