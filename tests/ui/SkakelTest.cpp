/*
 * Tests the kit's tappable controls: link, delete link with its dialog, toggle row and switch,
 * choice chip and stepper. Most snippets keep a counter or a list on a QML item, which the signal
 * handlers fill and the test reads back after its clicks. The toggle row and the stepper report a
 * wanted value and leave their own unchanged until the caller sets it, and several expected
 * results follow from that. Roles, states and names are read through QAccessible.
 */
#include "QmlVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/TaalQml.h"

#include <QAccessible>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala::ui::kit;
using brenvala::test::QmlVas;

namespace {

TEST(Skakel, TeikenMinstens48HoogMetTeksInDieMiddel)
{
    QmlVas toets;
    QQuickItem *kolom = toets.laai(
        u"Column { width: 300\n"
        "  property int tikke: 0\n"
        "  Skakel { objectName: 's'; onClicked: parent.tikke++\n"
        "    contentItem: Text { objectName: 't'; text: 'Wysig'; font.pixelSize: 13 } } }"_qs);
    ASSERT_TRUE(kolom);
    auto *skakel = toets.vind(u"s"_qs);
    auto *teks = toets.vind(u"t"_qs);
    EXPECT_DOUBLE_EQ(skakel->height(), 48);
    // The target is 12 wider than its text, while its height is brought up to 48 whatever the
    // font.
    EXPECT_DOUBLE_EQ(skakel->width(), teks->implicitWidth() + 12);
    // The tolerance leaves room for the text to be placed on a whole or half pixel.
    EXPECT_NEAR(teks->mapToItem(skakel, {0, 0}).y(), (48 - teks->height()) / 2, 0.51);
    toets.klik(skakel);
    toets.klik(skakel);
    EXPECT_EQ(kolom->property("tikke").toInt(), 2);
    // No name is set in the snippet, so it has to come from the text in contentItem.
    EXPECT_EQ(toets.vindSpraak(u"Wysig"_qs), skakel);
}

TEST(UitveeSkakel, VraEersEnDoenNetNaBevestig)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Item { width: 393; height: 852\n"
        "  property int weg: 0\n"
        "  UitveeSkakel { objectName: 'skakel'; etiket: 'Vee profiel uit'; titel: 'Vee uit?'\n"
        "    teks: 'Seker?'; bevestig: 'Vee uit'; onBevestigd: parent.weg++ } }"_qs);
    ASSERT_TRUE(wortel);
    auto *skakel = toets.vind(u"skakel"_qs);
    // The dialog is looked up among the QObject children because vind returns items of the
    // window's visual tree. The buttons inside it are found with vind once it is open.
    QObject *dialoog = skakel->findChild<QObject *>(u"dialoog"_qs);
    EXPECT_FALSE(dialoog->property("visible").toBool());
    toets.klik(skakel);
    EXPECT_TRUE(dialoog->property("visible").toBool());
    // Opening the question must not count as an answer.
    EXPECT_EQ(wortel->property("weg").toInt(), 0);
    toets.klik(toets.vind(u"kanselleer"_qs));
    // Moves the animation clock 50 ms on so that the dialog has finished closing before visible is
    // read.
    toets.wag(50);
    EXPECT_FALSE(dialoog->property("visible").toBool());
    EXPECT_EQ(wortel->property("weg").toInt(), 0);
    // Opened a second time, so a cancelled question must leave the link usable. The final count of
    // 1 comes from the confirmation alone.
    toets.klik(skakel);
    toets.klik(toets.vind(u"bevestig"_qs));
    toets.wag(50);
    EXPECT_FALSE(skakel->property("oop").toBool());
    EXPECT_EQ(wortel->property("weg").toInt(), 1);
}

TEST(SkakelRy, RyNeemDieTikEnDieRoeperDieWaarde)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(
        u"Column { width: 300\n"
        "  property bool aan: true\n"
        "  property var gehoor: []\n"
        "  SkakelRy { objectName: 'ry'; width: 300; aan: parent.aan\n"
        "    onChange: (v) => parent.gehoor.push(v)\n"
        "    contentItem: RowLayout { Text { text: '🔔 Lewendige tafel'; Layout.fillWidth: true }\n"
        "      Skakelaar { objectName: 'skakelaar'; aan: parent.parent.aan } } }\n"
        "  Skakelaar { objectName: 'alleen'; aan: false } }"_qs);
    ASSERT_TRUE(wortel);
    auto *ry = toets.vind(u"ry"_qs);
    auto *skakelaar = toets.vind(u"skakelaar"_qs);
    // The first tap lands on the switch inside the row, the second on the row itself near its
    // corner. Both must arrive as a change of the row.
    toets.klik(skakelaar);
    toets.klik(ry, {10, 10});
    // Both taps report the opposite of the value passed in; the switch waits for the caller.
    EXPECT_EQ(wortel->property("gehoor").toList(), (QVariantList{false, false}));
    // The handler records the value but does not change aan, so the switch still shows true. This
    // is also why both taps reported false.
    EXPECT_TRUE(skakelaar->property("aan").toBool());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ry);
    EXPECT_EQ(iface->role(), QAccessible::CheckBox);
    EXPECT_TRUE(iface->state().checked);
    // The bell in the row's text is left out of the name that is read aloud.
    EXPECT_EQ(iface->text(QAccessible::Name), u"Lewendige tafel"_qs);
    // A switch outside a toggle row takes no tap.
    toets.klik(toets.vind(u"alleen"_qs));
    EXPECT_EQ(wortel->property("gehoor").toList().size(), 2);
}

TEST(Skakelaar, KleureAanEnAf)
{
    for (bool donker : {false, true}) {
        QmlVas toets;
        // Set after toets is created, because its constructor puts the palette back to light.
        Kleur::instance()->setDonker(donker);
        const Palet &p = donker ? donkerPalet() : ligPalet();
        QQuickItem *ry = toets.laai(u"Row { Skakelaar { objectName: 'aan'; aan: true }\n"
                                    "  Skakelaar { objectName: 'af'; aan: false } }"_qs);
        ASSERT_TRUE(ry);
        const QImage prent = toets.prent();
        auto *aan = toets.vind(u"aan"_qs);
        auto *af = toets.vind(u"af"_qs);
        // When on, the white knob is centred 16 from the right end of the 52 wide switch, at x 36,
        // and x 10 is bare track. When off, the knob is at 16 and x 40 is track.
        EXPECT_EQ(brenvala::test::kleurBy(prent, aan, {52 - 16, 16}).rgb(), qRgb(255, 255, 255));
        EXPECT_EQ(brenvala::test::kleurBy(prent, aan, {10, 16}).rgb(), p.tamatie.rgb());
        EXPECT_EQ(brenvala::test::kleurBy(prent, af, {16, 16}).rgb(), p.grys.rgb());
        EXPECT_EQ(brenvala::test::kleurBy(prent, af, {40, 16}).rgb(), p.lyn.rgb());
    }
}

TEST(Keuse, ElkeTikMeldOokAsGekies)
{
    QmlVas toets;
    QQuickItem *wortel = toets.laai(u"Row { property int tikke: 0\n"
                                    "  Keuse { objectName: 'k'; gekies: true; onClicked: parent.tikke++\n"
                                    "    contentItem: Text { text: '15%'; padding: 10 } } }"_qs);
    ASSERT_TRUE(wortel);
    auto *keuse = toets.vind(u"k"_qs);
    // The chip is already chosen, and both taps must still be reported.
    toets.klik(keuse);
    toets.klik(keuse);
    EXPECT_EQ(wortel->property("tikke").toInt(), 2);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(keuse);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    EXPECT_TRUE(iface->state().checked);
    EXPECT_EQ(iface->text(QAccessible::Name), u"15%"_qs);
}

TEST(StuksKieser, KnoppiesWerkNetBinneDieGrense)
{
    struct Geval {
        int waarde, min, maks;
        bool minder, meer;
    };
    // The cases are: at the lower limit, at the upper limit, no room at all, below the range,
    // above it, and inside it. Outside the range the button leading back still works.
    const Geval gevalle[] = {
        {1, 1, 99, false, true}, {99, 1, 99, true, false}, {3, 3, 3, false, false},
        {-2, 0, 4, false, true}, {7, 0, 4, true, false},   {2, 0, 4, true, true},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(testing::Message() << g.waarde << " in " << g.min << ".." << g.maks);
        QmlVas toets;
        QQuickItem *kieser = toets.laai(QStringLiteral("StuksKieser { property var gehoor: []\n"
                                                       "  waarde: %1; min: %2; maks: %3; etiket: waarde + ' stuks'\n"
                                                       "  onChange: (n) => gehoor.push(n) }")
                                            .arg(g.waarde)
                                            .arg(g.min)
                                            .arg(g.maks));
        ASSERT_TRUE(kieser);
        auto *minder = toets.vindSpraak(u"Minder"_qs);
        auto *meer = toets.vindSpraak(u"Meer"_qs);
        ASSERT_TRUE(minder && meer);
        EXPECT_DOUBLE_EQ(minder->width(), 44);
        // A button that cannot act is drawn in the palette's line colour in place of ink.
        EXPECT_EQ(minder->property("kleur").value<QColor>(), g.minder ? ligPalet().ink : ligPalet().lyn);
        EXPECT_EQ(meer->property("kleur").value<QColor>(), g.meer ? ligPalet().ink : ligPalet().lyn);
        toets.klik(minder);
        toets.klik(meer);
        // The value is not updated between clicks, so both report the same number. For 2 in 0..4
        // the list is 1, 3, 3, and for -2 it is -1, -1, since the result is not pulled into the
        // range.
        toets.klik(meer);
        QVariantList verwag;
        if (g.minder)
            verwag << g.waarde - 1;
        if (g.meer)
            verwag << g.waarde + 1 << g.waarde + 1;
        EXPECT_EQ(kieser->property("gehoor").toList(), verwag);
    }
}

TEST(StuksKieser, EtiketHou84EnSpraakVolgTaal)
{
    QmlVas toets;
    QQuickItem *kieser = toets.laai(u"StuksKieser { waarde: 9; min: 0; maks: 20; etiket: waarde }"_qs);
    ASSERT_TRUE(kieser);
    auto *etiket = toets.vind(u"etiket"_qs);
    EXPECT_DOUBLE_EQ(etiket->width(), 84);
    // One digit becomes two, and the label keeps its width so that the buttons beside it do not
    // shift under the finger.
    kieser->setProperty("waarde", 10);
    toets.wag();
    EXPECT_DOUBLE_EQ(etiket->width(), 84);
    // 44 + 84 + 44 = 172, with no gaps between the parts.
    EXPECT_DOUBLE_EQ(kieser->width(), 44 + 84 + 44);
    TaalstaatQml::instance()->setHuidige(int(brenvala::Taal::EN));
    toets.wag();
    EXPECT_TRUE(toets.vindSpraak(u"Fewer"_qs));
    EXPECT_TRUE(toets.vindSpraak(u"More"_qs));
}

} // namespace
