/*
 * Turns a mapped video frame into an 8-bit grey picture by the most direct route its pixel format
 * allows. Brightness bytes are copied where the format has them, 32-bit RGB is weighted here, and
 * other formats that QImage knows are converted while the frame is mapped. If the picture is still
 * null after that, Qt converts the whole frame.
 */
#include "platform/linux/qr/QrRaam.h"

#include <QVideoFrameFormat>

#include <cstring>
#include <optional>

namespace brenvala::linux_host::QrLees {

namespace {

// Takes every stap-th byte of a row, from byte begin on: with stap 2 and begin 1, pixels 0, 1 and
// 2 come from bytes 1, 3 and 5. Rows are copied one by one because lyn, the source's row length in
// bytes, may include padding and the target pads its rows in its own way.
QImage kopieerVlak(const uchar *data, int breedte, int hoogte, qsizetype lyn, int stap, int begin)
{
    QImage uit(breedte, hoogte, QImage::Format_Grayscale8);
    for (int y = 0; y < hoogte; ++y) {
        const uchar *bron = data + y * lyn + begin;
        uchar *doel = uit.scanLine(y);
        if (stap == 1) {
            std::memcpy(doel, bron, size_t(breedte));
        } else {
            for (int x = 0; x < breedte; ++x)
                doel[x] = bron[x * stap];
        }
    }
    return uit;
}

// Where red, green and blue lie in a 32-bit pixel, in bytes; nothing for other formats.
struct RgbPlek {
    int r, g, b;
};
std::optional<RgbPlek> rgbPlek(QVideoFrameFormat::PixelFormat vorm)
{
    // The format names give the bytes in memory order, so BGRA has blue at 0 and red at 2. The
    // fourth byte, alpha or filler, plays no part in the brightness.
    switch (vorm) {
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
        return RgbPlek{2, 1, 0};
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
        return RgbPlek{1, 2, 3};
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888:
        return RgbPlek{0, 1, 2};
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
        return RgbPlek{3, 2, 1};
    default:
        return std::nullopt;
    }
}

// Brightness of 32-bit RGB frames with qGray's weights, (11 r + 16 g + 5 b) / 32, one
// plain pass: Qt's own conversion goes through a colour transform and took about three
// times as long for a 720p frame.
QImage grysVanRgb(const uchar *data, int breedte, int hoogte, qsizetype lyn, RgbPlek p)
{
    QImage uit(breedte, hoogte, QImage::Format_Grayscale8);
    for (int y = 0; y < hoogte; ++y) {
        const uchar *bron = data + y * lyn;
        uchar *doel = uit.scanLine(y);
        for (int x = 0; x < breedte; ++x, bron += 4)
            doel[x] = uchar((11u * bron[p.r] + 16u * bron[p.g] + 5u * bron[p.b]) >> 5);
    }
    return uit;
}

} // namespace

QImage grys(const QVideoFrame &invoer)
{
    if (!invoer.isValid())
        return {};
    // Mapping needs a non-const frame; this copy shares the buffer, not the pixels.
    QVideoFrame raam(invoer);
    if (!raam.map(QVideoFrame::ReadOnly))
        return {};
    const int w = raam.width();
    const int h = raam.height();
    QImage uit;
    switch (raam.pixelFormat()) {
    // These formats keep full-size brightness in plane 0, so the layout and order of their colour
    // planes do not matter.
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
    case QVideoFrameFormat::Format_Y8:
        uit = kopieerVlak(raam.bits(0), w, h, raam.bytesPerLine(0), 1, 0);
        break;
    case QVideoFrameFormat::Format_YUYV:
        uit = kopieerVlak(raam.bits(0), w, h, raam.bytesPerLine(0), 2, 0);
        break;
    case QVideoFrameFormat::Format_UYVY:
        uit = kopieerVlak(raam.bits(0), w, h, raam.bytesPerLine(0), 2, 1);
        break;
    default: {
        if (const auto plek = rgbPlek(raam.pixelFormat())) {
            uit = grysVanRgb(raam.bits(0), w, h, raam.bytesPerLine(0), *plek);
            break;
        }
        const QImage::Format vorm = QVideoFrameFormat::imageFormatFromPixelFormat(raam.pixelFormat());
        if (vorm != QImage::Format_Invalid) {
            // Only borrows the mapped memory, so the conversion has to be done before the unmap
            // below.
            const QImage oor(raam.bits(0), w, h, raam.bytesPerLine(0), vorm);
            uit = oor.convertToFormat(QImage::Format_Grayscale8);
        }
        break;
    }
    }
    raam.unmap();
    if (uit.isNull()) {
        // Other formats (16-bit, JPEG, …) go through Qt's own conversion.
        uit = invoer.toImage().convertToFormat(QImage::Format_Grayscale8);
    }
    return uit;
}

} // namespace brenvala::linux_host::QrLees
