#include "platform/linux/qr/ZxingQr.h"

#include "platform/linux/Logboek.h"

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

namespace brenvala::linux_host {

namespace {
// ZXing's levels 0–2 give L, 3–4 M, 5–6 Q, 7–8 H.
constexpr int ECC_M = 4;
constexpr int STIL = 2;

bool ascii(const QString &teks)
{
    for (const QChar c : teks) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}
} // namespace

QImage ZxingQr::qrBeeld(const QString &teks) const
{
    if (teks.isEmpty() || !Qr::pas(teks))
        return {};
    try {
        ZXing::MultiFormatWriter skrywer(ZXing::BarcodeFormat::QRCode);
        skrywer.setEccLevel(ECC_M).setMargin(0);
        // Share codes are ASCII, whose bytes are their UTF-8; other text is written as
        // UTF-8 with its ECI header, so that readers do not take it for Latin-1.
        if (!ascii(teks))
            skrywer.setEncoding(ZXing::CharacterSet::UTF8);
        const ZXing::BitMatrix matriks = skrywer.encode(teks.toStdWString(), 0, 0);
        const int n = matriks.width();
        if (n <= 0 || matriks.height() != n)
            return {};
        QImage beeld(n + 2 * STIL, n + 2 * STIL, QImage::Format_ARGB32);
        beeld.fill(Qt::white);
        bool donker = false;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (matriks.get(x, y)) {
                    beeld.setPixel(x + STIL, y + STIL, qRgb(0, 0, 0));
                    donker = true;
                }
            }
        }
        return donker ? beeld : QImage();
    } catch (const std::exception &e) {
        // Empty or over-capacity text; the text itself is a code and is not logged.
        qCDebug(lcPlatform) << "QR code not drawn:" << e.what();
        return {};
    }
}

} // namespace brenvala::linux_host
