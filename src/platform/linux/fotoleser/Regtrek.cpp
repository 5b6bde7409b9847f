#include "platform/linux/fotoleser/Regtrek.h"

#include "platform/linux/fotoleser/Beeldwerk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

using V3 = std::array<double, 3>;

V3 kruis(const V3 &a, const V3 &b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double punt(const V3 &a, const V3 &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

V3 maal(const Homografie &h, const V3 &v)
{
    return {h.m[0] * v[0] + h.m[1] * v[1] + h.m[2] * v[2], h.m[3] * v[0] + h.m[4] * v[1] + h.m[5] * v[2],
            h.m[6] * v[0] + h.m[7] * v[1] + h.m[8] * v[2]};
}

// The eigenvector of the smallest eigenvalue of a symmetric 3 × 3 matrix (Jacobi's
// rotations).
V3 kleinsteEievektor(std::array<std::array<double, 3>, 3> a)
{
    std::array<std::array<double, 3>, 3> v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 50; ++sweep) {
        const double af = std::abs(a[0][1]) + std::abs(a[0][2]) + std::abs(a[1][2]);
        if (af < 1e-15 * (std::abs(a[0][0]) + std::abs(a[1][1]) + std::abs(a[2][2]) + 1e-300))
            break;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (std::abs(a[size_t(p)][size_t(q)]) < 1e-300)
                    continue;
                const double theta = (a[size_t(q)][size_t(q)] - a[size_t(p)][size_t(p)])
                    / (2 * a[size_t(p)][size_t(q)]);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (size_t k = 0; k < 3; ++k) {
                    const double akp = a[k][size_t(p)], akq = a[k][size_t(q)];
                    a[k][size_t(p)] = c * akp - s * akq;
                    a[k][size_t(q)] = s * akp + c * akq;
                }
                for (size_t k = 0; k < 3; ++k) {
                    const double apk = a[size_t(p)][k], aqk = a[size_t(q)][k];
                    a[size_t(p)][k] = c * apk - s * aqk;
                    a[size_t(q)][k] = s * apk + c * aqk;
                }
                for (size_t k = 0; k < 3; ++k) {
                    const double vkp = v[k][size_t(p)], vkq = v[k][size_t(q)];
                    v[k][size_t(p)] = c * vkp - s * vkq;
                    v[k][size_t(q)] = s * vkp + c * vkq;
                }
            }
        }
    }
    size_t kleinste = 0;
    for (size_t i = 1; i < 3; ++i)
        if (a[i][i] < a[kleinste][kleinste])
            kleinste = i;
    return {v[0][kleinste], v[1][kleinste], v[2][kleinste]};
}

// The point all the lines run towards (their vanishing point), in the normalised plane;
// each line weighs by its length.
V3 verdwyn(const std::vector<std::pair<V3, double>> &lyne)
{
    std::array<std::array<double, 3>, 3> m{};
    for (const auto &[l, w] : lyne)
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                m[i][j] += w * l[i] * l[j];
    return kleinsteEievektor(m);
}

// A vanishing point nearer than this to the print's centre (in half diagonals of the
// print) is taken as a misreading, not as perspective.
constexpr double NAASTE_VERDWYNPUNT = 3.0;
// Moved less than this (pixels) at its corners by levelling, the print is taken as level.
constexpr double REGUIT = 1.5;
// The most the print is enlarged.
constexpr double GROOTSTE_VERGROTING = 4.0;

bool teNaby(const V3 &v)
{
    return std::abs(v[2]) > 1e-12 && std::hypot(v[0] / v[2], v[1] / v[2]) < NAASTE_VERDWYNPUNT;
}

} // namespace

QPointF Homografie::operator()(QPointF p) const
{
    const double w = m[6] * p.x() + m[7] * p.y() + m[8];
    return QPointF((m[0] * p.x() + m[1] * p.y() + m[2]) / w, (m[3] * p.x() + m[4] * p.y() + m[5]) / w);
}

Homografie Homografie::omgekeer() const
{
    const auto &a = m;
    Homografie r;
    r.m = {a[4] * a[8] - a[5] * a[7], a[2] * a[7] - a[1] * a[8], a[1] * a[5] - a[2] * a[4],
           a[5] * a[6] - a[3] * a[8], a[0] * a[8] - a[2] * a[6], a[2] * a[3] - a[0] * a[5],
           a[3] * a[7] - a[4] * a[6], a[1] * a[6] - a[0] * a[7], a[0] * a[4] - a[1] * a[3]};
    return r;
}

Homografie operator*(const Homografie &a, const Homografie &b)
{
    Homografie r;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r.m[i * 3 + j] = a.m[i * 3] * b.m[j] + a.m[i * 3 + 1] * b.m[3 + j] + a.m[i * 3 + 2] * b.m[6 + j];
    return r;
}

Homografie Homografie::skuif(double dx, double dy)
{
    return Homografie{{1, 0, dx, 0, 1, dy, 0, 0, 1}};
}

Homografie Homografie::skaal(double s)
{
    return Homografie{{s, 0, 0, 0, s, 0, 0, 0, 1}};
}

std::optional<Regtrekking> regtrek(const Ontleding &o, double doel, int langste, bool perspektief)
{
    if (o.lyne.size() < 3 || o.hoogte <= 0 || o.gebied.isEmpty())
        return std::nullopt;
    // Worked in a plane centred on the print, one unit its half diagonal.
    const double d = std::max(1.0, std::hypot(o.gebied.width(), o.gebied.height()) / 2);
    const Homografie norm = Homografie::skaal(1 / d)
        * Homografie::skuif(-o.gebied.center().x(), -o.gebied.center().y());
    const auto n = [&](QPointF p) {
        const QPointF q = norm(p);
        return V3{q.x(), q.y(), 1};
    };
    const double hoek = o.hoek * std::numbers::pi / 180;
    const V3 regs{std::cos(hoek), std::sin(hoek), 0};
    const V3 af{-std::sin(hoek), std::cos(hoek), 0};

    V3 vh = regs, vv = af;
    if (perspektief) {
        // Where the lines meet, from the longer lines; those that run off it are left
        // out once.
        std::vector<std::pair<V3, double>> lyne;
        std::vector<const DrukReel *> van;
        for (const DrukReel &r : o.lyne) {
            V3 l = kruis(n(r.begin), n(r.einde));
            const double g = std::hypot(l[0], l[1]);
            if (g < 1e-12)
                continue;
            for (double &x : l)
                x /= g;
            const double lengte = std::hypot(r.einde.x() - r.begin.x(), r.einde.y() - r.begin.y()) / o.hoogte;
            lyne.push_back({l, std::min(lengte, 60.0) * std::min(lengte, 60.0)});
            van.push_back(&r);
        }
        if (lyne.size() >= 3) {
            vh = verdwyn(lyne);
            std::vector<std::pair<V3, double>> goed;
            for (size_t i = 0; i < lyne.size(); ++i) {
                // How far the line's ends stray from the way to the vanishing point.
                const DrukReel &r = *van[i];
                const QPointF m = norm((r.begin + r.einde) / 2);
                const double rx = -lyne[i].first[1], ry = lyne[i].first[0];
                double wx = vh[0], wy = vh[1];
                if (std::abs(vh[2]) > 1e-12) {
                    wx = vh[0] / vh[2] - m.x();
                    wy = vh[1] / vh[2] - m.y();
                }
                const double gw = std::hypot(wx, wy);
                const double sinus = gw < 1e-12 ? 0 : std::abs(rx * wy - ry * wx) / gw;
                const double lengte = std::hypot(r.einde.x() - r.begin.x(), r.einde.y() - r.begin.y());
                if (sinus * lengte / 2 < 0.3 * o.hoogte)
                    goed.push_back(lyne[i]);
            }
            if (goed.size() >= 3)
                vh = verdwyn(goed);
        }
        if (punt(vh, regs) < 0)
            for (double &x : vh)
                x = -x;
        // Where the margins meet; with one margin its direction; with none, square to
        // the lines.
        const auto kant = [&](const Kantlyn &k) { return kruis(n(k.bo), n(k.onder)); };
        if (o.links && o.regs) {
            vv = kruis(kant(*o.links), kant(*o.regs));
        } else if (const auto &k = o.links ? o.links : o.regs) {
            vv = V3{k->onder.x() - k->bo.x(), k->onder.y() - k->bo.y(), 0};
        }
        if (punt(vv, af) < 0 && std::abs(vv[2]) < 1e-12)
            for (double &x : vv)
                x = -x;
        if (teNaby(vh) || teNaby(vv)) {
            vh = regs;
            vv = af;
        }
    }

    // The vanishing line sent to infinity makes the lines parallel and the margins too;
    // a shear and scale then makes them level and upright.
    const auto bou = [&](const V3 &h, const V3 &v) -> std::optional<Homografie> {
        Homografie h1;
        const V3 oneindig = kruis(h, v);
        if (std::abs(oneindig[2]) > 1e-12 && std::hypot(oneindig[0], oneindig[1]) > 1e-9 * std::abs(oneindig[2])) {
            h1.m[6] = oneindig[0] / oneindig[2];
            h1.m[7] = oneindig[1] / oneindig[2];
        }
        // The print must stay on one side of the vanishing line, not stretched much.
        double laag = 1e18, hoog = -1e18;
        for (const QPointF &p :
             {o.gebied.topLeft(), o.gebied.topRight(), o.gebied.bottomLeft(), o.gebied.bottomRight()}) {
            const V3 q = n(p);
            const double w = h1.m[6] * q[0] + h1.m[7] * q[1] + 1;
            laag = std::min(laag, w);
            hoog = std::max(hoog, w);
        }
        if (laag < 0.4 || hoog > 2.5 * laag)
            return std::nullopt;
        V3 dh = maal(h1, h), dv = maal(h1, v);
        double gh = std::hypot(dh[0], dh[1]), gv = std::hypot(dv[0], dv[1]);
        if (gh < 1e-12 || gv < 1e-12)
            return std::nullopt;
        // Right and down, as the print reads.
        const double sh = dh[0] * regs[0] + dh[1] * regs[1] < 0 ? -1 : 1;
        const double sv = dv[0] * af[0] + dv[1] * af[1] < 0 ? -1 : 1;
        const double hx = sh * dh[0] / gh, hy = sh * dh[1] / gh, vx = sv * dv[0] / gv, vy = sv * dv[1] / gv;
        const double det = hx * vy - vx * hy;
        if (std::abs(det) < 0.9)
            return std::nullopt; // more than about 25° from square
        const Homografie a{{vy / det, -vx / det, 0, -hy / det, hx / det, 0, 0, 0, 1}};
        return a * h1;
    };
    std::optional<Homografie> g = bou(vh, vv);
    if (!g)
        g = bou(regs, af);
    if (!g)
        return std::nullopt;
    // A print that lies level (a scan) keeps its own pixels, and so at about the right
    // size its sharpness: resampling would only soften it.
    double skeef = 0;
    for (const QPointF &p : {o.gebied.topLeft(), o.gebied.topRight(), o.gebied.bottomLeft(), o.gebied.bottomRight()}) {
        const QPointF q = norm(p);
        const QPointF r = (*g)(q);
        skeef = std::max(skeef, std::hypot(r.x() - q.x(), r.y() - q.y()) * d);
    }
    const bool reguit = skeef < REGUIT;
    if (reguit)
        g = Homografie{};

    // Characters about `doel` pixels high, the lines and a margin in the picture.
    const bool grootGenoeg = o.hoogte >= doel * 0.8 && o.hoogte <= doel * 1.2;
    double skaal = (reguit && grootGenoeg ? 1.0 : std::min(doel / o.hoogte, GROOTSTE_VERGROTING)) * d;
    Homografie na;
    QRectF kas;
    for (int keer = 0; keer < 2; ++keer) {
        na = Homografie::skaal(skaal) * *g * norm;
        kas = QRectF();
        for (const DrukReel &r : o.lyne)
            for (const QPointF &p : {r.begin, r.einde}) {
                const QPointF q = na(p);
                kas = kas.isNull() ? QRectF(q, QSizeF(1, 1)) : kas.united(QRectF(q, QSizeF(1, 1)));
            }
        // Beside the lines less than the paper's usual margin, so that its edge stays out;
        // no wider than the print's margins, where lines run on into the table.
        const double kant = 0.8 * doel, bo = 1.5 * doel;
        kas.adjust(-kant, -bo, kant, bo);
        if (o.links && o.links->lyne >= 5)
            kas.setLeft(std::max(kas.left(), std::min(na(o.links->bo).x(), na(o.links->onder).x()) - kant));
        if (o.regs && o.regs->lyne >= 5)
            kas.setRight(std::min(kas.right(), std::max(na(o.regs->bo).x(), na(o.regs->onder).x()) + kant));
        const double grootste = std::max(kas.width(), kas.height());
        if (grootste <= langste || keer == 1)
            break;
        skaal *= langste / grootste;
    }
    const QSize grootte(std::clamp(int(std::ceil(kas.width())), 1, langste),
                        std::clamp(int(std::ceil(kas.height())), 1, langste));
    return Regtrekking{Homografie::skuif(-std::floor(kas.left()), -std::floor(kas.top())) * na, grootte,
                       o.hoogte * skaal / d};
}

QImage trek(const QImage &grys, const Homografie &na, QSize grootte)
{
    QImage uit(grootte, QImage::Format_Grayscale8);
    if (uit.isNull())
        return uit;
    Homografie terug = na.omgekeer();

    // Where the picture lies in the photo; brought down to about the picture's scale
    // first, so that sampling does not skip pixels.
    const QPointF hoeke[] = {terug(QPointF(0, 0)), terug(QPointF(grootte.width(), 0)),
                             terug(QPointF(0, grootte.height())), terug(QPointF(grootte.width(), grootte.height()))};
    QRectF bron;
    for (const QPointF &p : hoeke)
        bron = bron.isNull() ? QRectF(p, QSizeF(1, 1)) : bron.united(QRectF(p, QSizeF(1, 1)));
    const QRect deel = bron.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(grys.rect());
    const QPointF m(grootte.width() / 2.0, grootte.height() / 2.0);
    const QPointF p0 = terug(m), px = terug(m + QPointF(1, 0)), py = terug(m + QPointF(0, 1));
    const double stap = std::sqrt(std::hypot(px.x() - p0.x(), px.y() - p0.y())
                                  * std::hypot(py.x() - p0.x(), py.y() - p0.y()));
    if (deel.isEmpty()) {
        uit.fill(255);
        return uit;
    }
    // Whole steps of the way down by averaging, the rest by sampling.
    const int k = std::max(1, int(stap + 0.35));
    const QImage bronBeeld = k > 1 ? verklein(grys.copy(deel), k) : grys;
    if (bronBeeld.isNull())
        return {};
    if (k > 1)
        terug = Homografie::skaal(1.0 / k) * Homografie::skuif(-deel.left(), -deel.top()) * terug;

    const int bw = bronBeeld.width(), bh = bronBeeld.height();
    const uchar *data = bronBeeld.constBits();
    const qsizetype lyn = bronBeeld.bytesPerLine();
    const auto &t = terug.m;
    for (int v = 0; v < grootte.height(); ++v) {
        uchar *ry = uit.scanLine(v);
        const double yv = v + 0.5;
        double x = t[0] * 0.5 + t[1] * yv + t[2];
        double y = t[3] * 0.5 + t[4] * yv + t[5];
        double w = t[6] * 0.5 + t[7] * yv + t[8];
        for (int u = 0; u < grootte.width(); ++u, x += t[0], y += t[3], w += t[6]) {
            const double sx = x / w - 0.5, sy = y / w - 0.5;
            if (!(sx >= 0 && sy >= 0 && sx < bw - 1 && sy < bh - 1)) {
                ry[u] = 255;
                continue;
            }
            const int ix = int(sx), iy = int(sy);
            const double fx = sx - ix, fy = sy - iy;
            const uchar *r0 = data + qsizetype(iy) * lyn + ix;
            const uchar *r1 = r0 + lyn;
            const double bo = r0[0] + (r0[1] - r0[0]) * fx;
            const double onder = r1[0] + (r1[1] - r1[0]) * fx;
            ry[u] = uchar(std::lround(bo + (onder - bo) * fy));
        }
    }
    return uit;
}

} // namespace brenvala::linux_host::fotoleser
