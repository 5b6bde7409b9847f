/*
 * Finds dark print by comparing each pixel with the mean grey around it, then groups the marked
 * pixels into connected shapes. donkerVorms first builds a table of running sums, so that a
 * window's mean costs four lookups whatever its radius, and hands the marks to dele. dele labels
 * them in two passes with a union-find and numbers the parts without gaps, which lets donkerVorms
 * use those numbers as indexes while it gathers each shape's box, pixel count and grey.
 */
#include "platform/linux/fotoleser/Vorms.h"

#include <algorithm>

namespace brenvala::linux_host::fotoleser {

namespace {

// Union-find over the labels of one picture.
struct Stelle {
    std::vector<int> ouer;
    int vind(int a)
    {
        while (ouer[size_t(a)] != a) {
            // Points each visited label at its grandparent, which shortens the path for later
            // lookups.
            ouer[size_t(a)] = ouer[size_t(ouer[size_t(a)])];
            a = ouer[size_t(a)];
        }
        return a;
    }
    void voeg(int a, int b)
    {
        a = vind(a);
        b = vind(b);
        if (a != b)
            ouer[size_t(std::max(a, b))] = std::min(a, b);
    }
};

} // namespace

std::vector<Vorm> donkerVorms(const QImage &grys, int r)
{
    const int w = grys.width();
    const int h = grys.height();
    if (w < 2 || h < 2 || grys.format() != QImage::Format_Grayscale8)
        return {};
    // One extra row and column of zeros, so that windows at the top or left edge need no special
    // case.
    const size_t sw = size_t(w) + 1;
    std::vector<qint64> som(sw * (size_t(h) + 1), 0);
    for (int y = 0; y < h; ++y) {
        const uchar *ry = grys.constScanLine(y);
        qint64 ryTot = 0;
        for (int x = 0; x < w; ++x) {
            ryTot += ry[x];
            som[size_t(y + 1) * sw + size_t(x + 1)] = som[size_t(y) * sw + size_t(x + 1)] + ryTot;
        }
    }
    const auto gemiddeld = [&](int x, int y) {
        // The window is cut at the picture's edges and divided by the area that is left: with r =
        // 1 a corner pixel averages 4 pixels, not 9.
        const int x0 = std::max(0, x - r), x1 = std::min(w, x + r + 1);
        const int y0 = std::max(0, y - r), y1 = std::min(h, y + r + 1);
        const qint64 s = som[size_t(y1) * sw + size_t(x1)] - som[size_t(y0) * sw + size_t(x1)]
            - som[size_t(y1) * sw + size_t(x0)] + som[size_t(y0) * sw + size_t(x0)];
        return double(s) / double((y1 - y0) * (x1 - x0));
    };
    // With a mean of 200 a pixel is marked below 158 (200 * 0.82 - 6). The fixed 6 also means that
    // nothing is marked where the mean is 7 or less.
    std::vector<uchar> donker(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const uchar *ry = grys.constScanLine(y);
        for (int x = 0; x < w; ++x)
            donker[size_t(y) * size_t(w) + size_t(x)] = double(ry[x]) < gemiddeld(x, y) * 0.82 - 6 ? 1 : 0;
    }

    int aantal = 0;
    const std::vector<int> etiket = dele(donker, w, h, aantal);
    std::vector<Vorm> kaste(static_cast<size_t>(aantal));
    std::vector<bool> gesien(static_cast<size_t>(aantal), false);
    for (int y = 0; y < h; ++y) {
        const uchar *ry = grys.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int e = etiket[size_t(y) * size_t(w) + size_t(x)];
            if (e < 0)
                continue;
            Vorm &k = kaste[size_t(e)];
            // The box starts at the part's first pixel; starting from Vorm's zeros, x0 and y0
            // would stay 0.
            if (!gesien[size_t(e)]) {
                gesien[size_t(e)] = true;
                k = Vorm{x, y, x, y, 0, 0, 0};
            }
            k.x0 = std::min(k.x0, x);
            k.y0 = std::min(k.y0, y);
            k.x1 = std::max(k.x1, x);
            k.y1 = std::max(k.y1, y);
            ++k.n;
            k.grys += ry[x];
        }
    }
    std::vector<Vorm> uit;
    for (size_t i = 0; i < kaste.size(); ++i) {
        if (!gesien[i])
            continue;
        Vorm v = kaste[i];
        v.rondom = gemiddeld(int(v.mx()), int(v.my()));
        uit.push_back(v);
    }
    return uit;
}

std::vector<int> dele(const std::vector<uchar> &gemerk, int w, int h, int &aantal)
{
    std::vector<int> etiket(size_t(w) * size_t(h), -1);
    Stelle stelle;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!gemerk[i])
                continue;
            int e = -1;
            const auto kyk = [&](int nx, int ny) {
                if (nx < 0 || nx >= w || ny < 0)
                    return;
                const int b = etiket[size_t(ny) * size_t(w) + size_t(nx)];
                if (b < 0)
                    return;
                // The first labelled neighbour gives its label and the others are joined to it.
                // The arms of a U start as labels 0 and 1 and become one part where the bottom row
                // meets both.
                if (e < 0)
                    e = b;
                else
                    stelle.voeg(e, b);
            };
            // Only the four neighbours already passed in this scan are looked at; the other four
            // look back at this pixel in their turn.
            kyk(x - 1, y);
            kyk(x - 1, y - 1);
            kyk(x, y - 1);
            kyk(x + 1, y - 1);
            if (e < 0) {
                e = int(stelle.ouer.size());
                stelle.ouer.push_back(e);
            }
            etiket[i] = e;
        }
    }
    // The roots numbered in order.
    std::vector<int> nommer(stelle.ouer.size(), -1);
    aantal = 0;
    for (int &e : etiket) {
        if (e < 0)
            continue;
        // Joined labels share a root and so a number: labels 0, 1 and 2, with 1 joined to 0,
        // become parts 0, 0 and 1.
        int &n = nommer[size_t(stelle.vind(e))];
        if (n < 0)
            n = aantal++;
        e = n;
    }
    return etiket;
}

} // namespace brenvala::linux_host::fotoleser
