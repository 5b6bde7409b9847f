/*
 * Tests the QML QR scanner without a camera. A fake reader, installed with stelQrLeser, hands the
 * scanner a session that the test drives by hand with codes and failures. The session's calls, its
 * destruction included, are logged as letters in a Sessies record that outlives it, while codes
 * come back in a QML array and a refusal in the geweier property. Further tests check how a frame
 * is drawn and placed, and the scanner with no reader installed.
 */
#include "../QmlVas.h"

#include "ui/kit/TaalQml.h"
#include "ui/platform/QrKamera.h"
#include "ui/platform/RaamBeeld.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala::ui::platform;
using brenvala::test::kleurBy;
using brenvala::test::QmlVas;

namespace {

struct Sessies {
    // One letter per call: b for begin, s for stop, x for the destructor, so "bsx" is a whole life
    // in the right order.
    QString log;
    QObject *voorskou = nullptr;
    // Turns null by itself when the session is destroyed, while the scanner stays the owner.
    QPointer<QrSessie> laaste;
};

// A session the test drives by hand; it writes its calls down.
class HandSessie final : public QrSessie
{
    Q_OBJECT

public:
    // Keeps a reference, so the record has to outlive the session; even the destructor writes to
    // it.
    explicit HandSessie(Sessies &s) : m_s(s) {}
    ~HandSessie() override { m_s.log += u'x'; }
    void begin() override { m_s.log += u'b'; }
    void stop() override { m_s.log += u's'; }
    void stelVoorskou(QObject *sink) override { m_s.voorskou = sink; }
    void lees(const QString &kode) { emit gelees(kode); }
    void faal() { emit misluk(); }

private:
    Sessies &m_s;
};

class HandLeser final : public QrLeser
{
public:
    std::unique_ptr<QrSessie> maakSessie() const override
    {
        auto sessie = std::make_unique<HandSessie>(s);
        // Noted before ownership passes to the caller, as the test has no other way to reach the
        // session.
        s.laaste = sessie.get();
        return sessie;
    }
    std::optional<QString> leesPrent(const QImage &) const override { return u"QZ1:prent"_qs; }
    // Mutable because maakSessie() is const and yet has to write here.
    mutable Sessies s;
};

class QrSkandeerderToets : public testing::Test
{
protected:
    void SetUp() override { stelQrLeser(leser); }
    void TearDown() override { stelQrLeser(nullptr); }
    // The cast holds because HandLeser makes no other kind of session; null once the scanner has
    // let its session go.
    HandSessie *sessie() const { return static_cast<HandSessie *>(leser->s.laaste.data()); }
    std::shared_ptr<HandLeser> leser = std::make_shared<HandLeser>();
};

// Switching oop makes the Loader create or destroy the scanner, as entering and leaving a screen
// would.
const QString SKERM =
    u"Item { width: 300; height: 400; property bool oop: true; property var kodes: []\n"
    "  Loader { active: parent.oop; width: 300; height: 353\n"
    "    sourceComponent: QrSkandeerder { objectName: 'skandeer'; onGelees: kode => kodes.push(kode) } } }"_qs;

TEST_F(QrSkandeerderToets, EenKodeEenKeerEnStopByWeggaan)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(SKERM);
    ASSERT_TRUE(wortel);
    EXPECT_EQ(leser->s.log, u"b"_qs);
    // Drawn by Qt Quick's software renderer (offscreen), the live picture goes to a
    // RaamBeeld; on the GPU path it is the VideoOutput's sink.
    ASSERT_TRUE(leser->s.voorskou);
    const bool sagteware = toets.venster()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    EXPECT_TRUE(leser->s.voorskou->inherits(sagteware ? "brenvala::ui::platform::RaamBeeld" : "QVideoSink"));
    sessie()->lees(u"QZ1:eerste"_qs);
    // The second code in the same appearance is dropped, so one scan cannot be handled twice.
    sessie()->lees(u"QZ1:tweede"_qs);
    toets.wag();
    EXPECT_EQ(wortel->property("kodes").toStringList(), QStringList{u"QZ1:eerste"_qs});
    EXPECT_FALSE(toets.vind(u"weier"_qs)->isVisible());
    wortel->setProperty("oop", false);
    toets.wag();
    EXPECT_EQ(leser->s.log, u"bsx"_qs);
    // This is a plain pointer, so null means that the scanner took the preview away with
    // stelVoorskou(nullptr), not merely that the sink is gone.
    EXPECT_EQ(leser->s.voorskou, nullptr);
    // A new appearance is a new session that delivers again.
    wortel->setProperty("oop", true);
    toets.wag();
    sessie()->lees(u"QZ1:weer"_qs);
    toets.wag();
    EXPECT_EQ(wortel->property("kodes").toStringList(), (QStringList{u"QZ1:eerste"_qs, u"QZ1:weer"_qs}));
}

TEST_F(QrSkandeerderToets, WeierTeksWitOpDonker)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(SKERM);
    ASSERT_TRUE(wortel);
    auto *skandeer = toets.vind(u"skandeer"_qs);
    const QImage voor = toets.prent();
    EXPECT_EQ(kleurBy(voor, skandeer, {4, 4}).rgb(), qRgb(0, 0, 0));
    sessie()->faal();
    toets.wag();
    EXPECT_TRUE(skandeer->property("geweier").toBool());
    auto *weier = toets.vind(u"weier"_qs);
    ASSERT_TRUE(weier->isVisible());
    EXPECT_EQ(
        weier->property("text").toString(),
        u"Brenvala kan nie 'n kamera hier gebruik nie. Maak eerder 'n prent van die QR-kode oop, of plak die boodskap."_qs);
    EXPECT_EQ(weier->property("color").value<QColor>(), QColor(Qt::white));
    // The box stays black after the refusal, which keeps the white text readable.
    EXPECT_EQ(kleurBy(toets.prent(), skandeer, {4, 4}).rgb(), qRgb(0, 0, 0));
    brenvala::ui::kit::TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    EXPECT_EQ(weier->property("text").toString(),
              u"Brenvala can't use a camera here. Open a picture of the QR code instead, or paste the message."_qs);
}

// The software renderer draws each frame handed over as a picture, filling the box and
// cropped: a picture wider than the box shows its middle.
TEST_F(QrSkandeerderToets, SagtewareTekenaarWysDieRaam)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(SKERM);
    ASSERT_TRUE(wortel);
    if (toets.venster()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        GTEST_SKIP() << "not drawn by the software renderer";
    ASSERT_TRUE(leser->s.voorskou);
    auto *skandeer = toets.vind(u"skandeer"_qs);
    // Left half red, right half blue, so a pixel's colour tells which part of the frame landed
    // there.
    QImage raam(200, 100, QImage::Format_RGB32);
    raam.fill(Qt::blue);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            raam.setPixel(x, y, qRgb(255, 0, 0));
    // Called by name, since the record knows the preview only as a QObject.
    ASSERT_TRUE(QMetaObject::invokeMethod(leser->s.voorskou, "wys", Q_ARG(QImage, raam)));
    toets.wag();
    const QImage prent = toets.prent();
    // 353 high: the picture is 706 wide, its middle at the box's.
    EXPECT_EQ(kleurBy(prent, skandeer, {120, 176}).rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(kleurBy(prent, skandeer, {180, 176}).rgb(), qRgb(0, 0, 255));
    // The corners show that the box is filled: fitted whole, the picture would be 300 by 150 and
    // leave this point black.
    EXPECT_EQ(kleurBy(prent, skandeer, {2, 2}).rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(kleurBy(prent, skandeer, {297, 350}).rgb(), qRgb(0, 0, 255));
}

TEST(RaamBeeld, PlekVulOfPas)
{
    // With sny the larger factor fills the box: max(300/200, 353/100) = 3.53 gives 706 by 353,
    // moved by (300 - 706) / 2 = -203. Without it the smaller factor, 1.5, gives 300 by 150, set
    // down by (353 - 150) / 2 = 101.5. An empty picture or box gives an empty rectangle.
    const struct {
        QSizeF beeld, vlak;
        bool sny;
        QRectF plek;
    } gevalle[] = {
        {{200, 100}, {300, 353}, true, {-203, 0, 706, 353}},
        {{200, 100}, {300, 353}, false, {0, 101.5, 300, 150}},
        {{1280, 720}, {720, 405}, false, {0, 0, 720, 405}},
        {{100, 100}, {50, 100}, true, {-25, 0, 100, 100}},
        {{0, 0}, {50, 100}, true, {}},
        {{100, 100}, {0, 100}, false, {}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.sny);
        EXPECT_EQ(RaamBeeld::plek(g.beeld, g.vlak, g.sny), g.plek);
    }
}

TEST(QrSkandeerderSonderLeser, Geweier)
{
    stelQrLeser(nullptr);
    QmlVas toets;
    QQuickItem *wortel = toets.laai(u"QrSkandeerder { width: 300; height: 353 }"_qs);
    ASSERT_TRUE(wortel);
    // Having no reader counts as a refusal from the start, with no session needed to report it.
    EXPECT_TRUE(wortel->property("geweier").toBool());
    // Reading a still picture goes through the reader as well, so without one the result is empty.
    EXPECT_FALSE(leesQrPrent(QImage(10, 10, QImage::Format_RGB32)));
}

} // namespace

#include "QrSkandeerderTest.moc"
