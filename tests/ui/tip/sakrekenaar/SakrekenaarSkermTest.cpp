/*
 * Drives the calculator body in a window of its own with taps and holds, then checks the texts on
 * show, the calculator's model and the home screen's tip model behind it. Each test opens a window
 * and calls `laai`, which makes a new model over the fixture's kept state; `druk` taps keys and
 * `teks` reads back what is visible. Amounts flow from the keys through the model to `tuis`, so
 * many checks look at both ends. Language and text scale are set before loading, and tests that
 * loop over cases clear the model, the kept state and what else they changed, since the fixture
 * lives for the whole test.
 */
#include "../../QmlVas.h"
#include "../../Skoot.h"
#include "../TaalVas.h"
#include "SakrekenaarVas.h"

#include "ui/kit/Kleur.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Palet.h"
#include "ui/kit/TemaStaat.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace brenvala;
using brenvala::test::QmlVas;
using ui::tip::sakrekenaar::SakrekenaarModel;

namespace {

// Adds the window side to the base fixture, which owns the device, the tip model `tuis` and the
// map `gestoor`. GoogleTest makes a new fixture for each test, so kept state passes between bodies
// within one test but not from one test to the next.
class SakrekenaarSkerm : public test::SakrekenaarVas
{
protected:
    void SetUp() override { ui::kit::LocalToestel::stel(&toestel); }
    // Both settings outlive the fixture. The device pointer must go before the `toestel` member it
    // points to is destroyed, and a scale left at 1.4 would change the layout in whichever test
    // runs next.
    void TearDown() override
    {
        ui::kit::LocalToestel::stel(nullptr);
        ui::kit::TemaStaat::instance()->setStelselLetterskaal(1.0);
    }

    // The calculator body with a fresh model over the kept state, inside the theme root.
    QQuickItem *laai(QmlVas &toets, bool sonderRol = true, bool donker = false)
    {
        // The new model is constructed before the assignment destroys the old one, so state has to
        // reach `gestoor` as it changes; anything written only on destruction would come too late.
        // A window still showing the old model would be left with a dead object, so close that
        // window first.
        model = std::make_unique<SakrekenaarModel>(tuis, stoor());
        return toets.laai(
            QStringLiteral("BrenvalaTheme { id: wortel; width: 390; height: 760; donker: %1\n"
                           "  required property SakrekenaarModel sak\n"
                           "  Rectangle { anchors.fill: parent; color: Kleur.papier }\n"
                           "  Flickable { anchors.fill: parent; contentHeight: lyf.height\n"
                           "    SakrekenaarInhoud { id: lyf; objectName: 'lyf'; x: 16; y: 16; width: 358\n"
                           "      height: sonderRol ? 728 : implicitHeight\n"
                           "      sonderRol: %2; model: wortel.sak } } }")
                .arg(donker ? QStringLiteral("true") : QStringLiteral("false"),
                     sonderRol ? QStringLiteral("true") : QStringLiteral("false")),
            {{QStringLiteral("sak"), QVariant::fromValue<QObject *>(model.get())}});
    }

    void druk(QmlVas &toets, const QStringList &sleutels)
    {
        for (const QString &s : sleutels)
            toets.klik(toets.vind(QStringLiteral("sleutel:") + s));
    }
    // Gives an empty string for an item that is absent, hidden or without text alike. A comparison
    // with QString() therefore can't tell these apart; tests that need to know ask `isVisible`
    // themselves.
    QString teks(QmlVas &toets, const char *naam)
    {
        QQuickItem *i = toets.vind(QString::fromLatin1(naam));
        return i && i->isVisible() ? i->property("text").toString() : QString();
    }

    // Owned here while the QML holds only a plain pointer. A window local to the test body closes
    // before this is destroyed, and as a member of the derived class it goes before the base's
    // `tuis` and `gestoor`, which it works on.
    std::unique_ptr<SakrekenaarModel> model;
};

} // namespace

TEST_F(SakrekenaarSkerm, TypingASumShowsItAndHandsTheAnswerToTheBill)
{
    QmlVas toets({390, 760});
    laai(toets);
    EXPECT_EQ(teks(toets, "antwoord"), QStringLiteral("R 0,00"));
    EXPECT_FALSE(toets.vind(QStringLiteral("deel"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("lintKnoppie"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("sleutel:MR"))->isEnabled());

    // No "=" yet: 12 + 3,5 already shows R 15,50 and is already the bill, so the hand-over follows
    // each key and does not wait for the sum to be finished.
    druk(toets, {"1", "2", "+", "3", ",", "5"});
    EXPECT_EQ(teks(toets, "uitdrukking"), QStringLiteral("12 + 3,5"));
    EXPECT_EQ(teks(toets, "antwoord"), QStringLiteral("R 15,50"));
    EXPECT_EQ(tuis.rekening(), QStringLiteral("15,50"));
    EXPECT_TRUE(toets.vind(QStringLiteral("deel"))->isVisible());
    druk(toets, {"="});
    EXPECT_EQ(teks(toets, "uitdrukking"), QString());
    EXPECT_TRUE(toets.vind(QStringLiteral("lintKnoppie"))->isVisible());
    // Only the words before the amount are compared: "Jy betaal: " is 11 characters, and "Elkeen
    // van 2: " further down is 14. A change of wording needs the count changed with it.
    EXPECT_EQ(teks(toets, "persoonLyn").left(11), QStringLiteral("Jy betaal: "));

    // The strip: people and rounding go to the home screen.
    toets.klik(toets.vind(QStringLiteral("meer")));
    toets.klik(toets.vind(QStringLiteral("rondSkyfie")));
    EXPECT_EQ(tuis.mense(), 2);
    EXPECT_EQ(teks(toets, "telling"), QStringLiteral("2"));
    EXPECT_EQ(teks(toets, "rondSkyfieWaarde"), QStringLiteral("R1"));
    EXPECT_EQ(teks(toets, "persoonLyn").left(14), QStringLiteral("Elkeen van 2: "));

    // Memory keys and the indicator.
    druk(toets, {"M+"});
    // Memory shows the plain number, 15,5, where the bill has two decimals, 15,50.
    EXPECT_EQ(teks(toets, "geheue"), QStringLiteral("M 15,5"));
    EXPECT_TRUE(toets.vind(QStringLiteral("sleutel:MR"))->isEnabled());
    druk(toets, {"MC"});
    EXPECT_FALSE(toets.vind(QStringLiteral("geheue"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("sleutel:MR"))->isEnabled());

    // An error shows in the answer line; the bill keeps the last amount.
    druk(toets, {"\u00f7", "0"});
    EXPECT_EQ(teks(toets, "antwoord"), QStringLiteral("Kan nie deur 0 deel nie"));
    EXPECT_EQ(tuis.rekening(), QStringLiteral("15,50"));
}

TEST_F(SakrekenaarSkerm, LongPressOnBackspaceClearsAllAndATapDeletesOne)
{
    QmlVas toets({390, 760});
    laai(toets);
    druk(toets, {"4", "5", "6"});
    druk(toets, {"\u232b"});
    EXPECT_EQ(model->uitdrukking(), QStringLiteral("45"));
    QQuickItem *terug = toets.vind(QStringLiteral("sleutel:\u232b"));
    // The centre of the key in scene coordinates, which are what the window's mouse events take.
    const QPoint plek = terug->mapToScene({terug->width() / 2, terug->height() / 2}).toPoint();
    QTest::mousePress(toets.venster(), Qt::LeftButton, Qt::NoModifier, plek);
    // Press and release are sent apart so that the button stays down while the event loop runs;
    // this wait has to outlast the key's hold time, or the release would count as a tap and only
    // delete the 5.
    toets.wag(800);
    QTest::mouseRelease(toets.venster(), Qt::LeftButton, Qt::NoModifier, plek);
    toets.wag();
    EXPECT_EQ(model->uitdrukking(), QString());
    EXPECT_EQ(tuis.rekening(), QString());
    // A long press elsewhere is a plain tap.
    QQuickItem *sewe = toets.vind(QStringLiteral("sleutel:7"));
    const QPoint by7 = sewe->mapToScene({sewe->width() / 2, sewe->height() / 2}).toPoint();
    QTest::mousePress(toets.venster(), Qt::LeftButton, Qt::NoModifier, by7);
    toets.wag(800);
    QTest::mouseRelease(toets.venster(), Qt::LeftButton, Qt::NoModifier, by7);
    toets.wag();
    // Exactly one 7: the hold neither repeats the key nor swallows it.
    EXPECT_EQ(model->uitdrukking(), QStringLiteral("7"));
}

TEST_F(SakrekenaarSkerm, TapeDialogHandsAnAnswerBackAndClears)
{
    QmlVas toets({390, 760});
    brenvala::test::TaalVas en(Taal::EN);
    laai(toets);
    // Puts two finished sums on the tape, 12 + 3,5 and then 2 × 4, and leaves "10+" open so that a
    // picked answer has somewhere to go.
    druk(toets, {"1", "2", "+", "3", ",", "5", "=", "AC", "2", "\u00d7", "4", "=", "AC", "1", "0", "+"});
    toets.klik(toets.vind(QStringLiteral("lintKnoppie")));
    toets.wag(100);
    ASSERT_NE(toets.vind(QStringLiteral("lintTitel")), nullptr);
    EXPECT_EQ(teks(toets, "lintTitel"), QStringLiteral("Tape"));
    // Index 0 is the newest entry, so 2 × 4 comes before the older 12 + 3,5.
    QQuickItem *nuutste = toets.vind(QStringLiteral("inskrywing0"));
    ASSERT_NE(nuutste, nullptr);
    brenvala::test::skoot(toets, QStringLiteral(SAK_SKOTE "/lint.png"), false, {}, 0); // under the dialog's shade
    EXPECT_EQ(nuutste->property("text").toString(), QStringLiteral("2 \u00d7 4 = 8"));
    EXPECT_EQ(toets.vind(QStringLiteral("inskrywing1"))->property("text").toString(),
              QStringLiteral("12 + 3,5 = 15,5"));
    toets.klik(toets.vind(QStringLiteral("inskrywing1")));
    toets.wag(100);
    EXPECT_FALSE(model->wysLint());
    // Only the answer of the picked entry is inserted, not its sum: "10+" becomes "10+15,5", which
    // makes the bill 25,50. The model's text has no spaces round the operator, unlike the line on
    // screen.
    EXPECT_EQ(model->uitdrukking(), QStringLiteral("10+15,5"));
    EXPECT_EQ(tuis.rekening(), QStringLiteral("25,50"));

    // Clear empties the tape; the tape button goes.
    toets.klik(toets.vind(QStringLiteral("lintKnoppie")));
    toets.wag(100);
    toets.klik(toets.vind(QStringLiteral("veeUit")));
    toets.wag(100);
    EXPECT_FALSE(model->wysLint());
    EXPECT_FALSE(toets.vind(QStringLiteral("lintKnoppie"))->isVisible());
}

TEST_F(SakrekenaarSkerm, TipDialogPillsAndSliderSetTheTipAndStayOpen)
{
    QmlVas toets({390, 760});
    laai(toets);
    toets.klik(toets.vind(QStringLiteral("tipSkyfie")));
    toets.wag(100);
    ASSERT_NE(toets.vind(QStringLiteral("brenvalaTitel")), nullptr);
    EXPECT_EQ(teks(toets, "brenvalaTitel"), QStringLiteral("Hoeveel brenvala?"));
    EXPECT_TRUE(toets.vind(QStringLiteral("pil1500"))->property("gekies").toBool());
    // Tips are held in hundredths of a percent, so 15 % is 1500. The slider's 30 at that tip is
    // one unit for each half percent.
    EXPECT_EQ(toets.vind(QStringLiteral("brenvalaSkuif"))->property("value").toReal(), 30.0);
    toets.klik(toets.vind(QStringLiteral("pil0")));
    EXPECT_EQ(tuis.tip(), 0);
    EXPECT_TRUE(model->wysBrenvala());
    EXPECT_EQ(teks(toets, "brenvalaLees"), QStringLiteral("0%"));
    EXPECT_EQ(teks(toets, "tipSkyfieWaarde"), QStringLiteral("0%"));
    // A tap at the slider's right end: 30 %.
    QQuickItem *skuif = toets.vind(QStringLiteral("brenvalaSkuif"));
    // One pixel in from the edge, so that the tap still lands on the slider.
    toets.klik(skuif, {skuif->width() - 1, skuif->height() / 2});
    EXPECT_EQ(tuis.tip(), 3000);
    // Set on the home model behind the dialog's back: the open dialog has to follow. 22,5 %
    // matches none of the pills, so none may stay marked.
    tuis.setTip(2250);
    toets.wag();
    EXPECT_EQ(teks(toets, "brenvalaLees"), QStringLiteral("22,5%"));
    for (int bp : {0, 1000, 1250, 1500, 1800, 2000})
        EXPECT_FALSE(toets.vind(QStringLiteral("pil%1").arg(bp))->property("gekies").toBool()) << bp;
    toets.klik(toets.vind(QStringLiteral("brenvalaKlaar")));
    toets.wag(100);
    EXPECT_FALSE(model->wysBrenvala());
    EXPECT_EQ(tuis.tip(), 2250);
}

TEST_F(SakrekenaarSkerm, MemoryAndTapeSurviveTheBodyBeingMadeAgain)
{
    {
        QmlVas toets({390, 760});
        laai(toets);
        druk(toets, {"9", "+", "1", "=", "M+", "AC", "3"});
    }
    QmlVas toets({390, 760});
    laai(toets);
    EXPECT_EQ(teks(toets, "geheue"), QStringLiteral("M 10"));
    EXPECT_TRUE(toets.vind(QStringLiteral("lintKnoppie"))->isVisible());
    EXPECT_EQ(teks(toets, "antwoord"), QStringLiteral("R 3,00"));
}

TEST_F(SakrekenaarSkerm, LittleRoomGivesFixedRowsAndStacksTheResultLines)
{
    QmlVas toets({390, 760});
    ui::kit::TemaStaat::instance()->setStelselLetterskaal(1.4);
    laai(toets, false);
    toets.wag();
    // The size checks below hold only for the little-room layout, so the test stops here if a
    // scale of 1.4 did not bring it on.
    ASSERT_TRUE(ui::kit::TemaStaat::instance()->minPlek());
    EXPECT_GE(toets.vind(QStringLiteral("vertoon"))->height(), 190.0);
    EXPECT_EQ(toets.vind(QStringLiteral("sleutel:7"))->height(), 56.0);
    QQuickItem *tip = toets.vind(QStringLiteral("tipLyn"));
    QQuickItem *totaal = toets.vind(QStringLiteral("totaalLyn"));
    // Compared in scene coordinates, since each item's own `y` counts from its parent and the two
    // need not share one.
    EXPECT_GT(totaal->mapToScene({}).y(), tip->mapToScene({}).y());
}

// The tip and total lines under the answer keep clear room between them: side by side
// where both fit with it, else one above the other (as in Afrikaans with an odd tip).
TEST_F(SakrekenaarSkerm, TipAndTotalLinesNeverCrowdEachOther)
{
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(SAK_SKOTE)));
    for (const Taal taal : {Taal::AF, Taal::EN}) {
        for (const bool donker : {false, true}) {
            test::TaalVas vas(taal);
            // Without these three the next pass would begin with the 1900 typed in the last one,
            // and the new digits would be added to it.
            model.reset();
            gestoor.clear();
            tuis.setRekening(QString());
            QmlVas toets({390, 760});
            laai(toets, true, donker);
            druk(toets, {"1", "9", "0", "0"});
            model->kiesTip(1579);
            toets.wag(50);
            QQuickItem *tip = toets.vind(QStringLiteral("tipLyn"));
            QQuickItem *totaal = toets.vind(QStringLiteral("totaalLyn"));
            ASSERT_TRUE(tip && totaal);
            SCOPED_TRACE(tip->property("text").toString().toStdString());
            // The tip line is measured by its drawn text, as the item may be wider than that; the
            // gap that matters runs from the end of the words to the left edge of the total.
            const QRectF t = tip->mapRectToScene({0, 0, tip->property("contentWidth").toReal(), tip->height()});
            const QRectF s = totaal->mapRectToScene({0, 0, totaal->width(), totaal->height()});
            // True only when the two share some height. Stacked lines, say a tip ending at 40 and
            // a total starting at 40, fail 40 < 39,5 and need no sideways gap; the half pixel
            // absorbs rounding.
            if (s.top() < t.bottom() - 0.5) {
                EXPECT_GE(s.left() - t.right(), 24) << "side by side, clear of each other";
            }
            // Wrapping the tip text would also make room, but is not allowed as a way out.
            EXPECT_EQ(tip->property("lineCount").toInt(), 1);
            const QString naam = QStringLiteral(SAK_SKOTE "/strook-%1-%2.png")
                                     .arg(taal == Taal::AF ? QStringLiteral("af") : QStringLiteral("en"),
                                          donker ? QStringLiteral("donker") : QStringLiteral("lig"));
            brenvala::test::skoot(toets, naam, donker);
        }
    }
}

TEST_F(SakrekenaarSkerm, ScreenshotsInBothPalettesAndWithLittleRoom)
{
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(SAK_SKOTE)));
    struct Geval {
        bool donker;
        bool klein;
        const char *naam;
    };
    for (const Geval g : {Geval{false, false, "lig"}, Geval{true, false, "donker"}, Geval{false, true, "klein"},
                          Geval{true, true, "klein-donker"}}) {
        SCOPED_TRACE(g.naam);
        model.reset();
        gestoor.clear();
        tuis.setRekening(QString());
        // Each pass taps "meer" once, so the count goes back to one person to give every picture
        // the same two.
        tuis.setMenseBeperk(1);
        QmlVas toets({390, 760});
        ui::kit::TemaStaat::instance()->setStelselLetterskaal(g.klein ? 1.4 : 1.0);
        laai(toets, !g.klein, g.donker);
        druk(toets, {"3", "5", "0", "+", "1", "2", ",", "5", "M+"});
        toets.klik(toets.vind(QStringLiteral("meer")));
        toets.wag(100);
        const QImage prent = brenvala::test::skoot(
            toets, QStringLiteral(SAK_SKOTE "/sakrekenaar-%1.png").arg(QString::fromLatin1(g.naam)), g.donker);
        // The body starts 16 pixels in from the left and top, so pixel (2, 2) is bare background
        // and shows which palette was really in use.
        EXPECT_EQ(prent.pixelColor(2, 2), g.donker ? ui::kit::donkerPalet().papier : ui::kit::ligPalet().papier);
    }
}

// The strip's tiles share what the people box leaves on their line equally; only a tile
// whose own width (its label or value) is more than that share keeps its own, and the
// others share the rest. Whatever the text size, no tile is narrower than its own width.
TEST_F(SakrekenaarSkerm, TheStripTilesShareTheirLineEqually)
{
    struct Geval {
        const char *naam;
        Taal taal;
        double letterskaal;
        qreal breedte; // of the calculator body
        // False makes no claim that the tiles differ or break over lines; the line-by-line checks
        // alone then decide.
        bool gelyk; // all three tiles on one line, of one width
    };
    const Geval gevalle[] = {
        {"af", Taal::AF, 1.0, 358, true},
        {"en", Taal::EN, 1.0, 358, true},
        {"af, narrow", Taal::AF, 1.0, 288, false},
        {"af, large text", Taal::AF, 1.4, 358, false},
        {"en, large text", Taal::EN, 1.4, 358, false},
        {"af, largest text", Taal::AF, 1.6, 358, false},
        {"af, largest text, narrow", Taal::AF, 1.6, 288, false},
    };
    for (const Geval &g : gevalle) {
        SCOPED_TRACE(g.naam);
        test::TaalVas vas(g.taal);
        ui::kit::TemaStaat::instance()->setStelselLetterskaal(g.letterskaal);
        model.reset();
        gestoor.clear();
        QmlVas toets({390, 760});
        laai(toets, false);
        // Replaces the 358 set in the QML, and the strip is laid out again for the new width
        // during the wait.
        toets.vind(QStringLiteral("lyf"))->setWidth(g.breedte);
        toets.wag();
        QQuickItem *mense = toets.vind(QStringLiteral("menseKas"));
        ASSERT_TRUE(mense);
        const qreal strook = mense->parentItem()->width();
        QList<QQuickItem *> teels;
        for (const char *naam : {"tipSkyfie", "rondSkyfie", "btwSkyfie"}) {
            QQuickItem *t = toets.vind(QString::fromLatin1(naam));
            ASSERT_TRUE(t && t->isVisible()) << naam;
            teels << t;
        }
        if (g.gelyk) {
            for (QQuickItem *t : teels) {
                EXPECT_EQ(t->y(), mense->y()) << t->objectName().toStdString();
                EXPECT_NEAR(t->width(), teels.first()->width(), 0.5) << t->objectName().toStdString();
            }
        }
        // Line by line: the items fill it; the tiles with room to spare have one width,
        // the share, and a tile at its own width needed at least that share.
        QList<qreal> lyne;
        // Items with the same `y` count as one line. The people box is included because it takes
        // up width, though it has no part in the equal share.
        for (QQuickItem *t : teels + QList<QQuickItem *>{mense})
            if (!lyne.contains(t->y()))
                lyne << t->y();
        for (const qreal y : lyne) {
            SCOPED_TRACE(y);
            qreal som = 0;
            int items = 0;
            // Begins empty for each line and stays so when no tile there is stretched; the share
            // checks are then skipped.
            std::optional<qreal> deel;
            for (QQuickItem *t : teels + QList<QQuickItem *>{mense}) {
                if (t->y() != y)
                    continue;
                som += t->width();
                ++items;
                if (t == mense)
                    continue;
                EXPECT_GE(t->width(), t->implicitWidth() - 0.5) << t->objectName().toStdString() << " is cut";
                // Wider than its own width means the tile was stretched, so its width is the
                // share. For example, with 270 for tiles of own width 60, 60 and 120, the 120
                // stays and the others get 75 each.
                if (t->width() > t->implicitWidth() + 0.5) {
                    if (deel) {
                        EXPECT_NEAR(t->width(), *deel, 0.5) << t->objectName().toStdString();
                    }
                    deel = t->width();
                }
            }
            // The gaps between items are 6 wide: three items on a 358 line have 358 - 12 = 346
            // between them.
            EXPECT_NEAR(som + 6 * (items - 1), strook, 0.5) << "the line is filled";
            // A second walk, because the share is known only after the whole line has been seen.
            // With a share of 75, a tile kept at 120 passes, while one left at 60 should have been
            // stretched and fails.
            for (QQuickItem *t : teels) {
                if (t->y() == y && deel && t->width() <= t->implicitWidth() + 0.5) {
                    EXPECT_GE(t->width(), *deel - 0.5) << t->objectName().toStdString() << " took less than its share";
                }
            }
        }
    }
}
