/*
 * Drives the tip home screen in a real QML window, mostly in its compact layout, and checks what a
 * user sees and can press. Each test makes a window, loads the screen through laai with a fresh
 * model, then types and taps on items found by object name. Results are read from the visible
 * text, from item properties and from the model behind the screen. The device, settings and model
 * maker live in the fixture, while the current device and the system font scale are global and are
 * put back after each test.
 */
#include "../QmlVas.h"
#include "../SigbareTekste.h"
#include "../Skoot.h"
#include "OpnameToestel.h"
#include "TaalVas.h"
#include "TipModelle.h"

#include "core/platform/GeheueVoorkeure.h"
#include "ui/kit/Kleur.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Palet.h"
#include "ui/kit/TemaStaat.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::OpnameToestel;
using brenvala::test::QmlVas;
using brenvala::test::sigbareTekste;
using brenvala::test::TipModelle;

namespace {

// The lines joined by "|", with the no-break space after "R" shown as a space.
std::string lyne(QQuickItem *item)
{
    return sigbareTekste(item, false).join(QLatin1Char('|')).replace(QChar(0xa0), QLatin1Char(' ')).toStdString();
}

class KompakSkerm : public ::testing::Test
{
protected:
    // The screen finds its device through this global, so it has to be set before a test loads any
    // QML.
    void SetUp() override { ui::kit::LocalToestel::stel(&toestel); }
    void TearDown() override
    {
        // The theme state is a singleton that outlives the test. Without this the 1.4 scale of the
        // screenshot test would carry over into the next one.
        ui::kit::TemaStaat::instance()->setStelselLetterskaal(1.0);
        // Cleared before the fixture's own toestel is destroyed, so that the global never points
        // at a dead object.
        ui::kit::LocalToestel::stel(nullptr);
    }

    // The home screen as the shell shows it: the model takes the layout, mode and VAT
    // flag the screen sends, as the shell's settings would.
    QQuickItem *laai(QmlVas &toets, QSize grootte, int uitleg = 1, bool donker = false)
    {
        // Chosen before the model is made, so the screen starts in this layout and needs no
        // switch.
        modelle.instellings().uitlegGekies(uitleg);
        ui::tip::TipModel *m = modelle.nuut();
        // The size and the palette flag are pasted into the QML source as text, which is why
        // donker becomes the word true or false. The model is a required property and must be
        // supplied when the root is created.
        return toets.laai(
            QStringLiteral("BrenvalaTheme { id: wortel; width: %1; height: %2; donker: %3\n"
                           "  required property TipModel tip\n"
                           "  TipScreen { objectName: 'skerm'; anchors.fill: parent; model: wortel.tip } }")
                .arg(grootte.width())
                .arg(grootte.height())
                .arg(donker ? QStringLiteral("true") : QStringLiteral("false")),
            TipModelle::eienskap(m));
    }

    // Reads the model back from the loaded screen, so a test sees the same object that the QML
    // works with.
    QObject *model(QmlVas &toets) { return toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>(); }

    // The visible item of that name (the standard body stays behind the compact one).
    static QQuickItem *sigbaar(QmlVas &toets, const QString &naam)
    {
        // Two bodies can hold items with the same name, such as rekeningInvoer, so the name alone
        // is not enough. ADD_FAILURE is used because FAIL needs a void function; the test goes on
        // with a null item. For items expected to be hidden the tests use vind instead, since a
        // miss here counts as a failure.
        for (QQuickItem *item : toets.items()) {
            if (item->objectName() == naam && item->isVisible())
                return item;
        }
        ADD_FAILURE() << "no visible " << naam.toStdString();
        return nullptr;
    }

    // A missing item counts as disabled, so the call itself copes with the null that sigbaar
    // returns.
    static bool aan(QQuickItem *item) { return item && item->isEnabled(); }

    GeheueVoorkeure voorkeure;
    // The order of these members matters: the device is built on voorkeure and the models on the
    // device, and destruction runs the other way round.
    OpnameToestel toestel{voorkeure};
    TipModelle modelle{toestel};
};

} // namespace

// A bill typed, 15 %, three people and R5: the results block and the share text.
TEST_F(KompakSkerm, BillTipPeopleAndRoundingShowInTheResults)
{
    QmlVas toets({390, 852});
    // The texts below are expected in English. Tests without this object expect Afrikaans.
    brenvala::test::TaalVas en(Taal::EN);
    laai(toets, {390, 852});
    ASSERT_TRUE(sigbaar(toets, QStringLiteral("kompakInhoud")));
    EXPECT_FALSE(toets.vind(QStringLiteral("blad"))->isVisible());
    // With no bill typed there is nothing to share yet.
    EXPECT_FALSE(aan(sigbaar(toets, QStringLiteral("deel"))));

    toets.tik(sigbaar(toets, QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
    toets.klik(sigbaar(toets, QStringLiteral("kompakVooraf1500")));
    // Two taps take the count from one person to three.
    toets.klik(sigbaar(toets, QStringLiteral("kleinMeer")));
    toets.klik(sigbaar(toets, QStringLiteral("kleinMeer")));
    toets.klik(sigbaar(toets, QStringLiteral("rond2")));
    EXPECT_EQ(model(toets)->property("mense").toInt(), 3);
    EXPECT_EQ(lyne(sigbaar(toets, QStringLiteral("kleinMense"))), "−|3|people|+");
    // 15% of 350,00 is 52,50, which makes 402,50. Rounding to R5 brings the total to 405,00, so
    // the tip becomes 55,00, or 15,71% of the bill. Split by three that is 135,00 each, of which
    // 18,33 is tip.
    EXPECT_EQ(lyne(sigbaar(toets, QStringLiteral("kompakUitslag"))),
              "EACH OF THE 3 PAYS|R 135,00|of which R 18,33 is tip|Bill|R 350,00|Tip 15,71% ↑|R 55,00|TOTAL|R 405,00");
    // Rounding moved the real tip to 15,71%, but the 15% button stays marked because it shows the
    // chosen rate.
    EXPECT_TRUE(sigbaar(toets, QStringLiteral("kompakVooraf1500"))->property("gekies").toBool());

    ASSERT_TRUE(aan(sigbaar(toets, QStringLiteral("deel"))));
    toets.klik(sigbaar(toets, QStringLiteral("deel")));
    // One share records two strings, the text and then the title of the chooser. The size is
    // asserted so that the indexes below are valid.
    ASSERT_EQ(toestel.gedeel.size(), 2);
    EXPECT_TRUE(toestel.gedeel[0].contains(QStringLiteral("405,00"))) << toestel.gedeel[0].toStdString();
    EXPECT_EQ(toestel.gedeel[1], QStringLiteral("Share via"));
}

// The half-percent buttons stop at 0 and 30 %; a stored tip off the 50 grid steps to
// the limit and no further. The people buttons stop at 1 and 99.
TEST_F(KompakSkerm, SmallButtonsKeepTheirLimits)
{
    QmlVas toets({390, 852});
    laai(toets, {390, 852});
    QObject *m = model(toets);
    QQuickItem *minder = sigbaar(toets, QStringLiteral("tipMinder"));
    QQuickItem *meer = sigbaar(toets, QStringLiteral("tipMeer"));
    QQuickItem *persent = sigbaar(toets, QStringLiteral("tipPersent"));

    // Tips are in hundredths of a percent, so 1500 is 15% and one step of 50 is half a percent.
    // The two flags say which buttons must still be enabled after the tap.
    struct Geval {
        int begin;
        const char *knoppie;
        int na;
        bool minderAan;
        bool meerAan;
    };
    // Most rows sit on or next to a limit. From 25 a step down gives 0 and not -25, and from 2975
    // a step up gives 3000 and not 3025.
    const Geval gevalle[] = {
        {1500, "tipMinder", 1450, true, true}, {50, "tipMinder", 0, false, true},     {0, "tipMeer", 50, true, true},
        {2950, "tipMeer", 3000, true, false},  {3000, "tipMinder", 2950, true, true}, {25, "tipMinder", 0, false, true},
        {2975, "tipMeer", 3000, true, false},  {1250, "tipMeer", 1300, true, true},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.begin);
        // Set on the model directly, because the buttons could not reach a value such as 25 from
        // the 50 grid.
        qobject_cast<ui::tip::TipModel *>(m)->setTip(g.begin);
        toets.wag();
        // Checked before the tap: the 12,5% button is marked only when the tip is exactly 1250.
        EXPECT_EQ(sigbaar(toets, QStringLiteral("kompakVooraf1250"))->property("gekies").toBool(), g.begin == 1250);
        toets.klik(sigbaar(toets, QString::fromLatin1(g.knoppie)));
        EXPECT_EQ(m->property("tip").toInt(), g.na);
        EXPECT_EQ(aan(minder), g.minderAan);
        EXPECT_EQ(aan(meer), g.meerAan);
    }
    // A disabled button takes no tap.
    qobject_cast<ui::tip::TipModel *>(m)->setTip(3000);
    toets.wag();
    toets.klik(meer);
    EXPECT_EQ(m->property("tip").toInt(), 3000);
    EXPECT_EQ(persent->property("text").toString(), QStringLiteral("30%"));
    qobject_cast<ui::tip::TipModel *>(m)->setTip(1550);
    toets.wag();
    EXPECT_EQ(persent->property("text").toString(), QStringLiteral("15,5%"));
    // 1550 lies between the 1500 and 1800 buttons; a preset is marked on an exact match and not
    // for the nearest value.
    for (int bp : {1000, 1250, 1500, 1800, 2000})
        EXPECT_FALSE(sigbaar(toets, QStringLiteral("kompakVooraf%1").arg(bp))->property("gekies").toBool());

    QQuickItem *mMinder = sigbaar(toets, QStringLiteral("kleinMinder"));
    QQuickItem *mMeer = sigbaar(toets, QStringLiteral("kleinMeer"));
    EXPECT_FALSE(aan(mMinder));
    // A single person gets a wording of their own; from two on the word is "mense".
    EXPECT_EQ(sigbaar(toets, QStringLiteral("kleinWoord"))->property("text").toString(), QStringLiteral("net ek"));
    toets.klik(mMinder);
    EXPECT_EQ(m->property("mense").toInt(), 1);
    toets.klik(mMeer);
    EXPECT_EQ(m->property("mense").toInt(), 2);
    EXPECT_TRUE(aan(mMinder));
    EXPECT_EQ(sigbaar(toets, QStringLiteral("kleinWoord"))->property("text").toString(), QStringLiteral("mense"));
    // Starting at 98 puts the limit one tap away: the first tap reaches 99 and the second must
    // change nothing.
    qobject_cast<ui::tip::TipModel *>(m)->setMenseBeperk(98);
    toets.wag();
    toets.klik(mMeer);
    EXPECT_EQ(m->property("mense").toInt(), 99);
    EXPECT_FALSE(aan(mMeer));
    toets.klik(mMeer);
    EXPECT_EQ(m->property("mense").toInt(), 99);
    // Only the start of the heading is compared. The 22 bytes end inside the last word, and all of
    // them are ASCII, so no character is cut in half.
    EXPECT_EQ(lyne(sigbaar(toets, QStringLiteral("kompakUitslagKop"))).substr(0, 22), "ELKEEN VAN DIE 99 BETA");
}

// The VAT row flips the flag through the shell; VAT added shows its own line; with no
// rate only the note shows.
TEST_F(KompakSkerm, VatButtonSwitchesAddedAndIncluded)
{
    QmlVas toets({390, 852});
    laai(toets, {390, 852});
    toets.tik(sigbaar(toets, QStringLiteral("rekeningInvoer")), QStringLiteral("100"));
    EXPECT_EQ(sigbaar(toets, QStringLiteral("kompakBtwTitel"))->property("text").toString(),
              QStringLiteral("BTW ingesluit"));
    toets.klik(sigbaar(toets, QStringLiteral("kompakBtw")));
    EXPECT_FALSE(model(toets)->property("btwIngesluit").toBool());
    EXPECT_EQ(sigbaar(toets, QStringLiteral("kompakBtwTitel"))->property("text").toString(),
              QStringLiteral("+ 15% BTW"));
    // The tip is worked out on the bill with VAT: 100,00 plus 15,00 is 115,00, 15% of that is
    // 17,25, and the total is 132,25.
    EXPECT_EQ(lyne(sigbaar(toets, QStringLiteral("kompakStrokie"))),
              "Rekening (sonder BTW)|R 100,00|BTW 15%|R 15,00|Brenvala 15%|R 17,25|TOTAAL|R 132,25");
    // The title text and the switch toggle like the rest of the row.
    toets.klik(sigbaar(toets, QStringLiteral("kompakBtwTitel")));
    EXPECT_TRUE(model(toets)->property("btwIngesluit").toBool());

    // Only the rate goes to zero. The included flag is passed on as it was, so the last check can
    // tell whether the tap on the note changed it.
    modelle.instellings().stelBtw({0, modelle.instellings().btwIngesluit()});
    toets.wag();
    // Looked up with vind, as the row still exists and is only hidden.
    EXPECT_FALSE(toets.vind(QStringLiteral("kompakBtw"))->isVisible());
    QQuickItem *nota = sigbaar(toets, QStringLiteral("kompakBtwNota"));
    EXPECT_EQ(nota->property("text").toString(), QStringLiteral("Geen BTW nie"));
    toets.klik(nota);
    EXPECT_TRUE(model(toets)->property("btwIngesluit").toBool());
}

// Under 720 the page still fits without scrolling: no half-percent row, no bill line.
TEST_F(KompakSkerm, ShortWindowDropsTheFineTuneRowAndTheBillLine)
{
    // The two sides of the limit: 719 is the tallest short window and 720 the first with the full
    // page.
    for (int hoogte : {719, 720}) {
        SCOPED_TRACE(hoogte);
        QmlVas toets({390, hoogte});
        laai(toets, {390, hoogte});
        toets.tik(sigbaar(toets, QStringLiteral("rekeningInvoer")), QStringLiteral("200"));
        const bool kort = hoogte < 720;
        EXPECT_EQ(toets.vind(QStringLiteral("fynRy"))->isVisible(), !kort);
        EXPECT_EQ(lyne(sigbaar(toets, QStringLiteral("kompakStrokie"))),
                  kort ? "Brenvala 15%|R 30,00|TOTAAL|R 230,00"
                       : "Rekening|R 200,00|Brenvala 15%|R 30,00|TOTAAL|R 230,00");
        QQuickItem *blad = sigbaar(toets, QStringLiteral("kompakBlad"));
        // The page can be dragged only when its content is too tall, so this shows that it fits.
        EXPECT_FALSE(blad->property("interactive").toBool());
        // Everything fits: the share button ends inside the window.
        QQuickItem *deel = sigbaar(toets, QStringLiteral("deel"));
        // The bottom edge of the button in window coordinates, compared with the window height.
        EXPECT_LE(deel->mapToScene(QPointF(0, deel->height())).y(), hoogte);
    }
}

// The layout menu is a keyboard menu in each layout: Enter opens it on the current
// layout, checked for a reader; Down and Up move through the layouts, Esc and Tab close
// it and the focus goes back to the button, Enter picks. The button keeps its icon,
// inside its circle, however often the menu opened.
TEST_F(KompakSkerm, LayoutMenuByKeyboardAndTheIconStays)
{
    for (int uitleg : {0, 1, 2}) {
        SCOPED_TRACE(uitleg);
        QmlVas toets({390, 852});
        laai(toets, {390, 852}, uitleg);
        toets.wag();
        // Looked up again at each use, so the checks always concern the button now on screen.
        auto knoppie = [&toets] { return sigbaar(toets, QStringLiteral("uitlegKnoppie")); };
        auto ikoonBinne = [&toets, &knoppie] {
            QQuickItem *ikoon = nullptr;
            for (QQuickItem *i : toets.items()) {
                if (i->objectName() == QLatin1String("uitlegIkoon") && i->isVisible())
                    ikoon = i;
            }
            if (!ikoon)
                return false;
            // Both rectangles are taken to scene coordinates, because the button and the icon each
            // have their own origin.
            const QRectF k = knoppie()->mapRectToScene(QRectF(0, 0, knoppie()->width(), knoppie()->height()));
            const QRectF i = ikoon->mapRectToScene(QRectF(0, 0, ikoon->width(), ikoon->height()));
            // The filled square, top left, is drawn in ink.
            const QColor kleur = brenvala::test::kleurBy(toets.prent(), ikoon, {3, 3});
            return k.contains(i) && kleur == brenvala::ui::kit::Kleur::instance()->ink();
        };
        // An empty name when nothing has the focus, so a lost focus shows as a failed comparison
        // and not as a crash.
        auto fokus = [&toets] {
            return toets.venster()->activeFocusItem() ? toets.venster()->activeFocusItem()->objectName() : QString();
        };
        EXPECT_TRUE(ikoonBinne());
        // Two rounds, the first closed with Esc and the second with Tab, which also opens the menu
        // a second time on the same button.
        for (int keer = 0; keer < 2; ++keer) {
            knoppie()->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(toets.venster(), Qt::Key_Return);
            toets.wag();
            ASSERT_TRUE(toets.vind(QStringLiteral("uitlegLys")));
            EXPECT_EQ(fokus(), QStringLiteral("uitleg%1").arg(uitleg));
            QAccessibleInterface *huidige = QAccessible::queryAccessibleInterface(toets.venster()->activeFocusItem());
            EXPECT_EQ(huidige->role(), QAccessible::MenuItem);
            EXPECT_TRUE(huidige->state().checked);
            QTest::keyClick(toets.venster(), Qt::Key_Down);
            // Down stops at the last entry: from layout 2 the focus stays on 2.
            EXPECT_EQ(fokus(), QStringLiteral("uitleg%1").arg(std::min(uitleg + 1, 2)));
            QTest::keyClick(toets.venster(), Qt::Key_Up);
            QTest::keyClick(toets.venster(), Qt::Key_Up);
            // Two steps up from there, stopping at 0. Starting on layout 0 the focus goes to 1,
            // then 0, and stays there; starting on 2 it goes to 1 and then 0. The check mark
            // belongs to the layout in use and does not follow the focus.
            const int bo = std::max(std::min(uitleg + 1, 2) - 2, 0);
            EXPECT_EQ(fokus(), QStringLiteral("uitleg%1").arg(bo));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(toets.venster()->activeFocusItem())->state().checked,
                      bo == uitleg);
            if (keer == 0) {
                // For looking at: the menu walked with the keyboard, its ring on the entry.
                brenvala::test::skoot(toets, QStringLiteral(TIP_SKOTE "/uitleg-kieslys-%1.png").arg(uitleg), false);
            }
            QTest::keyClick(toets.venster(), keer == 0 ? Qt::Key_Escape : Qt::Key_Tab);
            toets.wag();
            EXPECT_FALSE(toets.vind(QStringLiteral("uitlegLys")));
            EXPECT_EQ(fokus(), QStringLiteral("uitlegKnoppie"));
            // Walking through the entries and closing the menu must leave the layout as it was.
            EXPECT_EQ(model(toets)->property("uitleg").toInt(), uitleg);
            EXPECT_TRUE(ikoonBinne()) << keer;
        }
        // The focus is back on the button after Tab, so Enter opens the menu without another tap.
        // End jumps to the last entry, which is layout 2.
        QTest::keyClick(toets.venster(), Qt::Key_Return);
        toets.wag();
        QTest::keyClick(toets.venster(), Qt::Key_End);
        QTest::keyClick(toets.venster(), Qt::Key_Return);
        toets.wag();
        EXPECT_EQ(model(toets)->property("uitleg").toInt(), 2);
    }
}

// The chooser in the standard header opens the menu; a pick switches the home at once
// and the compact header's chooser switches back. A tap outside picks nothing.
TEST_F(KompakSkerm, ChooserSwitchesLayoutsAndBack)
{
    QmlVas toets({390, 852});
    laai(toets, {390, 852}, 0);
    // Typed in the standard layout, to be found again in the compact one after the switch.
    toets.tik(sigbaar(toets, QStringLiteral("rekeningInvoer")), QStringLiteral("80"));
    QQuickItem *knoppie = sigbaar(toets, QStringLiteral("uitlegKnoppie"));
    // A screen reader hears the current layout as well as what a tap does.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(knoppie)->text(QAccessible::Name),
              QStringLiteral("Uitleg: Standaard. Tik om te verander"));
    toets.klik(knoppie);
    ASSERT_TRUE(toets.vind(QStringLiteral("uitlegLys")));
    // The entry in use has a check mark and the others have spaces in its place, so the names line
    // up.
    EXPECT_EQ(lyne(toets.vind(QStringLiteral("uitlegLys"))), "Uitleg|✓  Standaard|     Kompak|     Sakrekenaar");
    toets.klik(toets.vind(QStringLiteral("uitlegBuite")), {5, 800});
    EXPECT_FALSE(toets.vind(QStringLiteral("uitlegLys")));
    EXPECT_EQ(model(toets)->property("uitleg").toInt(), 0);

    toets.klik(sigbaar(toets, QStringLiteral("uitlegKnoppie")));
    toets.klik(toets.vind(QStringLiteral("uitleg1")));
    EXPECT_FALSE(toets.vind(QStringLiteral("uitlegLys")));
    EXPECT_EQ(model(toets)->property("uitleg").toInt(), 1);
    // The standard body is kept and only hidden, whereas the compact body is gone altogether in
    // other layouts. That is why one is tested for visibility and the other for not being found.
    EXPECT_FALSE(toets.vind(QStringLiteral("blad"))->isVisible());
    ASSERT_TRUE(sigbaar(toets, QStringLiteral("kompakInhoud")));
    // The same bill on the new body.
    EXPECT_EQ(sigbaar(toets, QStringLiteral("rekeningInvoer"))->property("text").toString(), QStringLiteral("80"));

    // The language changes while the screen is open, so the menu has to take its new texts without
    // a reload.
    brenvala::test::TaalVas en(Taal::EN);
    toets.wag();
    toets.klik(sigbaar(toets, QStringLiteral("uitlegKnoppie")));
    EXPECT_EQ(lyne(toets.vind(QStringLiteral("uitlegLys"))), "Layout|     Standard|✓  Compact|     Calculator");
    // Escape closes it too.
    QTest::keyClick(toets.venster(), Qt::Key_Escape);
    toets.wag();
    EXPECT_FALSE(toets.vind(QStringLiteral("uitlegLys")));
    toets.klik(sigbaar(toets, QStringLiteral("uitlegKnoppie")));
    toets.klik(toets.vind(QStringLiteral("uitleg0")));
    EXPECT_EQ(model(toets)->property("uitleg").toInt(), 0);
    EXPECT_TRUE(toets.vind(QStringLiteral("blad"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("kompakInhoud")));

    // The calculator has a body of its own, in place of the compact one.
    toets.klik(sigbaar(toets, QStringLiteral("uitlegKnoppie")));
    toets.klik(toets.vind(QStringLiteral("uitleg2")));
    EXPECT_EQ(model(toets)->property("uitleg").toInt(), 2);
    toets.wag();
    EXPECT_TRUE(sigbaar(toets, QStringLiteral("sakrekenaarInhoud")));
    EXPECT_FALSE(toets.vind(QStringLiteral("kompakInhoud")));
    EXPECT_FALSE(toets.vind(QStringLiteral("blad"))->isVisible());

    // The mode switch on the compact page leads to table mode, which has no compact body.
    modelle.instellings().stelUitleg(Uitleg::KOMPAK);
    // This time the layout changes in the settings and not through the menu, and the open screen
    // has to follow.
    toets.wag();
    toets.klik(sigbaar(toets, QStringLiteral("modusTafel")));
    EXPECT_EQ(model(toets)->property("modus").toInt(), 1);
    EXPECT_FALSE(toets.vind(QStringLiteral("kompakInhoud")));
}

// The calculator layout takes the keyboard: whatever has the focus on the home screen
// (nothing, a key of the pad, a header button), typing works the keypad.
TEST_F(KompakSkerm, TheCalculatorTakesTheKeyboard)
{
    QmlVas toets({390, 844});
    laai(toets, {390, 844}, 2);
    toets.wag();
    ASSERT_TRUE(sigbaar(toets, QStringLiteral("sakrekenaarInhoud")));
    QObject *m = model(toets);
    // The keys go to the window and not to a chosen item, so they take the route that the current
    // focus gives them.
    const auto tik = [&](const char *teks) {
        for (const char *c = teks; *c; ++c)
            QTest::keyClick(toets.venster(), *c);
    };
    tik("1200+350*2");
    QTest::keyClick(toets.venster(), Qt::Key_Return);
    toets.wag();
    // Multiplication goes first: 350*2 is 700, plus 1200 is 1900. Worked from left to right it
    // would be 3100.
    EXPECT_EQ(m->property("rekening").toString(), QStringLiteral("1900,00"));
    // The display groups thousands with a no-break space, while the model's text has no grouping.
    EXPECT_EQ(sigbaar(toets, QStringLiteral("antwoord"))->property("text").toString(),
              QStringLiteral("R 1\u00a0900,00"));

    // With a key of the pad focused, and with a header button focused.
    for (const char *naam : {"sleutel:7", "uitlegKnoppie"}) {
        SCOPED_TRACE(naam);
        // Clears the previous sum, so that each round starts from an empty keypad.
        QTest::keyClick(toets.venster(), Qt::Key_Delete);
        sigbaar(toets, QString::fromLatin1(naam))->forceActiveFocus(Qt::TabFocusReason);
        tik("12.5%");
        // Takes back the percent sign only. What remains is 12.5/5-1, which is 2.5-1 and gives
        // 1,50.
        QTest::keyClick(toets.venster(), Qt::Key_Backspace);
        tik("/5-1=");
        toets.wag();
        EXPECT_EQ(m->property("rekening").toString(), QStringLiteral("1,50"));
    }
}

TEST_F(KompakSkerm, ScreenshotsInBothPalettesAndWithLittleRoom)
{
    // mkpath also succeeds when the folder is already there, so repeated runs pass.
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(TIP_SKOTE)));
    struct Geval {
        const char *naam;
        bool donker;
        QSize grootte;
        double skaal;
    };
    // The short window at normal text size must still fit. Only the last case, narrow and with
    // text at 1.4, is meant to scroll.
    const Geval gevalle[] = {
        {"lig", false, {390, 844}, 1.0},
        {"donker", true, {390, 844}, 1.0},
        {"kort", false, {390, 640}, 1.0},
        {"min-plek", false, {340, 640}, 1.4},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        QmlVas toets(g.grootte);
        // Set before loading, so the page is laid out at this scale from the start. TearDown puts
        // it back.
        ui::kit::TemaStaat::instance()->setStelselLetterskaal(g.skaal);
        laai(toets, g.grootte, 1, g.donker);
        toets.tik(sigbaar(toets, QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
        toets.klik(sigbaar(toets, QStringLiteral("kleinMeer")));
        toets.klik(sigbaar(toets, QStringLiteral("kleinMeer")));
        toets.wag(300);
        QQuickItem *blad = sigbaar(toets, QStringLiteral("kompakBlad"));
        EXPECT_EQ(blad->property("interactive").toBool(), g.skaal > 1.25) << "little room scrolls the page";
        QImage prent = toets.prent();
        if (g.skaal > 1.25) {
            // The whole scrolled page, in pieces of one window each.
            const qreal hoogte = blad->property("contentHeight").toReal();
            // The content height is in logical units and the image in device pixels, hence the
            // ratio. Width and format come from the first picture, so rows can be copied byte for
            // byte.
            QImage vol(prent.width(), int(hoogte * prent.devicePixelRatio()), prent.format());
            vol.fill(Qt::white);
            for (qreal y = 0; y < hoogte; y += g.grootte.height()) {
                // The last piece is held back so the page never scrolls past its end. With a
                // content height of 1000 and a window of 640 the pieces start at 0 and 360, and
                // the overlap is simply written twice.
                blad->setProperty("contentY", std::min(y, hoogte - g.grootte.height()));
                toets.wag();
                const QImage stuk = toets.prent();
                const int by = int(std::min(y, hoogte - g.grootte.height()) * prent.devicePixelRatio());
                // The second bound keeps the copy inside the image when the heights were rounded
                // down to whole pixels.
                for (int r = 0; r < stuk.height() && by + r < vol.height(); ++r)
                    std::copy_n(stuk.constScanLine(r), stuk.bytesPerLine(), vol.scanLine(by + r));
            }
            prent = vol;
        }
        ASSERT_TRUE(prent.save(QStringLiteral(TIP_SKOTE "/kompak-%1.png").arg(QString::fromLatin1(g.naam))));
        // A pixel near the corner shows the bare page background, which proves that the asked
        // palette was really in use.
        EXPECT_EQ(prent.pixelColor(2, 2), g.donker ? ui::kit::donkerPalet().papier : ui::kit::ligPalet().papier);
        brenvala::test::kykNaPrent(prent, g.donker ? ui::kit::donkerPalet() : ui::kit::ligPalet());
        brenvala::test::kykNaTekste(toets);
    }
}
