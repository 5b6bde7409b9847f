/*
 * Prepares grey pictures of print for reading: it shrinks them, evens their light, stretches their
 * contrast, whitens the paper and clears marks out of zeros. Pixels are read and written as one
 * byte each, so the pictures must be 8-bit grey. verklein hands back a picture, the others change
 * theirs in place. rek, and the otsu threshold behind maakWit and leegBinneruimtes, judge the
 * whole picture at once, so they work best where vlak has already evened the light.
 */
#include "platform/linux/fotoleser/Beeldwerk.h"

#include "platform/linux/fotoleser/Vorms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// The paper's brightness varies less than this across a picture lit evenly (the
// brighter tenth of its blocks over the darker tenth).
constexpr double EWEREDIG = 1.12;

// Tries every split of the histogram and keeps the one whose two sides differ most: the product of
// their pixel counts times the squared difference of their mean greys. The result is the first
// grey of the light side, so ink is what lies below it. Equal parts of grey 50 and 200 give 51, as
// the first of equal splits wins; a picture of one grey gives 128.
int otsu(const QImage &grys)
{
    std::array<double, 256> tel{};
    const int w = grys.width();
    for (int y = 0; y < grys.height(); ++y) {
        const uchar *ry = grys.constScanLine(y);
        for (int x = 0; x < w; ++x)
            ++tel[ry[x]];
    }
    double n = 0, som = 0;
    for (int i = 0; i < 256; ++i) {
        n += tel[size_t(i)];
        som += i * tel[size_t(i)];
    }
    double nLaag = 0, somLaag = 0, beste = -1;
    int drempel = 128;
    for (int t = 0; t < 255; ++t) {
        nLaag += tel[size_t(t)];
        somLaag += t * tel[size_t(t)];
        const double nHoog = n - nLaag;
        if (nLaag == 0 || nHoog == 0)
            continue;
        const double verskil = somLaag / nLaag - (som - somLaag) / nHoog;
        const double tussen = nLaag * nHoog * verskil * verskil;
        if (tussen > beste) {
            beste = tussen;
            drempel = t + 1;
        }
    }
    return drempel;
}

} // namespace

QImage verklein(const QImage &grys, int k)
{
    if (k <= 1)
        return grys;
    // Columns and rows left over at the right and bottom are dropped: 10 pixels with k 3 give 3,
    // made from the first 9.
    const int w = grys.width() / k, h = grys.height() / k;
    QImage uit(std::max(1, w), std::max(1, h), QImage::Format_Grayscale8);
    if (uit.isNull() || w < 1 || h < 1)
        return uit;
    std::vector<int> som(static_cast<size_t>(w), 0);
    const int deel = k * k;
    for (int y = 0; y < h; ++y) {
        std::fill(som.begin(), som.end(), 0);
        for (int r = 0; r < k; ++r) {
            const uchar *in = grys.constScanLine(y * k + r);
            for (int x = 0; x < w; ++x) {
                int s = 0;
                for (int i = 0; i < k; ++i)
                    s += in[x * k + i];
                som[size_t(x)] += s;
            }
        }
        uchar *ry = uit.scanLine(y);
        // Half the divisor is added so that the mean rounds to nearest: a sum of 10 over 4 pixels
        // gives 3, not 2.
        for (int x = 0; x < w; ++x)
            ry[x] = uchar((som[size_t(x)] + deel / 2) / deel);
    }
    return uit;
}

void vlak(QImage &grys, int blok)
{
    const int w = grys.width(), h = grys.height();
    if (w < 2 || h < 2 || blok < 4)
        return;
    // Rounded up, so the last blocks may be smaller: a width of 100 in blocks of 32 gives 4, the
    // last 4 pixels wide.
    const int bx = (w + blok - 1) / blok, by = (h + blok - 1) / blok;
    // The paper's brightness of each block: the grey that nine tenths of it are darker than.
    std::vector<float> lig(size_t(bx) * size_t(by));
    std::array<int, 256> tel{};
    for (int j = 0; j < by; ++j) {
        for (int i = 0; i < bx; ++i) {
            tel.fill(0);
            const int x0 = i * blok, x1 = std::min(w, x0 + blok), y0 = j * blok, y1 = std::min(h, y0 + blok);
            for (int y = y0; y < y1; ++y) {
                const uchar *ry = grys.constScanLine(y);
                for (int x = x0; x < x1; ++x)
                    ++tel[ry[x]];
            }
            const int n = (x1 - x0) * (y1 - y0);
            int g = 255;
            // Counts down from white until a tenth of the block's pixels is reached, so a few
            // glaring pixels do not set the paper's brightness.
            for (int s = 0; g > 0 && (s += tel[size_t(g)]) < n / 10;)
                --g;
            // The floor of 24 keeps the division below from zero and limits the gain in an
            // all-dark block to about 10 times.
            lig[size_t(j) * size_t(bx) + size_t(i)] = float(std::max(g, 24));
        }
    }
    std::vector<float> gesorteer = lig;
    std::sort(gesorteer.begin(), gesorteer.end());
    // Tenths rather than extremes, so one odd block does not decide: 200 over 180 is 1.11 and is
    // left alone, 200 over 170 is 1.18 and is corrected.
    if (gesorteer[gesorteer.size() * 9 / 10] < EWEREDIG * gesorteer[gesorteer.size() / 10])
        return;
    for (int y = 0; y < h; ++y) {
        uchar *ry = grys.scanLine(y);
        // The position counted in block centres, for blending the four nearest blocks without
        // visible seams. With blocks of 32, row 31 gives 0.48, about halfway between the first
        // two; the clamp holds the outer half block at the edge block's value.
        const double fy = std::clamp((y + 0.5) / blok - 0.5, 0.0, double(by - 1));
        const int j0 = int(fy), j1 = std::min(by - 1, j0 + 1);
        const double dy = fy - j0;
        for (int x = 0; x < w; ++x) {
            const double fx = std::clamp((x + 0.5) / blok - 0.5, 0.0, double(bx - 1));
            const int i0 = int(fx), i1 = std::min(bx - 1, i0 + 1);
            const double dx = fx - i0;
            const auto l = [&](int i, int j) { return double(lig[size_t(j) * size_t(bx) + size_t(i)]); };
            const double b = (l(i0, j0) * (1 - dx) + l(i1, j0) * dx) * (1 - dy)
                + (l(i0, j1) * (1 - dx) + l(i1, j1) * dx) * dy;
            // Grey 60 on paper of 120 becomes 127; what is lighter than the paper would pass 255
            // and is capped.
            ry[x] = uchar(std::min(255.0, ry[x] * 255.0 / b));
        }
    }
}

void rek(QImage &grysBeeld)
{
    std::array<qint64, 256> tel{};
    const int w = grysBeeld.width();
    for (int y = 0; y < grysBeeld.height(); ++y) {
        const uchar *ry = grysBeeld.constScanLine(y);
        for (int x = 0; x < w; ++x)
            ++tel[ry[x]];
    }
    const qint64 n = qint64(grysBeeld.width()) * grysBeeld.height();
    int laag = 0, hoog = 255;
    // Stops at the grey where the count from black reaches a hundredth of the pixels, so stray
    // specks do not fix the end of the range.
    for (qint64 s = 0; laag < 255 && (s += tel[size_t(laag)]) < n / 100;)
        ++laag;
    for (qint64 s = 0; hoog > 0 && (s += tel[size_t(hoog)]) < n / 100;)
        --hoog;
    // With fewer than 8 levels between the ends, stretching would only blow up the grain of a
    // nearly blank picture.
    if (hoog - laag < 8 || (laag == 0 && hoog == 255))
        return;
    // With ends 40 and 200, grey 120 becomes 127; greys beyond the ends are clamped to black or
    // white.
    std::array<uchar, 256> kaart{};
    for (int i = 0; i < 256; ++i)
        kaart[size_t(i)] = uchar(std::clamp((i - laag) * 255 / (hoog - laag), 0, 255));
    for (int y = 0; y < grysBeeld.height(); ++y) {
        uchar *ry = grysBeeld.scanLine(y);
        for (int x = 0; x < w; ++x)
            ry[x] = kaart[ry[x]];
    }
}

void maakWit(QImage &grys)
{
    // Halfway between the threshold and the paper: a faint dot (a decimal point) stays
    // grey, what is as light as a watermark goes.
    const int drempel = (otsu(grys) + 255) / 2;
    if (drempel < 16)
        return;
    std::array<uchar, 256> kaart{};
    // With print at 50 and paper at 200, otsu gives 51 and the limit is 153: the paper turns white
    // and the print becomes 83. Grey 152 becomes 253, so there is no hard step at the limit.
    for (int i = 0; i < 256; ++i)
        kaart[size_t(i)] = i >= drempel ? 255 : uchar(i * 255 / drempel);
    const int w = grys.width();
    for (int y = 0; y < grys.height(); ++y) {
        uchar *ry = grys.scanLine(y);
        for (int x = 0; x < w; ++x)
            ry[x] = kaart[ry[x]];
    }
}

void leegBinneruimtes(QImage &grys, double hoogte)
{
    const int w = grys.width(), h = grys.height();
    if (w < 3 || h < 3 || hoogte < 6)
        return;
    const int drempel = otsu(grys);
    std::vector<uchar> donker(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar *ry = grys.constScanLine(y);
        for (int x = 0; x < w; ++x)
            donker[size_t(y) * size_t(w) + size_t(x)] = ry[x] < drempel;
    }
    int aantal = 0;
    const std::vector<int> etiket = dele(donker, w, h, aantal);
    // Starts inside out, so the first pixel sets all four sides; x1 below 0 means no pixel was
    // added.
    struct Kas {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    };
    std::vector<Kas> kaste(static_cast<size_t>(aantal));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int e = etiket[size_t(y) * size_t(w) + size_t(x)];
            if (e < 0)
                continue;
            Kas &k = kaste[size_t(e)];
            k.x0 = std::min(k.x0, x);
            k.y0 = std::min(k.y0, y);
            k.x1 = std::max(k.x1, x);
            k.y1 = std::max(k.y1, y);
        }

    // Each character-sized shape: the paper it closes in (what of its box cannot be reached
    // from the box's edge), as one or two spaces.
    std::vector<int> plek;
    std::vector<int> stapel;
    for (size_t d = 0; d < kaste.size(); ++d) {
        const Kas &k = kaste[d];
        const int kw = k.x1 - k.x0 + 1, kh = k.y1 - k.y0 + 1;
        // With hoogte 20 this keeps shapes 14 to 30 high, at least 6 wide and clearly narrower
        // than high; specks and joined characters drop out.
        if (k.x1 < 0 || kh < 0.7 * hoogte || kh > 1.5 * hoogte || kw < 0.3 * hoogte || kw > 0.85 * kh)
            continue;
        // 0: ink, 1: paper outside, 2 and on: a closed space.
        plek.assign(size_t(kw) * size_t(kh), 0);
        const auto at = [&](int x, int y) -> int & { return plek[size_t(y - k.y0) * size_t(kw) + size_t(x - k.x0)]; };
        // All that is not this shape counts as paper, also the ink of another shape. A mark
        // standing free in a loop is thus filled over as part of its space.
        const auto papier = [&](int x, int y) { return etiket[size_t(y) * size_t(w) + size_t(x)] != int(d); };
        // Fills from one pixel with a stack of its own, x pushed before y and so popped after it.
        // Pixels are marked when pushed, so none is counted twice, and only straight neighbours
        // are followed, so paper does not leak through a diagonal stroke.
        const auto vul = [&](int x, int y, int merk, Kas &uit, int &ligste, int &n) {
            stapel.clear();
            stapel.push_back(x);
            stapel.push_back(y);
            at(x, y) = merk;
            while (!stapel.empty()) {
                const int py = stapel.back();
                stapel.pop_back();
                const int px = stapel.back();
                stapel.pop_back();
                uit.x0 = std::min(uit.x0, px);
                uit.y0 = std::min(uit.y0, py);
                uit.x1 = std::max(uit.x1, px);
                uit.y1 = std::max(uit.y1, py);
                ligste = std::max(ligste, int(grys.constScanLine(py)[px]));
                ++n;
                const int buur[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto &b : buur) {
                    if (b[0] < k.x0 || b[0] > k.x1 || b[1] < k.y0 || b[1] > k.y1 || at(b[0], b[1]) != 0
                        || !papier(b[0], b[1]))
                        continue;
                    at(b[0], b[1]) = merk;
                    stapel.push_back(b[0]);
                    stapel.push_back(b[1]);
                }
            }
        };
        // The outside must be filled before the search for closed spaces, which takes any paper
        // still unmarked as closed in. Only the marks count here; the box, grey and number
        // gathered are not used.
        Kas buite;
        int weg = 0, wegN = 0;
        for (int x = k.x0; x <= k.x1; ++x)
            for (const int y : {k.y0, k.y1})
                if (at(x, y) == 0 && papier(x, y))
                    vul(x, y, 1, buite, weg, wegN);
        for (int y = k.y0; y <= k.y1; ++y)
            for (const int x : {k.x0, k.x1})
                if (at(x, y) == 0 && papier(x, y))
                    vul(x, y, 1, buite, weg, wegN);
        struct Ruimte {
            Kas kas;
            int ligste = 0; // the paper's grey there
            int n = 0;
        };
        std::vector<Ruimte> ruimtes;
        for (int y = k.y0 + 1; y < k.y1; ++y)
            for (int x = k.x0 + 1; x < k.x1; ++x)
                if (at(x, y) == 0 && papier(x, y)) {
                    Ruimte r;
                    vul(x, y, int(ruimtes.size()) + 2, r.kas, r.ligste, r.n);
                    // Spaces of one or two pixels are ignored, so they do not count towards the
                    // limit of two.
                    if (r.n >= 3)
                        ruimtes.push_back(r);
                }
        // A zero: one space, or two beside each other split by its mark, together most of
        // the shape's height and about its middle. An eight's or a B's lie one over the
        // other, a six's or a nine's off the middle; an @ holds its a inside the space.
        if (ruimtes.empty() || ruimtes.size() > 2)
            continue;
        Kas binne = ruimtes[0].kas;
        int ligste = ruimtes[0].ligste;
        if (ruimtes.size() == 2) {
            const Kas &a = ruimtes[0].kas, &b = ruimtes[1].kas;
            // Shared rows: spaces on rows 5 to 14 and 6 to 15 share 9, enough against half of 10.
            // Stacked spaces share none and give zero or less.
            const int oorvleuel = std::min(a.y1, b.y1) - std::max(a.y0, b.y0) + 1;
            const bool langs = a.x1 < b.x0 || b.x1 < a.x0;
            if (!langs || oorvleuel < 0.5 * std::min(a.y1 - a.y0 + 1, b.y1 - b.y0 + 1))
                continue;
            binne = Kas{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
            ligste = std::max(ligste, ruimtes[1].ligste);
        }
        const int bh = binne.y1 - binne.y0 + 1, bw = binne.x1 - binne.x0 + 1;
        // In a shape 20 high, the space must be at least 11 high and its middle within 3 rows of
        // the shape's.
        const double middel = (binne.y0 + binne.y1) / 2.0 - (k.y0 + k.y1) / 2.0;
        if (bh < 0.55 * kh || std::abs(middel) > 0.15 * kh || bw < 0.25 * kw)
            continue;
        // The ink inside the ellipse the space fills is the mark.
        const double cx = (binne.x0 + binne.x1) / 2.0, cy = (binne.y0 + binne.y1) / 2.0;
        // Half the distance between the outermost pixels, so those lie on the ellipse and fail the
        // test for below 1; this keeps the edge of the loop out.
        const double a = bw / 2.0 - 0.5, b = bh / 2.0 - 0.5;
        bool merk = false;
        for (int y = binne.y0; y <= binne.y1 && !merk; ++y)
            for (int x = binne.x0; x <= binne.x1; ++x)
                if (donker[size_t(y) * size_t(w) + size_t(x)]
                    && (x - cx) * (x - cx) / (a * a) + (y - cy) * (y - cy) / (b * b) < 1) {
                    merk = true;
                    break;
                }
        // A loop without ink inside, such as a plain O, is left untouched, as is a space under 3
        // pixels either way.
        if (!merk || a < 1 || b < 1)
            continue;
        const uchar agter = uchar(ligste);
        // Painted with the lightest grey found in the space, not pure white, so it blends with the
        // paper; the maximum means no pixel gets darker.
        for (int y = binne.y0; y <= binne.y1; ++y) {
            uchar *ry = grys.scanLine(y);
            for (int x = binne.x0; x <= binne.x1; ++x)
                if ((x - cx) * (x - cx) / (a * a) + (y - cy) * (y - cy) / (b * b) < 1)
                    ry[x] = std::max(ry[x], agter);
        }
    }
}

} // namespace brenvala::linux_host::fotoleser
