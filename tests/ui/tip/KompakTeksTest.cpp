/*
 * Checks the wording of the layout choice, the VAT button and the compact result against literal
 * Afrikaans and English strings, then the tip steps and layout picks of TipModel. The expected
 * receipts come from TipCalculator results passed to kompakUitslag, so a change in the arithmetic
 * breaks them as much as a change in wording. The text functions take no language argument: they
 * follow the current one, so a TaalVas has to be in force before they are called. The model tests
 * build store, device, settings and model in that order, since each is handed to the next.
 */
#include "ui/tip/KompakTeks.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/tip/TipModel.h"

#include "OpnameToestel.h"
#include "TaalVas.h"

#include "core/geld/Money.h"
#include "core/platform/GeheueVoorkeure.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::ui::tip;
using brenvala::test::TaalVas;

namespace {

// Stands between R and the amount in formatted money. It looks like a plain space in a failure
// message but does not compare equal to one.
const QString NBSP = QStringLiteral("\u00a0");

QString r(const char *bedrag)
{
    return QStringLiteral("R") + NBSP + QString::fromUtf8(bedrag);
}

// The receipt rows as "label=amount|…".
std::string rye(const KompakUitslagTeks &t)
{
    QStringList uit;
    for (const auto &ry : t.rye)
        uit << ry.etiket + QLatin1Char('=') + ry.bedrag;
    return uit.join(QLatin1Char('|')).toStdString();
}

// Money is in cents and rates are in basis points, so 10000 with 1500 is R 100 at 15 %. Rounding
// comes last here so that it can default to none; the calculator's own input has it before the VAT
// rate.
TipResult uitslag(qint64 rekening, int tip, int mense, int btwBp, bool ingesluit, RoundTo rond = RoundTo::NONE)
{
    return TipCalculator::calculate({rekening, tip, mense, rond, btwBp, ingesluit});
}

} // namespace

TEST(UitlegTeks, TitlesFollowTheLanguageInMenuOrder)
{
    {
        TaalVas af(Taal::AF);
        EXPECT_EQ(uitlegTitel(0), QStringLiteral("Standaard"));
        EXPECT_EQ(uitlegTitel(1), QStringLiteral("Kompak"));
        EXPECT_EQ(uitlegTitel(2), QStringLiteral("Sakrekenaar"));
        EXPECT_EQ(uitlegBeskrywing(1), QStringLiteral("Alles op een skerm sonder om te rol. Vinnig vir een rekening."));
        EXPECT_EQ(uitlegKnoppieNaam(1), QStringLiteral("Uitleg: Kompak. Tik om te verander"));
    }
    // The block above has to close first: its guard sets Afrikaans on destruction, which would
    // undo the English set here.
    TaalVas en(Taal::EN);
    EXPECT_EQ(uitlegTitel(0), QStringLiteral("Standard"));
    EXPECT_EQ(uitlegTitel(1), QStringLiteral("Compact"));
    EXPECT_EQ(uitlegTitel(2), QStringLiteral("Calculator"));
    EXPECT_EQ(uitlegBeskrywing(2),
              QStringLiteral("A full calculator: add, subtract, multiply, divide, %, brackets and "
                             "memory. The answer is the bill."));
    EXPECT_EQ(uitlegKnoppieNaam(2), QStringLiteral("Layout: Calculator. Tap to change"));
    // An index on either side of 0..2 gives an empty title.
    EXPECT_EQ(uitlegTitel(3), QString());
    EXPECT_EQ(uitlegTitel(-1), QString());
}

TEST(UitlegTeks, VatButtonTitles)
{
    struct Geval {
        int bp;
        bool ingesluit;
        const char *af;
        const char *en;
    };
    // A rate of zero or below reads as no VAT whatever the flag says. In an added rate trailing
    // zeros go but inner ones stay: 1250 gives 12,5 and 1205 gives 12,05.
    const Geval gevalle[] = {
        {0, true, "Geen BTW nie", "No VAT"},           {-5, false, "Geen BTW nie", "No VAT"},
        {1500, true, "BTW ingesluit", "VAT included"}, {1500, false, "+ 15% BTW", "+ 15% VAT"},
        {1250, false, "+ 12,5% BTW", "+ 12,5% VAT"},   {1205, false, "+ 12,05% BTW", "+ 12,05% VAT"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.bp);
        {
            TaalVas af(Taal::AF);
            EXPECT_EQ(btwKnoppieTitel(g.bp, g.ingesluit).toStdString(), g.af);
        }
        TaalVas en(Taal::EN);
        EXPECT_EQ(btwKnoppieTitel(g.bp, g.ingesluit).toStdString(), g.en);
    }
}

TEST(KompakUitslag, HeadingAndTipShareByPeople)
{
    TaalVas af(Taal::AF);
    // R 100 with VAT inside plus a 15 % tip is R 115. One person has no share to explain, so
    // tipDeel stays empty.
    const KompakUitslagTeks een = kompakUitslag(uitslag(10000, 1500, 1, 1500, true), false);
    EXPECT_EQ(een.kop, QStringLiteral("JY BETAAL"));
    EXPECT_FALSE(een.kopAksent);
    EXPECT_EQ(een.bedrag, r("115,00"));
    EXPECT_EQ(een.tipDeel, QString());

    // Gross 100 cents, no tip, three people: 34 each, of which one cent is "tip".
    const KompakUitslagTeks drie = kompakUitslag(uitslag(100, 0, 3, 1500, true), false);
    EXPECT_EQ(drie.kop, QStringLiteral("ELKEEN VAN DIE 3 BETAAL"));
    EXPECT_TRUE(drie.kopAksent);
    EXPECT_EQ(drie.bedrag, r("0,34"));
    EXPECT_EQ(drie.tipDeel, QStringLiteral("waarvan ") + r("0,01") + QStringLiteral(" brenvala"));

    TaalVas en(Taal::EN);
    // The strings are fixed when kompakUitslag runs, so the result is converted again after the
    // switch; drie still holds Afrikaans.
    const KompakUitslagTeks drieEn = kompakUitslag(uitslag(100, 0, 3, 1500, true), false);
    EXPECT_EQ(drieEn.kop, QStringLiteral("EACH OF THE 3 PAYS"));
    EXPECT_EQ(drieEn.tipDeel, QStringLiteral("of which ") + r("0,01") + QStringLiteral(" is tip"));
    EXPECT_EQ(kompakUitslag(uitslag(100, 0, 1, 0, true), false).kop, QStringLiteral("YOU PAY"));
}

// The bill and VAT lines by VAT treatment and screen height; the tip line shows the
// effective rate, marked when rounded; the total closes it.
TEST(KompakUitslag, ReceiptLinesByVatAndShortScreen)
{
    struct Geval {
        const char *naam;
        TipResult uitslag;
        bool kort;
        std::string af;
    };
    const QString R = QStringLiteral("R") + NBSP;
    // Lets the expected rows below be typed with an ordinary space after R; each "R " becomes R
    // with the no-break space.
    auto s = [&](const char *t) { return QString::fromUtf8(t).replace(QStringLiteral("R "), R).toStdString(); };
    // Added VAT raises 10000 to 11500 and the tip is taken on that: 15 % is 1725. With VAT
    // included the tip is on the bill itself, so 12,5 % of 10000 is 1250. A short screen drops the
    // bill line only when no VAT is added; otherwise both lines stay.
    const Geval gevalle[] = {
        {"added", uitslag(10000, 1500, 1, 1500, false), false,
         s("Rekening (sonder BTW)=R 100,00|BTW 15%=R 15,00|Brenvala 15%=R 17,25")},
        {"added short", uitslag(10000, 1500, 1, 1500, false), true,
         s("Rekening (sonder BTW)=R 100,00|BTW 15%=R 15,00|Brenvala 15%=R 17,25")},
        {"included", uitslag(10000, 1250, 1, 1500, true), false, s("Rekening=R 100,00|Brenvala 12,5%=R 12,50")},
        {"included short", uitslag(10000, 1250, 1, 1500, true), true, s("Brenvala 12,5%=R 12,50")},
        {"no rate", uitslag(10000, 1000, 1, 0, false), false, s("Rekening=R 100,00|Brenvala 10%=R 10,00")},
        {"no rate short", uitslag(10000, 1000, 1, 0, false), true, s("Brenvala 10%=R 10,00")},
    };
    TaalVas af(Taal::AF);
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const KompakUitslagTeks t = kompakUitslag(g.uitslag, g.kort);
        EXPECT_EQ(rye(t), g.af);
        EXPECT_EQ(t.totaalEtiket, QStringLiteral("TOTAAL"));
        EXPECT_EQ(t.totaalBedrag.toStdString(), Money::format(g.uitslag.totalCents, true).toStdString());
    }

    // R 350 at 15 % for 3, up to R 5: 405 in all, an effective 15,71 %.
    TaalVas en(Taal::EN);
    // The tip starts at 5250, so each share is 40250 / 3, about 13417 cents, which goes up to
    // 13500. Three shares make 40500, and the tip absorbs the difference: 5500 on 35000 is 15,71
    // %, with the arrow marking the rounding.
    const KompakUitslagTeks afgerond = kompakUitslag(uitslag(35000, 1500, 3, 1500, true, RoundTo::R5), false);
    EXPECT_EQ(rye(afgerond), s("Bill=R 350,00|Tip 15,71% ↑=R 55,00"));
    EXPECT_EQ(afgerond.totaalEtiket, QStringLiteral("TOTAL"));
    EXPECT_EQ(afgerond.totaalBedrag, r("405,00"));
}

// "−" and "+" step by 50 and stay within 0..3000, also from a stored tip off the grid.
TEST(KompakModel, TipStepsClampAndTick)
{
    struct Geval {
        int gestoor;
        int stap;
        int verwag;
    };
    // The result is clamped, not snapped to a multiple of 50: 3200 - 50 is 3150 and ends at 3000,
    // while -40 + 50 stays at 10.
    const Geval gevalle[] = {
        {1500, -50, 1450}, {1500, 50, 1550}, {50, -50, 0},      {2950, 50, 3000},
        {25, -50, 0},      {2975, 50, 3000}, {3200, -50, 3000}, {-40, 50, 10},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.gestoor);
        GeheueVoorkeure voorkeure;
        // Has to be stored before the model is built, because the model takes its starting tip
        // from the store.
        EXPECT_TRUE(voorkeure.edit().putInt(QStringLiteral("tipBp"), g.gestoor).apply());
        brenvala::test::OpnameToestel toestel{voorkeure};
        AppToestand toestand;
        WortelInstellings instellings(toestel, toestand);
        TafelStatusHouer tafel;
        TipModel model(toestel, AlgemeneInstellings(voorkeure), instellings, tafel);
        // A stored tip outside 0..3000 is taken up unchanged; the limit applies only once a step
        // is made.
        ASSERT_EQ(model.tip(), g.gestoor);
        QSignalSpy tikke(&model, &TipModel::haptiek);
        // stapTip takes the new tip, not the difference, and ticks once even when the limit cuts
        // the step short.
        model.stapTip(model.tip() + g.stap);
        EXPECT_EQ(model.tip(), g.verwag);
        EXPECT_EQ(tikke.size(), 1);
    }
}

TEST(KompakModel, LayoutPickTicksAndReportsAlsoTheCurrentOne)
{
    GeheueVoorkeure voorkeure;
    brenvala::test::OpnameToestel toestel{voorkeure};
    AppToestand toestand;
    WortelInstellings instellings(toestel, toestand);
    instellings.stelUitleg(Uitleg::KOMPAK);
    TafelStatusHouer tafel;
    TipModel model(toestel, AlgemeneInstellings(voorkeure), instellings, tafel);
    QSignalSpy tikke(&model, &TipModel::haptiek);
    // Nothing in this test connects uitlegGekies to the settings, so a pick is only reported and
    // the model keeps the layout set above.
    QSignalSpy gekies(&model, &TipModel::uitlegGekies);
    model.kiesUitleg(1);
    model.kiesUitleg(2);
    ASSERT_EQ(gekies.size(), 2);
    EXPECT_EQ(gekies[0][0].toInt(), 1);
    EXPECT_EQ(gekies[1][0].toInt(), 2);
    EXPECT_EQ(tikke.size(), 2);
    EXPECT_EQ(model.uitleg(), 1); // the shell sets it
}
