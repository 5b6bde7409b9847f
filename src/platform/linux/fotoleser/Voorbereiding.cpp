#include "platform/linux/fotoleser/Voorbereiding.h"

#include "core/split/StrokieLeser.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace brenvala::linux_host::fotoleser {

namespace {

// Tesseract reads best with capitals of about 30 pixels and worst below 20.
constexpr double DOEL_HOOGTE = 30.0;
constexpr double TE_KLEIN = 24.0;
constexpr double TE_GROOT = 36.0;
// The most a small picture is enlarged.
constexpr double GROOTSTE_SKAAL = 4.0;

[[noreturn]] void kanNie()
{
    throw LeesFout{leesFoute::kanNieOopmaak()};
}

QImage grys(const QImage &beeld)
{
    if (beeld.format() == QImage::Format_Grayscale8)
        return beeld;
    if (!beeld.hasAlphaChannel())
        return beeld.convertToFormat(QImage::Format_Grayscale8);
    QImage wit(beeld.size(), QImage::Format_Grayscale8);
    wit.fill(Qt::white);
    QPainter p(&wit);
    p.drawImage(0, 0, beeld);
    p.end();
    return wit;
}

// Union-find over pixel runs of one picture.
struct Stelle {
    std::vector<int> ouer;
    int vind(int a)
    {
        while (ouer[size_t(a)] != a) {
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

// True when a JPEG stream reaches the end-of-image marker after its first scan.
// libjpeg fills a cut-off picture with grey and reports it only as a warning.
bool jpegHeel(const QByteArray &data)
{
    const auto *b = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 2;
    // Segments up to the first scan, each by its length (so that an EXIF thumbnail,
    // a whole JPEG inside APP1, is stepped over).
    while (i + 4 <= n) {
        if (b[i] != 0xFF)
            return false;
        const uchar merk = b[i + 1];
        if (merk == 0xFF) {
            ++i;
            continue;
        }
        if (merk == 0xD9)
            return false;
        const qsizetype lengte = (qsizetype(b[i + 2]) << 8) | b[i + 3];
        if (lengte < 2)
            return false;
        i += 2 + lengte;
        if (merk == 0xDA)
            break;
    }
    // In entropy-coded data 0xFF is followed only by 0x00 or a restart marker, so the
    // first FF D9 from here is the real end.
    for (; i + 1 < n; ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD9)
            return true;
    return false;
}

} // namespace

QImage leesData(const QByteArray &data)
{
    if (data.isEmpty())
        kanNie();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leser(&buffer);
    leser.setAutoTransform(true);
    leser.setAllocationLimit(TOEKENNING_MIB);
    leser.setDecideFormatFromContent(true);
    if (leser.format() == "jpeg" && !jpegHeel(data))
        kanNie();
    QImage beeld = leser.read();
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        kanNie();
    return beeld;
}

QImage leesLeer(const QString &pad)
{
    QFile leer(pad);
    if (!leer.open(QIODevice::ReadOnly) || leer.size() > GROOTSTE_LEER)
        kanNie();
    const QByteArray data = leer.read(GROOTSTE_LEER);
    if (leer.error() != QFileDevice::NoError)
        kanNie();
    return leesData(data);
}

TeksMeting meetTeks(const QImage &grysBeeld)
{
    if (grysBeeld.isNull())
        return {};
    // Shapes are measured on a copy of at most 1600 pixels along the long side.
    const int lank = std::max(grysBeeld.width(), grysBeeld.height());
    const double f = lank > 1600 ? 1600.0 / lank : 1.0;
    const QImage klein = f < 1.0 ? grysBeeld.scaled(grysBeeld.size() * f, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : grysBeeld;
    const int w = klein.width();
    const int h = klein.height();
    if (w < 8 || h < 8)
        return {};

    // Dark against the mean of a window around it, so uneven light and low contrast
    // still separate print from paper.
    std::vector<qint64> som(size_t(w + 1) * size_t(h + 1), 0);
    for (int y = 0; y < h; ++y) {
        const uchar *ry = klein.constScanLine(y);
        qint64 ryTot = 0;
        for (int x = 0; x < w; ++x) {
            ryTot += ry[x];
            som[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)] = som[size_t(y) * size_t(w + 1) + size_t(x + 1)] + ryTot;
        }
    }
    const int r = std::max(8, std::min(w, h) / 40);
    std::vector<uchar> donker(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::max(0, y - r), y1 = std::min(h, y + r + 1);
        const uchar *ry = klein.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - r), x1 = std::min(w, x + r + 1);
            const qint64 s = som[size_t(y1) * size_t(w + 1) + size_t(x1)] - som[size_t(y0) * size_t(w + 1) + size_t(x1)]
                - som[size_t(y1) * size_t(w + 1) + size_t(x0)] + som[size_t(y0) * size_t(w + 1) + size_t(x0)];
            const double gemiddeld = double(s) / double((y1 - y0) * (x1 - x0));
            donker[size_t(y) * size_t(w) + size_t(x)] = double(ry[x]) < gemiddeld * 0.82 - 6 ? 1 : 0;
        }
    }

    // Connected shapes (8-neighbours) with their bounding boxes.
    std::vector<int> etiket(size_t(w) * size_t(h), -1);
    Stelle stelle;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            if (!donker[i])
                continue;
            int e = -1;
            const auto kyk = [&](int nx, int ny) {
                if (nx < 0 || nx >= w || ny < 0)
                    return;
                const int b = etiket[size_t(ny) * size_t(w) + size_t(nx)];
                if (b < 0)
                    return;
                if (e < 0)
                    e = b;
                else
                    stelle.voeg(e, b);
            };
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
    struct Kas {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, n = 0;
    };
    std::vector<Kas> kaste(stelle.ouer.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int e = etiket[size_t(y) * size_t(w) + size_t(x)];
            if (e < 0)
                continue;
            Kas &k = kaste[size_t(stelle.vind(e))];
            k.x0 = std::min(k.x0, x);
            k.y0 = std::min(k.y0, y);
            k.x1 = std::max(k.x1, x);
            k.y1 = std::max(k.y1, y);
            ++k.n;
        }
    std::vector<int> hoogtes;
    std::vector<const Kas *> tekens;
    const int grootste = std::max(12, h / 8);
    for (const Kas &k : kaste) {
        if (k.n == 0)
            continue;
        const int kh = k.y1 - k.y0 + 1;
        const int kw = k.x1 - k.x0 + 1;
        // Character-like: not a speck, not a rule, not a blot.
        if (kh < 4 || kh > grootste || kw > 2 * kh || kw * 8 < kh)
            continue;
        const double vul = double(k.n) / double(kh * kw);
        if (vul < 0.1 || vul > 0.9)
            continue;
        hoogtes.push_back(kh);
        tekens.push_back(&k);
    }
    if (hoogtes.size() < 20)
        return {};
    std::vector<int> gesorteer = hoogtes;
    const auto mid = gesorteer.begin() + std::ptrdiff_t(gesorteer.size() / 2);
    std::nth_element(gesorteer.begin(), mid, gesorteer.end());
    const int mediaan = *mid;

    // Where the print is: the shapes of about the usual height, their outer two
    // hundredths on each side left out as strays.
    std::vector<int> x0, y0, x1, y1;
    for (size_t i = 0; i < tekens.size(); ++i) {
        if (hoogtes[i] * 2 < mediaan || hoogtes[i] > mediaan * 2)
            continue;
        x0.push_back(tekens[i]->x0);
        y0.push_back(tekens[i]->y0);
        x1.push_back(tekens[i]->x1);
        y1.push_back(tekens[i]->y1);
    }
    const auto deel = [](std::vector<int> &v, double q) {
        const auto it = v.begin() + std::ptrdiff_t(double(v.size() - 1) * q);
        std::nth_element(v.begin(), it, v.end());
        return *it;
    };
    TeksMeting m;
    m.hoogte = double(mediaan) / f;
    const QRect kas(QPoint(deel(x0, 0.02), deel(y0, 0.02)), QPoint(deel(x1, 0.98), deel(y1, 0.98)));
    m.gebied = QRect(QPoint(int(kas.left() / f), int(kas.top() / f)),
                     QPoint(int((kas.right() + 1) / f), int((kas.bottom() + 1) / f)))
                   .intersected(grysBeeld.rect());
    return m;
}

// Stretches the grey levels so that the darkest and the lightest hundredth become
// black and white: faint print on grey paper reads like ink on white.
void rek(QImage &grysBeeld)
{
    std::array<qint64, 256> tel{};
    for (int y = 0; y < grysBeeld.height(); ++y) {
        const uchar *ry = grysBeeld.constScanLine(y);
        for (int x = 0; x < grysBeeld.width(); ++x)
            ++tel[ry[x]];
    }
    const qint64 n = qint64(grysBeeld.width()) * grysBeeld.height();
    int laag = 0, hoog = 255;
    for (qint64 s = 0; laag < 255 && (s += tel[size_t(laag)]) < n / 100;)
        ++laag;
    for (qint64 s = 0; hoog > 0 && (s += tel[size_t(hoog)]) < n / 100;)
        --hoog;
    if (hoog - laag < 8 || (laag == 0 && hoog == 255))
        return;
    std::array<uchar, 256> kaart{};
    for (int i = 0; i < 256; ++i)
        kaart[size_t(i)] = uchar(std::clamp((i - laag) * 255 / (hoog - laag), 0, 255));
    for (int y = 0; y < grysBeeld.height(); ++y) {
        uchar *ry = grysBeeld.scanLine(y);
        for (int x = 0; x < grysBeeld.width(); ++x)
            ry[x] = kaart[ry[x]];
    }
}

Voorbereid voorberei(const QImage &beeld)
{
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        kanNie();
    Voorbereid v;
    v.grys = grys(beeld);
    if (v.grys.isNull())
        kanNie();

    double skaal = 1.0;
    const TeksMeting meting = meetTeks(v.grys);
    const double hoogte = meting.hoogte;
    // A photo of a receipt on a table: only the print and a margin go to recognition,
    // so that the table and the paper's edges are not taken for a picture.
    if (hoogte > 0) {
        const int rand = int(hoogte * 3);
        const QRect gebied = meting.gebied.adjusted(-rand, -rand, rand, rand).intersected(v.grys.rect());
        if (qint64(gebied.width()) * gebied.height() < qint64(v.grys.width()) * v.grys.height() * 8 / 10) {
            v.grys = v.grys.copy(gebied);
            v.oorsprong = gebied.topLeft();
        }
    }
    if (hoogte > 0 && (hoogte < TE_KLEIN || hoogte > TE_GROOT))
        skaal = std::min(GROOTSTE_SKAAL, DOEL_HOOGTE / hoogte);
    const int lank = std::max(v.grys.width(), v.grys.height());
    skaal = std::min(skaal, double(LANGSTE_SY) / lank);
    if (std::abs(skaal - 1.0) > 0.02) {
        const QSize grootte(std::max(1, int(std::lround(v.grys.width() * skaal))),
                            std::max(1, int(std::lround(v.grys.height() * skaal))));
        const int voor = v.grys.width();
        v.grys = v.grys.scaled(grootte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (v.grys.isNull())
            kanNie();
        v.skaal = double(grootte.width()) / double(voor);
    }
    rek(v.grys);
    return v;
}

} // namespace brenvala::linux_host::fotoleser
