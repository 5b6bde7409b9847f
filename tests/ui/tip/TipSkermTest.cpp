/*
 * Drives the tip screen through real QML input and checks what the user sees, hears and shares.
 * The fixture installs a recording device, and each test loads the screen around a new model,
 * types and clicks by object name, and compares visible text, accessibility nodes or pixels.
 * Settings, the recorder and the theme and language singletons outlive a single screen, so tests
 * that load several screens, or that change a singleton, set these back themselves. Most input is
 * followed by a wait that lets bindings, focus and animations settle before anything is read.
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
#include "ui/kit/Ongedaan.h"
#include "ui/kit/TaalQml.h"
#include "ui/kit/TemaStaat.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::OpnameToestel;
using brenvala::test::QmlVas;
using brenvala::test::sigbareTekste;
using brenvala::test::spraakBoom;
using brenvala::test::spraakNode;
using brenvala::test::TipModelle;
using brenvala::test::verwagteTeks;

namespace {

// Kept as a named constant because it looks like an ordinary space when a test fails; metNbsp and
// nbsp put it into the expected texts, which are written with plain spaces.
const QString NBSP = QStringLiteral("\u00a0");

// The expected lines with the no-break space that amounts carry after "R".
std::string metNbsp(QStringList lyne)
{
    // The lookahead only tests for a digit and leaves it in place, so "R 350,00" loses just its
    // plain space. An "R" followed by a space and a letter is untouched. The pattern is static, so
    // it is compiled once.
    static const QRegularExpression bedrag(QStringLiteral("R (?=\\d)"));
    for (QString &lyn : lyne)
        lyn.replace(bedrag, QStringLiteral("R") + NBSP);
    return lyne.join(QLatin1Char('|')).toStdString();
}

// Joins the texts into one string, so that a single comparison covers content, order and number of
// lines, and a failure prints the whole list. metNbsp joins with the same "|", which is what makes
// the two comparable.
std::string lyne(const QStringList &tekste)
{
    return tekste.join(QLatin1Char('|')).toStdString();
}

// Each test gets its own fixture object, and so its own preferences, recorder and models. Within
// one test these are shared by every screen that laai loads, so a setting changed on one screen is
// still changed on the next.
class TipSkerm : public ::testing::Test
{
protected:
    // The device is reached through a global pointer, so it has to be in place before a screen is
    // loaded.
    void SetUp() override { ui::kit::LocalToestel::stel(&toestel); }
    // Runs before the members are destroyed, so the global pointer never outlasts the recorder it
    // points to.
    void TearDown() override { ui::kit::LocalToestel::stel(nullptr); }

    // The tip screen inside the theme root, in a window tall enough for all of it.
    QQuickItem *laai(QmlVas &toets, bool donker = false, int breedte = 390)
    {
        // arg() fills the lowest numbered marker first, so the first call sets donker at %1
        // although %2 stands earlier in the text. The model is a required property and therefore
        // has to be handed over when the root is created.
        return toets.laai(
            QStringLiteral("BrenvalaTheme { id: wortel; width: %2; height: 1900; donker: %1\n"
                           "  required property TipModel tip\n"
                           "  TipScreen { objectName: 'skerm'; anchors.fill: parent; model: wortel.tip } }")
                .arg(donker ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(breedte),
            TipModelle::eienskap(modelle.nuut()));
    }

    // Types the bill and picks 15 %, three people and R5, as in a restaurant.
    void vulIn(QmlVas &toets)
    {
        // Starts from an empty bill and one person, so two clicks on "meer" make three. The sums:
        // 15% of 350,00 is 52,50, which gives 402,50; rounding to R5 gives 405,00, so the tip
        // becomes 55,00 and each of the three pays 135,00.
        toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
        toets.klik(toets.vind(QStringLiteral("vooraf1500")));
        toets.klik(toets.vind(QStringLiteral("meer")));
        toets.klik(toets.vind(QStringLiteral("meer")));
        toets.klik(toets.vind(QStringLiteral("rond2")));
        toets.wag(400); // let the amount's cross-fade end
    }

    // The order of these three members matters: toestel is built on voorkeure and modelle on
    // toestel. C++ constructs them in this order and destroys them in reverse, so neither is left
    // with a reference to something already gone.
    GeheueVoorkeure voorkeure;
    OpnameToestel toestel{voorkeure};
    TipModelle modelle{toestel};
};

} // namespace

TEST_F(TipSkerm, ReceiptAndShareTextForABillInBothLanguages)
{
    // One language's expectations: the receipt's visible lines from top to bottom, and the name of
    // the file that holds the expected share text.
    struct Geval {
        Taal taal;
        QStringList strokie;
        const char *deel;
    };
    // The VAT is the part already inside the bill: 350 × 15 / 115 = 45,65. The rounded tip of
    // 55,00 is 15,71% of 350,00, hence the extra line about the actual tip, and 55,00 / 3 = 18,33
    // is the tip in each share.
    const Geval gevalle[] = {
        {Taal::AF,
         {"*** JOU STROKIE ***", "Rekening", "R 350,00", "  waarvan BTW 15%: R 45,65", "Brenvala 15%", "R 55,00",
          "Afgerond — werklike brenvala is 15,71%", "TOTAAL", "R 405,00", "ELKEEN VAN DIE 3 BETAAL", "R 135,00",
          "waarvan R 18,33 brenvala"},
         "tafel-350-af.txt"},
        {Taal::EN,
         {"*** YOUR SLIP ***", "Bill", "R 350,00", "  incl. VAT 15%: R 45,65", "Tip 15%", "R 55,00",
          "Rounded — actual tip is 15,71%", "TOTAL", "R 405,00", "EACH OF THE 3 PAYS", "R 135,00",
          "of which R 18,33 is tip"},
         "tafel-350-en.txt"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.deel);
        // The recorder belongs to the fixture and keeps what the previous language shared. Without
        // the clear, the second round would find four entries and not two.
        toestel.gedeel.clear();
        QmlVas toets({390, 1900});
        brenvala::test::TaalVas taal(g.taal);
        laai(toets);
        vulIn(toets);
        EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QStringLiteral("350"));
        EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("3"));
        // Compares the receipt as a whole, so a missing, extra or moved line fails as well as a
        // wrong amount.
        EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")), false)), metNbsp(g.strokie));

        toets.klik(toets.vind(QStringLiteral("deel")));
        // One share records two strings, the text first and then the title of the chooser. The
        // size is asserted because the next checks index into the list.
        ASSERT_EQ(toestel.gedeel.size(), 2);
        EXPECT_EQ(toestel.gedeel[0].toUtf8().toStdString(),
                  verwagteTeks(QString::fromLatin1(g.deel)).toUtf8().toStdString());
        EXPECT_EQ(toestel.gedeel[1], g.taal == Taal::EN ? QStringLiteral("Share via") : QStringLiteral("Deel via"));
    }
}

// With VAT on top, 350,00 + 52,50 makes 402,50, and the tip is reckoned on that: 15% is 60,38, the
// sum 462,88 rounds to 465,00, and the tip becomes 62,50, or 15,53% of 402,50. A tip on the bare
// 350,00 would end at 455,00, so the expected total also fixes the base of the tip.
TEST_F(TipSkerm, VatSwitchedOffAddsVatOnTheReceipt)
{
    QmlVas toets({390, 1900});
    brenvala::test::TaalVas en(Taal::EN);
    laai(toets);
    vulIn(toets);
    // The card itself is the switch: one click turns "VAT included" off, and its own two lines of
    // text change with it.
    toets.klik(toets.vind(QStringLiteral("btwKaart")));
    toets.wag(400);
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("btwKaart")), false)),
              "Add 15% VAT|The amount above excludes VAT");
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")), false)),
              metNbsp({"*** YOUR SLIP ***", "Bill (excl. VAT)", "R 350,00", "VAT 15%", "R 52,50", "Tip 15%", "R 62,50",
                       "Rounded — actual tip is 15,53%", "TOTAL", "R 465,00", "EACH OF THE 3 PAYS", "R 155,00",
                       "of which R 20,83 is tip"}));
    toets.klik(toets.vind(QStringLiteral("deel")));
    ASSERT_EQ(toestel.gedeel.size(), 2);
    EXPECT_EQ(toestel.gedeel[0].toUtf8().toStdString(),
              verwagteTeks(QStringLiteral("btw-by-350-en.txt")).toUtf8().toStdString());
}

// Covers both ends of the bill's range: an amount of zero, which must not be shareable, and a
// whole part one digit too long, which must be cut at nine digits.
TEST_F(TipSkerm, BillFieldRefusesATenthDigitAndShareNeedsACent)
{
    QmlVas toets({390, 1900});
    laai(toets);
    QQuickItem *deel = toets.vind(QStringLiteral("deel"));
    QQuickItem *invoer = toets.vind(QStringLiteral("rekeningInvoer"));
    EXPECT_TRUE(toets.vind(QStringLiteral("plekhouer"))->isVisible());
    EXPECT_FALSE(deel->isEnabled());
    // The typed point comes out as the decimal comma. The text is no longer empty but the amount
    // is still zero, so this shows that the share button looks at the value and not at whether
    // something was typed.
    toets.tik(invoer, QStringLiteral("0.00"));
    EXPECT_EQ(invoer->property("text").toString(), QStringLiteral("0,00"));
    EXPECT_FALSE(deel->isEnabled());
    // A click on the disabled button has to leave the recorder empty; checking isEnabled alone
    // would not show that nothing was shared.
    toets.klik(deel);
    EXPECT_TRUE(toestel.gedeel.isEmpty());

    QObject *model = toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>();
    // Emptied through the model, so that the next typing starts from nothing and not after "0,00".
    // It also shows that the field follows a change made in the model.
    model->setProperty("rekening", QString());
    toets.wag();
    EXPECT_EQ(invoer->property("text").toString(), QString());
    // The tenth digit is dropped and the first nine stay as they were. The model is checked as
    // well as the field, since the two must not drift apart.
    toets.tik(invoer, QStringLiteral("1234567890"));
    EXPECT_EQ(invoer->property("text").toString(), QStringLiteral("123456789"));
    EXPECT_EQ(model->property("rekening").toString(), QStringLiteral("123456789"));
    EXPECT_TRUE(deel->isEnabled());
}

// Follows the way back from a reset: the screen clears itself at once and offers an Ongedaan
// object through LocalOngedaan, and running that object restores both the bill and the number of
// people.
TEST_F(TipSkerm, StartOverOffersUndoThroughTheShell)
{
    QmlVas toets({390, 1900});
    laai(toets);
    ui::kit::Ongedaan *aanbod = nullptr;
    // Serves as the context of the connection. The lambda captures a local by reference while the
    // sender is a singleton that lives on, so the connection must end with this test; it does when
    // hoorder is destroyed, which happens before aanbod goes.
    QObject hoorder;
    QObject::connect(ui::kit::LocalOngedaan::instance(), &ui::kit::LocalOngedaan::aangebied, &hoorder,
                     [&](ui::kit::Ongedaan *o) { aanbod = o; });
    toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("250"));
    // Three clicks take the count from 1 to 4, a value that differs from the starting one, so that
    // the undo has something to prove.
    for (int i = 0; i < 3; ++i)
        toets.klik(toets.vind(QStringLiteral("meer")));
    // Found by its spoken name and not by object name, so the test also holds the button to that
    // name.
    toets.klik(toets.vindSpraak(QStringLiteral("Begin oor")));
    EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QString());
    EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("1"));
    ASSERT_NE(aanbod, nullptr);
    EXPECT_EQ(aanbod->teks(), QStringLiteral("Begin oor"));
    // Runs the undo straight on the offered object, without a visible undo button. The screen is
    // expected to show the old values only after the wait.
    aanbod->voerUit();
    toets.wag();
    EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QStringLiteral("250"));
    EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("4"));
}

// The mode is changed in the settings while the screen is showing, so the checks hold for a live
// switch in both directions and not just for a screen loaded in one mode.
TEST_F(TipSkerm, TableModeShowsNoSectionsAndNoStartOver)
{
    QmlVas toets({390, 1900});
    QQuickItem *tema = laai(toets);
    EXPECT_TRUE(toets.vind(QStringLiteral("privaat"))->isVisible());
    modelle.instellings().stelModus(Modus::TAFEL);
    toets.wag();
    EXPECT_FALSE(toets.vind(QStringLiteral("privaat"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("beginOor"))->isVisible());
    // The settings button has to remain in table mode, although "privaat" and "beginOor"
    // disappear.
    EXPECT_TRUE(toets.vind(QStringLiteral("instellings"))->isVisible());
    modelle.instellings().stelModus(Modus::PRIVAAT);
    toets.wag();
    EXPECT_TRUE(toets.vind(QStringLiteral("beginOor"))->isVisible());
    (void)tema;
}

// Checks that texts already on the screen are translated again in place, without loading it anew:
// the tagline, the word beside the count, a rounding choice and the receipt.
TEST_F(TipSkerm, LanguageSwitchUnderTheShownScreen)
{
    QmlVas toets({390, 1900});
    laai(toets);
    EXPECT_EQ(toets.vind(QStringLiteral("leuse"))->property("text").toString(),
              QStringLiteral("Wat los ons vir die kelner?"));
    // Index 1 is English and 0 is Afrikaans, as the texts before and after the call show.
    ui::kit::TaalstaatQml::instance()->setHuidige(1);
    toets.wag();
    EXPECT_EQ(toets.vind(QStringLiteral("leuse"))->property("text").toString(),
              QStringLiteral("What do we leave the waiter?"));
    EXPECT_EQ(toets.vind(QStringLiteral("menseWoord"))->property("text").toString(), QStringLiteral("just me"));
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("rond0")), false)), "None");
    // The heading "*** YOUR SLIP ***" is exactly 17 characters long, all ASCII, so cutting the
    // UTF-8 string at 17 bytes keeps the heading and nothing after it.
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")), false)).substr(0, 17), "*** YOUR SLIP ***");
    // The language state is a singleton, so it is set back to Afrikaans for whatever runs next in
    // the same process.
    ui::kit::TaalstaatQml::instance()->setHuidige(0);
}

TEST_F(TipSkerm, ScreenshotsInBothPalettesAndLanguages)
{
    // mkpath also succeeds when the directory already exists, so repeated runs pass. TIP_SKOTE is
    // a string literal macro, which is why it can be joined to the file names at compile time.
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(TIP_SKOTE)));
    // Indexed first by dark (1) or light (0), then by English (1) or Afrikaans (0); filled in the
    // loop and compared in pairs after it.
    QImage prente[2][2];
    for (bool donker : {false, true}) {
        for (Taal taal : {Taal::AF, Taal::EN}) {
            SCOPED_TRACE(testing::Message() << donker << int(taal));
            QmlVas toets({390, 1900});
            brenvala::test::TaalVas t(taal);
            laai(toets, donker);
            vulIn(toets);
            const QImage prent = toets.prent();
            const int hoogte = int(toets.vind(QStringLiteral("blad"))->property("contentHeight").toReal());
            const QString naam = QStringLiteral(TIP_SKOTE "/tip-%1-%2.png")
                                     .arg(donker ? QStringLiteral("donker") : QStringLiteral("lig"),
                                          taal == Taal::EN ? QStringLiteral("en") : QStringLiteral("af"));
            // contentHeight is in logical units while the image is in device pixels, hence the
            // factor: at a ratio of 2, a content height of 1500 keeps 3000 rows. The width comes
            // from the image and is in device pixels already. The crop removes the empty part of
            // the tall window below the page.
            const QImage blad = prent.copy(0, 0, prent.width(), int(hoogte * prent.devicePixelRatio()));
            ASSERT_TRUE(blad.save(naam));
            // A point close to the corner lies on the bare page, so it must have the palette's
            // paper colour exactly.
            const QColor agter = prent.pixelColor(2, 2);
            EXPECT_EQ(agter, donker ? ui::kit::donkerPalet().papier : ui::kit::ligPalet().papier);
            const ui::kit::Palet &palet = donker ? ui::kit::donkerPalet() : ui::kit::ligPalet();
            brenvala::test::kykNaPrent(blad, palet);
            brenvala::test::kykNaTekste(toets);
            // The chosen pill and the share button in ink, the other pills on the slip's colour.
            const std::pair<const char *, QColor> kleure[] = {
                {"deel", palet.ink}, {"vooraf1500", palet.ink}, {"vooraf1000", palet.strokie}};
            for (const auto &[item, kleur] : kleure) {
                QQuickItem *i = toets.vind(QString::fromLatin1(item));
                ASSERT_TRUE(i) << item;
                // The sample point is in the item's own coordinates, 8 in from the left edge and
                // halfway down. The match is an approximate one, unlike the exact check of the
                // background.
                const QColor daar = brenvala::test::kleurBy(prent, i, {8, i->height() / 2});
                EXPECT_TRUE(brenvala::test::naby(daar, kleur)) << item << " " << daar.name().toStdString();
            }
            // Keeps the full window image and not the crop, because the content height may differ
            // between languages and the images compared below should have the same size.
            prente[donker][taal == Taal::EN] = prent;
        }
    }
    // The other language changes the words, the other palette nearly every pixel.
    for (const int donker : {0, 1})
        EXPECT_GT(brenvala::test::verskil(prente[donker][0], prente[donker][1]), 0.002);
    for (const int en : {0, 1})
        EXPECT_GT(brenvala::test::verskil(prente[0][en], prente[1][en]), 0.5);
}

// Covers the cramped layout that large letters bring about. The scale is set before the screen is
// loaded, and minPlek is asserted first, since the positions checked below mean nothing in the
// roomy layout.
TEST_F(TipSkerm, LittleRoomStacksTheHeaderAndWrapsThePresets)
{
    QmlVas toets({390, 1900});
    ui::kit::TemaStaat::instance()->setStelselLetterskaal(1.4); // 1.4 × 393 / 390 > 1.25
    laai(toets);
    toets.wag();
    ASSERT_TRUE(ui::kit::TemaStaat::instance()->minPlek());
    auto *tien = toets.vind(QStringLiteral("vooraf1000"));
    auto *agtien = toets.vind(QStringLiteral("vooraf1800"));
    const QPointF tienPlek = tien->mapToScene({0, 0});
    const QPointF agtienPlek = agtien->mapToScene({0, 0});
    EXPECT_GT(agtienPlek.y(), tienPlek.y()); // 18% starts the second row
    // The same x and width as the 10% pill show that the second row keeps the columns of the first
    // and that a pill there is not stretched to fill the row.
    EXPECT_DOUBLE_EQ(agtienPlek.x(), tienPlek.x());
    EXPECT_DOUBLE_EQ(agtien->width(), tien->width());
    const qreal knoppe = toets.vind(QStringLiteral("instellings"))->mapToScene({0, 0}).y();
    QQuickItem *woordmerk = nullptr;
    // More than one item may carry this name, so hidden ones are skipped and the visible one is
    // measured.
    for (QQuickItem *item : toets.items()) {
        if (item->objectName() == QLatin1String("woordmerk") && item->isVisible())
            woordmerk = item;
    }
    ASSERT_NE(woordmerk, nullptr);
    EXPECT_LT(knoppe + 44, woordmerk->mapToScene({0, 0}).y()); // buttons on a line of their own above
    brenvala::test::skoot(toets, QStringLiteral(TIP_SKOTE "/tip-min-plek.png"), false);
    // The letter scale lives in a singleton, so it goes back to 1.0 for the tests that follow.
    ui::kit::TemaStaat::instance()->setStelselLetterskaal(1.0);
}

namespace {

// Builds the entry that a plain text with this name has in the list spraakBoom fills, so that
// expected and actual entries can be compared as strings.
QString teksNode(const QString &naam)
{
    return spraakNode(QAccessible::StaticText, naam);
}

// The same replacement as in metNbsp, for one string that is not joined to others. A text without
// an amount comes back unchanged.
QString nbsp(QString s)
{
    static const QRegularExpression bedrag(QStringLiteral("R (?=\\d)"));
    return s.replace(bedrag, QStringLiteral("R") + NBSP);
}

// The object name of the focused control, or of the nearest named item around it.
QString fokusNaam(QmlVas &toets)
{
    // The item with the active focus can be an unnamed inner part of a control, so the search
    // climbs through the parents. The result is empty when nothing has focus or no ancestor has a
    // name.
    for (QQuickItem *item = toets.venster()->activeFocusItem(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return {};
}

} // namespace

// What a screen reader reads of the filled-in screen: the headings' numbers and texts,
// each receipt line as one text, the amount each pays, the count; the disabled "−" at
// one person; the slider as the tip in percent, which a value set through it changes.
TEST_F(TipSkerm, ScreenReaderReadsTheReceiptAndWorksTheControls)
{
    for (const Taal taal : {Taal::AF, Taal::EN}) {
        SCOPED_TRACE(int(taal));
        QmlVas toets({390, 1900});
        brenvala::test::TaalVas t(taal);
        // Rates are in hundredths of a percent, so 1500 is 15%.
        modelle.instellings().stelBtw({1500, true}); // the last round turned it off
        laai(toets);
        const bool af = taal == Taal::AF;

        // The interface pointer is kept and asked again after the bill is filled in. state()
        // reports the control as it is at the moment of the call, so the same pointer first gives
        // disabled and later enabled.
        QAccessibleInterface *minder = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("minder")));
        EXPECT_TRUE(minder->state().disabled);
        EXPECT_EQ(minder->text(QAccessible::Name),
                  af ? QStringLiteral("Een persoon minder") : QStringLiteral("One person fewer"));
        QAccessibleInterface *deel = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("deel")));
        EXPECT_TRUE(deel->state().disabled);
        // A disabled control must not be offered as a place to put the focus either, or the reader
        // would stop at something that cannot be used.
        EXPECT_FALSE(deel->state().focusable);

        vulIn(toets);
        QStringList boom;
        spraakBoom(QAccessible::queryAccessibleInterface(toets.venster()), boom);
        // These are the entries that must be present; extra ones and their order are not checked.
        // A receipt line is expected with its label and amount in a single entry, such as "Bill R
        // 350,00", and not as two separate texts.
        const QStringList verwag = af ? QStringList{"Brenvala",
                                                    "Wat los ons vir die kelner?",
                                                    "1",
                                                    "Wat staan op die rekening?",
                                                    "2",
                                                    "Hoeveel brenvala?",
                                                    "15%",
                                                    "3",
                                                    "mense",
                                                    "*** JOU STROKIE ***",
                                                    "Rekening R 350,00",
                                                    "Brenvala 15% R 55,00",
                                                    "TOTAAL R 405,00",
                                                    "ELKEEN VAN DIE 3 BETAAL",
                                                    "R 135,00",
                                                    "waarvan R 18,33 brenvala"}
                                      : QStringList{"Brenvala",
                                                    "What do we leave the waiter?",
                                                    "1",
                                                    "What's on the bill?",
                                                    "2",
                                                    "How much tip?",
                                                    "15%",
                                                    "3",
                                                    "people",
                                                    "*** YOUR SLIP ***",
                                                    "Bill R 350,00",
                                                    "Tip 15% R 55,00",
                                                    "TOTAL R 405,00",
                                                    "EACH OF THE 3 PAYS",
                                                    "R 135,00",
                                                    "of which R 18,33 is tip"};
        for (const QString &teks : verwag)
            EXPECT_TRUE(boom.contains(teksNode(nbsp(teks)))) << teks.toStdString() << "\n"
                                                             << boom.join(u'\n').toStdString();
        // Decoration and the hidden parts stay out: the "R" before the bill, the faint "0,00".
        EXPECT_FALSE(boom.contains(teksNode(QStringLiteral("R"))));
        EXPECT_FALSE(boom.contains(teksNode(QStringLiteral("0,00"))));
        // With three people the count can go down again, so "−" is no longer disabled.
        EXPECT_FALSE(minder->state().disabled);

        QAccessibleInterface *skuif = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("tipSkuif")));
        ASSERT_TRUE(skuif && skuif->valueInterface());
        // The slider speaks in percent while the model counts in hundredths of a percent: 15 here
        // is 1500 there, and the smallest step of 0.5 is 50.
        EXPECT_DOUBLE_EQ(skuif->valueInterface()->currentValue().toDouble(), 15);
        EXPECT_DOUBLE_EQ(skuif->valueInterface()->maximumValue().toDouble(), 30);
        EXPECT_DOUBLE_EQ(skuif->valueInterface()->minimumStepSize().toDouble(), 0.5);
        EXPECT_EQ(skuif->text(QAccessible::Value), QStringLiteral("15%"));
        // Sets the value the way assistive technology does, past mouse and keyboard. 20 has to
        // arrive in the model as 2000 and in the readout as "20%".
        skuif->valueInterface()->setCurrentValue(20);
        toets.wag();
        QObject *model = toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>();
        EXPECT_EQ(model->property("tip").toInt(), 2000);
        EXPECT_EQ(toets.vind(QStringLiteral("tipLees"))->property("text").toString(), QStringLiteral("20%"));

        // The VAT card toggles, a pill and a rounding choice press; each offers one press.
        QAccessibleInterface *btw = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("btwKaart")));
        EXPECT_EQ(btw->role(), QAccessible::CheckBox);
        EXPECT_TRUE(btw->state().checked);
        // This switches VAT off in settings that the next language's round shares, which is why
        // each round begins by switching it on.
        btw->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        toets.wag();
        EXPECT_FALSE(btw->state().checked);
        QAccessibleInterface *pil = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("vooraf1000")));
        // Counts the press action rather than just looking for it, so an action listed twice fails
        // too.
        EXPECT_EQ(pil->actionInterface()->actionNames().count(QAccessibleActionInterface::pressAction()), 1);
        pil->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        toets.wag();
        EXPECT_EQ(model->property("tip").toInt(), 1000);
        // Choosing 10% also has to mark this pill as checked, so that the reader can tell which
        // preset is in force.
        EXPECT_TRUE(pil->state().checked);
        QAccessibleInterface *rond = QAccessible::queryAccessibleInterface(toets.vind(QStringLiteral("rond0")));
        rond->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        toets.wag();
        EXPECT_EQ(model->property("rond").toInt(), 0);
    }
}

// Tab walks the controls in reading order, the bill field included, skipping what is
// disabled, each group of choices (the mode tabs, the tip pills, the rounding) one stop
// at its chosen one; Shift+Tab walks back; each focused button shows its ring; Space and
// Enter work the focused control, the arrows move the choice in a group and the slider.
TEST_F(TipSkerm, KeyboardWalksTheScreenInReadingOrder)
{
    QmlVas toets({390, 700});
    laai(toets);
    // A bill is needed for the share button to be enabled and so to be a stop in the Tab order.
    toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("100"));
    // Typing left the focus in the bill field. Moving it to the screen itself makes the first Tab
    // land on the first control.
    toets.vind(QStringLiteral("skerm"))->forceActiveFocus();
    toets.wag();
    // The order for one person: "minder" is missing because it is disabled then. For the groups
    // only the chosen member is listed, here the private mode, 15% and no rounding.
    const QStringList orde{"uitlegKnoppie", "beginOor",       "geskiedenis", "instellings",
                           "modusPrivaat",  "rekeningInvoer", "btwKaart",    "vooraf1500",
                           "tipSkuif",      "meer",           "rond0",       "deel"};
    QStringList gesien;
    QQuickItem *blad = toets.vind(QStringLiteral("blad"));
    for (int i = 0; i < orde.size(); ++i) {
        QTest::keyClick(toets.venster(), Qt::Key_Tab);
        toets.wag();
        gesien << fokusNaam(toets);
        QQuickItem *fokus = toets.venster()->activeFocusItem();
        // In view: inside the page's visible part.
        const QRectF plek = fokus->mapRectToItem(blad, QRectF(0, 0, fokus->width(), fokus->height()));
        EXPECT_GE(plek.top(), 0) << gesien.last().toStdString();
        EXPECT_LE(plek.bottom(), blad->height()) << gesien.last().toStdString();
        // The ring is demanded only of items that have a toegangSoort property; reading a property
        // that does not exist gives an invalid QVariant, so other focus items, whatever they are,
        // pass this by. The ring is looked for among the direct children.
        if (fokus->property("toegangSoort").isValid()) {
            QQuickItem *ring = nullptr;
            for (QQuickItem *k : fokus->childItems()) {
                if (k->objectName() == QLatin1String("fokusRing"))
                    ring = k;
            }
            ASSERT_TRUE(ring) << gesien.last().toStdString();
            EXPECT_TRUE(ring->isVisible()) << gesien.last().toStdString();
        }
    }
    EXPECT_EQ(lyne(gesien), lyne(orde));
    // The walk ended on the share button, so one step back reaches the rounding group at its
    // chosen member.
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("rond0"));
    // Each arrow moves the focus and the choice together, from rond0 by way of rond1 to rond2, so
    // the model changes without Space or Enter.
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("rond2"));
    QObject *model = toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>();
    EXPECT_EQ(model->property("rond").toInt(), 2);
    // Left from the first choice wraps to the last; the group is one stop, now at rond2.
    QTest::keyClick(toets.venster(), Qt::Key_Left);
    QTest::keyClick(toets.venster(), Qt::Key_Left);
    QTest::keyClick(toets.venster(), Qt::Key_Left);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("rond3"));
    // Right from the last choice wraps round to rond0. Leaving the group with Tab and coming back
    // with Shift+Tab must then land on rond0 again, as the group is entered at whatever is chosen.
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("rond0"));
    // Puts the choice on rond2 once more, so that the next Shift+Tab leaves from the middle of the
    // group and must still skip the members before it.
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    toets.wag();
    EXPECT_EQ(model->property("rond").toInt(), 2);
    // Shift+Tab reaches "meer", and Enter presses it, which takes the count from 1 to 2.
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    QTest::keyClick(toets.venster(), Qt::Key_Return);
    toets.wag();
    EXPECT_EQ(model->property("mense").toInt(), 2);
    // "−" is enabled now, and so in the order again.
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("minder"));
    QTest::keyClick(toets.venster(), Qt::Key_Backtab);
    toets.wag();
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("tipSkuif"));
    // Each arrow is one slider step of half a percent, so two take the tip from 1500 to 1600. The
    // focus must stay on the slider.
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    QTest::keyClick(toets.venster(), Qt::Key_Right);
    toets.wag();
    EXPECT_EQ(model->property("tip").toInt(), 1600);
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("tipSkuif"));

    // The people stepper counts with the arrows; at one person the focus leaves the
    // disabled "−" for "+".
    QTest::keyClick(toets.venster(), Qt::Key_Tab);
    toets.wag();
    ASSERT_EQ(fokusNaam(toets), QStringLiteral("minder"));
    // From 2 the count goes to 3, back to 2 and then to 1. At 1 the button that has the focus
    // becomes disabled, and the focus must not be lost with it.
    QTest::keyClick(toets.venster(), Qt::Key_Up);
    QTest::keyClick(toets.venster(), Qt::Key_Down);
    QTest::keyClick(toets.venster(), Qt::Key_Down);
    toets.wag();
    EXPECT_EQ(model->property("mense").toInt(), 1);
    EXPECT_EQ(fokusNaam(toets), QStringLiteral("meer"));
    // At one person a further Down changes nothing; the count never falls below 1.
    QTest::keyClick(toets.venster(), Qt::Key_Down);
    EXPECT_EQ(model->property("mense").toInt(), 1);

    // A press of the mouse focuses without the ring.
    QQuickItem *pil = toets.vind(QStringLiteral("vooraf1250"));
    toets.klik(pil);
    EXPECT_TRUE(pil->hasActiveFocus());
    for (QQuickItem *k : pil->childItems()) {
        if (k->objectName() == QLatin1String("fokusRing")) {
            EXPECT_FALSE(k->isVisible());
        }
    }
}

// At 320, 360, 375 and 1400 wide the wordmark stops before the icon row; a bill of
// R 123 456 789,99 shows whole in the pay panel and in the bill field, and each receipt
// amount stays inside the receipt. Screenshots in both palettes.
TEST_F(TipSkerm, NarrowWideAndLongAmountsFitTheirBoxes)
{
    EXPECT_TRUE(QDir().mkpath(QStringLiteral(TIP_SKOTE)));
    for (const int breedte : {320, 360, 375, 1400}) {
        for (const bool donker : {false, true}) {
            SCOPED_TRACE(breedte);
            QmlVas toets({breedte, 1900});
            // The theme is told the same width as the window, since it keeps its own idea of the
            // screen's width; it is set before loading so that the layout starts out with it.
            ui::kit::TemaStaat::instance()->setSkermBreedte(breedte);
            laai(toets, donker, breedte);
            QQuickItem *invoer = toets.vind(QStringLiteral("rekeningInvoer"));
            // Nine digits before the comma are the most the field takes, and two after it make the
            // longest amount. The pay panel shows this with the 15% tip added for one person: 141
            // 975 308,49, again nine digits before the comma.
            toets.tik(invoer, QStringLiteral("123456789,99"));
            toets.wag(400);
            ASSERT_EQ(invoer->property("text").toString(), QStringLiteral("123456789,99"));

            // The parent of one of the icons is the row that holds them, and the row as a whole is
            // what the wordmark must stay clear of.
            QQuickItem *ikone = toets.vind(QStringLiteral("beginOor"))->parentItem();
            QQuickItem *merk = nullptr;
            for (QQuickItem *item : toets.items()) {
                if (item->objectName() == QLatin1String("woordmerk") && item->isVisible())
                    merk = item->parentItem(); // the clipping box
            }
            ASSERT_TRUE(merk && ikone);
            const QRectF merkBoks = merk->mapRectToScene(QRectF(0, 0, merk->width(), merk->height()));
            const QRectF ikoonBoks = ikone->mapRectToScene(QRectF(0, 0, ikone->width(), ikone->height()));
            EXPECT_FALSE(merkBoks.intersects(ikoonBoks)) << breedte;
            // An empty rectangle intersects nothing, so without this check a wordmark squeezed to
            // zero width would pass the one before.
            EXPECT_GT(merkBoks.width(), 0);

            // The bill field: the first digit starts inside, the caret's end is in view.
            const QRectF eerste = invoer->property("cursorRectangle").toRectF();
            QRectF begin;
            // Asks the text input where position 0 is drawn. A negative left edge would mean that
            // the text has scrolled and its first digits are cut off. Together with the caret,
            // which stands after the last digit once typing ends, this shows that the whole amount
            // is in view.
            QMetaObject::invokeMethod(invoer, "positionToRectangle", Q_RETURN_ARG(QRectF, begin), Q_ARG(int, 0));
            EXPECT_GE(begin.left(), 0);
            EXPECT_LE(eerste.right(), invoer->width());

            QQuickItem *strokie = toets.vind(QStringLiteral("strokie"));
            const QRectF strokieBoks = strokie->mapRectToScene(QRectF(0, 0, strokie->width(), strokie->height()));
            QQuickItem *elkeen = toets.vind(QStringLiteral("elkeen"));
            const QString bedrag = elkeen->property("text").toString();
            // The separators are matched as any non-word character, which includes the no-break
            // space. The anchors demand the whole amount, so a shortened text with an ellipsis
            // does not match.
            static const QRegularExpression heel(QStringLiteral("^R\\W?\\d{3}\\W\\d{3}\\W\\d{3},\\d{2}$"));
            EXPECT_TRUE(heel.match(bedrag).hasMatch()) << bedrag.toStdString();
            // The half unit allows for fractional text widths. The truncated check is needed
            // beside it, because a text that was elided fits its box too.
            EXPECT_LE(elkeen->property("contentWidth").toReal(), elkeen->width() + 0.5);
            EXPECT_FALSE(elkeen->property("truncated").toBool());
            for (QQuickItem *item : toets.items()) {
                // Qt's Text type has no public C++ class, so it is recognised by class name. Only
                // visible texts inside the receipt are measured.
                if (!item->isVisible() || !item->inherits("QQuickText") || !strokie->isAncestorOf(item))
                    continue;
                // A text item can be wider than its words, so the edge of the words has to be
                // worked out from the alignment. A right-aligned text 80 wide in an item 300 wide
                // at x 20 starts at 20 + 300 − 80 = 240 and ends at 320.
                const qreal links = item->mapToScene({0, 0}).x();
                const qreal wyd = item->property("contentWidth").toReal();
                const qreal x = item->property("horizontalAlignment").toInt() == Qt::AlignRight
                    ? links + item->width() - wyd
                    : item->property("horizontalAlignment").toInt() == Qt::AlignHCenter
                    ? links + (item->width() - wyd) / 2
                    : links;
                EXPECT_GE(x, strokieBoks.left()) << item->property("text").toString().toStdString();
                EXPECT_LE(x + wyd, strokieBoks.right()) << item->property("text").toString().toStdString();
            }
            // The keyboard's ring on a pill.
            QQuickItem *pil = toets.vind(QStringLiteral("vooraf1800"));
            invoer->setFocus(false); // the bill field's caret and ring gone before
            // Taken before the pill gets the focus, so that the ring is the difference between
            // this image and the next.
            const QImage voor = toets.prent();
            // The reason matters: focus given by Tab shows the ring, while focus from a mouse
            // press does not.
            pil->forceActiveFocus(Qt::TabFocusReason);
            const QImage prent = brenvala::test::skoot(
                toets,
                QStringLiteral(TIP_SKOTE "/tip-%1-%2.png")
                    .arg(breedte)
                    .arg(donker ? QStringLiteral("donker") : QStringLiteral("lig")),
                donker);
            brenvala::test::kykNaFokusRing(voor, prent, pil,
                                           donker ? ui::kit::donkerPalet().tamatie : ui::kit::ligPalet().tamatie);
            // Back to the width the other tests count on, as this value too lives in a singleton.
            ui::kit::TemaStaat::instance()->setSkermBreedte(393);
        }
    }
}

// The receipt and the share button lie below the first screenful: they are built after
// the window's first frame, in a place kept for them; in a window that shows no frame
// they still come, a moment later. Once there they follow the model and share.
TEST_F(TipSkerm, ReceiptAndShareButtonComeAfterTheFirstFrame)
{
    // The first round shows the window and the second never does, which covers both ways in which
    // the lower part gets built.
    for (const bool gewys : {true, false}) {
        SCOPED_TRACE(gewys ? "shown" : "never drawn");
        QmlVas toets({390, 844});
        // Built by hand and not with laai, because this test has to decide itself if and when a
        // window is shown. The harness still supplies the QML engine and the waiting.
        QQmlComponent komponent(&toets.engine());
        komponent.setData("import QtQuick\nimport Brenvala\n"
                          "BrenvalaTheme { id: wortel; width: 390; height: 844\n"
                          "  required property TipModel tip\n"
                          "  TipScreen { objectName: 'skerm'; anchors.fill: parent; model: wortel.tip } }",
                          QUrl(QStringLiteral("qrc:/toets/Onder.qml")));
        // createWithInitialProperties sets the required tip property during creation. The root is
        // owned by the unique_ptr; setting its parent item only makes it part of the window's
        // scene.
        std::unique_ptr<QObject> objek(komponent.createWithInitialProperties(TipModelle::eienskap(modelle.nuut())));
        ASSERT_NE(objek, nullptr) << komponent.errorString().toStdString();
        auto *wortel = qobject_cast<QQuickItem *>(objek.get());
        QQuickWindow venster;
        venster.resize(390, 844);
        wortel->setParentItem(venster.contentItem());
        // Searches again at each call, so it gives null before a part is built and the item
        // afterwards. That change is what the test watches.
        const auto vind = [&](const char *naam) { return wortel->findChild<QQuickItem *>(QLatin1String(naam)); };
        // Pending events alone must not bring the receipt; the two null checks below would fail if
        // it were built at once.
        QCoreApplication::processEvents();
        ASSERT_EQ(vind("strokie"), nullptr);
        ASSERT_EQ(vind("deel"), nullptr);
        QQuickItem *onder = vind("onder");
        ASSERT_NE(onder, nullptr);
        EXPECT_GT(onder->parentItem()->height(), 400); // kept for the receipt and the button
        if (gewys) {
            venster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster, 60000));
            // The platform draws the first frame.
            ASSERT_TRUE(QTest::qWaitFor([&] { return vind("deel") != nullptr; }, 60000));
        } else {
            // Two waits bracket the moment: nothing yet after 900 ms, and the button is there when
            // the full second has passed.
            toets.wag(900);
            ASSERT_EQ(vind("deel"), nullptr);
            toets.wag(100); // a second without a frame
        }
        ASSERT_NE(vind("deel"), nullptr);
        QQuickItem *strokie = vind("strokie");
        ASSERT_NE(strokie, nullptr);
        if (gewys) {
            (void)venster.grabWindow(); // lays the page out
            QQuickItem *rond = vind("rond");
            EXPECT_GE(strokie->mapToScene({0, 0}).y(), rond->mapToScene({0, rond->height()}).y());
            EXPECT_GT(strokie->height(), 200);
            // The late arrival of the receipt must not have scrolled the page.
            EXPECT_DOUBLE_EQ(vind("blad")->property("contentY").toReal(), 0);
        }

        // It follows the model like any part of the screen, and the button shares.
        QObject *tipModel = vind("skerm")->property("model").value<QObject *>();
        ASSERT_NE(tipModel, nullptr);
        EXPECT_FALSE(vind("deel")->isEnabled());
        // 200 with the 15% tip that a new model starts with makes 230,00, which one person pays in
        // full.
        tipModel->setProperty("rekening", QStringLiteral("200"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(vind("deel")->isEnabled());
        QQuickItem *elkeen = vind("elkeen");
        ASSERT_NE(elkeen, nullptr);
        EXPECT_TRUE(elkeen->property("text").toString().contains(QStringLiteral("230,00")));
        // Emits the button's signal by name, since in the second round there is no visible window
        // in which to click.
        QMetaObject::invokeMethod(vind("deel"), "clicked");
        EXPECT_EQ(toestel.gedeel.size(), 2);
        toestel.gedeel.clear();
        // Local objects are destroyed in reverse order, so the window goes before the root that
        // objek owns. The root is taken out of the window's scene first, while both still exist.
        wortel->setParentItem(nullptr);
    }
}
