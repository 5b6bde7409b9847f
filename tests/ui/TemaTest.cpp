/*
 * Checks the theme from its constants up to live QML: the two palettes, the rules for font scale
 * and tight space, the theme choice, and the BrenvalaTheme root that feeds colours and sizes to
 * the items under it. The first tests call plain functions. The later ones load QML through
 * QmlVas, then change the language, system darkness or font scale on shared instances and read the
 * items again. They expect to start in language 0 with a light system and a font scale of 1.0.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/Palet.h"
#include "ui/kit/TaalQml.h"
#include "ui/kit/TemaStaat.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(Palet, WaardesVanDieTweePalette)
{
    const Palet &lig = ligPalet();
    const Palet &donker = donkerPalet();
    // rgba() packs a colour as 0xAARRGGBB, so the leading FF means fully opaque.
    EXPECT_EQ(lig.papier.rgba(), 0xFFFBF6EEu);
    EXPECT_EQ(lig.tamatie.rgba(), 0xFFC8441Fu);
    EXPECT_EQ(lig.opTamatie.rgba(), 0xFFFFFFFFu);
    EXPECT_FALSE(lig.isDonker);
    EXPECT_EQ(donker.strokie.rgba(), 0xFF231F1Au);
    EXPECT_EQ(donker.tamatieSag.rgba(), 0xFF41241Au);
    EXPECT_TRUE(donker.isDonker);
    // Dark text on the light accent in the dark palette.
    EXPECT_EQ(donker.opTamatie, donker.papier);
    EXPECT_EQ(lig.mosterd, donker.mosterd);
}

TEST(Palet, GelykheidHashEnTeks)
{
    Palet kopie = ligPalet();
    EXPECT_EQ(kopie, ligPalet());
    // Equal palettes must hash alike, or the QSet below could keep both copies of the light one.
    EXPECT_EQ(qHash(kopie), qHash(ligPalet()));
    // Flipping only the flag must break equality, so comparing the colours alone would not be
    // enough.
    kopie.isDonker = true;
    EXPECT_NE(kopie, ligPalet());
    EXPECT_NE(ligPalet(), donkerPalet());
    EXPECT_EQ(QSet<Palet>({ligPalet(), ligPalet(), donkerPalet()}).size(), 2);
    // The whole string is compared, so a renamed or reordered field or a changed light colour
    // fails here. Colours print with alpha first.
    EXPECT_EQ(ligPalet().toString(),
              u"Palet(papier=#fffbf6ee, strokie=#ffffffff, ink=#ff1f1b16, grys=#ff736a60, lyn=#ffe6ddd0, "
              "tamatie=#ffc8441f, tamatieSag=#fffbe3da, mosterd=#fff2b33d, isDonker=false, opTamatie=#ffffffff)"_qs);
}

TEST(TemaReels, Letterskaal)
{
    // Scales above 1.6 are cut to 1.6; the limit itself and anything below it pass unchanged.
    EXPECT_DOUBLE_EQ(temareels::kapLetterskaal(2.0), 1.6);
    EXPECT_DOUBLE_EQ(temareels::kapLetterskaal(1.6), 1.6);
    EXPECT_DOUBLE_EQ(temareels::kapLetterskaal(1.3), 1.3);
    EXPECT_DOUBLE_EQ(temareels::kapLetterskaal(1.0), 1.0);
}

TEST(TemaReels, GrootSp)
{
    struct Geval {
        double basis, maks, skaal, sp;
    };
    // Up to maks the size stays at basis; beyond it the result shrinks to basis × maks / skaal.
    // For 24, 1.25 and 1.6 that is 30 / 1.6 = 18.75, which the scale then draws at 30.
    const Geval gevalle[] = {
        {24, 1.25, 1.0, 24}, {24, 1.25, 1.2, 24},    {24, 1.25, 1.6, 18.75},
        {20, 1, 1.0, 20},    {20, 1, 1.5, 20 / 1.5}, {52, 1, 1.3, 52 / 1.3},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(testing::Message() << g.basis << " " << g.maks << " " << g.skaal);
        EXPECT_NEAR(temareels::grootSp(g.basis, g.maks, g.skaal), g.sp, 1e-9);
        // Drawn size: basis × min(scale, maks).
        EXPECT_NEAR(temareels::grootSp(g.basis, g.maks, g.skaal) * g.skaal, g.basis * std::min(g.skaal, g.maks), 1e-9);
    }
    // A NaN limit must come through as NaN. It needs its own check because NaN compares unequal
    // even to itself, so no expected value in the table could match it.
    EXPECT_TRUE(std::isnan(temareels::grootSp(24, std::nan(""), 1.0)));
}

TEST(TemaReels, MinPlek)
{
    struct Geval {
        double skaal, w, h;
        bool min;
    };
    // Width and scale count together: 393 is enough at 1.25 but not at 1.3, and 320 already falls
    // short at 1.1. Height has its edge at 560, which still fits, while 559 does not. A width of 0
    // counts as too little.
    const Geval gevalle[] = {
        {1.0, 393, 852, false}, {1.25, 393, 852, false}, {1.3, 393, 852, true},  {1.0, 320, 568, false},
        {1.1, 320, 568, true},  {1.0, 393, 559, true},   {1.0, 393, 560, false}, {1.0, 0, 852, true},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(testing::Message() << g.skaal << " " << g.w << "x" << g.h);
        EXPECT_EQ(temareels::minPlek(g.skaal, g.w, g.h), g.min);
    }
}

TEST(TemaKeuse, NameLabelsEnDonker)
{
    QmlVas toets;
    auto *staat = TemaStaat::instance();
    using K = TemaKeuseQml::Waarde;
    EXPECT_EQ(staat->naam(K::STELSEL), u"STELSEL"_qs);
    // Names match by exact case, and an unknown one gives -1 rather than a default choice.
    EXPECT_EQ(staat->vanNaam(u"DONKER"_qs), int(K::DONKER));
    EXPECT_EQ(staat->vanNaam(u"donker"_qs), -1);
    // The language and the desktop's darkness come in as arguments.
    EXPECT_EQ(staat->label(K::STELSEL, 0), u"Stelsel"_qs);
    EXPECT_EQ(staat->beskrywing(K::LIG, 0), u"Altyd lig"_qs);
    EXPECT_EQ(staat->label(K::STELSEL, 1), u"System"_qs);
    EXPECT_EQ(staat->beskrywing(K::STELSEL, 1), u"Follows your computer"_qs);

    // The second argument is the system's darkness. It decides only for STELSEL: LIG stays light
    // on a dark system and DONKER dark on a light one.
    EXPECT_FALSE(staat->isDonker(K::LIG, false));
    EXPECT_TRUE(staat->isDonker(K::DONKER, false));
    EXPECT_FALSE(staat->isDonker(K::STELSEL, false));
    EXPECT_TRUE(staat->isDonker(K::STELSEL, true));
    EXPECT_FALSE(staat->isDonker(K::LIG, true));

    // Bindings through Kit follow both.
    QQuickItem *item = toets.laai(u"Item { property string label: Kit.temaLabel(TemaKeuse.STELSEL)\n"
                                  "  property bool donker: Kit.isDonker(TemaKeuse.STELSEL) }"_qs);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("label").toString(), u"Stelsel"_qs);
    EXPECT_FALSE(item->property("donker").toBool());
    // There is no wag() between these changes and the reads below, so the bindings must update as
    // soon as the setters run.
    TaalstaatQml::instance()->setHuidige(1);
    staat->setStelselDonker(true);
    EXPECT_EQ(item->property("label").toString(), u"System"_qs);
    EXPECT_TRUE(item->property("donker").toBool());
    staat->setStelselDonker(false);
}

TEST(TemaWortel, SitDiePaletEnVolgDieStelsel)
{
    QmlVas toets;
    // Without a theme root everything sees the light palette.
    EXPECT_FALSE(Kleur::instance()->donker());
    QQuickItem *wortel = toets.laai(
        u"BrenvalaTheme { width: 393; height: 852\n"
        "  Rectangle { objectName: 'vlak'; width: 10; height: 10; color: Kleur.opTamatie }\n"
        "  Text { objectName: 'etiket'; text: Kit.temaLabel(TemaKeuse.STELSEL) } }"_qs);
    ASSERT_TRUE(wortel);
    auto *vlak = toets.vind(u"vlak"_qs);
    EXPECT_EQ(vlak->property("color").value<QColor>(), ligPalet().opTamatie);

    TemaStaat::instance()->setStelselDonker(true);
    toets.wag();
    EXPECT_TRUE(Kleur::instance()->donker());
    // This is the dark palette's opTamatie, equal to its papier; in the light palette it was
    // white, so the rectangle's binding has followed the switch.
    EXPECT_EQ(vlak->property("color").value<QColor>(), QColor::fromRgba(0xFF16130F));
    EXPECT_EQ(Kleur::instance()->papier(), Kleur::instance()->opTamatie());

    // The system is still dark here, so the return to white shows that the root's own donker
    // property wins over it.
    wortel->setProperty("donker", false);
    toets.wag();
    EXPECT_EQ(vlak->property("color").value<QColor>(), QColor(Qt::white));

    // Labels follow the language under a shown widget.
    auto *etiket = toets.vind(u"etiket"_qs);
    EXPECT_EQ(etiket->property("text").toString(), u"Stelsel"_qs);
    TaalstaatQml::instance()->setHuidige(1);
    toets.wag();
    EXPECT_EQ(etiket->property("text").toString(), u"System"_qs);
}

TEST(TemaWortel, GrootteEnLetterskaalInQml)
{
    QmlVas toets;
    // At scale 1.0 this size is just roomy enough for minPlek to be false, so raising the scale
    // alone can turn it true.
    QQuickItem *wortel = toets.laai(u"BrenvalaTheme { width: 320; height: 568\n"
                                    "  property real groot: Kit.grootPx(24)\n"
                                    "  property real gewoon: Kit.sp(16)\n"
                                    "  property bool min: Kit.minPlek }"_qs);
    ASSERT_TRUE(wortel);
    EXPECT_DOUBLE_EQ(wortel->property("groot").toDouble(), 24);
    EXPECT_FALSE(wortel->property("min").toBool());
    TemaStaat::instance()->setStelselLetterskaal(2.0);
    toets.wag();
    // The theme caps the font scale at 1.6; large text stops at 1.25.
    EXPECT_DOUBLE_EQ(wortel->property("gewoon").toDouble(), 16 * 1.6);
    // 24 × 1.25 = 30, although the capped scale of 1.6 would give 38.4.
    EXPECT_DOUBLE_EQ(wortel->property("groot").toDouble(), 30);
    EXPECT_TRUE(wortel->property("min").toBool());
    TemaStaat::instance()->setStelselLetterskaal(1.0);
    // With the scale back at 1.0 the width suffices again, so only the height, now under 560, can
    // make minPlek true.
    wortel->setHeight(500);
    toets.wag();
    EXPECT_TRUE(wortel->property("min").toBool());
}

} // namespace
