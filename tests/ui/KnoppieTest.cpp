/*
 * Loads Knoppie buttons from inline QML and checks them from C++ for colours, clicks, accessible
 * names and size. Every test builds its own QmlVas, so no scene carries over, while the light or
 * dark choice goes through the Kleur singleton. The buttons are reached as children of a Column,
 * by objectName or by spoken name, and are read through the meta-object, since no C++ class for
 * them is included.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"

#include <QAccessible>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

// Fill, label and border, in that order. The rows in gevalle are brace-initialised by position, so
// swapping two fields would compile and quietly swap the expectations.
struct Kleure {
    QColor vul, etiket, rand;
};

// Property names are plain strings here: a renamed QML property gives an invalid QColor and a
// failing comparison, not a compile error.
Kleure kleureVan(QQuickItem *knoppie)
{
    return {knoppie->property("vul").value<QColor>(), knoppie->property("etiketKleur").value<QColor>(),
            knoppie->property("rand").value<QColor>()};
}

TEST(Knoppie, KleureVolgStylEnAan)
{
    for (bool donker : {false, true}) {
        QmlVas toets;
        // Set before the buttons load, so they are created under the palette that p refers to.
        Kleur::instance()->setDonker(donker);
        const Palet &p = donker ? donkerPalet() : ligPalet();
        struct Geval {
            const char *styl;
            bool aan;
            Kleure kleure;
        };
        // Enabled, each style has its own colours, and Lyn is see-through with only a border.
        // Disabled, the style no longer matters: the last three rows expect the same lyn, grys and
        // lyn.
        const Geval gevalle[] = {
            {"Ink", true, {p.ink, p.papier, p.ink}},
            {"Tamatie", true, {p.tamatie, p.opTamatie, p.tamatie}},
            {"Lyn", true, {QColor(Qt::transparent), p.ink, p.lyn}},
            {"Ink", false, {p.lyn, p.grys, p.lyn}},
            {"Tamatie", false, {p.lyn, p.grys, p.lyn}},
            {"Lyn", false, {p.lyn, p.grys, p.lyn}},
        };
        QString qml = u"Column { width: 300\n"_qs;
        for (const auto &g : gevalle)
            qml += QStringLiteral("Knoppie { teks: 'x'; styl: KnoppieStyl.%1; aan: %2 }\n")
                       .arg(QLatin1String(g.styl), g.aan ? u"true"_qs : u"false"_qs);
        qml += u"}"_qs;
        QQuickItem *kolom = toets.laai(qml);
        ASSERT_TRUE(kolom);
        // The QML was built in the order of gevalle and the Column holds nothing but buttons, so
        // child i belongs to row i. Any other item in the Column would shift the pairing.
        const auto knoppies = kolom->childItems();
        for (qsizetype i = 0; i < knoppies.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "donker " << donker << " geval " << i);
            const Kleure k = kleureVan(knoppies[i]);
            // Compared as 8-bit rgba, because QColor's == also compares the colour spec and the
            // finer 16-bit channels, which may differ for the transparent fill.
            EXPECT_EQ(k.vul.rgba(), gevalle[i].kleure.vul.rgba());
            EXPECT_EQ(k.etiket, gevalle[i].kleure.etiket);
            EXPECT_EQ(k.rand, gevalle[i].kleure.rand);
        }
    }
}

TEST(Knoppie, TikRoepClickedNetWanneerAan)
{
    QmlVas toets;
    QQuickItem *knoppie = toets.laai(u"Knoppie { width: 300; teks: 'Stoor en gaan voort →' }"_qs);
    ASSERT_TRUE(knoppie);
    QSignalSpy klikke(knoppie, SIGNAL(clicked()));
    toets.klik(knoppie);
    EXPECT_EQ(klikke.count(), 1);
    knoppie->setProperty("aan", false);
    toets.wag();
    toets.klik(knoppie);
    // The spy is not cleared between the clicks, so a count that stays at 1 means the second click
    // added nothing.
    EXPECT_EQ(klikke.count(), 1);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(knoppie);
    ASSERT_TRUE(iface);
    // Qt 6.4 reports no disabled state for Quick items; the button is disabled as an item.
    EXPECT_FALSE(knoppie->isEnabled());
    EXPECT_EQ(iface->role(), QAccessible::Button);
}

TEST(Knoppie, SpraakSonderEmojiEnTeksOnveranderd)
{
    QmlVas toets;
    QQuickItem *kolom = toets.laai(u"Column { width: 300\n"
                                   "  Knoppie { objectName: 'a'; teks: 'Merk as afgehandel ✓' }\n"
                                   "  Knoppie { objectName: 'b'; teks: '⚡ Kies vinnig vir almal' }\n"
                                   "  Knoppie { objectName: 'c'; teks: 'Stoor en gaan voort →' } }"_qs);
    ASSERT_TRUE(kolom);
    // Comparing item pointers ties the spoken name to the right button. The tick and the lightning
    // bolt drop out together with the space beside them, while the arrow of the third button stays
    // in its name.
    EXPECT_EQ(toets.vindSpraak(u"Merk as afgehandel"_qs), toets.vind(u"a"_qs));
    EXPECT_EQ(toets.vindSpraak(u"Kies vinnig vir almal"_qs), toets.vind(u"b"_qs));
    EXPECT_EQ(toets.vindSpraak(u"Stoor en gaan voort →"_qs), toets.vind(u"c"_qs));
    EXPECT_EQ(toets.vind(u"b"_qs)->property("teks").toString(), u"⚡ Kies vinnig vir almal"_qs);
}

TEST(Knoppie, HoogteGroeiMetDieEtiket)
{
    QmlVas toets;
    QQuickItem *kolom = toets.laai(
        u"Column { width: 200\n"
        "  Knoppie { objectName: 'kort'; teks: 'Stoor' }\n"
        "  Knoppie { objectName: 'laag'; teks: 'Stoor'; hoogte: 44 }\n"
        "  Knoppie { objectName: 'lank'; teks: 'Bereken wie betaal wat en deel dit met die hele tafel nou dadelik' } }"_qs);
    ASSERT_TRUE(kolom);
    auto *kort = toets.vind(u"kort"_qs);
    // None of the buttons sets a width, so the 200 comes from the Column. The height is 56 unless
    // hoogte says otherwise, and a label that needs more room pushes it past that.
    EXPECT_DOUBLE_EQ(kort->height(), 56);
    EXPECT_DOUBLE_EQ(kort->width(), 200);
    EXPECT_DOUBLE_EQ(toets.vind(u"laag"_qs)->height(), 44);
    auto *lank = toets.vind(u"lank"_qs);
    EXPECT_GT(lank->height(), 56);
    EXPECT_DOUBLE_EQ(lank->width(), 200);
}

} // namespace
