/*
 * Tests QrPrent against a fake generator with a known pattern and a call counter. The fixture
 * installs the generator before each test and removes it afterwards; the tests then change the
 * bound text and read the counter, the layout, rendered pixels or the accessible name. Because the
 * source is process-wide, it has to be in place before the QML is loaded.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/QrBron.h"
#include "ui/kit/TaalQml.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::kleurBy;
using brenvala::test::QmlVas;

namespace {

// A stand-in generator: a checkerboard of 21 modules plus the quiet zone; counts calls.
class SkaakBron final : public QrBron
{
public:
    QImage qrBeeld(const QString &teks) const override
    {
        // Counted before the empty check, so a call with empty text shows up too.
        ++oproepe;
        if (teks.isEmpty())
            return {};
        // Modules 2 to 22 carry the pattern and a white border of 2 surrounds them, 25 in all.
        // Module (2, 2) is black and (3, 2) white, which the pixel checks below rely on.
        QImage beeld(25, 25, QImage::Format_ARGB32);
        beeld.fill(Qt::white);
        for (int y = 2; y < 23; ++y)
            for (int x = 2; x < 23; ++x)
                if ((x + y) % 2 == 0)
                    beeld.setPixel(x, y, qRgb(0, 0, 0));
        return beeld;
    }
    // Mutable because the overridden method is const.
    mutable int oproepe = 0;
};

class QrPrentToets : public testing::Test
{
protected:
    void SetUp() override { stelQrBron(bron); }
    // Clears the process-wide source so that later tests do not draw with this fake.
    void TearDown() override { stelQrBron(nullptr); }
    std::shared_ptr<SkaakBron> bron = std::make_shared<SkaakBron>();
};

TEST_F(QrPrentToets, EenKeerPerTeksEnVierkantigWit)
{
    QmlVas toets({300, 600});
    QQuickItem *kolom = toets.laai(
        u"Rectangle { width: 300; height: 600; color: '#808080'; property alias kode: kolom.kode; property alias ander: kolom.ander\n"
        "Column { id: kolom; width: 300; property string kode: 'QZ1:abc'; property int ander: 0\n"
        "  QrPrent { objectName: 'qr'; teks: parent.kode; opacity: parent.ander >= 0 ? 1 : 0.5 }\n"
        "  Rectangle { objectName: 'onder'; width: 10; height: 10 } } }"_qs);
    ASSERT_TRUE(kolom);
    auto *qr = toets.vind(u"qr"_qs);
    EXPECT_EQ(bron->oproepe, 1);
    // Changing ander re-evaluates the opacity binding, and kode is set to the value it already
    // has. Neither may cost a new call to the generator.
    kolom->setProperty("ander", 5);
    kolom->setProperty("kode", u"QZ1:abc"_qs);
    toets.wag();
    EXPECT_EQ(bron->oproepe, 1);
    // One different letter is a new text, so the count goes from 1 to 2.
    kolom->setProperty("kode", u"QZ1:abd"_qs);
    toets.wag();
    EXPECT_EQ(bron->oproepe, 2);

    EXPECT_DOUBLE_EQ(qr->width(), 300);
    EXPECT_DOUBLE_EQ(qr->height(), 300);
    Kleur::instance()->setDonker(true);
    const QImage prent = toets.prent();
    // White in both palettes, rounded corners; the picture 12 in; sharp modules.
    EXPECT_EQ(kleurBy(prent, qr, {150, 6}).rgb(), qRgb(255, 255, 255));
    EXPECT_NE(kleurBy(prent, qr, {1, 1}).rgb(), qRgb(255, 255, 255));
    // The width of 300 less 12 on both sides leaves 276, or 11.04 per module. The first dark
    // module has index 2, so its centre is at 12 + 2.5 * 11.04 = 39.6.
    const double module = 276.0 / 25;
    const QPointF eerste(12 + 2.5 * module, 12 + 2.5 * module);
    EXPECT_EQ(kleurBy(prent, qr, eerste).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(kleurBy(prent, qr, eerste + QPointF(module, 0)).rgb(), qRgb(255, 255, 255));
    // 0.45 of a module from the centre is 4.97, just inside the edge at 5.52. Smooth scaling would
    // mix in white here.
    EXPECT_EQ(kleurBy(prent, qr, eerste + QPointF(module * 0.45, 0)).rgb(), qRgb(0, 0, 0));
}

TEST_F(QrPrentToets, GeenPrentNeemGeenPlek)
{
    QmlVas toets({300, 600});
    QQuickItem *kolom = toets.laai(u"Column { width: 300; property string kode: ''\n"
                                   "  QrPrent { objectName: 'qr'; teks: parent.kode }\n"
                                   "  Rectangle { objectName: 'onder'; width: 10; height: 10 } }"_qs);
    ASSERT_TRUE(kolom);
    auto *qr = toets.vind(u"qr"_qs);
    auto *onder = toets.vind(u"onder"_qs);
    EXPECT_FALSE(qr->isVisible());
    // A Column gives no room to invisible children, so the next item moves up to 0.
    EXPECT_DOUBLE_EQ(onder->y(), 0);
    kolom->setProperty("kode", QString(1800, u'A'));
    toets.wag();
    EXPECT_TRUE(qr->isVisible());
    EXPECT_DOUBLE_EQ(onder->y(), 300);
    const int voor = bron->oproepe;
    // 1800 characters are still drawn and 1801 are not. The unchanged count shows that the long
    // text is turned away before the generator is asked.
    kolom->setProperty("kode", QString(1801, u'A'));
    toets.wag();
    EXPECT_FALSE(qr->isVisible());
    EXPECT_DOUBLE_EQ(onder->y(), 0);
    EXPECT_EQ(bron->oproepe, voor);
}

TEST_F(QrPrentToets, SpraakVolgTaal)
{
    QmlVas toets({300, 600});
    QQuickItem *kolom = toets.laai(u"Column { width: 300; QrPrent { teks: 'QZK:x' } }"_qs);
    ASSERT_TRUE(kolom);
    EXPECT_TRUE(toets.vindSpraak(u"QR-kode"_qs));
    // The language changes after loading, so the name has to come from a live binding.
    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    EXPECT_TRUE(toets.vindSpraak(u"QR code"_qs));
}

} // namespace
