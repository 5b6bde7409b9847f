/*
 * Turns a case number into a reproducible bill with random photo settings, then writes down as
 * JSON what that photo holds. geval() derives each seed from the number alone, and waarheid() only
 * reads the finished case, so truth and picture come from the same data. Neither function keeps
 * state between calls, so cases can be made in any order.
 */
#include "rekeninge/Stel.h"

#include <QJsonArray>
#include <QRandomGenerator>

namespace brenvala::test::rekeninge {

Geval geval(int nommer)
{
    Geval g;
    g.naam = QStringLiteral("rekening-%1").arg(nommer, 2, 10, QLatin1Char('0'));
    g.rekening = maakRekening(quint32(nommer) + 1);
    // The photo settings have their own generator, apart from the bill's seed. The draws below
    // share one stream, so adding, removing or moving one changes the settings after it in every
    // case.
    QRandomGenerator gen(quint32(nommer) * 7919u + 3);
    const auto eenvormig = [&](double a, double b) { return a + (b - a) * gen.generateDouble(); };
    const auto kans = [&](double p) { return gen.generateDouble() < p; };
    const QSize groottes[] = {{1200, 1600}, {1536, 2048}, {2250, 3000}, {3000, 4000}};
    Opname &o = g.opname;
    // The size follows the number rather than a draw: cases 0, 4, 8 … are 1200 × 1600, and the 36
    // of the full set give nine of each size. The number must not be negative, as it picks the
    // array element.
    o.foto = groottes[nommer % 4];
    o.draai = eenvormig(-8, 8);
    // A miss takes one draw and a hit takes two, so the outcome here also shifts the values drawn
    // further down.
    o.kantel = kans(0.6) ? eenvormig(-0.8, 0.8) : 0;
    o.sykantel = kans(0.4) ? eenvormig(-0.5, 0.5) : 0;
    o.naby = eenvormig(0, 1);
    o.lig = eenvormig(0, 1);
    o.skadu = kans(0.35) ? eenvormig(0.3, 1) : 0;
    // Blur grows with the width to look alike at each size: at most about 1.1 for 1200 and 2.7 for
    // 3000.
    o.vaag = eenvormig(0, 0.0009) * o.foto.width();
    o.geraas = int(eenvormig(2, 10));
    o.kwaliteit = int(eenvormig(55, 92));
    o.verbleik = kans(0.45) ? eenvormig(0.2, 0.8) : 0;
    o.kreukel = kans(0.35) ? eenvormig(0.2, 1) : 0;
    o.tafel = int(gen.bounded(3));
    // Unsigned arithmetic wraps at 2^32, which keeps this defined for large numbers: case 2 gives
    // 198677753.
    o.saad = quint32(nommer) * 2246822519u + 11;
    return g;
}

QJsonObject waarheid(const Geval &g)
{
    QJsonArray items;
    for (const Item &i : g.rekening.items)
        items.append(QJsonObject{{QStringLiteral("name"), i.naam},
                                 {QStringLiteral("qty"), i.qty},
                                 {QStringLiteral("cents"), double(i.cents)}});
    QJsonArray lyne;
    for (const Reel &r : g.rekening.reels)
        lyne.append(r.teks);
    const Opname &o = g.opname;
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the numbers.
    // The values are rounded for people to read.
    const QString foto = QStringLiteral(
                             "%1x%2, turned %3°, tilt %4/%5, near %6, light %7, shadow %8, blur %9, grain %10, "
                             "JPEG %11, faded %12, crumpled %13, table %14")
                             .arg(o.foto.width())
                             .arg(o.foto.height())
                             .arg(o.draai, 0, 'f', 1)
                             .arg(o.kantel, 0, 'f', 2)
                             .arg(o.sykantel, 0, 'f', 2)
                             .arg(o.naby, 0, 'f', 2)
                             .arg(o.lig, 0, 'f', 2)
                             .arg(o.skadu, 0, 'f', 2)
                             .arg(o.vaag, 0, 'f', 1)
                             .arg(o.geraas)
                             .arg(o.kwaliteit)
                             .arg(o.verbleik, 0, 'f', 2)
                             .arg(o.kreukel, 0, 'f', 2)
                             .arg(o.tafel);
    return QJsonObject{{QStringLiteral("items"), items},
                       {QStringLiteral("total_cents"), double(g.rekening.totaal)},
                       {QStringLiteral("lines"), lyne},
                       {QStringLiteral("layout"), g.rekening.soort},
                       {QStringLiteral("photo"), foto}};
}

} // namespace brenvala::test::rekeninge
