/*
 * Fetches a JSON manifest and looks in it for a build newer than the running one. The address and
 * the permitted link host both derive from the web origin, and kyk passes the answer's text to
 * lees, which matches it against a pattern built per platform and host.
 */
#include "shell/Opdatering.h"

#include "core/platform/Http.h"
#include "core/platform/WebOorsprong.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace brenvala {

QString NuweWeergawe::toString() const
{
    // The two texts go in with one call, so a percent marker inside the name is not filled with
    // the link.
    return QStringLiteral("NuweWeergawe(kode=%1, naam=%2, skakel=%3)").arg(kode).arg(naam, skakel);
}

QString OpdateringUitslag::toString() const
{
    return QStringLiteral("OpdateringUitslag(nuut=%1, fout=%2)")
        .arg(nuut ? nuut->toString() : QStringLiteral("null"), fout ? QStringLiteral("true") : QStringLiteral("false"));
}

namespace Opdatering {

QString url(const QString &oorsprong)
{
    QString o = oorsprong;
    // An origin ending in two slashes still gives a single slash before the file name.
    while (o.endsWith(u'/'))
        o.chop(1);
    return o + QStringLiteral("/weergawe.json");
}

QString gasheer(const QString &oorsprong)
{
    if (const auto w = leesWebOorsprong(oorsprong))
        return w->gasheerEnPoort();
    const QUrl u(oorsprong);
    QString h = u.host();
    // QUrl gives -1 when the origin names no port.
    if (u.port() != -1)
        h += u':' + QString::number(u.port());
    return h;
}

QString inskrywing(Stelsel stelsel)
{
    switch (stelsel) {
    case Stelsel::IOS:
        return QStringLiteral("ios");
    case Stelsel::LINUX:
        return QStringLiteral("linux");
    case Stelsel::ANDROID:
        break;
    }
    return QStringLiteral("android");
}

namespace {

const QRegularExpression &patroon(const QString &sleutel, const QString &gasheer)
{
    // Patterns are compiled once per pair. The returned reference points into this hash, so use it
    // before the next call, whose insert may move the entries.
    static QHash<QString, QRegularExpression> kas;
    const QString id = sleutel + u'\n' + gasheer;
    auto it = kas.find(id);
    if (it == kas.end()) {
        // Only the blank, tab, LF, CR, FF and VT count as white space here.
        const QString s = QStringLiteral("[ \\t\\n\\r\\f\\x0B]*");
        // The three fields must stand in this order with nothing else in the object. Nine digits
        // at most keep the number within qint32. The host is escaped, so its dots match only dots,
        // and the slash after it rules out a longer host with the same beginning.
        const QString p = u'"' + sleutel + u'"' + s + u':' + s + QStringLiteral("\\{") + s + QStringLiteral("\"kode\"")
            + s + u':' + s + QStringLiteral("([0-9]{1,9})") + s + u',' + s + QStringLiteral("\"naam\"") + s + u':' + s
            + QStringLiteral("\"([0-9][0-9.]{0,15})\"") + s + u',' + s + QStringLiteral("\"skakel\"") + s + u':' + s
            + QStringLiteral("\"(https://") + QRegularExpression::escape(gasheer)
            + QStringLiteral("/[a-z0-9/_-]{0,60})\"") + s + QStringLiteral("\\}");
        it = kas.insert(id, QRegularExpression(p));
    }
    return *it;
}

} // namespace

std::optional<NuweWeergawe> lees(const QString &json, Stelsel stelsel, qint32 huidigeKode, const QString &gasheer)
{
    if (gasheer.isEmpty())
        return std::nullopt;
    const auto m = patroon(inskrywing(stelsel), gasheer).match(json);
    if (!m.hasMatch())
        return std::nullopt;
    const qint32 kode = m.captured(1).toInt();
    // An equal number is not newer: with build 41 running, 41 gives nothing and 42 is offered.
    if (kode <= huidigeKode)
        return std::nullopt;
    return NuweWeergawe{kode, m.captured(2), m.captured(3)};
}

// The strings are taken by value so that the coroutine owns them across the wait.
QCoro::Task<OpdateringUitslag> kyk(Stelsel stelsel, qint32 huidigeKode, QString url, QString gasheer)
{
    const HttpAntwoord a = co_await httpVersoek(QStringLiteral("GET"), url, {}, std::nullopt);
    // Only the status decides fout; a 200 answer without a usable entry counts as no newer
    // version.
    if (a.status != 200)
        co_return OpdateringUitslag{std::nullopt, true};
    co_return OpdateringUitslag{lees(a.liggaam, stelsel, huidigeKode, gasheer), false};
}

} // namespace Opdatering
} // namespace brenvala
