#include "../../../ui/QmlVas.h"

#include "platform/linux/qr/KameraRaamBron.h"
#include "platform/linux/qr/QrLees.h"
#include "platform/linux/qr/QrRaam.h"
#include "platform/linux/qr/ZxingLeser.h"
#include "platform/linux/qr/ZxingQr.h"
#include "platform/linux/qr/ZxingSessie.h"
#include "ui/kit/QrBron.h"
#include "ui/platform/RaamBeeld.h"

#include <QCameraDevice>
#include <QMediaDevices>

#define ZX_USE_UTF8 1
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTransform>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <ZXing/BitMatrix.h>
#include <ZXing/CharacterSet.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace brenvala::linux_host;
using brenvala::test::QmlVas;

namespace {

const QString KODE = u"QZ1:eJzLSM3JyVcozy_KSQEAGgQEXQ"_qs;

// A 1280 × 720 grey scene with the code's picture in it, `module` pixels per module.
QImage toneel(const QString &teks, int module = 6)
{
    const QImage qr = ZxingQr().qrBeeld(teks);
    QImage uit(1280, 720, QImage::Format_Grayscale8);
    uit.fill(170);
    QPainter verf(&uit);
    const QImage groot = qr.scaled(qr.width() * module, qr.height() * module);
    verf.drawImage((uit.width() - groot.width()) / 2, (uit.height() - groot.height()) / 2, groot);
    return uit;
}

// A frame in `vorm` whose brightness is `grys` (colour planes neutral).
QVideoFrame raam(const QImage &grys, QVideoFrameFormat::PixelFormat vorm)
{
    QVideoFrame uit(QVideoFrameFormat(grys.size(), vorm));
    if (!uit.map(QVideoFrame::WriteOnly))
        return {};
    const int w = grys.width();
    for (int y = 0; y < grys.height(); ++y) {
        const uchar *bron = grys.constScanLine(y);
        switch (vorm) {
        case QVideoFrameFormat::Format_NV12:
        case QVideoFrameFormat::Format_YUV420P:
            std::memcpy(uit.bits(0) + y * uit.bytesPerLine(0), bron, size_t(w));
            break;
        case QVideoFrameFormat::Format_YUYV:
        case QVideoFrameFormat::Format_UYVY: {
            uchar *doel = uit.bits(0) + y * uit.bytesPerLine(0);
            const int yPlek = vorm == QVideoFrameFormat::Format_YUYV ? 0 : 1;
            for (int x = 0; x < w; ++x) {
                doel[2 * x + yPlek] = bron[x];
                doel[2 * x + 1 - yPlek] = 128;
            }
            break;
        }
        default: { // 32-bit RGB kinds
            uchar *doel = uit.bits(0) + y * uit.bytesPerLine(0);
            for (int x = 0; x < w; ++x) {
                std::memset(doel + 4 * x, bron[x], 4);
                if (vorm == QVideoFrameFormat::Format_BGRA8888)
                    doel[4 * x + 3] = 255;
            }
            break;
        }
        }
    }
    // Chroma planes neutral.
    for (int vlak = 1; vlak < uit.planeCount(); ++vlak)
        std::memset(uit.bits(vlak), 128, size_t(uit.mappedBytes(vlak)));
    uit.unmap();
    return uit;
}

TEST(QrLees, GrysUitElkeRaamvorm)
{
    const QImage toneelBeeld = toneel(KODE);
    const QVideoFrameFormat::PixelFormat vorms[] = {
        QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_YUV420P,  QVideoFrameFormat::Format_YUYV,
        QVideoFrameFormat::Format_UYVY, QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::Format_XRGB8888};
    for (const auto vorm : vorms) {
        SCOPED_TRACE(int(vorm));
        const QImage grys = QrLees::grys(raam(toneelBeeld, vorm));
        ASSERT_EQ(grys.format(), QImage::Format_Grayscale8);
        ASSERT_EQ(grys.size(), toneelBeeld.size());
        // Grey in, the same grey out (RGB within rounding).
        for (const QPoint p : {QPoint(0, 0), QPoint(640, 360), QPoint(1279, 719), QPoint(500, 300)})
            EXPECT_NEAR(qGray(grys.pixel(p)), qGray(toneelBeeld.pixel(p)), 1);
        EXPECT_EQ(QrLees::lees(grys, false), KODE);
    }
    EXPECT_TRUE(QrLees::grys(QVideoFrame()).isNull());
    EXPECT_FALSE(QrLees::lees(QImage(), false));
    QImage leeg(640, 480, QImage::Format_Grayscale8);
    leeg.fill(255);
    EXPECT_FALSE(QrLees::lees(leeg, true));
}

// Frames pushed by the test.
class HandBron final : public RaamBron
{
    Q_OBJECT

public:
    void begin() override { log += u'b'; }
    void stop() override { log += u's'; }
    void stuur(const QVideoFrame &r) { emit raam(r); }
    void faal() { emit misluk(); }
    QString log;
};

// Every read the sessions started has ended and told its outcome: what a session does with
// a frame shows then, without waiting on the clock.
void lesersKlaar()
{
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Sessie {
    Sessie()
    {
        auto b = std::make_unique<HandBron>();
        bron = b.get();
        sessie = std::make_unique<ZxingSessie>(std::move(b));
    }
    HandBron *bron;
    std::unique_ptr<ZxingSessie> sessie;
};

TEST(ZxingSessie, EersteKodeEenKeerLewendeBeeldAltyd)
{
    Sessie s;
    QSignalSpy gelees(s.sessie.get(), &ZxingSessie::gelees);
    QVideoSink voorskou;
    s.sessie->stelVoorskou(&voorskou);
    const QVideoFrame leeg = raam(QImage(1280, 720, QImage::Format_Grayscale8), QVideoFrameFormat::Format_NV12);
    const QVideoFrame kode = raam(toneel(KODE), QVideoFrameFormat::Format_NV12);
    const QVideoFrame ander = raam(toneel(u"QZK:ander"_qs), QVideoFrameFormat::Format_NV12);
    // Nothing before begin.
    s.bron->stuur(kode);
    lesersKlaar();
    EXPECT_EQ(gelees.count(), 0);
    EXPECT_FALSE(voorskou.videoFrame().isValid());

    s.sessie->begin();
    EXPECT_EQ(s.bron->log, u"b"_qs);
    s.bron->stuur(leeg);
    EXPECT_EQ(voorskou.videoFrame(), leeg);
    lesersKlaar();
    EXPECT_EQ(gelees.count(), 0);
    // A burst while the reader is busy: those frames are dropped, one code comes out.
    for (int i = 0; i < 30; ++i)
        s.bron->stuur(kode);
    lesersKlaar();
    ASSERT_EQ(gelees.count(), 1);
    // Each later frame has time to be read, and none is.
    for (int i = 0; i < 10; ++i) {
        s.bron->stuur(ander);
        lesersKlaar();
    }
    ASSERT_EQ(gelees.count(), 1);
    EXPECT_EQ(gelees.at(0).at(0).toString(), KODE);
    // The picture stays live after the delivery.
    EXPECT_EQ(voorskou.videoFrame(), ander);
}

// 32-bit RGB frames of every byte order: the brightness of each pixel as Qt's own
// conversion of the frame gives it (qGray), within rounding. Qt lays a frame with alpha
// over black, so those are held against the same bytes read without it.
TEST(QrLees, GrysVanRgbRame)
{
    const struct {
        QVideoFrameFormat::PixelFormat vorm, sonderAlfa;
    } vorms[] = {
        {QVideoFrameFormat::Format_BGRX8888, QVideoFrameFormat::Format_BGRX8888},
        {QVideoFrameFormat::Format_XRGB8888, QVideoFrameFormat::Format_XRGB8888},
        {QVideoFrameFormat::Format_RGBX8888, QVideoFrameFormat::Format_RGBX8888},
        {QVideoFrameFormat::Format_XBGR8888, QVideoFrameFormat::Format_XBGR8888},
        {QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::Format_BGRX8888},
        {QVideoFrameFormat::Format_ARGB8888, QVideoFrameFormat::Format_XRGB8888},
        {QVideoFrameFormat::Format_RGBA8888, QVideoFrameFormat::Format_RGBX8888},
        {QVideoFrameFormat::Format_ABGR8888, QVideoFrameFormat::Format_XBGR8888},
    };
    const auto maak = [](QVideoFrameFormat::PixelFormat vorm) {
        QVideoFrame r(QVideoFrameFormat(QSize(64, 32), vorm));
        if (!r.map(QVideoFrame::WriteOnly))
            return QVideoFrame();
        for (int y = 0; y < 32; ++y) {
            uchar *lyn = r.bits(0) + y * r.bytesPerLine(0);
            for (int x = 0; x < 64 * 4; ++x)
                lyn[x] = uchar(37 * x + 101 * y);
        }
        r.unmap();
        return r;
    };
    for (const auto &v : vorms) {
        SCOPED_TRACE(int(v.vorm));
        const QImage grys = QrLees::grys(maak(v.vorm));
        const QImage qt = maak(v.sonderAlfa).toImage();
        ASSERT_EQ(grys.format(), QImage::Format_Grayscale8);
        ASSERT_EQ(grys.size(), qt.size());
        for (const QPoint p : {QPoint(0, 0), QPoint(5, 3), QPoint(63, 31), QPoint(20, 17), QPoint(41, 9)})
            EXPECT_NEAR(qGray(grys.pixel(p)), qGray(qt.pixel(p)), 1) << p.x() << "," << p.y();
    }
}

// For the software renderer the live picture goes to a RaamBeeld, as a picture.
TEST(ZxingSessie, LewendeBeeldAsPrent)
{
    Sessie s;
    brenvala::ui::platform::RaamBeeld beeld;
    s.sessie->stelVoorskou(&beeld);
    QVideoFrame kleur(QVideoFrameFormat(QSize(64, 48), QVideoFrameFormat::Format_BGRA8888));
    ASSERT_TRUE(kleur.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 48; ++y) {
        uchar *lyn = kleur.bits(0) + y * kleur.bytesPerLine(0);
        for (int x = 0; x < 64; ++x) {
            const uchar bgra[] = {10, 40, 200, 255};
            std::memcpy(lyn + 4 * x, bgra, 4);
        }
    }
    kleur.unmap();
    s.sessie->begin();
    s.bron->stuur(kleur);
    QCoreApplication::processEvents();
    ASSERT_EQ(beeld.beeld().size(), QSize(64, 48));
    EXPECT_EQ(beeld.beeld().pixel(10, 10), qRgb(200, 40, 10));
}

TEST(ZxingSessie, NiksNaStop)
{
    Sessie s;
    QSignalSpy gelees(s.sessie.get(), &ZxingSessie::gelees);
    QSignalSpy misluk(s.sessie.get(), &ZxingSessie::misluk);
    const QVideoFrame kode = raam(toneel(KODE), QVideoFrameFormat::Format_YUYV);
    s.sessie->begin();
    // A read still running when the stop comes is not delivered.
    s.bron->stuur(kode);
    s.sessie->stop();
    EXPECT_EQ(s.bron->log, u"bs"_qs);
    for (int i = 0; i < 5; ++i)
        s.bron->stuur(kode);
    s.bron->faal();
    lesersKlaar();
    EXPECT_EQ(gelees.count(), 0);
    EXPECT_EQ(misluk.count(), 0);
}

TEST(ZxingSessie, MislukWordGemeld)
{
    Sessie s;
    QSignalSpy misluk(s.sessie.get(), &ZxingSessie::misluk);
    s.sessie->begin();
    s.bron->faal();
    EXPECT_EQ(misluk.count(), 1);
    // Gone with a read running: no crash, nothing after.
    s.bron->stuur(raam(toneel(KODE), QVideoFrameFormat::Format_NV12));
    s.sessie.reset();
    lesersKlaar();
}

class PrentLeer : public testing::Test
{
protected:
    void SetUp() override { brenvala::ui::platform::stelQrLeser(std::make_shared<ZxingLeser>()); }
    void TearDown() override { brenvala::ui::platform::stelQrLeser(nullptr); }
    QString stoor(const QImage &beeld, const char *naam)
    {
        QString pad = gids.filePath(QString::fromLatin1(naam));
        EXPECT_TRUE(beeld.save(pad));
        return pad;
    }
    QTemporaryDir gids;
};

TEST_F(PrentLeer, KodeUitLeer)
{
    const QImage qr = ZxingQr().qrBeeld(KODE);
    // The show screen's picture as a screenshot: enlarged, on a dark page.
    QImage skerm(1080, 2340, QImage::Format_RGB32);
    skerm.fill(QColor(0x1b, 0x1b, 0x1f));
    QPainter(&skerm).drawImage(QRect(90, 600, 900, 900), qr);
    // A photo of a screen: turned, softened, smaller.
    QImage foto(1600, 1200, QImage::Format_RGB32);
    foto.fill(QColor(0x60, 0x58, 0x50));
    {
        QPainter verf(&foto);
        verf.setRenderHint(QPainter::SmoothPixmapTransform);
        verf.translate(800, 600);
        verf.rotate(8);
        verf.drawImage(QRect(-350, -350, 700, 700), qr);
    }
    // See-through around the modules, as a saved sticker would be.
    QImage deurskyn = qr.scaled(qr.size() * 8).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < deurskyn.height(); ++y)
        for (int x = 0; x < deurskyn.width(); ++x)
            if (deurskyn.pixel(x, y) == qRgb(255, 255, 255))
                deurskyn.setPixel(x, y, qRgba(0, 0, 0, 0));
    const struct {
        const char *naam;
        QImage beeld;
    } gevalle[] = {{"skerm.png", skerm}, {"foto.jpg", foto}, {"deurskyn.png", deurskyn}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(brenvala::ui::platform::leesQrLeer(stoor(g.beeld, g.naam)), KODE);
    }
}

// A symbol of raw bytes (no text) is skipped, as if no code were there.
QImage binereKode()
{
    ZXing::MultiFormatWriter skrywer(ZXing::BarcodeFormat::QRCode);
    skrywer.setEncoding(ZXing::CharacterSet::BINARY).setMargin(4);
    std::wstring grepe;
    for (int i = 0; i < 40; ++i)
        grepe += wchar_t((i * 37) % 32);
    const ZXing::BitMatrix m = skrywer.encode(grepe, 0, 0);
    QImage uit(m.width() * 6, m.height() * 6, QImage::Format_Grayscale8);
    for (int y = 0; y < uit.height(); ++y)
        for (int x = 0; x < uit.width(); ++x)
            uit.scanLine(y)[x] = m.get(x / 6, y / 6) ? 0 : 255;
    return uit;
}

TEST_F(PrentLeer, GeenKode)
{
    EXPECT_FALSE(brenvala::ui::platform::leesQrLeer(stoor(binereKode(), "biner.png")));
    QImage wit(400, 400, QImage::Format_RGB32);
    wit.fill(Qt::white);
    QFile teks(gids.filePath(u"nie-'n-prent.png"_qs));
    ASSERT_TRUE(teks.open(QIODevice::WriteOnly));
    teks.write("QZ1:not a picture");
    teks.close();
    EXPECT_FALSE(brenvala::ui::platform::leesQrLeer(stoor(wit, "wit.png")));
    EXPECT_FALSE(brenvala::ui::platform::leesQrLeer(teks.fileName()));
    EXPECT_FALSE(brenvala::ui::platform::leesQrLeer(gids.filePath(u"weg.png"_qs)));
    EXPECT_FALSE(brenvala::ui::platform::leesQrLeer(QString()));
}

// The real camera source on a machine without a camera: the refusal, on its dark box.
TEST(GeenKamera, WeierTeks)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    {
        KameraRaamBron bron(std::make_shared<KameraDraad>());
        QSignalSpy misluk(&bron, &RaamBron::misluk);
        bron.begin();
        bron.stop();
        ASSERT_TRUE(misluk.wait(60000));
    }
    brenvala::ui::platform::stelQrLeser(std::make_shared<ZxingLeser>());
    {
        QmlVas toets;
        QQuickItem *skandeer = toets.laai(u"QrSkandeerder { width: 300; height: 353 }"_qs);
        ASSERT_TRUE(skandeer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return skandeer->property("geweier").toBool(); }, 60000));
        QQuickItem *weier = toets.vind(u"weier"_qs);
        ASSERT_TRUE(weier);
        EXPECT_TRUE(weier->isVisible());
        EXPECT_EQ(brenvala::test::kleurBy(toets.prent(), skandeer, {4, 4}).rgb(), qRgb(0, 0, 0));
    }
    brenvala::ui::platform::stelQrLeser(nullptr);
}

} // namespace

namespace {

// The kit's QR tile as the screen draws it, saved as a screenshot and opened as a picture.
TEST_F(PrentLeer, SkermskootVanQrPrent)
{
    brenvala::ui::kit::stelQrBron(std::make_shared<ZxingQr>());
    // A bill code, and the longest text that gets a picture (a large symbol, about two
    // pixels a module on a phone-wide tile).
    QString lank;
    for (int i = 0; lank.size() < 1800; ++i)
        lank += QChar(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[i * 7 % 64]);
    for (const QString &teks : {KODE, u"QZ1:"_qs + lank.left(1796)}) {
        SCOPED_TRACE(teks.size());
        QmlVas toets({393, 500});
        QQuickItem *wortel = toets.laai(u"Rectangle { width: 393; height: 500; color: '#ff1b1b1f'\n"
                                        "  Column { x: 24; y: 24; width: 345; QrPrent { teks: '"_qs
                                        + teks + u"' } } }"_qs);
        ASSERT_TRUE(wortel);
        EXPECT_EQ(brenvala::ui::platform::leesQrLeer(stoor(toets.prent(), "skermskoot.png")), teks);
    }
    brenvala::ui::kit::stelQrBron(nullptr);
}

} // namespace

#include "ZxingLeserTest.moc"
