#include "platform/linux/fotoleser/Ontleding.h"

#include "platform/linux/fotoleser/Beeldwerk.h"
#include "platform/linux/fotoleser/Vorms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

constexpr double grade = std::numbers::pi / 180;
// The photo is looked at in a copy of at most this many pixels along its long side.
constexpr int ONTLEED_SY = 1600;
// The steepest turn looked for, degrees.
constexpr double STEILSTE = 12;
// Lines down the picture fall this much more sharply than across before the print is
// taken to lie turned a quarter.
constexpr double DWARS = 1.25;
// Grey levels, of 255, that print is darker than the paper around it at least.
constexpr double MINSTE_KONTRAS = 25;

// A shape in the frame turned by the print's angle: its centre and size.
struct Gedraai {
    double x, y; // centre
    double b, h; // width, height
    double x0() const { return x - b / 2; }
    double x1() const { return x + b / 2; }
};

struct Ketting {
    std::vector<int> vorms;
    double x0 = 0, x1 = 0;
    double a = 0, b = 0; // y = a + b·x, turned frame
    double hoogte = 0;
};

double mediaan(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// How sharply the shapes' centres fall into lines at this angle: the sum of the squared
// weight in bins a third of a character high across the lines.
// Which point of each shape is projected: its centre, or the edge it stands on when the
// print lies as it reads, upside down, or turned a quarter either way.
enum class Punt { Middel, Onder, Bo, Links, Regs };

double skerpte(const std::vector<Vorm> &vorms, double hoek, double bak, double hoogste, Punt punt = Punt::Middel)
{
    const double c = std::cos(hoek * grade), s = std::sin(hoek * grade);
    const double af = hoogste; // keeps every bin index positive
    std::vector<double> bakke(size_t((3 * hoogste) / bak) + 4, 0.0);
    for (const Vorm &v : vorms) {
        double px = v.mx(), py = v.my();
        switch (punt) {
        case Punt::Middel:
            break;
        case Punt::Onder:
            py = v.y1 + 1;
            break;
        case Punt::Bo:
            py = v.y0;
            break;
        case Punt::Links:
            px = v.x0;
            break;
        case Punt::Regs:
            px = v.x1 + 1;
            break;
        }
        const double y = -px * s + py * c + af;
        const auto i = size_t(std::clamp(y / bak, 0.0, double(bakke.size() - 1)));
        bakke[i] += std::min<double>(v.breedte(), 3.0 * v.hoogte());
    }
    double som = 0;
    for (double w : bakke)
        som += w * w;
    return som;
}

// Least squares y = a + b·x through the centres, each weighted by its width.
void pas(Ketting &k, const std::vector<Gedraai> &g)
{
    double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i : k.vorms) {
        const Gedraai &v = g[size_t(i)];
        const double w = std::max(1.0, v.b);
        sw += w;
        sx += w * v.x;
        sy += w * v.y;
        sxx += w * v.x * v.x;
        sxy += w * v.x * v.y;
    }
    const double noemer = sw * sxx - sx * sx;
    k.b = std::abs(noemer) > 1e-9 * sw * sw ? (sw * sxy - sx * sy) / noemer : 0.0;
    k.a = (sy - k.b * sx) / sw;
    k.x0 = 1e18;
    k.x1 = -1e18;
    std::vector<double> hoogtes;
    for (int i : k.vorms) {
        k.x0 = std::min(k.x0, g[size_t(i)].x0());
        k.x1 = std::max(k.x1, g[size_t(i)].x1());
        hoogtes.push_back(g[size_t(i)].h);
    }
    k.hoogte = mediaan(hoogtes);
}

// Shapes or lines by band across the print, a character high, so that neighbours are
// looked for among those nearby only.
struct Bande {
    double hoogte, laagste;
    std::vector<std::vector<int>> band;
    Bande(double h, double van, double tot) : hoogte(h), laagste(van), band(size_t(std::max(1.0, (tot - van) / h + 3)))
    {
    }
    size_t by(double y) const { return size_t(std::clamp((y - laagste) / hoogte + 1, 0.0, double(band.size() - 1))); }
};

// Chains of shapes, each linked to the nearest one to its right on about the same line.
std::vector<Ketting> kettings(const std::vector<Gedraai> &g, double hoogte)
{
    const size_t n = g.size();
    double laag = 1e18, hoog = -1e18;
    for (const Gedraai &v : g) {
        laag = std::min(laag, v.y);
        hoog = std::max(hoog, v.y);
    }
    Bande bande(hoogte, laag, hoog);
    for (size_t i = 0; i < n; ++i)
        bande.band[bande.by(g[i].y)].push_back(int(i));
    for (auto &b : bande.band)
        std::sort(b.begin(), b.end(), [&](int x, int y) { return g[size_t(x)].x0() < g[size_t(y)].x0(); });

    std::vector<int> regs(n, -1), links(n, -1);
    std::vector<double> koste(n, 1e18), linksKoste(n, 1e18);
    for (size_t i = 0; i < n; ++i) {
        const Gedraai &a = g[i];
        const size_t eie = bande.by(a.y);
        for (size_t bi = eie == 0 ? 0 : eie - 1; bi <= std::min(eie + 1, bande.band.size() - 1); ++bi) {
            const std::vector<int> &band = bande.band[bi];
            auto it = std::lower_bound(band.begin(), band.end(), a.x1() - 0.3 * hoogte,
                                       [&](int j, double x) { return g[size_t(j)].x0() < x; });
            for (; it != band.end() && g[size_t(*it)].x0() <= a.x1() + 2.5 * hoogte; ++it) {
                const int j = *it;
                if (size_t(j) == i)
                    continue;
                const Gedraai &b = g[size_t(j)];
                if (b.x0() <= a.x0() || b.h > 2.5 * a.h || a.h > 2.5 * b.h)
                    continue;
                const double dy = std::abs(b.y - a.y);
                if (dy > 0.4 * std::max(a.h, b.h))
                    continue;
                const double koste1 = std::max(0.0, b.x0() - a.x1()) + 3 * dy;
                if (koste1 < koste[i]) {
                    koste[i] = koste1;
                    regs[i] = j;
                }
            }
        }
    }
    // Each shape keeps the one neighbour on its left that suits it best.
    for (size_t i = 0; i < n; ++i) {
        const int j = regs[i];
        if (j >= 0 && koste[i] < linksKoste[size_t(j)]) {
            linksKoste[size_t(j)] = koste[i];
            links[size_t(j)] = int(i);
        }
    }
    std::vector<Ketting> uit;
    for (size_t i = 0; i < n; ++i) {
        if (links[i] >= 0)
            continue;
        Ketting k;
        for (int v = int(i); v >= 0;) {
            k.vorms.push_back(v);
            const int volgende = regs[size_t(v)];
            v = volgende >= 0 && links[size_t(volgende)] == v ? volgende : -1;
        }
        pas(k, g);
        uit.push_back(std::move(k));
    }
    return uit;
}

// Chains on one line joined across the gaps between the columns.
std::vector<Ketting> lyne(std::vector<Ketting> kettings, const std::vector<Gedraai> &g, double hoogte)
{
    std::sort(kettings.begin(), kettings.end(), [](const Ketting &a, const Ketting &b) { return a.x0 < b.x0; });
    double laag = 1e18, hoog = -1e18;
    for (const Ketting &k : kettings) {
        laag = std::min(laag, k.a + k.b * k.x0);
        hoog = std::max(hoog, k.a + k.b * k.x0);
    }
    // Lines by the band their end lies in; a double-height line reaches into the next.
    Bande bande(hoogte, laag, hoog);
    std::vector<Ketting> lyne;
    std::vector<size_t> inBand;
    const auto eindY = [](const Ketting &l) { return l.a + l.b * l.x1; };
    for (Ketting &k : kettings) {
        const double ky = k.a + k.b * k.x0;
        int beste = -1;
        double besteDy = 1e18;
        const size_t eie = bande.by(ky);
        for (size_t bi = eie < 2 ? 0 : eie - 2; bi <= std::min(eie + 2, bande.band.size() - 1); ++bi) {
            for (const int li : bande.band[bi]) {
                const Ketting &l = lyne[size_t(li)];
                if (l.x1 > k.x0 + 0.5 * hoogte || l.hoogte > 1.7 * k.hoogte || k.hoogte > 1.7 * l.hoogte)
                    continue;
                // Across a gap a short line is taken as level in the turned frame.
                const double lb = l.x1 - l.x0 > 6 * hoogte ? std::clamp(l.b, -0.06, 0.06) : 0.0;
                const double dy = std::abs(eindY(l) + lb * (k.x0 - l.x1) - ky);
                if (dy < 0.35 * std::max(hoogte, std::min(l.hoogte, k.hoogte)) && dy < besteDy) {
                    besteDy = dy;
                    beste = li;
                }
            }
        }
        if (beste >= 0) {
            Ketting &l = lyne[size_t(beste)];
            l.vorms.insert(l.vorms.end(), k.vorms.begin(), k.vorms.end());
            pas(l, g);
            const size_t nuut = bande.by(eindY(l));
            if (nuut != inBand[size_t(beste)]) {
                auto &ou = bande.band[inBand[size_t(beste)]];
                ou.erase(std::find(ou.begin(), ou.end(), beste));
                bande.band[nuut].push_back(beste);
                inBand[size_t(beste)] = nuut;
            }
        } else {
            const size_t b = bande.by(eindY(k));
            bande.band[b].push_back(int(lyne.size()));
            inBand.push_back(b);
            lyne.push_back(std::move(k));
        }
    }
    return lyne;
}

struct XY {
    double x, y;
};

// The straight margin most line starts (or ends) keep to: the line through two of them
// that most others lie on and few stand outside of.
std::optional<std::pair<XY, XY>> kantlyn(const std::vector<XY> &alle, bool links, double hoogte, int &aantal)
{
    // Pairs of a few hundred lines at most: a page of noise must not take minutes.
    std::vector<XY> p;
    const size_t stap = alle.size() / 200 + 1;
    for (size_t i = 0; i < alle.size(); i += stap)
        p.push_back(alle[i]);
    const size_t n = p.size();
    if (n < 4)
        return std::nullopt;
    const double naby = 0.6 * hoogte, buite = 0.9 * hoogte;
    int besteTelling = 0;
    double besteC = 0, besteD = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const double dy = p[j].y - p[i].y;
            if (std::abs(dy) < 3 * hoogte)
                continue;
            const double d = (p[j].x - p[i].x) / dy;
            if (std::abs(d) > 0.25)
                continue;
            const double c = p[i].x - d * p[i].y;
            int binne = 0, uit = 0;
            for (const XY &q : p) {
                const double r = q.x - (c + d * q.y);
                if (std::abs(r) <= naby)
                    ++binne;
                else if (links ? r < -buite : r > buite)
                    ++uit;
            }
            const int telling = binne - 2 * uit;
            if (telling > besteTelling) {
                besteTelling = telling;
                besteC = c;
                besteD = d;
            }
        }
    }
    std::vector<XY> binne;
    for (const XY &q : p)
        if (std::abs(q.x - (besteC + besteD * q.y)) <= naby)
            binne.push_back(q);
    if (binne.size() < 4)
        return std::nullopt;
    double sy = 0, sx = 0, syy = 0, sxy = 0, ylaag = 1e18, yhoog = -1e18, alleLaag = 1e18, alleHoog = -1e18;
    for (const XY &q : binne) {
        sy += q.y;
        sx += q.x;
        syy += q.y * q.y;
        sxy += q.x * q.y;
        ylaag = std::min(ylaag, q.y);
        yhoog = std::max(yhoog, q.y);
    }
    for (const XY &q : p) {
        alleLaag = std::min(alleLaag, q.y);
        alleHoog = std::max(alleHoog, q.y);
    }
    if (yhoog - ylaag < 0.3 * (alleHoog - alleLaag))
        return std::nullopt;
    const double m = double(binne.size());
    const double noemer = m * syy - sy * sy;
    const double d = noemer > 1e-9 ? (m * sxy - sx * sy) / noemer : 0.0;
    const double c = (sx - d * sy) / m;
    aantal = int(binne.size());
    return std::pair{XY{c + d * alleLaag, alleLaag}, XY{c + d * alleHoog, alleHoog}};
}

} // namespace

Ontleding ontleed(const QImage &grys)
{
    Ontleding o;
    if (grys.isNull() || grys.format() != QImage::Format_Grayscale8)
        return o;
    const int lank = std::max(grys.width(), grys.height());
    const int k = (lank + ONTLEED_SY - 1) / ONTLEED_SY;
    const QImage klein = verklein(grys, k);
    const double f = 1.0 / k;
    const int w = klein.width(), h = klein.height();
    if (w < 8 || h < 8)
        return o;

    // Character-like shapes: not a speck, not a rule, not a blot. Print blurred into
    // whole words passes as well; its height is still the print's.
    const std::vector<Vorm> alle = donkerVorms(klein, std::max(8, std::min(w, h) / 40));
    const int grootste = std::max(12, h / 6);
    std::vector<Vorm> teken;
    for (const Vorm &v : alle) {
        const int kh = v.hoogte(), kw = v.breedte();
        if (kh < 4 || kh > grootste || kw > 25 * kh || kw * 8 < kh)
            continue;
        const double vul = double(v.n) / (double(kh) * kw);
        if (vul < 0.08 || vul > 0.95)
            continue;
        // Print stands out from its paper; grain on a dark table does not.
        if (v.kontras() < std::max(MINSTE_KONTRAS, 0.2 * v.rondom))
            continue;
        teken.push_back(v);
    }
    if (teken.size() < 15)
        return o;
    std::vector<double> hoogtes, alleHoogtes;
    for (const Vorm &v : teken) {
        alleHoogtes.push_back(v.hoogte());
        if (v.breedte() <= 2 * v.hoogte())
            hoogtes.push_back(v.hoogte());
    }
    const double hoogte = mediaan(hoogtes.size() >= 20 ? hoogtes : alleHoogtes);
    std::vector<Vorm> vorms;
    for (const Vorm &v : teken)
        if (v.hoogte() >= 0.5 * hoogte && v.hoogte() <= 2.3 * hoogte)
            vorms.push_back(v);
    if (vorms.size() < 15)
        return o;

    // The angle at which the shapes fall most sharply into lines: coarse, then fine.
    const double bak = std::max(1.0, hoogte / 3);
    const double hoogste = double(w + h);
    double hoek = 0, beste = -1;
    for (double a = -STEILSTE; a <= STEILSTE + 1e-9; a += 0.25) {
        const double s = skerpte(vorms, a, bak, hoogste);
        if (s > beste) {
            beste = s;
            hoek = a;
        }
    }
    const double grof = hoek;
    for (double a = grof - 0.25; a <= grof + 0.25 + 1e-9; a += 0.05) {
        const double s = skerpte(vorms, a, bak, hoogste);
        if (s > beste) {
            beste = s;
            hoek = a;
        }
    }
    o.hoek = hoek;
    o.hoogte = hoogte / f;

    // Which way up the print most likely reads: lines across or down the picture, and
    // the edge the characters stand on (their baseline) below them or above.
    double dwars = 0, dwarsHoek = 90;
    for (double a = 90 - STEILSTE; a <= 90 + STEILSTE + 1e-9; a += 0.5) {
        const double s90 = skerpte(vorms, a, bak, hoogste);
        if (s90 > dwars) {
            dwars = s90;
            dwarsHoek = a;
        }
    }
    const int kwart = skerpte(vorms, dwarsHoek, bak, hoogste, Punt::Links)
            > skerpte(vorms, dwarsHoek, bak, hoogste, Punt::Regs)
        ? 270
        : 90;
    const int om = skerpte(vorms, hoek, bak, hoogste, Punt::Bo) > skerpte(vorms, hoek, bak, hoogste, Punt::Onder) ? 180
                                                                                                                  : 0;
    if (dwars > DWARS * beste)
        o.regop = {kwart, 360 - kwart};
    else
        o.regop = om == 180 ? QList<int>{180, kwart} : QList<int>{kwart, 180};

    const double c = std::cos(hoek * grade), s = std::sin(hoek * grade);
    std::vector<Gedraai> g;
    g.reserve(vorms.size());
    for (const Vorm &v : vorms)
        g.push_back({v.mx() * c + v.my() * s, -v.mx() * s + v.my() * c, double(v.breedte()), double(v.hoogte())});
    const auto terug = [&](double x, double y) { return QPointF((x * c - y * s) / f, (x * s + y * c) / f); };

    std::vector<XY> beginne, ente;
    QRectF gebied;
    for (const Ketting &l : lyne(kettings(g, hoogte), g, hoogte)) {
        if (l.vorms.size() < 3 || l.x1 - l.x0 < 2 * hoogte)
            continue;
        o.lyne.append(
            DrukReel{terug(l.x0, l.a + l.b * l.x0), terug(l.x1, l.a + l.b * l.x1), l.hoogte / f, int(l.vorms.size())});
        beginne.push_back({l.x0, l.a + l.b * l.x0});
        ente.push_back({l.x1, l.a + l.b * l.x1});
        for (int i : l.vorms) {
            const Vorm &v = vorms[size_t(i)];
            gebied |= QRectF(v.x0 / f, v.y0 / f, v.breedte() / f, v.hoogte() / f);
            o.tekens.append(QPointF(v.mx() / f, v.my() / f));
        }
    }
    o.gebied = gebied;
    // Top to bottom.
    std::sort(o.lyne.begin(), o.lyne.end(), [&](const DrukReel &a, const DrukReel &b) {
        return -a.begin.x() * s + a.begin.y() * c < -b.begin.x() * s + b.begin.y() * c;
    });
    for (const bool kant : {true, false}) {
        int aantal = 0;
        if (const auto lyn = kantlyn(kant ? beginne : ente, kant, hoogte, aantal)) {
            const Kantlyn kl{terug(lyn->first.x, lyn->first.y), terug(lyn->second.x, lyn->second.y), aantal};
            (kant ? o.links : o.regs) = kl;
        }
    }
    return o;
}

} // namespace brenvala::linux_host::fotoleser
