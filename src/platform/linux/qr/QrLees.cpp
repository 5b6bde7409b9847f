#include "platform/linux/qr/QrLees.h"

#include "platform/linux/Logboek.h"

#include "platform/linux/qr/ZxingKern.h"

#include <QPainter>
#include <QVideoFrameFormat>

#include <cstring>

namespace brenvala::linux_host::QrLees {

namespace {

// Larger pictures are scaled down: a code on a photo still has several pixels per module.
constexpr int MAKS_SY = 2400;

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

std::optional<QString> lees(const QImage &grys, bool deeglik)
{
    if (grys.isNull() || grys.format() != QImage::Format_Grayscale8)
        return std::nullopt;
    const ZxingKern *kern = zxing();
    if (!kern)
        return std::nullopt;
    QString fout;
    if (auto kode = kern->lees(grys, deeglik, fout))
        return kode;
    // The reader's own failure: no code. What was read is a code and is not logged.
    if (!fout.isEmpty())
        qCDebug(lcPlatform) << "QR picture not read:" << fout;
    return std::nullopt;
}

std::optional<QString> leesBeeld(const QImage &beeld)
{
    if (beeld.isNull())
        return std::nullopt;
    QImage plat = beeld;
    if (plat.hasAlphaChannel()) {
        // See-through pixels are the paper's white, not black.
        plat = QImage(beeld.size(), QImage::Format_RGB32);
        plat.fill(Qt::white);
        QPainter verf(&plat);
        verf.drawImage(0, 0, beeld);
    }
    QImage grys = plat.convertToFormat(QImage::Format_Grayscale8);
    if (grys.width() > MAKS_SY || grys.height() > MAKS_SY)
        grys = grys.scaled(MAKS_SY, MAKS_SY, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return lees(grys, true);
}

} // namespace brenvala::linux_host::QrLees
