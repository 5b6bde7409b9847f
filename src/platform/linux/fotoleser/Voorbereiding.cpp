#include "platform/linux/fotoleser/Voorbereiding.h"

#include "core/split/StrokieLeser.h"
#include "platform/linux/fotoleser/Beeldwerk.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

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
    if (beeld.format() == QImage::Format_RGB32) {
        // A camera's picture: the usual luma weights, by hand, four times faster than Qt's
        // general conversion.
        QImage uit(beeld.size(), QImage::Format_Grayscale8);
        if (uit.isNull())
            return uit;
        const int w = beeld.width();
        for (int y = 0; y < beeld.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
            uchar *ry = uit.scanLine(y);
            for (int x = 0; x < w; ++x)
                ry[x] = uchar((qRed(in[x]) * 77 + qGreen(in[x]) * 150 + qBlue(in[x]) * 29) >> 8);
        }
        return uit;
    }
    if (!beeld.hasAlphaChannel())
        return beeld.convertToFormat(QImage::Format_Grayscale8);
    QImage wit(beeld.size(), QImage::Format_Grayscale8);
    wit.fill(Qt::white);
    QPainter p(&wit);
    p.drawImage(0, 0, beeld);
    p.end();
    return wit;
}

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

Voorbereid trekReg(const QImage &beeld, const Stappe &stappe)
{
    if (beeld.isNull() || beeld.width() < 1 || beeld.height() < 1)
        kanNie();
    const QImage foto = grys(beeld);
    if (foto.isNull())
        kanNie();

    Voorbereid v;
    v.druk = ontleed(foto);
    const Ontleding &o = v.druk;
    std::optional<Regtrekking> r;
    if (stappe.reguit)
        r = regtrek(o, DOEL_HOOGTE, LANGSTE_SY, stappe.perspektief);
    if (!r) {
        // Not levelled: only the print and a margin, so that the table and the paper's
        // edges are not taken for a picture, and scaled.
        QRectF gebied(0, 0, foto.width(), foto.height());
        double skaal = 1.0;
        if (o.hoogte > 0) {
            const double rand = o.hoogte * 3;
            const QRectF druk = o.gebied.adjusted(-rand, -rand, rand, rand).intersected(gebied);
            if (druk.width() * druk.height() < gebied.width() * gebied.height() * 0.8)
                gebied = druk;
            if (o.hoogte < TE_KLEIN || o.hoogte > TE_GROOT)
                skaal = std::min(GROOTSTE_SKAAL, DOEL_HOOGTE / o.hoogte);
        }
        skaal = std::min(skaal, double(LANGSTE_SY) / std::max(gebied.width(), gebied.height()));
        r = Regtrekking{Homografie::skaal(skaal) * Homografie::skuif(-gebied.left(), -gebied.top()),
                        QSize(std::max(1, int(std::lround(gebied.width() * skaal))),
                              std::max(1, int(std::lround(gebied.height() * skaal)))),
                        o.hoogte * skaal};
    }
    v.hoogte = r->hoogte;
    v.na = r->na;
    v.getrek = trek(foto, r->na, r->grootte);
    if (v.getrek.isNull())
        kanNie();
    return v;
}

QImage maakSkoon(const Voorbereid &v, const Stappe &stappe)
{
    QImage g = v.getrek.copy();
    if (g.isNull())
        kanNie();
    if (stappe.vlak && v.hoogte > 0)
        vlak(g, int(std::lround(2 * std::max(v.hoogte, 16.0))));
    rek(g);
    if (stappe.wit)
        maakWit(g);
    if (stappe.nulle)
        leegBinneruimtes(g, v.hoogte);
    return g;
}

Voorbereid voorberei(const QImage &beeld, const Stappe &stappe)
{
    Voorbereid v = trekReg(beeld, stappe);
    v.grys = maakSkoon(v, stappe);
    return v;
}

} // namespace brenvala::linux_host::fotoleser
