/*
 * Sends one HTTP request as a coroutine and reduces whatever happens to a status and a text. The
 * address is checked first, and what may not go out becomes an invalid URL that ends the call.
 * Otherwise the shared network manager sends the request, a slot gathers the body as it arrives,
 * and the coroutine resumes when the reply finishes to judge status and body. The timeout is
 * shared by the process and atomic; the manager is reached only on the application's thread.
 */
#include "core/platform/Http.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <QUrl>

#include <QCoroNetworkReply>

#include <atomic>
#include <memory>

namespace brenvala {

namespace {

// Counted in bytes before decoding; a body of exactly this size is still accepted.
constexpr qsizetype maksLiggaam = 1'000'000;

std::atomic<qint64> &tydUitMs()
{
    static std::atomic<qint64> ms{15'000};
    return ms;
}

// Made on the first request, kept for the process (never destroyed after the
// application object).
QNetworkAccessManager &netwerk()
{
    static QNetworkAccessManager *const bestuurder = [] {
        auto *m = new QNetworkAccessManager;
        m->setAutoDeleteReplies(false);
        return m;
    }();
    return *bestuurder;
}

} // namespace

bool isLoopbackGasheer(const QString &gasheer)
{
    // Names are compared as text and not resolved; any other name fails to parse as an address
    // below and is refused.
    if (gasheer == QLatin1String("localhost"))
        return true;
    QHostAddress adres;
    if (!adres.setAddress(gasheer))
        return false;
    if (adres.protocol() == QAbstractSocket::IPv4Protocol)
        return (adres.toIPv4Address() >> 24) == 127;
    return adres == QHostAddress(QHostAddress::LocalHostIPv6);
}

namespace {

// The URL to request, or an invalid one when it may not go out.
QUrl toegelateAdres(const QString &url)
{
    // The prefix test is case-sensitive, so a scheme in capitals is refused before any parsing.
    const bool https = url.startsWith(QLatin1String("https://"));
    const bool http = url.startsWith(QLatin1String("http://"));
    if (!https && !http)
        return {};
    QUrl adres(url, QUrl::StrictMode);
    if (!adres.isValid() || adres.host().isEmpty())
        return {};
    // The host comes from the parsed URL, so user info placed before an "@" cannot pass for a
    // loopback name.
    if (http && !isLoopbackGasheer(adres.host()))
        return {};
    return adres;
}

// A reply that came from an HTTP server, also with a 4xx or 5xx status.
bool isHttpAntwoord(const QNetworkReply &antwoord)
{
    if (!antwoord.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    // These are numbers of Qt's error enum, not HTTP statuses: a 404 arrives as ContentNotFound
    // (203), a 500 as InternalServerError (401) and a 400 as ProtocolInvalidOperationError.
    // Transport failures lie outside the ranges, so a transfer that broke off after its status
    // line does not count as an answer.
    const int fout = antwoord.error();
    return fout == QNetworkReply::NoError || (fout >= 201 && fout <= 299 && fout != QNetworkReply::ContentReSendError)
        || fout == QNetworkReply::ProtocolInvalidOperationError || (fout >= 401 && fout <= 499);
}

std::optional<QString> strengUtf8(const QByteArray &data)
{
    QStringDecoder dekodeerder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString teks = dekodeerder.decode(data);
    // Malformed input is refused whole instead of being passed on with replacement characters.
    if (dekodeerder.hasError())
        return std::nullopt;
    return teks;
}

} // namespace

std::chrono::milliseconds stelHttpTydUit(std::chrono::milliseconds tydUit)
{
    // A request that has already been sent keeps the timeout it loaded.
    return std::chrono::milliseconds(tydUitMs().exchange(tydUit.count()));
}

// The parameters are taken by value because the coroutine's frame must own them while it is
// suspended.
QCoro::Task<HttpAntwoord> httpVersoek(QString metode, QString url, QMap<QString, QString> koppe,
                                      std::optional<QString> liggaam)
{
    const QUrl adres = toegelateAdres(url);
    auto *app = QCoreApplication::instance();
    // A network manager may only be used from the thread it lives in, so calls from other threads
    // end here.
    if (!adres.isValid() || !app || QThread::currentThread() != app->thread())
        co_return HttpAntwoord{};

    QNetworkRequest versoek(adres);
    versoek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    versoek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    versoek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    versoek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    versoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    versoek.setTransferTimeout(static_cast<int>(tydUitMs().load()));
    versoek.setRawHeader("User-Agent", "Brenvala");
    // Applied after the default above, so a caller's "User-Agent" replaces it.
    for (auto it = koppe.cbegin(); it != koppe.cend(); ++it)
        versoek.setRawHeader(it.key().toUtf8(), it.value().toUtf8());

    QNetworkReply *antwoord = nullptr;
    if (liggaam) {
        // Set after the caller's headers, so with a body this replaces a "Content-Type" given
        // there.
        versoek.setRawHeader("Content-Type", "text/plain; charset=utf-8");
        QStringEncoder enkodeerder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const QByteArray data = enkodeerder.encode(*liggaam);
        antwoord = netwerk().sendCustomRequest(versoek, metode.toLatin1(), data);
    } else {
        antwoord = netwerk().sendCustomRequest(versoek, metode.toLatin1());
    }

    // The body is read as it arrives so that an oversized one is cut off early, with
    // Qt's own buffer kept small.
    antwoord->setReadBufferSize(64 * 1024);
    // What has arrived, shared with the reading slot: the reply may outlive this frame.
    struct Ontvang {
        QByteArray data;
        bool teGroot = false;
        int statusBySnit = 0;
    };
    const auto ontvang = std::make_shared<Ontvang>();
    QObject::connect(antwoord, &QNetworkReply::readyRead, antwoord, [ontvang, antwoord] {
        // Data signalled after the cut must not be gathered again.
        if (ontvang->teGroot)
            return;
        ontvang->data += antwoord->readAll();
        if (ontvang->data.size() > maksLiggaam) {
            ontvang->teGroot = true;
            // The status is read before abort(), which sets a cancellation error that
            // isHttpAntwoord would refuse.
            if (isHttpAntwoord(*antwoord))
                ontvang->statusBySnit = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            ontvang->data.clear();
            antwoord->abort();
        }
    });

    // The manager never deletes its replies (auto-delete is off), so this one lives
    // until the end below.
    QPointer<QNetworkReply> bewaar(antwoord);
    co_await qCoro(antwoord).waitForFinished();

    HttpAntwoord uit;
    // Null when the reply was destroyed during the wait; the answer then stays at status 0 with no
    // body.
    if (bewaar) {
        // After a followed redirect the reply carries the target's URL, so the comparison fails
        // and the status stays 0.
        const bool selfdeAdres = antwoord->url() == adres;
        QByteArray &data = ontvang->data;
        if (ontvang->teGroot) {
            uit.status = selfdeAdres ? ontvang->statusBySnit : 0;
        } else {
            // Bytes may remain in Qt's buffer that the slot has not taken. They can push the body
            // over the limit, so the size is tested again below.
            if (antwoord->isOpen())
                data += antwoord->readAll();
            const bool http = isHttpAntwoord(*antwoord);
            if (http && selfdeAdres)
                uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (http && data.size() <= maksLiggaam)
                uit.liggaam = strengUtf8(data).value_or(QString());
        }
        antwoord->disconnect();
        // Deferred, because the coroutine may have been resumed from within one of the reply's own
        // signals.
        antwoord->deleteLater();
    }
    co_return uit;
}

} // namespace brenvala
