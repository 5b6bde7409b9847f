#include "platform/linux/fotoleser/Telling.h"

#include "platform/linux/fotoleser/Lees.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>
#include <stdexcept>

namespace brenvala::linux_host::fotoleser {

Telling telBonne(const QString &gidsPad, Herkenner &herkenner)
{
    const QDir gids(gidsPad);
    const QStringList waarhede = gids.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    Telling t;
    for (const QString &w : waarhede) {
        QFile f(gids.filePath(w));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        const QString stam = w.chopped(5);
        QString prent;
        for (const char *agter : {".jpg", ".jpeg", ".png", ".webp", ".bmp"}) {
            if (gids.exists(stam + QLatin1String(agter))) {
                prent = gids.filePath(stam + QLatin1String(agter));
                break;
            }
        }
        if (prent.isEmpty() || !o.contains(QStringLiteral("items")))
            continue;

        BonTelling b;
        b.naam = stam;
        b.apart = o.value(QStringLiteral("amounts_have_decimals")).toBool(true) == false;
        QList<qint64> verwag;
        for (const auto &i : o.value(QStringLiteral("items")).toArray())
            verwag << qint64(i.toObject().value(QStringLiteral("cents")).toDouble());
        const qint64 totaal = qint64(o.value(QStringLiteral("total_cents")).toDouble());
        b.verwag = verwag.size();

        QElapsedTimer klok;
        klok.start();
        const LeesUitslag u = leesFoto(Foto(prent), herkenner);
        b.ms = klok.elapsed();
        if (const auto *r = std::get_if<ParsedReceipt>(&u)) {
            b.gelees = true;
            QList<qint64> uit;
            for (const auto &i : r->items)
                uit << i.cents;
            b.uit = uit.size();
            b.presies = uit == verwag;
            b.somReg = !uit.isEmpty() && std::accumulate(uit.begin(), uit.end(), qint64(0)) == totaal;
            QList<qint64> oor = verwag;
            for (qint64 c : uit)
                if (oor.removeOne(c))
                    ++b.getref;
        }
        if (!b.apart) {
            ++t.gemeet;
            t.presies += b.presies;
            t.somReg += b.somReg;
            t.getref += b.getref;
            t.verwag += b.verwag;
        }
        t.bonne << b;
    }
    if (t.bonne.isEmpty())
        throw std::runtime_error("no receipt pictures with truth files in " + gidsPad.toStdString());
    return t;
}

QString verslag(const Telling &t)
{
    QString s;
    s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
             .arg(QStringLiteral("receipt"), -42)
             .arg(QStringLiteral("known"), 5)
             .arg(QStringLiteral("read"), 5)
             .arg(QStringLiteral("match"), 5)
             .arg(QStringLiteral("exact"), 5)
             .arg(QStringLiteral("sum"), 4)
             .arg(QStringLiteral("ms"), 6);
    for (const auto &b : t.bonne) {
        s += QStringLiteral("%1 %2 %3 %4 %5 %6 %7%8\n")
                 .arg(b.naam, -42)
                 .arg(b.verwag, 5)
                 .arg(b.uit, 5)
                 .arg(b.getref, 5)
                 .arg(b.presies ? QStringLiteral("yes") : QStringLiteral("no"), 5)
                 .arg(b.somReg ? QStringLiteral("yes") : QStringLiteral("no"), 4)
                 .arg(b.ms, 6)
                 .arg(b.apart ? QStringLiteral("  (no decimals: apart)") : b.gelees ? QString() : QStringLiteral("  (failed)"));
    }
    s += QStringLiteral("exact: %1/%2  summed to the printed total: %3/%2  amounts matched: %4/%5\n")
             .arg(t.presies)
             .arg(t.gemeet)
             .arg(t.somReg)
             .arg(t.getref)
             .arg(t.verwag);
    return s;
}

} // namespace brenvala::linux_host::fotoleser
