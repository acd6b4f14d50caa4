/*
 * Runs Valide_Version against a small HTTP server on the local machine and checks what the user is
 * told. Expected messages are queued first; check() then publishes a body, makes the call and
 * verifies the user. The server answers through Qt signals, so events must run while the call
 * waits.
 */
#include "base/version_check.h"
#include "support/SessionTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

class VersionCheck : public SessionTest {
protected:
    VersionCheck()
    {
        // Given no port, listen() picks a free one, so site() is right only after this.
        server.listen(QHostAddress::LocalHost);
        settings.setText("Fonctions", "Site", site());
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                if (silent)
                    return;
                // A null body stands for a missing file: check({}) gets a 404, while an empty,
                // non-null one would get a 200.
                const bool known = client->readAll().startsWith("GET /corbelune/pr_vers.txt ") && !published.isNull();
                client->write((known ? "HTTP/1.0 200 OK\r\n\r\n" : "HTTP/1.0 404 Not Found\r\n\r\n") + published);
                // No Content-Length is sent, so the close marks the end of the body; pending bytes
                // are written first.
                client->disconnectFromHost();
            });
        });
    }

    QString site() const { return compose("http://127.0.0.1:%1", server.serverPort()); }

    void check(const QByteArray& file, bool reponse = true)
    {
        published = file;
        guarded(user, [&] { Valide_Version(session, reponse); });
        user.verify();
    }

    // Another program's paragraph comes first and the wanted one names its file last, so the
    // version must be matched by paragraph, not by order.
    static QByteArray listing(const QByteArray& version)
    {
        return "[Versions]\nFichier=Autre.exe\nVersion=9.9.9\nDate=hier\n\nDate=13/08/2016\nVersion=" + version
            + "\nFichier=corbelune.exe\n";
    }

    QTcpServer server;
    QByteArray published;
    bool silent = false; ///< takes the request and never answers
};

TEST_F(VersionCheck, ComparesVersionsAsNumbers)
{
    // Same version with `reponse` false: nothing is said.
    check(listing("4.15.8"), false);
    user.expectMessage("Vous disposez bien de la dernière version du programme Corbelune : 4.15.08 du 13/08/2016.");
    check(listing("4.15.08"));
    user.expectMessage("version de test de Corbelune : 4.15.8 et non de la version en exploitation : 4.9.0");
    // As text, 4.9.0 would come after 4.15.8 and 4.100.0 before it; as numbers, 9 < 15 < 100.
    check(listing("4.9.0"), false);
    user.expectQuestion("Voulez-vous la télécharger immédiatement ?", Answer::Yes);
    check(listing("4.100.0"));
    EXPECT_EQ(user.opened, QStringList{site() + "/formule_corbelune.htm"});
}

TEST_F(VersionCheck, ReportsWhatItCannotUse)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<html>", "_pr_vers.txt n'est pas conforme"},    {"[Versions]\n\nfichier=x\n", "La ligne n°2 du fichier"},
        {"[Versions]\r\nFichier=x\r\n", "< Erreur n°5>"}, {listing("4.15"), "< Erreur n°13>"},
        {QByteArray(), "Erreur de téléchargement."},      {QByteArray(1'000'000, 'x'), "La mémoire est insuffisante."},
    };
    for (const auto& [file, message] : cases) {
        user.expectMessage(message);
        check(file);
    }
    silent = true;
    user.expectMessage("Le contrôle de la version est impossible car le serveur n'a pas répondu.");
    check(listing("4.15.8"));
    // From here connections are refused, so `silent` no longer matters.
    server.close();
    user.expectMessage("la connexion internet n'est pas active.");
    check({});
    settings.setText("Fonctions", "Site", "http://corbelune.example");
    user.expectMessage("Erreur de téléchargement.");
    check({});
}

} // namespace
