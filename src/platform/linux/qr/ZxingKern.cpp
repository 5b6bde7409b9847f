/*
 * Writes and reads QR codes with ZXing behind the ZxingKern interface. Both methods catch ZXing's
 * exceptions and pass their text on in fout, with a null picture or no text as the result. The
 * object keeps no state between calls.
 */
#include "platform/linux/qr/ZxingKern.h"

// Must come before the ZXing headers: it makes the result's text a UTF-8 std::string, which
// fromStdString in lees expects.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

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

class Kern final : public ZxingKern
{
public:
    QImage skryf(const QString &teks, QString &fout) const override
    {
        try {
            ZXing::MultiFormatWriter skrywer(ZXing::BarcodeFormat::QRCode);
            skrywer.setEccLevel(ECC_M).setMargin(0);
            // Share codes are ASCII, whose bytes are their UTF-8; other text is written as
            // UTF-8 with its ECI header, so that readers do not take it for Latin-1.
            if (!ascii(teks))
                skrywer.setEncoding(ZXing::CharacterSet::UTF8);
            // Asking for size 0 by 0 gives the smallest matrix, one cell per module. The margin is
            // 0 because the quiet zone is added below: a code of 21 modules becomes a picture of
            // 21 + 2 * 2 = 25 pixels a side.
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
            fout = QString::fromUtf8(e.what());
            return {};
        }
    }

    std::optional<QString> lees(const QImage &grys, bool deeglik, QString &fout) const override
    {
        if (grys.isNull() || grys.format() != QImage::Format_Grayscale8)
            return std::nullopt;
        try {
            ZXing::DecodeHints wenke;
            wenke.setFormats(ZXing::BarcodeFormat::QRCode);
            wenke.setTryHarder(deeglik);
            wenke.setTryRotate(deeglik);
            // More than one, so that a binary code in the picture does not hide a text code beside
            // it.
            wenke.setMaxNumberOfSymbols(4);
            // The view borrows the picture's pixels and needs the row length, since QImage pads
            // rows to four bytes: a picture 101 wide has rows of 104.
            const ZXing::ImageView beeld(grys.constBits(), grys.width(), grys.height(), ZXing::ImageFormat::Lum,
                                         int(grys.bytesPerLine()));
            const ZXing::Results uitslae = ZXing::ReadBarcodes(beeld, wenke);
            for (const ZXing::Result &uitslag : uitslae) {
                if (!uitslag.isValid() || uitslag.contentType() == ZXing::ContentType::Binary)
                    continue;
                return QString::fromStdString(uitslag.text());
            }
        } catch (const std::exception &e) {
            fout = QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
};

} // namespace

ZxingKern *brenvala_maak_zxing()
{
    return new Kern;
}

} // namespace brenvala::linux_host
