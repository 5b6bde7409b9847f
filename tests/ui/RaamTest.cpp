/*
 * Checks the kit's page frame, card, label, text types and logo by loading small QML snippets and
 * measuring what comes out. Sizes and positions are compared in scene units, colours against the
 * palette in force or fixed values, and behaviour through clicks, keys and accessible names. Each
 * QmlVas starts in light Afrikaans at letter scale 1.0, so a test switches language, palette or
 * scale after creating it and then lets a frame run before looking.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/TaalQml.h"
#include "ui/kit/TemaStaat.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::kleurBy;
using brenvala::test::QmlVas;

namespace {

TEST(SkermRaam, TerugEenKeerEnSpraakVolgTaal)
{
    QmlVas toets;
    QQuickItem *raam = toets.laai(u"SkermRaam { titel: 'Profiel'\n"
                                  "  Text { text: 'lyf' } }"_qs);
    ASSERT_TRUE(raam);
    // The signal is declared in QML and has no C++ member to point to, so the spy takes its
    // signature as a string.
    QSignalSpy terug(raam, SIGNAL(terug()));
    auto *knop = toets.vindSpraak(u"Terug"_qs);
    ASSERT_TRUE(knop);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(knop)->role(), QAccessible::Button);
    toets.klik(knop);
    EXPECT_EQ(terug.count(), 1);
    EXPECT_DOUBLE_EQ(knop->width(), 48);

    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    // Compares pointers: the same button has taken a new name and was not built anew.
    EXPECT_EQ(toets.vindSpraak(u"Back"_qs), knop);
    EXPECT_FALSE(raam->property("heeftVoet").toBool());
}

// A long page scrolls from the keyboard with the focus on any control in it: the arrows
// a step, Page Up and Down a page less a step, Home and End to either end; a field keeps
// the keys it uses itself.
TEST(SkermRaam, LangBladRolMetDieSleutelbord)
{
    QmlVas toets({393, 600});
    QQuickItem *raam = toets.laai(
        u"SkermRaam { titel: 'Lisensies'\n"
        "  Repeater { model: 40; Text { required property int index; text: 'Lisensie ' + index; height: 60 } }\n"
        "  Veld { objectName: 'veld'; width: 200; waarde: 'abc' } }"_qs);
    ASSERT_TRUE(raam);
    QQuickItem *lyf = toets.vind(u"lyf"_qs);
    // The focus starts on the back button, outside the scrolling body's own items, and the keys
    // must still reach the page.
    toets.vindSpraak(u"Terug"_qs)->forceActiveFocus(Qt::TabFocusReason);
    // The furthest contentY: what the content is taller than the view.
    const qreal maks = lyf->property("contentHeight").toReal() - lyf->height();
    // A page is the view's height less one step of 48, so a strip of the old view stays on screen.
    const qreal bladsy = lyf->height() - 48;
    struct Stap {
        Qt::Key sleutel;
        qreal y;
    };
    // The steps build on each other: 48, then 48 + page, then one step back to page. End goes to
    // the maximum, where Page Down changes nothing, and Home to 0, where Up changes nothing. The
    // position is read straight after the key with no wag between, so scrolling must take effect
    // at once.
    for (const Stap &s :
         {Stap{Qt::Key_Down, 48}, Stap{Qt::Key_PageDown, 48 + bladsy}, Stap{Qt::Key_Up, bladsy},
          Stap{Qt::Key_End, maks}, Stap{Qt::Key_PageDown, maks}, Stap{Qt::Key_Home, 0}, Stap{Qt::Key_Up, 0}}) {
        QTest::keyClick(toets.venster(), s.sleutel);
        EXPECT_DOUBLE_EQ(lyf->property("contentY").toReal(), s.y) << s.sleutel;
    }
    // In the field Home and End move the caret, and the field scrolls into view.
    QQuickItem *invoer = toets.vind(u"veld"_qs)->findChild<QQuickItem *>(u"invoer"_qs);
    invoer->forceActiveFocus(Qt::TabFocusReason);
    toets.wag();
    const qreal y = lyf->property("contentY").toReal();
    // The page has to be scrolled for the last check to mean something: had Home reached the page,
    // contentY would now be 0.
    EXPECT_GT(y, 0);
    QTest::keyClick(toets.venster(), Qt::Key_Home);
    EXPECT_EQ(invoer->property("cursorPosition").toInt(), 0);
    EXPECT_DOUBLE_EQ(lyf->property("contentY").toReal(), y);
}

TEST(SkermRaam, TitelTweeReelsEnVasteVoet)
{
    QmlVas toets;
    QQuickItem *raam = toets.laai(
        u"SkermRaam { titel: 'Baie lang titel wat oor meer as twee reëls sou loop as dit mag, en nog meer woorde'\n"
        "  voet: Knoppie { objectName: 'voet'; teks: 'Stoor en gaan voort →' }\n"
        "  Repeater { model: 30; Rectangle { width: parent.width; height: 50; color: 'grey' } } }"_qs);
    ASSERT_TRUE(raam);
    auto *titel = toets.vind(u"titel"_qs);
    // The title is long enough for more than two lines, so both the cap at two and the elision
    // show.
    EXPECT_EQ(titel->property("lineCount").toInt(), 2);
    EXPECT_TRUE(titel->property("truncated").toBool());
    EXPECT_NEAR(titel->height(), 2 * 30.0, 1.0);

    auto *voet = toets.vind(u"voet"_qs);
    auto *lyf = toets.vind(u"lyf"_qs);
    // Kept in scene coordinates, so it can be compared with the position after the scroll below.
    const double voetY = voet->mapToScene({0, 0}).y();
    // The bar sits 12 above the bottom edge; the body ends where the bar begins.
    EXPECT_DOUBLE_EQ(voetY + voet->height() + 12, 852);
    EXPECT_DOUBLE_EQ(lyf->y() + lyf->height(), voetY - 12);
    // 393 - 44 = 349, the window's width less both side margins.
    EXPECT_DOUBLE_EQ(voet->width(), 393 - 44);
    // The body scrolls under the fixed bar, to 24 past its last item.
    EXPECT_DOUBLE_EQ(lyf->property("contentHeight").toDouble(), 12 + 30 * 50 + 24);
    // The content is 12 + 1500 + 24 = 1536 high, far more than the view, so 300 is a position
    // within range. The bar must not move with it.
    lyf->setProperty("contentY", 300);
    toets.wag();
    EXPECT_DOUBLE_EQ(voet->mapToScene({0, 0}).y(), voetY);
}

// In a wide window the title row, body and bar keep the phone layout's width, centred.
TEST(SkermRaam, KolomHouOpGroeiInBreeVenster)
{
    for (const int breedte : {320, 393, 1400}) {
        SCOPED_TRACE(breedte);
        // A new window for each width, since the size is given at construction.
        QmlVas toets({breedte, 700});
        QQuickItem *raam = toets.laai(u"SkermRaam { titel: 'Profiel'\n"
                                      "  voet: Knoppie { objectName: 'voet'; teks: 'Stoor' }\n"
                                      "  Rectangle { objectName: 'inhoud'; width: parent.width; height: 50 } }"_qs);
        ASSERT_TRUE(raam);
        // Width 320 gives 276 and 393 gives 349, both starting at x 22. At 1400 the cap of 520
        // applies and the column starts at 440.
        const double wyd = std::min(breedte - 44.0, 520.0);
        for (const char *naam : {"inhoud", "voet"}) {
            QQuickItem *item = toets.vind(QString::fromLatin1(naam));
            EXPECT_DOUBLE_EQ(item->width(), wyd) << naam;
            EXPECT_DOUBLE_EQ(item->mapToScene({0, 0}).x(), (breedte - wyd) / 2) << naam;
        }
        // The back button may begin up to 4 to the left of the column, but no further.
        EXPECT_GE(toets.vindSpraak(u"Terug"_qs)->mapToScene({0, 0}).x(), (breedte - wyd) / 2 - 4);
    }
}

TEST(Kaart, OpvullingRandEnDonker)
{
    QmlVas toets;
    QQuickItem *kolom = toets.laai(
        u"Column { width: 300\n"
        "  Kaart { objectName: 'kaart'; Rectangle { objectName: 'kind'; width: 20; height: 20 } }\n"
        "  Kaart { objectName: 'leeg'; opvulling: 12 } }"_qs);
    ASSERT_TRUE(kolom);
    auto *kaart = toets.vind(u"kaart"_qs);
    auto *kind = toets.vind(u"kind"_qs);
    EXPECT_EQ(kind->mapToItem(kaart, {0, 0}), QPointF(16, 16));
    EXPECT_DOUBLE_EQ(kaart->width(), 300);
    // The child's 20 plus the default padding of 16 above and below. The empty card has its own
    // padding of 12 twice, so 24.
    EXPECT_DOUBLE_EQ(kaart->height(), 52);
    EXPECT_DOUBLE_EQ(toets.vind(u"leeg"_qs)->height(), 24);
    EXPECT_EQ(kaart->property("color").value<QColor>(), ligPalet().strokie);
    Kleur::instance()->setDonker(true);
    toets.wag();
    EXPECT_EQ(kaart->property("color").value<QColor>(), donkerPalet().strokie);
    // border is a grouped property, so it is fetched as an object first and its colour read from
    // that.
    EXPECT_EQ(kaart->property("border").value<QObject *>()->property("color").value<QColor>(), donkerPalet().lyn);
}

TEST(Etiket, HoofletersEnGekapteGrootte)
{
    QmlVas toets;
    QQuickItem *kolom = toets.laai(u"Column { width: 300\n"
                                   "  Etiket { objectName: 'a'; teks: 'Alle rekeninge' }\n"
                                   "  Etiket { objectName: 'b'; teks: 'Hoe werk dit?' }\n"
                                   "  Etiket { objectName: 'c'; teks: 'brûe en ê' } }"_qs);
    ASSERT_TRUE(kolom);
    EXPECT_EQ(toets.vind(u"a"_qs)->property("text").toString(), u"ALLE REKENINGE"_qs);
    EXPECT_EQ(toets.vind(u"b"_qs)->property("text").toString(), u"HOE WERK DIT?"_qs);
    // Accented letters must be raised with their accents kept.
    EXPECT_EQ(toets.vind(u"c"_qs)->property("text").toString(), u"BRÛE EN Ê"_qs);
    TemaStaat::instance()->setStelselLetterskaal(2.0);
    toets.wag();
    // The system scale of 2.0 is held at 1.6 for this label: 12 * 1.6 = 19.2, rounded to 19
    // pixels.
    EXPECT_DOUBLE_EQ(toets.vind(u"a"_qs)->property("font").value<QFont>().pixelSize(), qRound(12 * 1.6));
}

// The kit's texts show what they are given as typed: markup in a name or a note is not
// read as formatting, so the text is as wide as the same characters in a plain Text.
TEST(KitTeks, MerkTaalSoosGetik)
{
    // Each type is compared with two plain QtQuick texts that borrow its text and font, one read
    // as plain text and one as styled text.
    for (const char *tipe : {"Teks", "Byskrif", "Bedrag", "Titel"}) {
        SCOPED_TRACE(tipe);
        QmlVas toets;
        ASSERT_TRUE(toets.laai(QStringLiteral("Column {\n"
                                              "  %1 { id: t; objectName: 't'; text: '<b>Lerato</b> &amp; co' }\n"
                                              "  Text { objectName: 'p'; text: t.text; font: t.font;"
                                              " textFormat: Text.PlainText }\n"
                                              "  Text { objectName: 'r'; text: t.text; font: t.font;"
                                              " textFormat: Text.StyledText } }")
                                   .arg(QLatin1String(tipe))));
        const qreal wyd = toets.vind(u"t"_qs)->implicitWidth();
        EXPECT_DOUBLE_EQ(wyd, toets.vind(u"p"_qs)->implicitWidth());
        // Shows that the comparison can fail: the styled text drops the tags and turns &amp; into
        // one character, so it is narrower than the typed characters.
        EXPECT_GT(wyd, toets.vind(u"r"_qs)->implicitWidth());
    }
}

TEST(Logo, VasteKleureEnOopTeller)
{
    QmlVas toets({108, 108});
    // Window, background and logo are all 108 square, so the points below are the logo's own
    // coordinates. The grey behind it shows wherever the logo leaves a gap.
    QQuickItem *logo = toets.laai(u"Rectangle { width: 108; height: 108; color: '#808080'\n"
                                  "  BrenvalaLogo { anchors.fill: parent } }"_qs);
    ASSERT_TRUE(logo);
    // The same values are expected in both palettes, so the logo must not take its colours from
    // the theme.
    for (bool donker : {false, true}) {
        Kleur::instance()->setDonker(donker);
        const QImage prent = toets.prent();
        EXPECT_EQ(kleurBy(prent, logo, {36, 34}).rgb(), qRgb(255, 255, 255)); // receipt
        EXPECT_EQ(kleurBy(prent, logo, {60, 60}).rgb(), qRgb(0x1f, 0x1b, 0x16)); // coin
        EXPECT_EQ(kleurBy(prent, logo, {64.5, 58}).rgb(), qRgb(0xfb, 0xf6, 0xee)); // stem of the R
        EXPECT_EQ(kleurBy(prent, logo, {67.5, 56.2}).rgb(), qRgb(0x1f, 0x1b, 0x16)); // open counter
        EXPECT_EQ(kleurBy(prent, logo, {38, 76.5}).rgb(), qRgb(0x80, 0x80, 0x80)); // between two teeth
        EXPECT_EQ(kleurBy(prent, logo, {42, 75.5}).rgb(), qRgb(255, 255, 255)); // a tooth
    }
}

} // namespace
