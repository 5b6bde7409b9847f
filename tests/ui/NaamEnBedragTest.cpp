/*
 * Checks when a name and an amount share a line and where each then lands. The decision function
 * deelLyn is tested first on bare numbers, then the QML item is tested with boxes of fixed
 * implicit size, which makes exact positions possible without fonts. The last test uses real Text,
 * so it mostly compares the items with each other.
 */
#include "QmlVas.h"

#include "ui/kit/NaamEnBedrag.h"

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(NaamEnBedrag, DeelLynOfNie)
{
    // The rows follow from the room left for the name, w - 24 - a. With a at 600 that is 376: an
    // unwrapped name of 376 shares the line, one of 377 does not.
    struct Geval {
        double w, a, nMax, nMin;
        bool saam;
    };
    // s = 24 throughout.
    const Geval gevalle[] = {
        {1000, 200, 700, 700, true},   {1000, 200, 1500, 300, true}, {1000, 600, 376, 376, true},
        {1000, 600, 377, 100, false},  {1000, 526, 2000, 450, true}, {1000, 527, 2000, 100, false},
        {1000, 527, 449, 449, true},   {1000, 976, 0, 0, false},     {1000, 975, 0, 0, true},
        {1000, 200, 1500, 777, false},
    };
    // Wrapping beside the amount asks for more room. At 450 a name with nMin 450 may wrap, but at
    // 449 it is refused even with nMin 100, though an unwrapped 449 still fits. The last row has
    // room 776 and fails only because nMin is 777. With no room at all even an empty name is
    // refused.
    for (const auto &g : gevalle) {
        SCOPED_TRACE(testing::Message() << g.w << " " << g.a << " " << g.nMax << " " << g.nMin);
        EXPECT_EQ(naamenbedrag::deelLyn(g.w, 24, g.a, g.nMax, g.nMin), g.saam);
    }
}

// arg() fills markers by number, not by place, so breedte lands in %6 at the front although it
// comes last. It is a whole QML assignment, or empty to leave the width unset.
QString uitleg(double naamB, double naamH, double minB, double bedragB, double bedragH, const QString &breedte)
{
    return QStringLiteral(
               "NaamEnBedrag { spasie: 24; %6\n"
               "  naam: Item { objectName: 'naam'; implicitWidth: %1; implicitHeight: %2; property real minBreedte: %3 }\n"
               "  bedrag: Item { objectName: 'bedrag'; implicitWidth: %4; implicitHeight: %5 } }")
        .arg(naamB)
        .arg(naamH)
        .arg(minB)
        .arg(bedragB)
        .arg(bedragH)
        .arg(breedte);
}

TEST(NaamEnBedrag, PlekkeInDieTweeVorme)
{
    QmlVas toets({1000, 400});
    // Shared line: the taller name sets the height; the amount is centred against it.
    QQuickItem *saam = toets.laai(uitleg(500, 120, 100, 200, 60, u"width: 1000"_qs));
    ASSERT_TRUE(saam);
    EXPECT_TRUE(saam->property("saam").toBool());
    EXPECT_DOUBLE_EQ(saam->height(), 120);
    auto *bedrag = toets.vind(u"bedrag"_qs);
    // x is 1000 - 200 and y is (120 - 60) / 2.
    EXPECT_EQ(bedrag->position(), QPointF(800, 30));
    EXPECT_EQ(toets.vind(u"naam"_qs)->position(), QPointF(0, 0));
}

TEST(NaamEnBedrag, BedragOnderDieNaam)
{
    QmlVas toets({1000, 400});
    // The room is 1000 - 24 - 600 = 376. The name's minimum of 300 would fit, but that is too
    // little room for wrapping, so the amount moves down.
    QQuickItem *onder = toets.laai(uitleg(800, 80, 300, 600, 60, u"width: 1000"_qs));
    ASSERT_TRUE(onder);
    EXPECT_FALSE(onder->property("saam").toBool());
    // 80 + 60: spasie is not added between the stacked parts.
    EXPECT_DOUBLE_EQ(onder->height(), 140);
    auto *bedrag = toets.vind(u"bedrag"_qs);
    EXPECT_EQ(bedrag->position(), QPointF(400, 80));
    EXPECT_DOUBLE_EQ(bedrag->x() + bedrag->width(), 1000);
}

TEST(NaamEnBedrag, SonderEieBreedte)
{
    QmlVas toets({1000, 400});
    QQuickItem *vry = toets.laai(uitleg(300, 40, 300, 200, 20, QString()));
    ASSERT_TRUE(vry);
    // Without a width it takes what both need side by side: 300 + 24 + 200.
    EXPECT_DOUBLE_EQ(vry->width(), 524);
    EXPECT_EQ(toets.vind(u"bedrag"_qs)->position(), QPointF(324, 10));
}

TEST(NaamEnBedrag, TeksNaamVou)
{
    QmlVas toets({300, 400});
    QQuickItem *uit = toets.laai(
        u"NaamEnBedrag { width: 300\n"
        "  naam: Text { objectName: 'naam'; wrapMode: Text.Wrap; font.pixelSize: 16\n"
        "    text: 'Gebraaide kingklip met kapperjies en suurlemoen en ekstra skyfies' }\n"
        "  bedrag: Text { objectName: 'bedrag'; text: 'R 1 234,50'; font.pixelSize: 16 } }"_qs);
    ASSERT_TRUE(uit);
    auto *naam = toets.vind(u"naam"_qs);
    auto *bedrag = toets.vind(u"bedrag"_qs);
    EXPECT_TRUE(uit->property("saam").toBool());
    // Together with saam this shows the name wrapped and still shared the line.
    EXPECT_GT(naam->property("lineCount").toInt(), 1);
    // The name wraps in the room beside the amount and never runs under it.
    EXPECT_LE(naam->width(), 300 - 8 - bedrag->width());
    EXPECT_DOUBLE_EQ(bedrag->x() + bedrag->width(), 300);
    EXPECT_DOUBLE_EQ(uit->height(), naam->height());

    // One word too wide for the room: the amount goes below.
    naam->setProperty("text", u"Superkalifragilistiesekspialidosies-Gebraaidekingklip"_qs);
    toets.wag();
    EXPECT_FALSE(uit->property("saam").toBool());
    EXPECT_DOUBLE_EQ(bedrag->y(), naam->height());
}

} // namespace
