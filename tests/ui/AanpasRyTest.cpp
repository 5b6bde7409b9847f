/*
 * Checks how AanpasRy breaks its children into lines, limits how many share one and divides the
 * width by weight. ry() writes the QML for a row of equal children k0, k1 …, which the layout
 * tests load and measure. Text scale and screen height are set on the shared TemaStaat instance,
 * and wag() runs after each later change before positions are read.
 */
#include "QmlVas.h"

#include "ui/kit/AanpasRy.h"
#include "ui/kit/TemaStaat.h"

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(AanpasRy, Vullers)
{
    // With a limit per line, fillers make up the last line: 3 children at 2 per line leave one
    // place open, while 6 at 3 leave none.
    EXPECT_EQ(aanpasry::vullers(true, 2, 3), 1);
    EXPECT_EQ(aanpasry::vullers(true, 3, 1), 2);
    EXPECT_EQ(aanpasry::vullers(true, 3, 6), 0);
    EXPECT_EQ(aanpasry::vullers(true, 3, 0), 0);
    EXPECT_EQ(aanpasry::vullers(true, 1, 5), 0);
    EXPECT_EQ(aanpasry::vullers(false, 2, 3), 0);
}

// `ekstra` is pasted into the AanpasRy as QML. If the word "gewig" occurs anywhere in it, even in
// a QML comment, each child also gets weight 1.
QString ry(int hoeveel, double breedte, const QString &ekstra = {})
{
    QString qml = QStringLiteral("Item { width: 393; height: 600\n  AanpasRy { objectName: 'ry'; %1\n").arg(ekstra);
    for (int i = 0; i < hoeveel; ++i)
        qml += QStringLiteral("    Rectangle { objectName: 'k%1'; width: %2; height: 30%3 }\n")
                   .arg(i)
                   .arg(breedte)
                   .arg(ekstra.contains(u"gewig"_qs) ? u"; AanpasRy.gewig: 1"_qs : QString());
    return qml + u"  } }"_qs;
}

TEST(AanpasRy, VloeiVryMetGenoegPlek)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(ry(6, 70));
    ASSERT_TRUE(wortel);
    auto *uitleg = toets.vind(u"ry"_qs);
    EXPECT_DOUBLE_EQ(uitleg->width(), 393);
    // Five of 70 with 8 between fit in 393 (382); the sixth starts a line 8 below.
    EXPECT_EQ(toets.vind(u"k4"_qs)->position(), QPointF(4 * 78, 0));
    EXPECT_EQ(toets.vind(u"k5"_qs)->position(), QPointF(0, 38));
    EXPECT_DOUBLE_EQ(uitleg->height(), 68);
}

TEST(AanpasRy, MinPlekBeperkPerLyn)
{
    QmlVas toets;
    TemaStaat::instance()->setStelselLetterskaal(1.6);
    QQuickItem *wortel = toets.laai(ry(3, 40));
    ASSERT_TRUE(wortel);
    // Three children of 40 need only 136 of the 393, so it is the large text, not lack of width,
    // that puts each on its own line, 38 apart.
    EXPECT_EQ(toets.vind(u"k1"_qs)->position(), QPointF(0, 38));
    EXPECT_EQ(toets.vind(u"k2"_qs)->position(), QPointF(0, 76));
    // With room again the limit goes at once.
    TemaStaat::instance()->setStelselLetterskaal(1.0);
    toets.wag();
    EXPECT_EQ(toets.vind(u"k2"_qs)->position(), QPointF(96, 0));
}

TEST(AanpasRy, VullersHouDieLaasteLynSeDeel)
{
    QmlVas toets;
    TemaStaat::instance()->setSkermHoogte(500);
    // The QML comment is there to make ry() add the weights. Two children fill the first line and
    // k2 is left with one filler, so it keeps half the line, 192.5, instead of stretching.
    QQuickItem *wortel = toets.laai(ry(3, 10, u"perRy: 2; hoeveel: 3; spasie: 8 /* gewig */"_qs));
    ASSERT_TRUE(wortel);
    const double helfte = (393 - 8) / 2.0;
    EXPECT_DOUBLE_EQ(toets.vind(u"k0"_qs)->width(), helfte);
    EXPECT_DOUBLE_EQ(toets.vind(u"k2"_qs)->width(), helfte);
    EXPECT_EQ(toets.vind(u"k2"_qs)->position(), QPointF(0, 38));
    // Without fillers a lone weighted child takes the whole line.
    toets.vind(u"ry"_qs)->setProperty("hoeveel", 0);
    toets.wag();
    EXPECT_DOUBLE_EQ(toets.vind(u"k2"_qs)->width(), 393);
    // With room, no limit and no fillers: the three share one line.
    TemaStaat::instance()->setSkermHoogte(852);
    toets.wag();
    // At height 500 the limit of two pushed k2 to a second line; at 852 it no longer applies, so
    // k2 moves up to the first.
    EXPECT_DOUBLE_EQ(toets.vind(u"k2"_qs)->y(), 0);
}

} // namespace
