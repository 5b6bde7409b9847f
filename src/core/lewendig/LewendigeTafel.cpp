/*
 * Cuts the keys out of a live code by position and writes tables and messages as text. Characters
 * 0 to 42 of the code are the base64url secret, 43 to 74 the table id, and what follows from 75
 * the host's public key. Both readers turn a decoding failure into an empty result, so a caller
 * tests for nothing instead of catching.
 */
#include "core/lewendig/LewendigeTafel.h"

#include "core/Logboek.h"
#include "core/split/B64.h"

namespace brenvala {
namespace {

QString lys(const QStringList &l)
{
    return QLatin1Char('[') + l.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString vlag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

std::optional<TafelSleutels> LewendigeTafel::sleutels() const
{
    // 75 is 43 + 32: a shorter code cannot hold both the secret and the id, and taking the first
    // 43 characters of a view needs that many to be there.
    if (lewendig.size() < 75)
        return std::nullopt;
    try {
        const QByteArray geheim = B64::decode(QStringView(lewendig).first(43));
        // The constructor throws when the secret is not 32 bytes or the id is not 32 lowercase hex
        // digits; the catch below turns that into nothing.
        return TafelSleutels(geheim, lewendig.mid(43, 32));
    } catch (const std::exception &e) {
        qCDebug(lcLewendig) << "table keys unreadable:" << e.what();
        return std::nullopt;
    }
}

std::optional<QByteArray> LewendigeTafel::gasheerPubliek() const
{
    try {
        // The start is capped at the end of the text, so a short code gives an empty view and no
        // key. A full code leaves 118 - 75 = 43 characters, which decode to 32 bytes.
        QByteArray k = B64::decode(QStringView(lewendig).mid(qMin<qsizetype>(75, lewendig.size())));
        if (k.size() != 32)
            return std::nullopt;
        return k;
    } catch (const std::exception &e) {
        qCDebug(lcLewendig) << "host key unreadable:" << e.what();
        return std::nullopt;
    }
}

QString LewendigeTafel::toString() const
{
    // The token and the live code (it holds the table's keys) are secrets: the text form
    // only says whether there is one.
    const auto verberg = [](const QString &s) { return s.isEmpty() ? QString() : QStringLiteral("<verborge>"); };
    const QString token = verberg(gasheerToken);
    return QStringLiteral("LewendigeTafel(sessionId=") + sessionId + QStringLiteral(", lewendig=") + verberg(lewendig)
        + QStringLiteral(", gasheerToken=") + token + QStringLiteral(", geskep=") + QString::number(geskep)
        + QStringLiteral(", laasteN=") + QString::number(laasteN) + QStringLiteral(", geregistreer=")
        + vlag(geregistreer) + QStringLiteral(", uitboks=") + lys(uitboks) + QStringLiteral(", dood=") + vlag(dood)
        + QStringLiteral(", gestuur=") + vlag(gestuur) + QStringLiteral(", teller=") + QString::number(teller)
        + QStringLiteral(", gasheerTeller=") + QString::number(gasheerTeller) + QStringLiteral(", gesien=")
        + lys(gesien) + QLatin1Char(')');
}

QString LewendigeBoodskap::toString() const
{
    return QStringLiteral("LewendigeBoodskap(sessionId=") + sessionId + QStringLiteral(", vanGasheer=")
        + vlag(vanGasheer) + QStringLiteral(", kode=") + kode + QLatin1Char(')');
}

} // namespace brenvala
