/*
 * Fetches an address into memory and writes it to a file only once the transfer has succeeded. A
 * local event loop makes the asynchronous reply look synchronous; it ends when the reply finishes,
 * the content grows too large or the time runs out, and the checks after it tell which.
 */
#include "platform/download.h"

#include "platform/files.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr std::chrono::seconds TimeLimit{5};
constexpr qint64 SizeLimit = 256 * 1024;

bool isTrusted(const QUrl& url)
{
    return url.scheme() == u"https"
        || (url.scheme() == u"http" && (url.host() == u"localhost" || QHostAddress(url.host()).isLoopback()));
}

Download outcomeOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return Download::Done;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return Download::Unreachable;
    case QNetworkReply::TimeoutError:
        return Download::NoAnswer;
    case QNetworkReply::UnknownNetworkError:
        return Download::Unknown;
    // An HTTP error such as 404 ends here, as does a failed TLS handshake.
    default:
        return Download::Failed;
    }
}

} // namespace

Download download(const QString& address, const QString& path)
{
    const QUrl url(address);
    if (!isTrusted(url))
        return Download::Failed;

    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QByteArray content;
    const auto tooLarge = [&] { return content.size() > SizeLimit; };

    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &wait, [&] {
        content += reply->readAll();
        if (tooLarge())
            wait.quit();
    });
    QTimer::singleShot(TimeLimit, &wait, &QEventLoop::quit);
    // Clicks and keys are held back meanwhile, so the user cannot start another action from inside
    // this call.
    wait.exec(QEventLoop::ExcludeUserInputEvents);

    // Tested first, since a reply can finish and still exceed the limit; exactly 262144 bytes
    // pass.
    if (tooLarge())
        return Download::TooLarge;
    const Download outcome = reply->isFinished() ? outcomeOf(reply->error()) : Download::NoAnswer;
    if (outcome == Download::Done) {
        FileWriter file(path);
        file.write(content);
        file.commit(Durability::Cached);
    }
    return outcome;
}
