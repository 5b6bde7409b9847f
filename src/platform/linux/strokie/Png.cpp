#include "platform/linux/strokie/Png.h"

#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <future>
#include <vector>

namespace brenvala::linux_host {

namespace {

void groot32(QByteArray &uit, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    uit.append(b, 4);
}

// Length, type, data and the CRC-32 of type and data.
void stuk(QByteArray &uit, const char (&tipe)[5], const QByteArray &data)
{
    groot32(uit, quint32(data.size()));
    const qsizetype begin = uit.size();
    uit.append(tipe, 4);
    uit.append(data);
    const auto *grepe = reinterpret_cast<const Bytef *>(uit.constData() + begin);
    groot32(uit, quint32(crc32(crc32(0L, Z_NULL, 0), grepe, uInt(uit.size() - begin))));
}

// Rows [van, tot) as filtered scanlines, deflated raw. Every strip but the last ends on a
// byte boundary (a sync flush), so the strips join into one deflate stream.
struct Strook {
    QByteArray data;
    uLong adler = 0;
    uLong lengte = 0;
    bool goed = false;
};

Strook pak(const QImage &beeld, int van, int tot, bool laaste)
{
    Strook s;
    const int w = beeld.width();
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 9, Z_RLE) != Z_OK)
        return s;
    const uLong rou = uLong(tot - van) * (1 + 3 * uLong(w));
    s.data.resize(qsizetype(deflateBound(&z, rou) + 16));
    z.next_out = reinterpret_cast<Bytef *>(s.data.data());
    z.avail_out = uInt(s.data.size());
    s.adler = adler32(0L, Z_NULL, 0);

    // Filter type 1 (Sub): each byte less the same byte of the pixel to its left.
    std::vector<unsigned char> ry(1 + 3 * size_t(w));
    ry[0] = 1;
    bool goed = true;
    for (int y = van; y < tot && goed; ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(beeld.constScanLine(y));
        unsigned char vr = 0, vg = 0, vb = 0;
        unsigned char *o = ry.data() + 1;
        for (int x = 0; x < w; ++x, o += 3) {
            const unsigned char r = qRed(px[x]), g = qGreen(px[x]), b = qBlue(px[x]);
            o[0] = r - vr;
            o[1] = g - vg;
            o[2] = b - vb;
            vr = r;
            vg = g;
            vb = b;
        }
        s.adler = adler32(s.adler, ry.data(), uInt(ry.size()));
        z.next_in = ry.data();
        z.avail_in = uInt(ry.size());
        const bool einde = y + 1 == tot;
        const int spoel = !einde ? Z_NO_FLUSH : laaste ? Z_FINISH : Z_SYNC_FLUSH;
        const int uit = deflate(&z, spoel);
        goed = (spoel == Z_FINISH ? uit == Z_STREAM_END : uit == Z_OK) && z.avail_in == 0;
    }
    s.data.truncate(qsizetype(z.total_out));
    s.lengte = rou;
    s.goed = goed;
    // A strip that ends on a sync flush is unfinished by zlib's count: its answer here is
    // Z_DATA_ERROR and means nothing.
    deflateEnd(&z);
    return s;
}

} // namespace

std::optional<QByteArray> kodeerPng(const QImage &bron)
{
    if (bron.isNull() || bron.width() == 0 || bron.height() == 0)
        return std::nullopt;
    const QImage beeld = bron.format() == QImage::Format_RGB32 ? bron : bron.convertToFormat(QImage::Format_RGB32);
    const int h = beeld.height();

    // A tall picture is deflated in strips side by side, each of at least 512 rows.
    const int stroke = std::clamp(std::min(QThread::idealThreadCount(), h / 512), 1, 8);
    std::vector<std::future<Strook>> werk;
    for (int i = 0; i < stroke; ++i) {
        const int van = h * i / stroke;
        const int tot = h * (i + 1) / stroke;
        const bool laaste = i + 1 == stroke;
        werk.push_back(std::async(i == 0 ? std::launch::deferred : std::launch::async,
                                  [&beeld, van, tot, laaste] { return pak(beeld, van, tot, laaste); }));
    }
    // zlib header: deflate, 32 KiB window, no dictionary; then the strips; then Adler-32.
    QByteArray idat("\x78\x01", 2);
    uLong adler = adler32(0L, Z_NULL, 0);
    bool goed = true;
    for (auto &f : werk) {
        const Strook s = f.get();
        goed = goed && s.goed;
        idat.append(s.data);
        adler = adler32_combine(adler, s.adler, z_off_t(s.lengte));
    }
    if (!goed)
        return std::nullopt;
    groot32(idat, quint32(adler));

    QByteArray uit("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    groot32(ihdr, quint32(beeld.width()));
    groot32(ihdr, quint32(h));
    ihdr.append(char(8)); // bits per sample
    ihdr.append(char(2)); // RGB
    ihdr.append(char(0)); // deflate
    ihdr.append(char(0)); // per-row filters
    ihdr.append(char(0)); // not interlaced
    stuk(uit, "IHDR", ihdr);
    stuk(uit, "IDAT", idat);
    stuk(uit, "IEND", QByteArray());
    return uit;
}

} // namespace brenvala::linux_host
