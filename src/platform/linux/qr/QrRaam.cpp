#include "platform/linux/qr/QrRaam.h"

#include <QVideoFrameFormat>

#include <cstring>

namespace brenvala::linux_host::QrLees {

namespace {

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

} // namespace

QImage grys(const QVideoFrame &invoer)
{
    if (!invoer.isValid())
        return {};
    QVideoFrame raam(invoer);
    if (!raam.map(QVideoFrame::ReadOnly))
        return {};
    const int w = raam.width();
    const int h = raam.height();
    QImage uit;
    switch (raam.pixelFormat()) {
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
        const QImage::Format vorm = QVideoFrameFormat::imageFormatFromPixelFormat(raam.pixelFormat());
        if (vorm != QImage::Format_Invalid) {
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
