/*
 * Talks to the relay over HTTP for one table at a time: url and koppe build the address and
 * headers, TafelSleutels seals what goes out and opens what comes in. registreer and stuur return
 * the bare status; haal passes its reply on to leesBladsy, which picks the messages and counters
 * out of the body with regular expressions. No state is kept between calls but the base address,
 * so the caller carries the number to fetch after.
 */
#include "core/lewendig/LewendigKlient.h"

#include "core/platform/Http.h"
#include "core/platform/VeiligeGrepe.h"

#include <QRegularExpression>

#include <algorithm>

namespace brenvala {
namespace {

// Nine digits at most followed by a comma: an entry with a longer number does not match and is
// passed over.
const QRegularExpression &boodskapRe()
{
    static const QRegularExpression re(
        QStringLiteral("\"n\":(\\d{1,9}),\"baan\":\"([gh])\",\"ct\":\"([A-Za-z0-9_-]{1,60000})\""));
    return re;
}

const QRegularExpression &laasteRe()
{
    static const QRegularExpression re(QStringLiteral("\"laaste\":(\\d{1,9})"));
    return re;
}

const QRegularExpression &totRe()
{
    static const QRegularExpression re(QStringLiteral("\"tot\":(\\d{1,9})"));
    return re;
}

std::optional<qint64> getal(const QRegularExpression &re, const QString &liggaam)
{
    const auto m = re.match(liggaam);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 v = m.capturedView(1).toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

} // namespace

LewendigKlient::LewendigKlient(QString basis) : m_basis(std::move(basis)) {}

QString LewendigKlient::url(const TafelSleutels &s, bool boodskappe) const
{
    return m_basis + QStringLiteral("/api/v1/tafel/") + s.id()
        + (boodskappe ? QStringLiteral("/boodskappe") : QString());
}

QMap<QString, QString> LewendigKlient::koppe(const TafelSleutels &s, const QString &gasheerToken)
{
    QMap<QString, QString> k{{QStringLiteral("X-Brenvala-Lid"), s.lidToken()}};
    if (!gasheerToken.isEmpty())
        k.insert(QStringLiteral("X-Brenvala-Gasheer"), gasheerToken);
    return k;
}

QCoro::Task<qint32> LewendigKlient::registreer(TafelSleutels s, QString gasheerToken) const
{
    const HttpAntwoord a = co_await httpVersoek(QStringLiteral("PUT"), url(s, false), koppe(s, gasheerToken),
                                                std::nullopt);
    co_return a.status;
}

QCoro::Task<qint32> LewendigKlient::stuur(TafelSleutels s, QString gasheerToken, QString kode) const
{
    // The lane is sealed in with the text and must agree with the headers: the same empty or
    // filled host token decides both.
    const QString baan = gasheerToken.isEmpty() ? QStringLiteral("g") : QStringLiteral("h");
    const QString liggaam = s.seel(kode, baan, veiligeGrepe(12));
    const HttpAntwoord a = co_await httpVersoek(QStringLiteral("POST"), url(s, true), koppe(s, gasheerToken), liggaam);
    co_return a.status;
}

QCoro::Task<LewendigKlient::Bladsy> LewendigKlient::haal(TafelSleutels s, QString gasheerToken, qint64 na) const
{
    const QString u = url(s, true) + QStringLiteral("?na=") + QString::number(na);
    const HttpAntwoord a = co_await httpVersoek(QStringLiteral("GET"), u, koppe(s, gasheerToken), std::nullopt);
    co_return leesBladsy(s, na, a.status, a.liggaam);
}

LewendigKlient::Bladsy LewendigKlient::leesBladsy(const TafelSleutels &s, qint64 na, qint32 status,
                                                  const QString &liggaam)
{
    Bladsy p;
    p.status = status;
    // A failed page stays at `na`, so a caller that goes on from `tot` skips nothing.
    p.tot = na;
    p.laaste = na;
    if (status != 200)
        return p;
    const std::optional<qint64> einde = getal(totRe(), liggaam);
    if (!liggaam.startsWith(QLatin1String("{\"boodskappe\":[")) || !einde) {
        // Read as an empty page it would hide the messages for good; as a failure it is
        // fetched again after a back-off.
        p.status = 0;
        return p;
    }
    qint64 hoogste = na;
    bool enige = false;
    auto it = boodskapRe().globalMatch(liggaam);
    while (it.hasNext()) {
        const auto m = it.next();
        bool ok = false;
        const qint64 n = m.capturedView(1).toLongLong(&ok);
        if (!ok)
            continue;
        const QString baan = m.captured(2);
        p.boodskappe.append({n, baan == QLatin1String("h"), s.maakOop(m.capturedView(3), baan)});
        // The first number replaces `na` even when it is lower; after that the highest wins.
        hoogste = enige ? std::max(hoogste, n) : n;
        enige = true;
    }
    p.laaste = getal(laasteRe(), liggaam).value_or(na);
    // Never past the newest number: with messages up to 7, "tot" 9 and "laaste" 8 this gives 8.
    // Without a "laaste" the cap is `na`, so the position does not advance.
    p.tot = std::min(std::max(hoogste, *einde), p.laaste);
    return p;
}

} // namespace brenvala
