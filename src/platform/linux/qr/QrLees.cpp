#include "platform/linux/qr/QrLees.h"

#include "platform/linux/Logboek.h"
#include "platform/linux/qr/ZxingKern.h"

#include <QPainter>

namespace brenvala::linux_host::QrLees {

namespace {

// Larger pictures are scaled down: a code on a photo still has several pixels per module.
constexpr int MAKS_SY = 2400;

} // namespace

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
