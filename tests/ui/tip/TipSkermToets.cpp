/*
 * Drives the tip screen the way a user does, by typing and clicking, and compares the texts on
 * show and the shared text with literal lines and expected files. The fixture puts a recording
 * device behind ui::LocalToestel, so a share lands in a list that the test can read. The receipt
 * tests load the screen, fill in one fixed restaurant bill and then read the slip; the others
 * change the mode, language, palette or letter scale. Language and theme state are shared between
 * tests, so a test that sets them directly puts them back at its end.
 */
#include "../QmlToets.h"
#include "OpnameToestel.h"
#include "TaalVas.h"

#include "core/platform/GeheueVoorkeure.h"
#include "ui/kit/Kleur.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/Ongedaan.h"
#include "ui/kit/Taal.h"
#include "ui/kit/TemaStaat.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::test::OpnameToestel;
using brenvala::test::QmlToets;
using brenvala::test::verwagteTeks;

namespace {

const QString NBSP = QStringLiteral("\u00a0");

// The texts a user sees inside `item`, top to bottom: visible, not faded out.
QStringList sigbareTekste(QQuickItem *item)
{
    QStringList uit;
    // Returning here skips the whole subtree, so texts under a faded-out parent do not count
    // although they are themselves opaque. Only an opacity of exactly 0 hides an item: a text
    // halfway through a fade is still listed, which is why callers wait for animations before they
    // read.
    if (!item || !item->isVisible() || item->opacity() == 0)
        return uit;
    if (item->inherits("QQuickText")) {
        const QString teks = item->property("text").toString();
        if (!teks.isEmpty())
            uit << teks;
    }
    // The order is that of the item tree, with an item's own text before its children's; no
    // coordinates are compared.
    for (QQuickItem *kind : item->childItems())
        uit << sigbareTekste(kind);
    return uit;
}

// The expected lines with the no-break space that amounts carry after "R".
std::string metNbsp(QStringList lyne)
{
    // The lookahead leaves the digit out of the match, so only the space is replaced: "R 350,00"
    // becomes "R", a no-break space and "350,00". Spaces between words, as in "EACH OF THE 3
    // PAYS", stay ordinary.
    static const QRegularExpression bedrag(QStringLiteral("R (?=\\d)"));
    for (QString &lyn : lyne)
        lyn.replace(bedrag, QStringLiteral("R") + NBSP);
    return lyne.join(QLatin1Char('|')).toStdString();
}

std::string lyne(const QStringList &tekste)
{
    return tekste.join(QLatin1Char('|')).toStdString();
}

class TipSkerm : public ::testing::Test
{
protected:
    // LocalToestel holds a plain pointer to a member of this fixture, so TearDown must take it
    // away before the fixture is destroyed.
    void SetUp() override { ui::LocalToestel::stel(&toestel); }
    void TearDown() override { ui::LocalToestel::stel(nullptr); }

    // The tip screen inside the theme root, in a window tall enough for all of it.
    QQuickItem *laai(QmlToets &toets, bool donker = false)
    {
        // The screen signals the user's VAT choice, and the handler here writes it back into btw,
        // keeping the rate and replacing only ingesluit.
        return toets.laai(QStringLiteral("BrenvalaTheme { width: 390; height: 1900; donker: %1\n"
                                         "  TipScreen { id: s; objectName: 'skerm'; anchors.fill: parent\n"
                                         "    onBtwIngesluit: (i) => s.btw = { bp: s.btw.bp, ingesluit: i } } }")
                              .arg(donker ? QStringLiteral("true") : QStringLiteral("false")));
    }

    // Types the bill and picks 15 %, three people and R5, as in a restaurant.
    void vulIn(QmlToets &toets)
    {
        toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("350"));
        toets.klik(toets.vind(QStringLiteral("vooraf1500")));
        // The count starts at one person, so two clicks make three.
        toets.klik(toets.vind(QStringLiteral("meer")));
        toets.klik(toets.vind(QStringLiteral("meer")));
        toets.klik(toets.vind(QStringLiteral("rond2")));
        toets.wag(400); // let the amount's cross-fade end
    }

    GeheueVoorkeure voorkeure;
    // Built with a reference to voorkeure, so it must be declared after it.
    OpnameToestel toestel{voorkeure};
};

} // namespace

// The slip's numbers follow from R350 with 15% VAT inside: VAT is 350 × 15 / 115 = 45,65. A 15%
// tip of 52,50 gives 402,50, which rounding to R5 makes 405. The tip is then 55, or 55 / 350 =
// 15,71% of the bill, and each of the three pays 135, of which 55 / 3 = 18,33 is tip.
TEST_F(TipSkerm, ReceiptAndShareTextForABillInBothLanguages)
{
    struct Geval {
        Taal taal;
        QStringList strokie;
        const char *deel;
    };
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
        // Both languages run in one fixture, so without this the second pass would find four
        // entries instead of two.
        toestel.gedeel.clear();
        QmlToets toets({390, 1900});
        brenvala::test::TaalVas taal(g.taal);
        laai(toets);
        vulIn(toets);
        EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QStringLiteral("350"));
        EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("3"));
        EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")))), metNbsp(g.strokie));

        toets.klik(toets.vind(QStringLiteral("deel")));
        // One share records two strings, the text and then the title. The size is asserted first
        // because the lines below index into the list.
        ASSERT_EQ(toestel.gedeel.size(), 2);
        EXPECT_EQ(toestel.gedeel[0].toUtf8().toStdString(),
                  verwagteTeks(QString::fromLatin1(g.deel)).toUtf8().toStdString());
        EXPECT_EQ(toestel.gedeel[1], g.taal == Taal::EN ? QStringLiteral("Share via") : QStringLiteral("Deel via"));
    }
}

// With VAT on top, 350 + 52,50 gives 402,50, and the tip is worked out on that sum. 15% is 60,38,
// the total of 462,88 rounds to 465, and the tip becomes 62,50, which is 62,50 / 402,50 = 15,53%.
// Each of three pays 155, with 20,83 of it tip.
TEST_F(TipSkerm, VatSwitchedOffAddsVatOnTheReceipt)
{
    QmlToets toets({390, 1900});
    brenvala::test::TaalVas en(Taal::EN);
    laai(toets);
    vulIn(toets);
    toets.klik(toets.vind(QStringLiteral("btwKaart")));
    // The card swaps its texts after the click; reading too early could list the old ones as well.
    toets.wag(400);
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("btwKaart")))),
              "Add 15% VAT|The amount above excludes VAT");
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")))),
              metNbsp({"*** YOUR SLIP ***", "Bill (excl. VAT)", "R 350,00", "VAT 15%", "R 52,50", "Tip 15%",
                       "R 62,50", "Rounded — actual tip is 15,53%", "TOTAL", "R 465,00", "EACH OF THE 3 PAYS",
                       "R 155,00", "of which R 20,83 is tip"}));
    toets.klik(toets.vind(QStringLiteral("deel")));
    ASSERT_EQ(toestel.gedeel.size(), 2);
    EXPECT_EQ(toestel.gedeel[0].toUtf8().toStdString(),
              verwagteTeks(QStringLiteral("btw-by-350-en.txt")).toUtf8().toStdString());
}

TEST_F(TipSkerm, BillFieldRefusesATenthDigitAndShareNeedsACent)
{
    QmlToets toets({390, 1900});
    laai(toets);
    QQuickItem *deel = toets.vind(QStringLiteral("deel"));
    QQuickItem *invoer = toets.vind(QStringLiteral("rekeningInvoer"));
    EXPECT_TRUE(toets.vind(QStringLiteral("plekhouer"))->isVisible());
    EXPECT_FALSE(deel->isEnabled());
    // A typed full stop appears as a comma. The field now holds text but the bill is still zero
    // cents, so sharing stays disabled and the click below must record nothing.
    toets.tik(invoer, QStringLiteral("0.00"));
    EXPECT_EQ(invoer->property("text").toString(), QStringLiteral("0,00"));
    EXPECT_FALSE(deel->isEnabled());
    toets.klik(deel);
    EXPECT_TRUE(toestel.gedeel.isEmpty());

    QObject *model = toets.vind(QStringLiteral("skerm"))->property("model").value<QObject *>();
    // Clearing the bill through the model also shows that the field follows it, not only the other
    // way round.
    model->setProperty("rekening", QString());
    toets.wag();
    EXPECT_EQ(invoer->property("text").toString(), QString());
    toets.tik(invoer, QStringLiteral("1234567890"));
    // Only the tenth digit is refused; the nine before it stay in both the field and the model.
    EXPECT_EQ(invoer->property("text").toString(), QStringLiteral("123456789"));
    EXPECT_EQ(model->property("rekening").toString(), QStringLiteral("123456789"));
    EXPECT_TRUE(deel->isEnabled());
}

TEST_F(TipSkerm, StartOverOffersUndoThroughTheShell)
{
    QmlToets toets({390, 1900});
    laai(toets);
    ui::Ongedaan *aanbod = nullptr;
    // Starting over clears the screen at once and announces an undo object here; running that
    // object brings back both the bill and the four people.
    auto verbinding = QObject::connect(ui::LocalOngedaan::instance(), &ui::LocalOngedaan::aangebied,
                                       [&](ui::Ongedaan *o) { aanbod = o; });
    toets.tik(toets.vind(QStringLiteral("rekeningInvoer")), QStringLiteral("250"));
    for (int i = 0; i < 3; ++i)
        toets.klik(toets.vind(QStringLiteral("meer")));
    toets.klik(toets.vindSpraak(QStringLiteral("Begin oor")));
    EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QString());
    EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("1"));
    ASSERT_NE(aanbod, nullptr);
    EXPECT_EQ(aanbod->teks(), QStringLiteral("Begin oor"));
    aanbod->voerUit();
    toets.wag();
    EXPECT_EQ(toets.vind(QStringLiteral("rekeningInvoer"))->property("text").toString(), QStringLiteral("250"));
    EXPECT_EQ(toets.vind(QStringLiteral("telling"))->property("text").toString(), QStringLiteral("4"));
    // The lambda writes to a local of this test and the connection has no receiver object to end
    // it, so it is cut by hand.
    QObject::disconnect(verbinding);
}

TEST_F(TipSkerm, TableModeShowsNoSectionsAndNoStartOver)
{
    QmlToets toets({390, 1900});
    QQuickItem *tema = laai(toets);
    QQuickItem *skerm = toets.vind(QStringLiteral("skerm"));
    EXPECT_TRUE(toets.vind(QStringLiteral("privaat"))->isVisible());
    // Mode 1 hides the private part and the start-over button but keeps the settings button. Going
    // back to 0 shows that the change can be reversed on a loaded screen.
    skerm->setProperty("modus", 1);
    toets.wag();
    EXPECT_FALSE(toets.vind(QStringLiteral("privaat"))->isVisible());
    EXPECT_FALSE(toets.vind(QStringLiteral("beginOor"))->isVisible());
    EXPECT_TRUE(toets.vind(QStringLiteral("instellings"))->isVisible());
    skerm->setProperty("modus", 0);
    toets.wag();
    EXPECT_TRUE(toets.vind(QStringLiteral("beginOor"))->isVisible());
    (void)tema;
}

TEST_F(TipSkerm, LanguageSwitchUnderTheShownScreen)
{
    QmlToets toets({390, 1900});
    laai(toets);
    EXPECT_EQ(toets.vind(QStringLiteral("leuse"))->property("text").toString(),
              QStringLiteral("Wat los ons vir die kelner?"));
    // The language changes after loading, so the texts must update in place. Index 1 is English
    // and 0 Afrikaans.
    ui::Taalstaat::instance()->setHuidige(1);
    toets.wag();
    EXPECT_EQ(toets.vind(QStringLiteral("leuse"))->property("text").toString(),
              QStringLiteral("What do we leave the waiter?"));
    EXPECT_EQ(toets.vind(QStringLiteral("menseWoord"))->property("text").toString(), QStringLiteral("just me"));
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("rond0")))), "None");
    EXPECT_EQ(lyne(sigbareTekste(toets.vind(QStringLiteral("strokie")))).substr(0, 17), "*** YOUR SLIP ***");
    // Later tests read Afrikaans texts without choosing a language, so the shared state must go
    // back.
    ui::Taalstaat::instance()->setHuidige(0);
}

TEST_F(TipSkerm, ScreenshotsInBothPalettesAndLanguages)
{
    QDir().mkpath(QStringLiteral(TIP_SKOTE));
    for (bool donker : {false, true}) {
        for (Taal taal : {Taal::AF, Taal::EN}) {
            QmlToets toets({390, 1900});
            brenvala::test::TaalVas t(taal);
            laai(toets, donker);
            vulIn(toets);
            const QImage prent = toets.prent();
            const int hoogte = int(toets.vind(QStringLiteral("blad"))->property("contentHeight").toReal());
            const QString naam = QStringLiteral(TIP_SKOTE "/tip-%1-%2.png")
                                     .arg(donker ? QStringLiteral("donker") : QStringLiteral("lig"),
                                          taal == Taal::EN ? QStringLiteral("en") : QStringLiteral("af"));
            // contentHeight is in logical units while QImage::copy counts device pixels, hence the
            // ratio: at a ratio of 2, a height of 1500 needs 3000 rows. The crop drops the empty
            // window below the content.
            ASSERT_TRUE(prent.copy(0, 0, prent.width(), int(hoogte * prent.devicePixelRatio())).save(naam));
            // A point just inside the corner lies on bare background, so it shows whether the
            // right palette was painted.
            const QColor agter = prent.pixelColor(2, 2);
            EXPECT_EQ(agter, donker ? ui::donkerPalet().papier : ui::ligPalet().papier);
        }
    }
}

TEST_F(TipSkerm, LittleRoomStacksTheHeaderAndWrapsThePresets)
{
    QmlToets toets({390, 1900});
    // Set before loading, so that the screen is built with little room from the start.
    ui::TemaStaat::instance()->setStelselLetterskaal(1.4); // 1.4 × 393 / 390 > 1.25
    laai(toets);
    toets.wag();
    ASSERT_TRUE(ui::TemaStaat::instance()->minPlek());
    auto *tien = toets.vind(QStringLiteral("vooraf1000"));
    auto *agtien = toets.vind(QStringLiteral("vooraf1800"));
    const QPointF tienPlek = tien->mapToScene({0, 0});
    const QPointF agtienPlek = agtien->mapToScene({0, 0});
    EXPECT_GT(agtienPlek.y(), tienPlek.y()); // 18% starts the second row
    // An equal left edge and width show that 18% stands straight under 10%, in the same column of
    // the grid.
    EXPECT_DOUBLE_EQ(agtienPlek.x(), tienPlek.x());
    EXPECT_DOUBLE_EQ(agtien->width(), tien->width());
    const qreal knoppe = toets.vind(QStringLiteral("instellings"))->mapToScene({0, 0}).y();
    QQuickItem *woordmerk = nullptr;
    // Only a visible item of this name has a place worth measuring, so hidden ones are passed
    // over; if several are visible, the last one counts.
    for (QQuickItem *item : toets.items()) {
        if (item->objectName() == QLatin1String("woordmerk") && item->isVisible())
            woordmerk = item;
    }
    ASSERT_NE(woordmerk, nullptr);
    EXPECT_LT(knoppe + 44, woordmerk->mapToScene({0, 0}).y()); // buttons on a line of their own above
    QDir().mkpath(QStringLiteral(TIP_SKOTE));
    EXPECT_TRUE(toets.prent().save(QStringLiteral(TIP_SKOTE "/tip-min-plek.png")));
    ui::TemaStaat::instance()->setStelselLetterskaal(1.0);
}
