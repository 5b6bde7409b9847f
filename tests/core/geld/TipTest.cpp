/*
 * Pins down the tip arithmetic in integer cents and basis points (1500 is 15%): VAT is split off
 * or added to give a gross, the tip is taken on that gross, and the total is shared among the
 * people. With a rounding step, the share is rounded up first, and total, tip and effective rate
 * are then worked back from it. Tables hold inputs beside exact results, including saturation at
 * the 64-bit limits. The label test also switches the shared language and restores it.
 */
#include "core/geld/Tip.h"
#include "core/geld/Taalstaat.h"

#include "QStringDruk.h"

#include <gtest/gtest.h>

#include <limits>

namespace brenvala {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not search an unnamed
// namespace, so this stays outside the one below. With it a failed comparison of results shows
// readable fields.
void PrintTo(const TipResult &r, std::ostream *os)
{
    *os << r.toString().toStdString();
}

namespace {

constexpr qint64 MAX64 = std::numeric_limits<qint64>::max();
constexpr qint64 MIN64 = std::numeric_limits<qint64>::min();
constexpr qint32 MAX32 = std::numeric_limits<qint32>::max();
constexpr qint32 MIN32 = std::numeric_limits<qint32>::min();

struct Berekening {
    TipInput in;
    qint64 gross, vat, tip, total, perPerson;
    qint32 people, effective;
    bool rounded;
    // Compared separately because TipResult derives it by a method. It rounds to the nearest cent:
    // 2900 over 3 people gives 967, and 1000 over 3 gives 333.
    qint64 tipPerPersoon;
};

TEST(TipCalculator, WorkedExamples)
{
    // Third row traced: 45000 plus 15% VAT is 51750 gross, and 15% of that is 7762.5, so the tip
    // is 7763 and the total 59513. A third is about 19837.67, which goes up to the next R5 step,
    // 20000. The total becomes 60000, the tip 60000 - 51750 = 8250, and the effective rate 8250 /
    // 51750, or 1594 basis points. A people count below 1 is taken as 1.
    const Berekening gevalle[] = {
        {{45000, 1500, 3, RoundTo::NONE, 1500, true}, 45000, 5870, 6750, 51750, 17250, 3, 1500, false, 2250},
        {{45000, 1500, 3, RoundTo::R10, 1500, true}, 45000, 5870, 9000, 54000, 18000, 3, 2000, true, 3000},
        {{45000, 1500, 3, RoundTo::R5, 1500, false}, 51750, 6750, 8250, 60000, 20000, 3, 1594, true, 2750},
        {{10001, 1000, 3, RoundTo::NONE, 0, true}, 10001, 0, 1000, 11001, 3667, 3, 1000, false, 333},
        {{12345, 1250, 0, RoundTo::R1, 1500, true}, 12345, 1610, 1555, 13900, 13900, 1, 1260, true, 1555},
        {{100, 1500, 3, RoundTo::R10, 1500, true}, 100, 13, 2900, 3000, 1000, 3, 290000, true, 967},
        {{0, 1500, 2, RoundTo::R10, 1500, true}, 0, 0, 0, 0, 0, 2, 1500, false, 0},
        // A negative bill is a bill of 0, never rounded; a negative tip rate is 0.
        {{-500, 1500, 2, RoundTo::R10, 1500, true}, 0, 0, 0, 0, 0, 2, 1500, false, 0},
        {{-500, -100, 2, RoundTo::R10, 1500, true}, 0, 0, 0, 0, 0, 2, 0, false, 0},
        {{10000, -100, -4, RoundTo::NONE, -1500, false}, 10000, 0, 0, 10000, 10000, 1, 0, false, 0},
        // Rounding that lands exactly on a step changes nothing.
        {{30000, 0, 3, RoundTo::R10, 0, true}, 30000, 0, 0, 30000, 10000, 3, 0, false, 0},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.in.toString().toStdString());
        const TipResult r = TipCalculator::calculate(g.in);
        TipResult verwag;
        // The result carries the clamped bill and VAT rate, not the raw input, so negatives are
        // expected back as 0.
        verwag.billCents = g.in.billCents > 0 ? g.in.billCents : 0;
        verwag.grossCents = g.gross;
        verwag.vatCents = g.vat;
        verwag.vatBasisPoints = g.in.vatBasisPoints > 0 ? g.in.vatBasisPoints : 0;
        verwag.vatInclusive = g.in.vatInclusive;
        verwag.tipCents = g.tip;
        verwag.totalCents = g.total;
        verwag.perPersonCents = g.perPerson;
        verwag.people = g.people;
        verwag.effectiveBasisPoints = g.effective;
        verwag.wasRounded = g.rounded;
        EXPECT_EQ(r, verwag);
        EXPECT_EQ(r.tipPerPersoon(), g.tipPerPersoon);
    }
}

TEST(TipCalculator, ExtremeInputsSaturate)
{
    // Sane inputs never get near these limits; here no product may wrap around.
    struct Geval {
        TipInput in;
        qint64 gross, vat, tip, total, perPerson;
        qint32 effective;
    };
    // In the third row the share of about 4294967298 cents goes up to 4294968000, and multiplying
    // by MAX32 people passes MAX64. In the fourth the gross is 0, so no rate can be derived and
    // the requested one is reported. In the last, 214748 cents on a 1 cent bill is 2147480000
    // basis points, just under MAX32.
    const Geval gevalle[] = {
        {{MAX64, MAX32, 1, RoundTo::NONE, MAX32, false}, MAX64, MAX64, MAX64, MAX64, MAX64, 10000},
        {{MAX64, 1500, 1, RoundTo::NONE, 0, true}, MAX64, 0, 1383505805528216371, MAX64, MAX64, 1500},
        // The rounded total saturates back to the old one, so the tip left is 0.
        {{MAX64, 1500, MAX32, RoundTo::R10, MAX32, true}, MAX64, 9223329087381794876, 0, MAX64, 4294968000, 0},
        {{MIN64, MAX32, MAX32, RoundTo::R10, MIN32, false}, 0, 0, 0, 0, 0, MAX32},
        {{1, MAX32, 1, RoundTo::NONE, 0, true}, 1, 0, 214748, 214749, 214749, 2147480000},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.in.toString().toStdString());
        const TipResult r = TipCalculator::calculate(g.in);
        EXPECT_EQ(r.grossCents, g.gross);
        EXPECT_EQ(r.vatCents, g.vat);
        EXPECT_EQ(r.tipCents, g.tip);
        EXPECT_EQ(r.totalCents, g.total);
        EXPECT_EQ(r.perPersonCents, g.perPerson);
        EXPECT_EQ(r.effectiveBasisPoints, g.effective);
        EXPECT_GE(r.tipPerPersoon(), 0);
    }
}

TEST(Vat, SplitsIncludedAndAddedVat)
{
    struct Geval {
        qint64 cents;
        qint32 bp;
        bool inclusive;
        VatSplit verwag;
    };
    // For included VAT the net is rounded and the VAT is the remainder, so the two parts add up to
    // the gross: 3 cents at 15% has a net of 2.6, rounded to 3, which leaves 0 VAT.
    const Geval gevalle[] = {
        {11500, 1500, true, {1500, 11500}},
        {10000, 1500, false, {1500, 11500}},
        {3, 1500, true, {0, 3}},
        {45000, 1500, true, {5870, 45000}},
        {-100, 1500, false, {0, 0}},
        {100, 0, false, {0, 100}},
        {100, -1500, true, {0, 100}},
        {MAX64, MAX32, false, {MAX64, MAX64}},
        {MAX64, MAX32, true, {9223329087381794876, MAX64}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.cents);
        const VatSplit s = Vat::split(g.cents, g.bp, g.inclusive);
        EXPECT_EQ(s, g.verwag) << s.toString().toStdString();
    }
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ((VatSplit{1500, 11500}.netCents()), 10000);
}

TEST(Tip, CentsRoundHalfUpWithoutClamping)
{
    EXPECT_EQ(Tip::cents(45000, 1500), 6750);
    EXPECT_EQ(Tip::cents(3333, 1500), 500); // 499,95 rounds up
    EXPECT_EQ(Tip::cents(3332, 1500), 500); // 499,8
    // Half a unit is added before dividing: -15000000 + 5000 is -14995000, and divided by 10000
    // that is -1499.5, cut to -1499.
    EXPECT_EQ(Tip::cents(-10000, 1500), -1499); // negative products truncate toward zero
    EXPECT_EQ(Tip::cents(10000, -1500), -1499);
    EXPECT_EQ(Tip::cents(MAX64, MAX32), MAX64);
    EXPECT_EQ(Tip::cents(MIN64, MAX32), MIN64);
}

TEST(RoundTo, StepsNamesAndLabelsFollowTheLanguage)
{
    auto &staat = Taalstaat::instance();
    // No fixture restores the language here, so it is done by hand at the end. The checks in
    // between are non-fatal, so a failing one still reaches that line.
    const Taal voor = staat.huidige();
    EXPECT_EQ(cents(RoundTo::NONE), 0);
    EXPECT_EQ(cents(RoundTo::R1), 100);
    EXPECT_EQ(cents(RoundTo::R5), 500);
    EXPECT_EQ(cents(RoundTo::R10), 1000);
    for (RoundTo r : ALLE_ROUNDTO)
        EXPECT_EQ(roundToVanNaam(naam(r)), r);
    // Names are case-sensitive, and an unknown one gives nullopt rather than NONE.
    EXPECT_EQ(roundToVanNaam(QStringLiteral("r5")), std::nullopt);
    EXPECT_EQ(static_cast<int>(RoundTo::R10), 3);

    staat.setHuidige(Taal::AF);
    EXPECT_EQ(label(RoundTo::NONE), QStringLiteral("Geen"));
    staat.setHuidige(Taal::EN);
    EXPECT_EQ(label(RoundTo::NONE), QStringLiteral("None"));
    EXPECT_EQ(label(RoundTo::R5), QStringLiteral("R5"));
    staat.setHuidige(voor);
}

TEST(TipRecords, TextFormAndHash)
{
    const TipInput in{45000, 1500, 3, RoundTo::R10, 1500, true};
    EXPECT_EQ(in.toString(),
              QStringLiteral("TipInput(billCents=45000, tipBasisPoints=1500, people=3, roundTo=R10, "
                             "vatBasisPoints=1500, vatInclusive=true)"));
    TipInput ander = in;
    ander.people = 4;
    EXPECT_NE(in, ander);
    // Equal records must hash equally to work as keys in a QHash or QSet.
    EXPECT_EQ(qHash(in), qHash(TipInput{45000, 1500, 3, RoundTo::R10, 1500, true}));
    EXPECT_EQ(BtwInstelling({1500, true}).toString(), QStringLiteral("BtwInstelling(bp=1500, ingesluit=true)"));
}

} // namespace
} // namespace brenvala
