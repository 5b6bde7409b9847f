#include "../QmlVas.h"

#include "ui/deel/DeelPaneel.h"
#include "ui/melding/Meldings.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using brenvala::test::QmlVas;
using brenvala::test::spraakBoom;
using brenvala::test::spraakNode;
using brenvala::ui::deel::DeelBediener;
using brenvala::ui::deel::DeelPaneel;
using brenvala::ui::melding::Meldings;

namespace {

class Bediener final : public DeelBediener
{
public:
    void kopieerTeks(const QString &teks) override { gedoen << QStringLiteral("kopieer:") + teks; }
    void stoorLeer(const QString &naam, const QByteArray &inhoud) override
    {
        gedoen << QStringLiteral("stoor:") + naam + QLatin1Char(':') + QString::fromUtf8(inhoud);
    }
    void eposTeks(const QString &teks) override { gedoen << QStringLiteral("epos:") + teks; }
    void kopieerPrent(const QByteArray &png) override { gedoen << QStringLiteral("prent:%1").arg(png.size()); }
    QStringList gedoen;
};

// The chip exists only while a toast is on offer or fading out.
bool skyfSigbaar(const QmlVas &toets)
{
    QQuickItem *s = toets.vind(QStringLiteral("meldingSkyf"));
    return s != nullptr && s->isVisible();
}

// The objectName of what has the keyboard focus; empty for nothing.
std::string fokusNaam(const QmlVas &toets)
{
    QQuickItem *f = toets.venster()->activeFocusItem();
    return f ? f->objectName().toStdString() : std::string();
}

// Where `n` presses of Tab take the focus, one name a press.
std::string tabRondte(const QmlVas &toets, int n)
{
    QStringList rondte;
    for (int i = 0; i < n; ++i) {
        QTest::keyClick(toets.venster(), Qt::Key_Tab);
        rondte << QString::fromStdString(fokusNaam(toets));
    }
    return rondte.join(u' ').toStdString();
}

} // namespace

TEST(MeldingStrook, ShowsTheToastAndKeepsItsTextWhileFading)
{
    QmlVas toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; MeldingStrook {} }"));
    const auto sigbaar = [&] { return skyfSigbaar(toets); };
    EXPECT_FALSE(sigbaar());

    Meldings::instance()->toast(QStringLiteral("Gekopieer"));
    toets.wag(300);
    ASSERT_TRUE(sigbaar());
    QQuickItem *skyf = toets.vind(QStringLiteral("meldingSkyf"));
    EXPECT_EQ(skyf->property("text").toString(), QStringLiteral("Gekopieer"));
    // Near the bottom, centred, never wider than 480 nor closer than 24 to the edges.
    const QRectF vak = skyf->mapRectToScene(QRectF(0, 0, skyf->width(), skyf->height()));
    EXPECT_NEAR(vak.bottom(), 844 - 64, 1);
    EXPECT_NEAR(vak.center().x(), 195, 1);

    Meldings::instance()->toast(QString(300, QLatin1Char('x')), true);
    toets.wag(300);
    const QRectF lank = skyf->mapRectToScene(QRectF(0, 0, skyf->width(), skyf->height()));
    EXPECT_GE(lank.left(), 24 - 0.5);
    EXPECT_LE(lank.right(), 390 - 24 + 0.5);
    EXPECT_GT(lank.height(), vak.height()); // wraps

    Meldings::instance()->maakSkoon(Meldings::instance()->id());
    toets.wag(30);
    EXPECT_EQ(skyf->property("text").toString(), QString(300, QLatin1Char('x')));
    toets.wag(300);
    EXPECT_FALSE(sigbaar());
}

// A toast stays its time, a long one longer, and then fades out by itself.
TEST(MeldingStrook, AToastGoesByItselfAfterItsTime)
{
    QmlVas toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; MeldingStrook {} }"));
    for (const bool lank : {false, true}) {
        SCOPED_TRACE(lank);
        Meldings::instance()->toast(QStringLiteral("Gekopieer"), lank);
        toets.wag((lank ? Meldings::LANK_MS : Meldings::KORT_MS) - 50);
        EXPECT_TRUE(Meldings::instance()->sigbaar());
        EXPECT_TRUE(skyfSigbaar(toets));
        toets.wag(50 + 200); // the rest of its time and the fade
        EXPECT_FALSE(Meldings::instance()->sigbaar());
        EXPECT_FALSE(skyfSigbaar(toets));
    }
}

// The panel is a singleton: its performer is this test's, and is taken back even when a
// test stops at a failed assertion.
class DeelPaneelStrook : public ::testing::Test
{
protected:
    void SetUp() override { DeelPaneel::instance()->setBediener(&bediener); }
    void TearDown() override { DeelPaneel::instance()->setBediener(nullptr); }

    Bediener bediener;
};

TEST_F(DeelPaneelStrook, EveryWayOutClosesThePanel)
{
    QmlVas toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; DeelPaneelStrook {} }"));

    DeelPaneel::instance()->wysTeks(QStringLiteral("🧾 Our bill\n<b>Total</b>"), QStringLiteral("Share via"));
    toets.wag();
    ASSERT_TRUE(toets.vind(QStringLiteral("deelVel"))->isVisible());
    EXPECT_EQ(toets.vind(QStringLiteral("deelVoorskou"))->property("text").toString(),
              QStringLiteral("🧾 Our bill\n<b>Total</b>"));
    toets.klik(toets.vind(QStringLiteral("deelKopieer")));
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(bediener.gedoen, QStringList{QStringLiteral("kopieer:🧾 Our bill\n<b>Total</b>")});

    DeelPaneel::instance()->wysTeks(QStringLiteral("a"), QStringLiteral("t"));
    toets.wag();
    toets.klik(toets.vind(QStringLiteral("deelEpos")));
    DeelPaneel::instance()->wysTeks(QStringLiteral("b"), QStringLiteral("t"));
    toets.wag();
    toets.klik(toets.vind(QStringLiteral("deelStoor")));
    DeelPaneel::instance()->wysTeks(QStringLiteral("c"), QStringLiteral("t"));
    toets.wag();
    toets.klikBy({195, 20}); // the dimmed backdrop
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    DeelPaneel::instance()->wysLeer(QStringLiteral("brenvala-history.csv"), QByteArrayLiteral("x"),
                                    QStringLiteral("t"));
    toets.wag();
    EXPECT_FALSE(toets.vind(QStringLiteral("deelKopieer"))->isVisible());
    toets.klik(toets.vind(QStringLiteral("deelStoor")));
    EXPECT_EQ(bediener.gedoen,
              (QStringList{QStringLiteral("kopieer:🧾 Our bill\n<b>Total</b>"), QStringLiteral("epos:a"),
                           QStringLiteral("stoor:brenvala.txt:b"), QStringLiteral("stoor:brenvala-history.csv:x")}));
}

// The open panel takes the focus from the screen below, Tab and Shift+Tab go round its
// buttons only, Esc closes it without reaching the screen (the route stays), and the
// focus goes back to the button that opened it.
TEST_F(DeelPaneelStrook, HoldsTheKeyboardWhileOpenAndEscClosesIt)
{
    QmlVas toets({390, 844});
    QQuickItem *wortel = toets.laai(QStringLiteral(
        "Item { width: 390; height: 844; property int terug: 0\n"
        "  Item { anchors.fill: parent; focus: true; Keys.onEscapePressed: parent.terug++\n"
        "    Column { Knoppie { objectName: 'onder'; teks: 'Deel' } Knoppie { objectName: 'ander'; teks: 'Ander' } } }\n"
        "  DeelPaneelStrook {} }"));
    ASSERT_TRUE(wortel);
    QQuickItem *onder = toets.vind(QStringLiteral("onder"));
    onder->forceActiveFocus(Qt::TabFocusReason);
    DeelPaneel::instance()->wysTeks(QStringLiteral("a"), QStringLiteral("t"));
    toets.wag();
    const auto fokus = [&] { return fokusNaam(toets); };
    EXPECT_EQ(fokus(), "deelKopieer");
    EXPECT_EQ(tabRondte(toets, 4), "deelStoor deelEpos deelSluit deelKopieer");
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    EXPECT_EQ(fokus(), "deelSluit");

    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag();
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(wortel->property("terug").toInt(), 0);
    EXPECT_TRUE(onder->hasActiveFocus());
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    EXPECT_EQ(wortel->property("terug").toInt(), 1) << "with the panel closed Esc goes back again";
    EXPECT_TRUE(bediener.gedoen.isEmpty());

    // A file offer has no copy or mail: the ring goes round what shows.
    DeelPaneel::instance()->wysLeer(QStringLiteral("x.csv"), QByteArrayLiteral("x"), QStringLiteral("t"));
    toets.wag();
    EXPECT_EQ(fokus(), "deelStoor");
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), "deelSluit");
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), "deelStoor");
    // The mouse's back button closes it too.
    QTest::mouseClick(toets.venster(), Qt::BackButton, {}, QPoint(195, 300));
    toets.wag();
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(wortel->property("terug").toInt(), 1);
}

// While the panel is open the screen under it (`onder`) is out of reach: a screen reader
// walking the window finds only the panel, the focus the window reports is the panel's,
// and a tap on the dimmed backdrop closes the panel without reaching the button under
// it. Closed, the screen is back as it was, in the tree and with its focus.
TEST_F(DeelPaneelStrook, ScreenUnderTheOpenPanelIsOutOfReach)
{
    QmlVas toets({390, 844});
    QQuickItem *wortel = toets.laai(QStringLiteral(
        "Item { width: 390; height: 844; property int getik: 0\n"
        "  Item { id: skerm; objectName: 'skerm'; anchors.fill: parent\n"
        "    Column { width: parent.width\n"
        "      Knoppie { objectName: 'onder'; teks: 'Deel'; onClicked: skerm.parent.getik++ }\n"
        "      Text { text: 'Rekening R 350,00'; Accessible.role: Accessible.StaticText; Accessible.name: text } } }\n"
        "  DeelPaneelStrook { onder: skerm } }"));
    ASSERT_TRUE(wortel);
    QQuickItem *onder = toets.vind(QStringLiteral("onder"));
    QQuickItem *skerm = toets.vind(QStringLiteral("skerm"));
    onder->forceActiveFocus(Qt::TabFocusReason);
    QAccessibleInterface *venster = QAccessible::queryAccessibleInterface(toets.venster());
    ASSERT_TRUE(venster);
    const auto boom = [&] {
        QStringList uit;
        spraakBoom(venster, uit);
        return uit;
    };
    const QString knop = spraakNode(QAccessible::Button, QStringLiteral("Deel"));
    const QString teks = spraakNode(QAccessible::StaticText, QStringLiteral("Rekening R 350,00"));
    const QString kopieer = spraakNode(QAccessible::Button, QStringLiteral("Kopieer"));
    ASSERT_TRUE(boom().contains(knop)) << boom().join(u'|').toStdString();
    ASSERT_TRUE(boom().contains(teks));

    DeelPaneel::instance()->wysTeks(QStringLiteral("a"), QStringLiteral("Deel via"));
    toets.wag();
    const QStringList oop = boom();
    EXPECT_FALSE(oop.contains(knop)) << oop.join(u'|').toStdString();
    EXPECT_FALSE(oop.contains(teks));
    EXPECT_TRUE(oop.contains(kopieer)) << oop.join(u'|').toStdString();
    EXPECT_TRUE(oop.contains(spraakNode(QAccessible::StaticText, QStringLiteral("Deel via"))));
    EXPECT_FALSE(skerm->isEnabled());
    QAccessibleInterface *fokus = venster->focusChild();
    ASSERT_TRUE(fokus);
    EXPECT_EQ(fokus->object()->objectName(), QStringLiteral("deelKopieer"));
    // The button lies under the dimmed backdrop: the tap closes the panel only.
    toets.klik(onder);
    toets.wag();
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(wortel->property("getik").toInt(), 0);

    EXPECT_TRUE(skerm->isEnabled());
    EXPECT_TRUE(boom().contains(knop));
    EXPECT_TRUE(boom().contains(teks));
    EXPECT_TRUE(onder->hasActiveFocus());
    toets.klik(onder);
    EXPECT_EQ(wortel->property("getik").toInt(), 1);
}

// A picture offer shows the picture; its copy hands on the image, the text beside it has
// its own copy, and Tab goes round what shows.
TEST_F(DeelPaneelStrook, PictureOfferShowsThePictureAndKeepsTheKeyboard)
{
    QmlVas toets({390, 844});
    toets.laai(QStringLiteral("Item { width: 390; height: 844; DeelPaneelStrook {} }"));
    QImage beeld(1080, 716, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && beeld.save(&buffer, "PNG"));

    DeelPaneel::instance()->wysPrent(QStringLiteral("brenvala-strokie.png"), png, QStringLiteral("teks"),
                                     QStringLiteral("t"));
    toets.wag();
    QQuickItem *prent = toets.vind(QStringLiteral("deelPrent"));
    ASSERT_TRUE(prent);
    EXPECT_TRUE(prent->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return prent->property("status").toInt() == 1; }, 60000)); // Image.Ready
    EXPECT_EQ(prent->property("sourceSize").toSize(), QSize(1080, 716));
    const auto fokus = [&] { return fokusNaam(toets); };
    EXPECT_EQ(fokus(), "deelKopieer");
    EXPECT_EQ(tabRondte(toets, 4), "deelKopieerTeks deelStoor deelSluit deelKopieer");
    toets.klik(toets.vind(QStringLiteral("deelKopieer")));
    EXPECT_FALSE(DeelPaneel::instance()->oop());

    DeelPaneel::instance()->wysPrent(QStringLiteral("brenvala-strokie.png"), png, QStringLiteral("teks"),
                                     QStringLiteral("t"));
    toets.wag();
    toets.klik(toets.vind(QStringLiteral("deelKopieerTeks")));
    // Without a text only the picture's ways out show; Esc closes.
    DeelPaneel::instance()->wysPrent(QStringLiteral("brenvala-strokie.png"), png, QString(), QStringLiteral("t"));
    toets.wag();
    EXPECT_FALSE(toets.vind(QStringLiteral("deelKopieerTeks"))->isVisible());
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag();
    EXPECT_FALSE(DeelPaneel::instance()->oop());
    EXPECT_EQ(bediener.gedoen,
              (QStringList{QStringLiteral("prent:%1").arg(png.size()), QStringLiteral("kopieer:teks")}));
}
