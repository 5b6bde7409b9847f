/*
 * Keeps the process's web origin behind a mutex and converts origins from and to text. A new
 * origin is stored only after leesWebOorsprong accepts it; readers get a copy.
 */
#include "core/platform/WebOorsprong.h"

#include "core/platform/Http.h"

#include <QUrl>

#include <mutex>

namespace brenvala {

namespace {

std::mutex &slot()
{
    static std::mutex m;
    return m;
}

WebOorsprong &huidige()
{
    // Port -1 is QUrl's value for no explicit port.
    static WebOorsprong oorsprong{QStringLiteral("https"), QStringLiteral("brenvala.example"), -1};
    return oorsprong;
}

QUrl alsUrl(const WebOorsprong &o)
{
    QUrl url;
    url.setScheme(o.skema);
    url.setHost(o.gasheer);
    url.setPort(o.poort);
    return url;
}

} // namespace

QString WebOorsprong::gasheerEnPoort() const
{
    // QUrl adds the brackets an IPv6 host needs and omits port -1: "::1" with port 8080 gives
    // "[::1]:8080".
    return alsUrl(*this).authority();
}

QString WebOorsprong::teks() const
{
    return alsUrl(*this).toString();
}

std::optional<WebOorsprong> leesWebOorsprong(const QString &teks)
{
    const QUrl url(teks, QUrl::StrictMode);
    // Only a bare origin passes; a lone "/" as path is accepted and dropped.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return std::nullopt;
    const QString skema = url.scheme();
    if (skema != QLatin1String("https") && !(skema == QLatin1String("http") && isLoopbackGasheer(url.host())))
        return std::nullopt;
    return WebOorsprong{skema, url.host(), url.port()};
}

WebOorsprong webOorsprong()
{
    std::lock_guard hou(slot());
    return huidige();
}

bool stelWebOorsprong(const QString &teks)
{
    // Parsed before locking, and a refused text leaves the current origin unchanged.
    const auto oorsprong = leesWebOorsprong(teks);
    if (!oorsprong)
        return false;
    std::lock_guard hou(slot());
    huidige() = *oorsprong;
    return true;
}

} // namespace brenvala
