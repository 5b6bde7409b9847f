#include "platform/linux/fotoleser/Bedrae.h"

#include "platform/linux/fotoleser/Lees.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// Text that ends in an amount with two decimals, perhaps a tax mark or a minus after it.
bool eindigInBedrag(const QString &s)
{
    static const QRegularExpression bedrag(QStringLiteral("\\d[.,]\\d{2}\\s*[A-Za-z*#]{0,2}\\s*-?\\s*$"));
    return bedrag.match(s).hasMatch();
}

// A word that can be part of an amount: digits, separators, a minus, the rand sign.
bool deelVanBedrag(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('R') || c == QLatin1Char('r');
    });
}

// A line whose last words look like an amount misread: digits with a separator but no two
// decimals ("146.6", "1O5,0"), or two numbers where one should be ("110 00"). A time, a
// card number or a bill number is none of these.
bool amperBedrag(const QList<HerkendeWoord> &woorde, qsizetype eerste, qsizetype einde)
{
    const auto syfers = [](const QString &s) {
        return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](QChar c) {
                   return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.');
               });
    };
    const QString &laaste = woorde[einde - 1].teks;
    if (!syfers(laaste))
        return false;
    return laaste.contains(QLatin1Char(',')) || laaste.contains(QLatin1Char('.'))
        || (einde - 1 > eerste && syfers(woorde[einde - 2].teks));
}

// The words of one line read, by their place in the list.
struct Reel {
    qsizetype eerste = 0, einde = 0; // [eerste, einde)
    QRect kas;
    QString teks;
};

QList<Reel> reels(const QList<HerkendeWoord> &woorde)
{
    QList<Reel> uit;
    for (qsizetype i = 0; i < woorde.size();) {
        Reel r{i, i, {}, {}};
        for (; r.einde < woorde.size() && woorde[r.einde].reel == woorde[i].reel; ++r.einde)
            r.kas |= woorde[r.einde].kas;
        // The line's text as it goes to the parser.
        r.teks = lyneVan(woorde.mid(i, r.einde - i)).value(0).text;
        i = r.einde;
        uit.append(r);
    }
    return uit;
}

bool sterk(const Reel &r)
{
    return r.einde > r.eerste && eindigInBedrag(r.teks);
}

// The line read nearest to height y, within half a character.
const Reel *naaste(const QList<Reel> &reels, double y, double hoogte)
{
    const Reel *beste = nullptr;
    double afstand = 0.5 * hoogte;
    for (const Reel &r : reels) {
        const double d = std::abs(r.kas.center().y() - y);
        if (d < afstand) {
            afstand = d;
            beste = &r;
        }
    }
    return beste;
}

} // namespace

std::optional<QRect> swakBedrae(const Voorbereid &v, const QList<HerkendeWoord> &woorde)
{
    const double h = v.hoogte;
    if (v.druk.lyne.size() < 3 || h <= 0 || woorde.isEmpty())
        return std::nullopt;
    // The right margin in the picture, else where most lines end.
    std::vector<double> ente;
    for (const DrukReel &l : v.druk.lyne)
        ente.push_back(std::max(v.na(l.begin).x(), v.na(l.einde).x()));
    std::sort(ente.begin(), ente.end());
    double kant = ente[ente.size() * 4 / 5];
    if (v.druk.regs)
        kant = (v.na(v.druk.regs->bo).x() + v.na(v.druk.regs->onder).x()) / 2;

    const QList<Reel> gelees = reels(woorde);
    int swak = 0;
    double links = std::numeric_limits<double>::max();
    for (const DrukReel &l : v.druk.lyne) {
        const QPointF a = v.na(l.begin), b = v.na(l.einde);
        const double einde = std::max(a.x(), b.x());
        if (einde < kant - h)
            continue;
        // Weak: the line's end not read at all, or read as digits that make no amount
        // (a name and a time against the margin are neither).
        const Reel *r = naaste(gelees, (a.y() + b.y()) / 2, h);
        if (!r || r->kas.right() < einde - 1.5 * h) {
            ++swak;
            continue;
        }
        if (!sterk(*r)) {
            swak += amperBedrag(woorde, r->eerste, r->einde);
            continue;
        }
        qsizetype i = r->einde - 1;
        while (i > r->eerste && deelVanBedrag(woorde[i - 1].teks))
            --i;
        links = std::min(links, double(woorde[i].kas.left()));
    }
    if (swak == 0)
        return std::nullopt;
    // From the leftmost amount read well, or about seven characters in from the margin.
    const double van = links < std::numeric_limits<double>::max() ? links - 0.5 * h : kant - 7 * h;
    const QRect gebied(QPoint(std::max(0, int(van)), 0),
                       QPoint(std::min(v.grys.width() - 1, int(kant + h)), v.grys.height() - 1));
    if (gebied.width() < 2 * h)
        return std::nullopt;
    return gebied;
}

QList<HerkendeWoord> metKolom(const QList<HerkendeWoord> &woorde, const QList<HerkendeWoord> &kolomWoorde,
                              const QRect &gebied, double hoogte)
{
    QList<HerkendeWoord> kolom = kolomWoorde;
    for (HerkendeWoord &w : kolom)
        w.kas.translate(gebied.topLeft());
    const QList<Reel> kolomReels = reels(kolom);
    std::vector<bool> gebruik(size_t(kolomReels.size()), false);

    QList<HerkendeWoord> uit;
    const QList<Reel> gelees = reels(woorde);
    for (const Reel &r : gelees) {
        const Reel *k = sterk(r) ? nullptr : naaste(kolomReels, r.kas.center().y(), hoogte);
        if (!k || !eindigInBedrag(k->teks) || k->kas.right() < r.kas.right() - hoogte) {
            uit.append(woorde.mid(r.eerste, r.einde - r.eerste));
            continue;
        }
        gebruik[size_t(k - kolomReels.data())] = true;
        // The line's own words left of the column's reading, then the column's.
        for (qsizetype i = r.eerste; i < r.einde; ++i)
            if (woorde[i].kas.center().x() < k->kas.left() - 0.3 * hoogte)
                uit.append(woorde[i]);
        for (qsizetype i = k->eerste; i < k->einde; ++i) {
            HerkendeWoord w = kolom[i];
            w.reel = woorde[r.eerste].reel;
            uit.append(w);
        }
    }
    // Amounts on lines the first reading did not find at all.
    int volgende = woorde.isEmpty() ? 0 : woorde.last().reel + 1;
    for (qsizetype j = 0; j < kolomReels.size(); ++j) {
        const Reel &k = kolomReels[j];
        if (gebruik[size_t(j)] || !eindigInBedrag(k.teks) || naaste(gelees, k.kas.center().y(), hoogte))
            continue;
        for (qsizetype i = k.eerste; i < k.einde; ++i) {
            HerkendeWoord w = kolom[i];
            w.reel = volgende;
            uit.append(w);
        }
        ++volgende;
    }
    return uit;
}

} // namespace brenvala::linux_host::fotoleser
