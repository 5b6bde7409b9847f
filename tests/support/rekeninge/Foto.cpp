/*
 * Draws a bill as printer dots and then renders a photo of that slip on a table. druk sets the
 * characters in fixed cells and notes where the amounts lie; fotoBeeld uses that area to choose
 * scale and position, then works backwards, finding for each frame pixel the paper point it shows.
 * Position, light and fading are computed on a coarse grid and interpolated, and blur and grain go
 * over the finished picture. The random values come from the seed in Opname, so the order of the
 * draws decides what a seed looks like.
 */
#include "rekeninge/Foto.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace brenvala::test::rekeninge {

namespace {

constexpr double pi = std::numbers::pi;

// A small, fast generator for the grain of every pixel.
struct XorSkuif {
    // Must not start at zero, because shifts and xors of zero give zero for ever.
    quint32 s;
    quint32 volgende()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // About normal, mean 0 and sigma 1.
    double normaal()
    {
        // Three 16-bit values sum to 0 … 3 after the division, with a sigma of 0.5. Centring and
        // doubling gives -3 … 3 with sigma 1, so no grain falls beyond three sigma.
        const double a = (volgende() & 0xFFFF) + (volgende() & 0xFFFF) + (volgende() & 0xFFFF);
        return (a / 65535.0 - 1.5) * 2.0;
    }
};

// A few waves over the plane: a smooth field of about -1 … 1.
struct Golwe {
    struct Golf {
        double kx, ky, fase, gewig;
    };
    std::vector<Golf> golwe;

    Golwe(QRandomGenerator &gen, int n, double kortste, double langste)
    {
        double som = 0;
        for (int i = 0; i < n; ++i) {
            const double hoek = gen.generateDouble() * 2 * pi;
            const double lengte = kortste + gen.generateDouble() * (langste - kortste);
            const double g = 0.5 + gen.generateDouble();
            golwe.push_back(
                {std::cos(hoek) * 2 * pi / lengte, std::sin(hoek) * 2 * pi / lengte, gen.generateDouble() * 2 * pi, g});
            som += g;
        }
        // The weights now add up to 1, so the waves together cannot leave -1 … 1 however many
        // there are.
        for (Golf &g : golwe)
            g.gewig /= som;
    }
    double operator()(double x, double y) const
    {
        double s = 0;
        for (const Golf &g : golwe)
            s += g.gewig * std::sin(g.kx * x + g.ky * y + g.fase);
        return s;
    }
};

// One box blur pass of radius r along every row, each of the four bytes of a pixel apart.
void vaagRye(QImage &beeld, int r)
{
    const int w = beeld.width();
    // A copy of the row, since the pixels left of x are already overwritten when they have to
    // leave the sum.
    std::vector<int> ry(size_t(w) * 4);
    for (int y = 0; y < beeld.height(); ++y) {
        uchar *b = beeld.scanLine(y);
        std::copy(b, b + qsizetype(w) * 4, ry.begin());
        for (int k = 0; k < 4; ++k) {
            int som = 0;
            // Positions past an edge count as the edge pixel. With r = 1 the sum starts as p0 + p0
            // + p1; moving on adds p2 and takes off one p0, leaving p0 + p1 + p2 for x = 1.
            for (int i = -r; i <= r; ++i)
                som += ry[size_t(std::clamp(i, 0, w - 1)) * 4 + size_t(k)];
            for (int x = 0; x < w; ++x) {
                b[qsizetype(x) * 4 + k] = uchar(som / (2 * r + 1));
                som += ry[size_t(std::min(x + r + 1, w - 1)) * 4 + size_t(k)]
                    - ry[size_t(std::max(x - r, 0)) * 4 + size_t(k)];
            }
        }
    }
}

// The same down every column, with a running sum per byte of a row.
void vaagKolomme(QImage &beeld, int r)
{
    const int h = beeld.height();
    const size_t n = size_t(beeld.width()) * 4;
    std::vector<int> som(n, 0);
    // The whole image is copied, as rows up to r above the current one are still subtracted after
    // being overwritten. The copied rows lie exactly n bytes apart.
    std::vector<uchar> oud(size_t(h) * n);
    for (int y = 0; y < h; ++y)
        std::copy(beeld.constScanLine(y), beeld.constScanLine(y) + n, oud.begin() + qsizetype(size_t(y) * n));
    const auto ry = [&](int y) { return oud.data() + size_t(std::clamp(y, 0, h - 1)) * n; };
    for (int i = -r; i <= r; ++i) {
        const uchar *b = ry(i);
        for (size_t x = 0; x < n; ++x)
            som[x] += b[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar *uit = beeld.scanLine(y);
        const uchar *by = ry(y + r + 1);
        const uchar *af = ry(y - r);
        for (size_t x = 0; x < n; ++x) {
            uit[x] = uchar(som[x] / (2 * r + 1));
            som[x] += by[x] - af[x];
        }
    }
}

// Three box passes each way: close to a Gaussian blur of that sigma.
void vervaag(QImage &beeld, double sigma)
{
    if (sigma < 0.4)
        return;
    // Three boxes of width w have a variance of 3 * (w * w - 1) / 12, which solved for w gives
    // this root. The box has to be odd, 2r + 1: sigma 3 gives w = 6, r = 2 and a box of 5. r is at
    // least 1, so a sigma just over the threshold still blurs.
    const int w = int(std::lround(std::sqrt(4 * sigma * sigma + 1)));
    const int r = std::max(1, (w - 1) / 2);
    for (int keer = 0; keer < 3; ++keer) {
        vaagRye(beeld, r);
        vaagKolomme(beeld, r);
    }
}

double glad(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Papier druk(const Rekening &r)
{
    const Drukker &d = r.drukker;
    // The roll is wider than the print: 576 dots get 640, with 32 on either side; other widths get
    // 464, which leaves 40 beside 384 dots.
    const int papierB = d.breedte == 576 ? 640 : 464;
    const int kant = (papierB - d.breedte) / 2;
    const int spasie = d.selH / 4;
    const int bo = 60;
    // Must add up the same line heights as the drawing loop below. Drawing starts at bo, so the
    // other 160 remain as blank paper under the last line.
    int hoogte = bo + 160;
    for (const Reel &reel : r.reels)
        hoogte += (reel.groot ? 2 * d.selH : d.selH) + spasie;

    QImage beeld(papierB, hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    Papier uit;
    {
        QPainter p(&beeld);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        const auto lettertipe = [&](bool groot, bool vet, bool nul) {
            // A monospaced face whose zero has a dot; for a plain zero that one glyph of a
            // face whose zero has none, set in the same cell.
            QFont f(nul && !d.kolNul ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Sans Mono"));
            f.setStyleStrategy(QFont::NoAntialias);
            f.setPixelSize(int(std::lround(d.selH * (groot ? 2 : 1) * 0.95)));
            f.setBold(vet);
            // Narrowed to the printer's cell, as its bitmap font is.
            const double breed = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
            f.setStretch(std::clamp(int(100.0 * d.selB * (groot ? 2 : 1) / breed), 50, 150));
            return f;
        };
        int y = bo;
        for (int i = 0; i < r.reels.size(); ++i) {
            const Reel &reel = r.reels[i];
            const int selH = reel.groot ? 2 * d.selH : d.selH;
            const int selB = reel.groot ? 2 * d.selB : d.selB;
            const QFont gewoon = lettertipe(reel.groot, reel.vet, false), nul = lettertipe(reel.groot, reel.vet, true);
            const double basis = y + selH * 0.8;
            for (int c = 0; c < reel.teks.size(); ++c) {
                if (reel.teks[c].isSpace())
                    continue;
                p.setFont(reel.teks[c] == QLatin1Char('0') ? nul : gewoon);
                // Each character is placed by its column, not by the font's advance, so columns
                // line up whatever the stretch, and both zero faces share the same cells.
                p.drawText(QPointF(kant + c * selB, basis), QString(reel.teks[c]));
            }
            if (i == r.eersteItem)
                uit.bedrae.setTop(y);
            if (i == r.laasteBedrag)
                uit.bedrae.setBottom(y + selH);
            y += selH + spasie;
        }
    }
    uit.bedrae.setLeft(kant);
    uit.bedrae.setRight(kant + d.breedte);
    uit.dots = beeld.convertToFormat(QImage::Format_Grayscale8);
    return uit;
}

QImage fotoBeeld(const Papier &papier, const Opname &o)
{
    QRandomGenerator gen(o.saad);
    const double wp = papier.dots.width();
    const double hp = papier.dots.height();
    const double fw = o.foto.width();
    const double fh = o.foto.height();
    const double f = std::hypot(fw, fh) / 2;
    const double hoek = o.draai * pi / 180;
    const double cs = std::cos(hoek), sn = std::sin(hoek);
    // Tilt strength: at full tilt along one axis a point f away from the middle is divided by 1.22
    // on one side and by 0.78 on the other.
    const double pa = 0.22 * o.sykantel, pb = 0.22 * o.kantel;

    // What must be in the frame: the amounts; far away the whole slip is aimed at.
    const QRectF bedrae = papier.bedrae.adjusted(-16, -30, 16, 30);
    const QRectF doel = o.naby > 0.5 ? bedrae : QRectF(0, 0, wp, hp);
    const QPointF middel = doel.center();
    const auto heen = [&](QPointF p, double s, QPointF skuif) {
        const double x = (p.x() - middel.x()) * s, y = (p.y() - middel.y()) * s;
        const double qx = cs * x - sn * y, qy = sn * x + cs * y;
        const double w = 1 + (pa * qx + pb * qy) / f;
        return QPointF(qx / w + fw / 2 + skuif.x(), qy / w + fh / 2 + skuif.y());
    };
    const auto hoeke = [](const QRectF &r) {
        return std::array<QPointF, 4>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    };
    const auto omvang = [&](const QRectF &r, double s) {
        QRectF k;
        for (const QPointF &p : hoeke(r)) {
            const QPointF q = heen(p, s, {});
            // united() ignores a null rectangle, so every corner gets a tiny size to count at all.
            k = k.isNull() ? QRectF(q, QSizeF(0.01, 0.01)) : k.united(QRectF(q, QSizeF(0.01, 0.01)));
        }
        return k;
    };
    // ver fits the whole slip, naby only the amounts, and o.naby blends them. A 640 × 1600 slip in
    // a 3000 × 4000 frame gives ver = min(4.22, 2.3) = 2.3; with amounts of 608 × 760 naby is
    // min(4.84, 5) = 4.84, and o.naby = 0.5 gives s = 3.57.
    const double ver = std::min(0.9 * fw / wp, 0.92 * fh / hp);
    const double naby = std::min(0.98 * fw / bedrae.width(), 0.95 * fh / bedrae.height());
    double s = ver + std::clamp(o.naby, 0.0, 1.0) * std::max(0.0, naby - ver);
    const QRectF raam(0.01 * fw, 0.01 * fh, 0.98 * fw, 0.98 * fh);
    // Off centre by part of what the frame leaves over; smaller until the amounts are in it.
    const double sx = gen.generateDouble() - 0.5, sy = gen.generateDouble() - 0.5;
    QPointF skuif;
    // The shift is worked out again for each scale. It moves the box off centre by at most a
    // quarter of the free space, so a box that fits stays inside. The loop ends once the amounts
    // lie within raam, or below a scale of 0.2, where they may still stick out.
    for (;; s *= 0.97) {
        const QRectF k = omvang(o.naby > 0.5 ? bedrae : QRectF(0, 0, wp, hp), s);
        const double rx = std::max(0.0, raam.width() - k.width()) / 2,
                     ry = std::max(0.0, raam.height() - k.height()) / 2;
        skuif = QPointF(fw / 2 - k.center().x() + sx * rx, fh / 2 - k.center().y() + sy * ry);
        if (s < 0.2 || raam.contains(omvang(bedrae, s).translated(skuif)))
            break;
    }

    // From the frame back onto the paper (the inverse of `heen`).
    const auto terug = [&](double u, double v) {
        const double x = u - fw / 2 - skuif.x(), y = v - fh / 2 - skuif.y();
        // heen gives x = qx / w with w = 1 + (pa * qx + pb * qy) / f. Putting qx = x * w back in
        // and solving for w gives this line; then turn, scale and centre are undone in reverse
        // order. A change to heen has to be mirrored here.
        const double w = 1 / (1 - (pa * x + pb * y) / f);
        const double qx = x * w, qy = y * w;
        return QPointF((cs * qx + sn * qy) / s + middel.x(), (-sn * qx + cs * qy) / s + middel.y());
    };

    const Golwe kreukel(gen, 6, 90, 500), kreukelY(gen, 6, 90, 500);
    const Golwe skadu(gen, 5, 60, 300);
    const Golwe vlekke(gen, 5, 120, 500);
    const double strepeFase = gen.generateDouble() * 2 * pi;
    const double strepeLengte = 30 + gen.generateDouble() * 80;
    const double ligHoek = gen.generateDouble() * 2 * pi;
    const double skaduHoek = gen.generateDouble() * 2 * pi;
    const double skaduAf = (gen.generateDouble() - 0.2) * 0.5 * std::hypot(fw, fh);
    const double basis = 0.78 + 0.2 * gen.generateDouble();
    const double papierGrys = 0.9 + 0.07 * gen.generateDouble();
    const double ink = 0.08 + 0.1 * gen.generateDouble();
    const double houtHoek = gen.generateDouble() * pi;

    // The paper's place, light and ink on a grid; interpolated between.
    constexpr int rooster = 8;
    // Two extra nodes keep i + 1 and j + 1 within the grid at the last pixel: width 3000 gives 377
    // nodes, and pixel 2999 reads 374 and 375.
    const int gw = int(fw) / rooster + 2, gh = int(fh) / rooster + 2;
    struct Knoop {
        float x, y, lig, skadu, vul, tafel;
    };
    std::vector<Knoop> knope(size_t(gw) * size_t(gh));
    for (int j = 0; j < gh; ++j) {
        for (int i = 0; i < gw; ++i) {
            const double u = i * rooster, v = j * rooster;
            QPointF p = terug(u, v);
            const double a = o.kreukel * 7;
            p += QPointF(a * kreukel(p.x(), p.y()), a * kreukelY(p.x(), p.y()));
            const double nu = (u / fw - 0.5) * std::cos(ligHoek) + (v / fh - 0.5) * std::sin(ligHoek) + 0.5;
            const double rr = std::hypot(u / fw - 0.5, v / fh - 0.5);
            double lig = basis * (1 - o.lig * 0.55 * std::clamp(nu, 0.0, 1.0)) * (1 - 0.25 * rr * rr);
            const double d = (u - fw / 2) * std::cos(skaduHoek) + (v - fh / 2) * std::sin(skaduHoek) - skaduAf;
            // The edge of the shadow is 0.04 f wide, 100 pixels when f is 2500, and beyond it up
            // to 60% of the light is lost.
            lig *= 1 - o.skadu * 0.6 * glad(d / (0.04 * f) + 0.5);
            // Stored as Knoop::skadu, this is the shading of the folds. The cast shadow is already
            // part of lig, which falls on the table too.
            const double plooi = 1 + o.kreukel * 0.14 * skadu(p.x(), p.y());
            // Share of the ink that is left: patches times stripes that run down the paper, as
            // they depend on x alone. Full fading leaves between 0.26 and 0.95.
            const double vul = (1 - o.verbleik * (0.35 + 0.3 * vlekke(p.x(), p.y())))
                * (1 - o.verbleik * 0.25 * (0.5 + 0.5 * std::sin(p.x() * 2 * pi / strepeLengte + strepeFase)));
            const double tu = u * std::cos(houtHoek) + v * std::sin(houtHoek);
            const double tafel = 0.85 + 0.15 * std::sin(tu * 0.013 + 2.5 * std::sin(tu * 0.0021 + v * 0.0007));
            knope[size_t(j) * size_t(gw) + size_t(i)] = {float(p.x()), float(p.y()), float(lig),
                                                         float(plooi), float(vul),   float(tafel)};
        }
    }

    std::array<double, 3> tafelKleur{};
    switch (o.tafel) {
    case 1:
        tafelKleur = {0.2, 0.21, 0.23};
        break;
    case 2:
        tafelKleur = {0.86, 0.86, 0.83};
        break;
    default:
        tafelKleur = {0.45, 0.3, 0.18};
        break;
    }
    const std::array<double, 3> papierTint{1.0, 0.99, 0.965};

    QImage foto(o.foto, QImage::Format_RGB32);
    const uchar *dots = papier.dots.constBits();
    const qsizetype dotsLyn = papier.dots.bytesPerLine();
    const int wpi = papier.dots.width(), hpi = papier.dots.height();
    for (int v = 0; v < foto.height(); ++v) {
        auto *ry = reinterpret_cast<QRgb *>(foto.scanLine(v));
        const int j = v / rooster;
        const float fy = float(v - j * rooster) / rooster;
        for (int u = 0; u < foto.width(); ++u) {
            const int i = u / rooster;
            const float fx = float(u - i * rooster) / rooster;
            const Knoop &a = knope[size_t(j) * size_t(gw) + size_t(i)];
            const Knoop &b = knope[size_t(j) * size_t(gw) + size_t(i + 1)];
            const Knoop &c = knope[size_t(j + 1) * size_t(gw) + size_t(i)];
            const Knoop &e = knope[size_t(j + 1) * size_t(gw) + size_t(i + 1)];
            const auto meng = [&](float Knoop::*veld) {
                const float bo = a.*veld + (b.*veld - a.*veld) * fx;
                const float onder = c.*veld + (e.*veld - c.*veld) * fx;
                return bo + (onder - bo) * fy;
            };
            const float x = meng(&Knoop::x), y = meng(&Knoop::y);
            const float lig = meng(&Knoop::lig);
            // Distance inside the nearest paper edge, scaled to about frame pixels. On the edge
            // alfa is 0.5 and half a pixel outside it is 0, so the outline is blended over about
            // one pixel.
            const double rand = std::min({double(x), wp - 1 - x, double(y), hp - 1 - y}) * s + 0.5;
            const double alfa = std::clamp(rand, 0.0, 1.0);
            double druk = 0;
            if (alfa > 0) {
                // Stops one short of the last dot, so that the neighbours read to the right and
                // below exist; dx and dy are clamped, so points past the edge repeat it.
                const int x0 = std::clamp(int(std::floor(x)), 0, wpi - 2),
                          y0 = std::clamp(int(std::floor(y)), 0, hpi - 2);
                const float dx = std::clamp(x - float(x0), 0.0f, 1.0f), dy = std::clamp(y - float(y0), 0.0f, 1.0f);
                const uchar *r0 = dots + qsizetype(y0) * dotsLyn + x0;
                const uchar *r1 = r0 + dotsLyn;
                const float a0 = r0[0], a1 = r0[1], b0 = r1[0], b1 = r1[1];
                const float g = (a0 + (a1 - a0) * dx) * (1 - dy) + (b0 + (b1 - b0) * dx) * dy;
                druk = 1 - g / 255.0;
            }
            const double p = papierGrys * meng(&Knoop::skadu);
            // Bare paper gives p and unfaded print gives ink. With p = 0.95, ink = 0.1, vul = 0.5
            // and druk = 1 this is 0.525 before the light.
            const double grys = (p - (p - ink) * meng(&Knoop::vul) * druk) * lig;
            const double t = meng(&Knoop::tafel) * lig;
            int kanaal[3];
            for (int k = 0; k < 3; ++k)
                kanaal[k] = std::clamp(
                    int(255 * (alfa * grys * papierTint[size_t(k)] + (1 - alfa) * t * tafelKleur[size_t(k)])), 0, 255);
            ry[u] = qRgb(kanaal[0], kanaal[1], kanaal[2]);
        }
    }

    vervaag(foto, o.vaag);
    if (o.geraas > 0) {
        // Grain goes on after the blur, so it stays sharp. Its generator is seeded from saad
        // alone, so it does not depend on how many values gen has given.
        XorSkuif skuifGen{o.saad * 747796405u + 2891336453u};
        for (int v = 0; v < foto.height(); ++v) {
            auto *ry = reinterpret_cast<QRgb *>(foto.scanLine(v));
            for (int u = 0; u < foto.width(); ++u) {
                const int n = int(skuifGen.normaal() * o.geraas);
                // A little colour noise of its own in red and blue.
                const quint32 kleur = skuifGen.volgende();
                const int dr = int(kleur & 7) - 3, db = int((kleur >> 3) & 7) - 3;
                ry[u] = qRgb(std::clamp(qRed(ry[u]) + n + dr, 0, 255), std::clamp(qGreen(ry[u]) + n, 0, 255),
                             std::clamp(qBlue(ry[u]) + n + db, 0, 255));
            }
        }
    }
    return foto;
}

QByteArray fotografeer(const Papier &papier, const Opname &o)
{
    QByteArray data;
    QBuffer buffer(&data);
    // Empty bytes mean that the photo could not be encoded.
    if (!buffer.open(QIODevice::WriteOnly) || !fotoBeeld(papier, o).save(&buffer, "JPEG", o.kwaliteit))
        return {};
    return data;
}

} // namespace brenvala::test::rekeninge
