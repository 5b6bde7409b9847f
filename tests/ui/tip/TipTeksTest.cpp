/*
 * Checks the texts made from a tip calculation: the message to share, the rows and pay panel of
 * the slip, and the clean-up of what is typed into the bill field. Results come either from a
 * hand-filled TipResult, which tests the wording apart from the arithmetic, or from TipCalculator
 * through a small helper. Texts follow the language in force at the moment of the call; TaalVas
 * sets it for a scope, and outside such a scope these tests expect Afrikaans.
 */
#include "ui/tip/TipTeks.h"

#include "TaalVas.h"

#include "core/geld/Money.h"

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::ui::tip;
using brenvala::test::TaalVas;
using brenvala::test::verwagteTeks;

namespace {

// A consistent bill of R1000 with 15% VAT inside: VAT is 100000 × 1500 / 11500 = 13043 cents, the
// tip is 15000, and the total of 115000 split over four gives 28750 each.
TipResult voorbeeld()
{
    TipResult r;
    r.billCents = 100000;
    r.grossCents = 100000;
    r.vatCents = 13043;
    r.vatBasisPoints = 1500;
    r.vatInclusive = true;
    r.tipCents = 15000;
    r.totalCents = 115000;
    r.perPersonCents = 28750;
    r.people = 4;
    r.effectiveBasisPoints = 1500;
    return r;
}

TipResult bereken(const QString &rekening, int tip, int mense, RoundTo rond, int btw, bool ingesluit)
{
    // The values are passed by position. Tip and VAT rate are both plain ints in basis points, so
    // swapping them would still compile.
    return TipCalculator::calculate({Money::parseToCents(rekening), tip, mense, rond, btw, ingesluit});
}

std::string bytes(const QString &s)
{
    // Comparing UTF-8 bytes tells a no-break space from an ordinary one, a difference that is
    // invisible in the text itself.
    return s.toUtf8().toStdString();
}

} // namespace

TEST(DeelTeks, WorkedExampleByteForByte)
{
    {
        // The block ends the English scope, so the same result is rendered in Afrikaans directly
        // after it.
        TaalVas en(Taal::EN);
        EXPECT_EQ(bytes(deelTeks(voorbeeld())), bytes(verwagteTeks(QStringLiteral("voorbeeld-en.txt"))));
        EXPECT_EQ(deelTitel(), QStringLiteral("Share via"));
    }
    EXPECT_EQ(bytes(deelTeks(voorbeeld())), bytes(verwagteTeks(QStringLiteral("voorbeeld-af.txt"))));
    EXPECT_EQ(deelTitel(), QStringLiteral("Deel via"));
}

TEST(DeelTeks, CalculatedResultsMatchExpectedFiles)
{
    struct Geval {
        const char *leer;
        Taal taal;
        bool ingesluit;
    };
    const Geval gevalle[] = {
        {"tafel-350-en.txt", Taal::EN, true},
        {"tafel-350-af.txt", Taal::AF, true},
        {"btw-by-350-en.txt", Taal::EN, false},
        {"btw-by-350-af.txt", Taal::AF, false},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.leer);
        TaalVas taal(g.taal);
        // One input for all four files; only the VAT flag changes the sums. Inside the price the
        // total is 405,00, on top of it 465,00.
        const TipResult r = bereken(QStringLiteral("350"), 1500, 3, RoundTo::R5, 1500, g.ingesluit);
        EXPECT_EQ(bytes(deelTeks(r)), bytes(verwagteTeks(QString::fromLatin1(g.leer))));
    }
}

TEST(DeelTeks, LinesFollowVatCasesAndPeople)
{
    TaalVas en(Taal::EN);
    struct Geval {
        const char *naam;
        TipResult r;
        QStringList lyne;
    };
    TipResult een = bereken(QStringLiteral("100"), 1000, 1, RoundTo::NONE, 0, true);
    TipResult nulBy = bereken(QStringLiteral("100"), 1000, 1, RoundTo::NONE, 0, false);
    TipResult groot = bereken(QStringLiteral("1234567,89"), 0, 1, RoundTo::NONE, 0, true);
    TipResult afgerond = voorbeeld();
    // Only some fields change, which shows what each line depends on. The VAT line goes because
    // the rate is 0, although vatCents still holds 13043, and the rate shown comes from
    // effectiveBasisPoints. totalCents stays 115000, and the expected R 1 150,00 shows that the
    // total is printed as given, not added up again.
    afgerond.tipCents = 15500;
    afgerond.effectiveBasisPoints = 1550;
    afgerond.people = 1;
    afgerond.vatBasisPoints = 0;
    const TipResult nul{};
    const Geval gevalle[] = {
        {"one person, no VAT: five lines",
         een,
         {"🧾 Our bill", "Bill: R 100,00", "Tip: R 10,00 (10%)", "Total: R 110,00", "— calculated with Brenvala"}},
        {"rate 0 with VAT to be added still has no VAT line",
         nulBy,
         {"🧾 Our bill", "Bill: R 100,00", "Tip: R 10,00 (10%)", "Total: R 110,00", "— calculated with Brenvala"}},
        {"large amounts keep grouping with ordinary spaces",
         groot,
         {"🧾 Our bill", "Bill: R 1 234 567,89", "Tip: R 0,00 (0%)", "Total: R 1 234 567,89",
          "— calculated with Brenvala"}},
        {"rounded tip shows the effective rate",
         afgerond,
         {"🧾 Our bill", "Bill: R 1 000,00", "Tip: R 155,00 (15,5%)", "Total: R 1 150,00",
          "— calculated with Brenvala"}},
        {"an all-zero result is still complete",
         nul,
         {"🧾 Our bill", "Bill: R 0,00", "Tip: R 0,00 (0%)", "Total: R 0,00", "— calculated with Brenvala"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString teks = deelTeks(g.r);
        EXPECT_EQ(teks.split(QLatin1Char('\n')), g.lyne);
        EXPECT_FALSE(teks.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(teks.contains(QStringLiteral("\n\n")));
        // The slip uses no-break spaces in its amounts, but the shared text must not contain one,
        // not even between the thousands.
        EXPECT_FALSE(teks.contains(Money::NBSP));
    }
}

TEST(Strokie, RowsFollowVatCasesRoundingAndPeople)
{
    using S = StrokieRy::Soort;
    struct Geval {
        const char *naam;
        Taal taal;
        TipResult r;
        // The tip the user picked, passed apart from the result because the result holds only the
        // effective rate. Where the two differ, as with 1500 against 1553, the slip gets a
        // rounding row.
        int gekoseTip;
        QList<StrokieRy> rye;
    };
    const Geval gevalle[] = {
        {"no VAT: one bill row",
         Taal::EN,
         bereken(QStringLiteral("200"), 1000, 1, RoundTo::NONE, 0, true),
         1000,
         {{S::Lyn, "Bill", "R\u00a0200,00"}, {S::Lyn, "Tip 10%", "R\u00a020,00"}}},
        {"one basis point already shows the note",
         Taal::AF,
         bereken(QStringLiteral("200"), 1000, 1, RoundTo::NONE, 1, true),
         1000,
         {{S::Lyn, "Rekening", "R\u00a0200,00"},
          {S::BtwNota, "  waarvan BTW 0,01%: R\u00a00,02", {}},
          {S::Lyn, "Brenvala 10%", "R\u00a020,00"}}},
        {"VAT added: bill without VAT and a VAT row",
         Taal::EN,
         bereken(QStringLiteral("350"), 1500, 3, RoundTo::R5, 1500, false),
         1500,
         {{S::Lyn, "Bill (excl. VAT)", "R\u00a0350,00"},
          {S::Lyn, "VAT 15%", "R\u00a052,50"},
          {S::Lyn, "Tip 15%", "R\u00a062,50"},
          {S::Afrond, "Rounded — actual tip is 15,53%", {}}}},
        {"VAT added in Afrikaans",
         Taal::AF,
         bereken(QStringLiteral("350"), 1500, 3, RoundTo::R5, 1500, false),
         1500,
         {{S::Lyn, "Rekening (sonder BTW)", "R\u00a0350,00"},
          {S::Lyn, "BTW 15%", "R\u00a052,50"},
          {S::Lyn, "Brenvala 15%", "R\u00a062,50"},
          {S::Afrond, "Afgerond — werklike brenvala is 15,53%", {}}}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        TaalVas taal(g.taal);
        EXPECT_EQ(strokie(g.r, g.gekoseTip).rye, g.rye);
    }
}

TEST(Strokie, PayPanelForOneAndForSeveral)
{
    // No TaalVas is in force yet, so the first half expects Afrikaans. A single payer gets no line
    // for the tip per person.
    const TipResult een = bereken(QStringLiteral("100"), 1500, 1, RoundTo::NONE, 1500, true);
    StrokieTeks s = strokie(een, 1500);
    EXPECT_EQ(s.titel, QStringLiteral("*** JOU STROKIE ***"));
    EXPECT_FALSE(s.meerMense);
    EXPECT_EQ(s.betaalKop, QStringLiteral("JY BETAAL"));
    EXPECT_TRUE(s.tipPerPersoon.isEmpty());
    EXPECT_EQ(s.totaalEtiket, QStringLiteral("TOTAAL"));

    TaalVas en(Taal::EN);
    // 1000 plus 15% is 1150, so each of four pays 287,50. The gross share is 250, which leaves
    // 37,50 as tip.
    const TipResult vier = bereken(QStringLiteral("1000"), 1500, 4, RoundTo::NONE, 1500, true);
    s = strokie(vier, 1500);
    EXPECT_TRUE(s.meerMense);
    EXPECT_EQ(s.betaalKop, QStringLiteral("EACH OF THE 4 PAYS"));
    EXPECT_EQ(s.elkeen, QStringLiteral("R\u00a0287,50"));
    EXPECT_EQ(s.tipPerPersoon, QStringLiteral("of which R\u00a037,50 is tip"));
    EXPECT_EQ(s.totaalBedrag, QStringLiteral("R\u00a01\u00a0150,00"));

    // A per-person amount below the gross share never shows a negative tip.
    TipResult vreemd = vier;
    // Now 1,00 less the share of 250,00 would be −249,00, and the text stops at zero. tipCents is
    // unchanged, so the figure is not simply the tip divided by four.
    vreemd.perPersonCents = 100;
    EXPECT_EQ(strokie(vreemd, 1500).tipPerPersoon, QStringLiteral("of which R\u00a00,00 is tip"));
}

TEST(RekeningFilter, NormalisesAndMovesTheCursor)
{
    struct Geval {
        const char *naam;
        QString voorgestel;
        // The cursor is a position in the proposed text; the expected one is the matching position
        // in the filtered text.
        int kursor;
        // No value means the edit is refused as a whole, which differs from an accepted empty
        // text.
        std::optional<Gefiltreer> verwag;
    };
    // The cursor moves back by one for each dropped character before it: in "12a34" it goes from 3
    // to 2, and in the pasted amount three drops take it from 10 to 7. A lone comma gains a zero
    // in front, so it moves forward to 2. The limit of nine digits applies before the comma and
    // after leading zeros are gone, so "0001234567,5" passes.
    const Geval gevalle[] = {
        {"first digit", "5", 1, Gefiltreer{"5", 1}},
        {"comma into empty", ",", 1, Gefiltreer{"0,", 2}},
        {"full stop into empty", ".", 1, Gefiltreer{"0,", 2}},
        {"full stop inside digits", "12.34", 3, Gefiltreer{"12,34", 3}},
        {"third decimal dropped", "12,345", 6, Gefiltreer{"12,34", 5}},
        {"leading zero dropped", "07", 2, Gefiltreer{"7", 1}},
        {"letter removed, cursor stays", "12a34", 3, Gefiltreer{"1234", 2}},
        {"pasted amount with symbol and spaces", "R 1 234,56", 10, Gefiltreer{"1234,56", 7}},
        {"minus never allowed", "-5", 2, Gefiltreer{"5", 1}},
        {"cursor never before the start", "abc5", 1, Gefiltreer{"5", 0}},
        {"tenth digit refused", "1234567890", 10, std::nullopt},
        {"ten digits pasted with leading zeros is fine", "0001234567,5", 12, Gefiltreer{"1234567,5", 9}},
        {"comma after nine digits accepted", "123456789,", 10, Gefiltreer{"123456789,", 10}},
        {"clearing is accepted", "", 0, Gefiltreer{"", 0}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const auto uit = filtreerRekening(g.voorgestel, g.kursor);
        // Asserted before the values are read, so inside the if both optionals are known to hold
        // one.
        ASSERT_EQ(uit.has_value(), g.verwag.has_value());
        if (uit) {
            EXPECT_EQ(uit->teks, g.verwag->teks);
            EXPECT_EQ(uit->kursor, g.verwag->kursor);
        }
    }
}
