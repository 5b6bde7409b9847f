#include "platform/linux/qr/ZxingQr.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <string>

using brenvala::linux_host::ZxingQr;

namespace {

// Reads a picture back, enlarged so the reader sees clean modules.
ZXing::Result lees(const QImage &beeld)
{
    const QImage groot = beeld.scaled(beeld.width() * 4, beeld.height() * 4).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints wenke;
    wenke.setFormats(ZXing::BarcodeFormat::QRCode);
    return ZXing::ReadBarcode(
        {groot.constBits(), groot.width(), groot.height(), ZXing::ImageFormat::Lum, int(groot.bytesPerLine())}, wenke);
}

TEST(ZxingQr, HeenEnTerugOpVlakM)
{
    const ZxingQr qr;
    const QString tekste[] = {u"QZ1:eJzLSM3JyVcozy_KSQEAGgQEXQ"_qs, QString(1800, u'A'),
                              u"Thandi se rekening — ê ë 🍕"_qs};
    for (const QString &teks : tekste) {
        SCOPED_TRACE(teks.left(40).toStdString());
        const QImage beeld = qr.qrBeeld(teks);
        ASSERT_FALSE(beeld.isNull());
        EXPECT_EQ(beeld.width(), beeld.height());
        // Symbol sizes are 17 + 4·version modules; the picture adds 2 on each side.
        EXPECT_EQ((beeld.width() - 4 - 17) % 4, 0);
        for (int i = 0; i < beeld.width(); ++i) {
            for (int ring : {0, 1, beeld.width() - 2, beeld.width() - 1}) {
                ASSERT_EQ(beeld.pixel(i, ring), qRgb(255, 255, 255));
                ASSERT_EQ(beeld.pixel(ring, i), qRgb(255, 255, 255));
            }
        }
        EXPECT_EQ(beeld.pixel(2, 2), qRgb(0, 0, 0)); // finder pattern corner
        const ZXing::Result uitslag = lees(beeld);
        ASSERT_TRUE(uitslag.isValid());
        EXPECT_EQ(QString::fromStdString(uitslag.text()), teks);
        EXPECT_EQ(uitslag.ecLevel(), "M");
        EXPECT_EQ(qr.qrBeeld(teks), beeld);
    }
}

TEST(ZxingQr, GeenPrentVirLeegOfTeLank)
{
    const ZxingQr qr;
    EXPECT_TRUE(qr.qrBeeld(QString()).isNull());
    EXPECT_TRUE(qr.qrBeeld(QString(1801, u'A')).isNull());
    // 1800 characters that do not fit a symbol at level M: the failure is caught.
    EXPECT_TRUE(qr.qrBeeld(QString(1800, u'ë')).isNull());
}

} // namespace
