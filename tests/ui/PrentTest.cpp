/*
 * Renders the kit's widgets in light and dark and checks that awkward texts stay plain and within
 * the frame. Two QML templates, galery and raam, get true or false filled in for their markers,
 * and stoor hands each loaded scene to skoot with a file name made from the scene and the palette.
 * The Prente fixture sets the QR source before a scene loads and removes it after the test.
 */
#include "QmlVas.h"
#include "Skoot.h"

#include "platform/linux/qr/ZxingQr.h"
#include "ui/kit/Kleur.h"
#include "ui/kit/QrBron.h"

#include <QDir>
#include <QMetaObject>

#include <gtest/gtest.h>

using brenvala::test::QmlVas;

namespace {

// A template with %1 for the palette. The percentages in the Repeater's model survive arg()
// because a % followed by a quote is not a marker; a % followed by a digit would be taken for one.
// The root keeps the offer that bied returns and passes it to the strip, whose tyd of 60000 keeps
// it open long after the picture is taken.
const QString galery = uR"qml(
BrenvalaTheme { id: tema; width: 393; height: 1700; donker: %1
  property QtObject aanbod: null
  Rectangle { anchors.fill: parent; color: Kleur.papier }
  Column { x: 22; y: 16; width: 349; spacing: 12
    Row { spacing: 12
      BrenvalaLogo { width: 64; height: 64 }
      RondeIkoonKnoppie { Ikoon { naam: "arrow_back" } }
      Column { Etiket { teks: "Alle rekeninge" }
        Text { text: "Brenvala"; font.family: Kit.wordmark; font.pixelSize: Kit.grootPx(26); font.bold: true; color: Kleur.ink } } }
    Kaart {
      NaamEnBedrag { width: parent.width
        naam: Text { text: "Gebraaide kingklip met kapperjies en suurlemoen"; wrapMode: Text.Wrap; color: Kleur.ink; font.pixelSize: Kit.sp(15) }
        bedrag: Text { text: "R 245,00"; font.family: Kit.mono; color: Kleur.ink; font.pixelSize: Kit.sp(15) } }
      Item { width: 1; height: 8 }
      NaamEnBedrag { width: parent.width
        naam: Text { text: "Thandi"; color: Kleur.grys; font.pixelSize: Kit.sp(15) }
        bedrag: Text { text: "R 1 234,50"; font.family: Kit.mono; color: Kleur.tamatie; font.pixelSize: Kit.sp(15) } } }
    Knoppie { teks: "Bereken wie betaal wat →" }
    Knoppie { teks: "⚡ Kies vinnig vir almal"; styl: KnoppieStyl.Tamatie; hoogte: 48 }
    Knoppie { teks: "📤 Voer uit as sigblad (CSV)"; styl: KnoppieStyl.Lyn; hoogte: 48 }
    Knoppie { teks: "Stoor"; aan: false; hoogte: 48 }
    Veld { width: parent.width; waarde: ""; plekhouer: "Jou naam" }
    Row { spacing: 8
      Veld { width: 170; waarde: "Thandi 🍕" ; plekhouer: "" }
      Veld { width: 170; waarde: ""; plekhouer: "0,00"; mono: true; regs: true } }
    SkakelRy { width: parent.width; aan: true
      contentItem: RowLayout { Text { text: "Lewendige tafel"; color: Kleur.ink; Layout.fillWidth: true; font.pixelSize: Kit.sp(15) }
        Skakelaar { aan: true } } }
    SkakelRy { width: parent.width; aan: false
      contentItem: RowLayout { Text { text: "Kyk vir opdaterings"; color: Kleur.ink; Layout.fillWidth: true; font.pixelSize: Kit.sp(15) }
        Skakelaar { aan: false } } }
    AanpasRy {
      Repeater { model: ["10%", "12,5%", "15%", "18%", "20%", "Ander"]
        Keuse { gekies: index === 2
          contentItem: Rectangle { implicitWidth: t.implicitWidth + 28; implicitHeight: 40; radius: 20
            color: parent && parent.gekies ? Kleur.ink : Kleur.strokie; border.width: 1; border.color: Kleur.lyn
            Text { id: t; anchors.centerIn: parent; text: modelData; color: parent.parent && parent.parent.gekies ? Kleur.papier : Kleur.ink } } } } }
    StuksKieser { waarde: 2; min: 0; maks: 3; etiket: waarde + " van 3" }
    StuksKieser { waarde: 0; min: 0; maks: 3; etiket: "gedeel" }
    Row { spacing: 8
      Skakel { contentItem: Text { text: "Wysig"; color: Kleur.tamatie; font.pixelSize: Kit.sp(13) } }
      UitveeSkakel { etiket: "Vee profiel uit"; titel: "Vee uit?"; teks: "Seker?"; bevestig: "Vee uit" } }
    QrPrent { width: 220; teks: "QZ1:eJzLSM3JyVcozy_KSQEAGgQEXQ" } }
  OngedaanStrook { ongedaan: tema.aanbod; tyd: 60000 }
  Component.onCompleted: aanbod = LocalOngedaan.bied("Verwyder uit die geskiedenis", function () {})
}
)qml"_qs;

// %1 chooses the palette and %2 shows the dialog over the frame. The amounts run from "R 12,50" at
// index 0 to "R 271,50" at index 7, so their widths differ. The brackets in (index + 1) matter:
// without them the sum would be joined on as text, giving "Persoon 01".
const QString raam = uR"qml(
BrenvalaTheme { width: 393; height: 700; donker: %1
  SkermRaam { titel: "Wie betaal wat – 'n baie lang titel wat op twee reëls moet pas"
    voet: Knoppie { teks: "Merk as afgehandel ✓"; styl: KnoppieStyl.Tamatie }
    Etiket { teks: "Mense" }
    Item { width: 1; height: 8 }
    Repeater { model: 8
      Kaart { opvulling: 14
        NaamEnBedrag { width: parent.width
          naam: Text { text: "Persoon " + (index + 1); color: Kleur.ink; font.pixelSize: Kit.sp(16) }
          bedrag: Text { text: "R " + (index * 37 + 12) + ",50"; font.family: Kit.mono; color: Kleur.ink; font.pixelSize: Kit.sp(16) } } } } }
  GooiRekeningWegDialoog { gedeel: true; visible: %2 }
}
)qml"_qs;

// BRENVALA_PRENTE is joined to the file name at compile time, so it must expand to a string
// literal. magAfkap and minPapier go to skoot unchanged.
QImage stoor(QmlVas &toets, const QString &naam, bool donker, const QStringList &magAfkap = {}, double minPapier = 0.25)
{
    return brenvala::test::skoot(toets, QStringLiteral(BRENVALA_PRENTE "/%1.png").arg(naam), donker, magAfkap,
                                 minPapier);
}

class Prente : public testing::Test
{
protected:
    // The gallery holds a QrPrent, so the source has to be in place before the scene loads.
    void SetUp() override { brenvala::ui::kit::stelQrBron(std::make_shared<brenvala::linux_host::ZxingQr>()); }
    // The source is set through a free function and not through a scene, so it is taken away here
    // to keep it from reaching tests that run later in the same process.
    void TearDown() override { brenvala::ui::kit::stelQrBron(nullptr); }
};

TEST_F(Prente, ElkeWidgetInLigEnDonker)
{
    // Indexed by donker: false, the light gallery, is 0 and true, the dark one, is 1.
    QImage galerye[2];
    for (const bool donker : {false, true}) {
        const QString palet = donker ? u"donker"_qs : u"lig"_qs;
        {
            // The enclosing block ends this scene before the smaller ones are built; only its
            // image is kept for the comparison at the end.
            QmlVas toets({393, 1700});
            ASSERT_TRUE(toets.laai(galery.arg(donker ? u"true"_qs : u"false"_qs)));
            toets.wag(400);
            galerye[donker] = stoor(toets, u"kit-"_qs + palet, donker);
        }
        // Two more pictures per palette, which with the gallery makes three for light and three
        // for dark, each under its own name.
        for (const bool dialoog : {false, true}) {
            QmlVas toets({393, 700});
            // Both values go into one arg() call, which fills the two markers in a single pass.
            ASSERT_TRUE(toets.laai(raam.arg(donker ? u"true"_qs : u"false"_qs, dialoog ? u"true"_qs : u"false"_qs)));
            toets.wag(100);
            // The long title elides on purpose (the frame's own test says so).
            stoor(toets, (dialoog ? u"dialoog-"_qs : u"raam-"_qs) + palet, donker,
                  {u"Wie betaal wat – 'n baie lang titel wat op twee reëls moet pas"_qs}, dialoog ? 0 : 0.25);
        }
    }
    // The galleries differ only in the value of donker, so this catches a palette switch that has
    // no effect on the picture.
    EXPECT_GT(brenvala::test::verskil(galerye[0], galerye[1]), 0.5);
}

// Texts of any length and content lay out inside their widgets and show as plain text.
TEST_F(Prente, SlegteInvoerBlyPlatTeksEnBinneDieRand)
{
    // Among these are 300 letters without a space, which can only wrap inside the word; markup
    // with an image, which a rich text item would interpret; emoji joined into one sign or made of
    // pairs; and right-to-left scripts.
    const QString vreemd[] = {
        QString(300, u'W'),
        u"<b>vet</b><img src=\"http://127.0.0.1:9/x.png\">"_qs,
        u"👨‍👩‍👧‍👦🇿🇦🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕🍕"_qs,
        u"שלום עולם مرحبا بالعالم"_qs,
        QString::fromUtf16(u"a\u0000b\u0007c\u001Fd\u202Ee\u200Ff\r\ng"),
    };
    for (const QString &teks : vreemd) {
        SCOPED_TRACE(teks.left(20).toStdString());
        QmlVas toets({393, 900});
        // The text is passed as the property s and not pasted into the source, so quotes and angle
        // brackets in it cannot break the QML. Every widget then reads the same tema.s.
        QQuickItem *wortel = toets.laai(
            u"BrenvalaTheme { width: 393; height: 900; property string s\n"
            "  SkermRaam { titel: tema.s\n"
            "    Kaart { Etiket { teks: tema.s }\n"
            "      NaamEnBedrag { width: parent.width; naam: Text { text: tema.s; wrapMode: Text.Wrap; textFormat: Text.PlainText }\n"
            "        bedrag: Text { text: 'R 1,00'; textFormat: Text.PlainText } } }\n"
            "    Knoppie { teks: tema.s }\n"
            "    Veld { width: parent.width; waarde: tema.s; plekhouer: tema.s }\n"
            "    StuksKieser { waarde: 1; min: 0; maks: 2; etiket: tema.s } }\n"
            "  id: tema }"_qs,
            {{u"s"_qs, teks}});
        ASSERT_TRUE(wortel);
        (void)toets.prent();
        // Walks the items inside the kit's widgets as well as those written above, so a Text that
        // a widget creates for itself is checked too.
        for (QQuickItem *item : toets.items()) {
            // Matched by class name, since QQuickText is not in Qt's public headers. inherits()
            // also accepts types derived from it, such as a Text with properties added in QML.
            if (!item->inherits("QQuickText"))
                continue;
            // Asked of every Text, whatever it shows. The QML default is AutoText, which would
            // treat the <b> string as markup, so each Text has to set PlainText itself.
            EXPECT_EQ(item->property("textFormat").toInt(), int(Qt::PlainText));
            // Only a Text that shows the whole string and may wrap is measured; wrapMode 0 is
            // NoWrap. The limit lies half a pixel beyond the frame's 393 to leave room for
            // rounding.
            if (item->property("text").toString() != teks || item->property("wrapMode").toInt() == 0)
                continue;
            // A wrapping text never runs past the frame's right edge.
            EXPECT_LE(item->mapToScene({item->width(), 0}).x(), 393.5)
                << item->metaObject()->className() << " in " << item->parentItem()->metaObject()->className();
        }
    }
}

} // namespace
