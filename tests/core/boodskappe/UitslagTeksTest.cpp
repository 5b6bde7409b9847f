/*
 * Checks the plain-text summary that uitslagTeks builds from a bill, a settlement, a VAT setting,
 * a tip rate, payment lines and a language. The first test feeds it hand-made settlements, so that
 * each optional part of the text can be switched on or off; the second lets Settle::settle work
 * the settlement out from claims and passes the result on. Whole strings are compared, so a
 * changed blank line or indent fails a case just as a wrong amount does.
 */
#include "core/boodskappe/UitslagTeks.h"
#include "core/split/Settle.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

TableBill rekening()
{
    TableBill b;
    b.sessionId = QStringLiteral("S1");
    b.hostName = QStringLiteral("Thandi");
    b.tipBp = 2000; // the bill's own tip is never the result's
    return b;
}

Settlement tweeMense()
{
    // The figures fit together: the subtotals 11750 + 2750 and the 6000 unclaimed make the bill of
    // 20500, and the totals 15295 + 3000 make the 18295 paid. Keep both sums right when changing
    // an amount.
    Settlement s;
    s.billCents = 20500;
    s.unclaimedCents = 6000;
    s.paidCents = 18295;
    // The last number of a line is how many people share it: 2 prints as (÷2), 1 prints nothing.
    s.people = {PersonBill{QStringLiteral("Ann"),
                           {{QStringLiteral("Burger"), 12000, 1}, {QStringLiteral("Afslag"), -250, 2}},
                           11750,
                           1763,
                           1782,
                           15295,
                           0},
                PersonBill{QStringLiteral("Ben"),
                           {{QStringLiteral("Castle (1 of 3)"), 3000, 1}, {QStringLiteral("Afslag"), -250, 2}},
                           2750,
                           0,
                           250,
                           3000,
                           0}};
    return s;
}

TEST(UitslagTeks, LineByLine)
{
    Settlement niemand;
    niemand.billCents = 20500;
    Settlement gedeel = tweeMense(); // unclaimed items spread over everybody
    // 11750 + 6000 = 17750, so the subtotals now reach the full 20500 although unclaimedCents
    // still says 6000. Nothing else differs from the "VAT added af" case, so this alone must
    // silence the warning.
    gedeel.people[0].subtotalCents = 17750;
    Settlement een;
    een.billCents = 123456;
    een.paidCents = 135802;
    // A 10% tip on 123456 is 12345.6, rounded to 12346, which gives 135802; the VAT is already
    // inside the bill and adds nothing. With no lines the name and total must still be printed.
    een.people = {PersonBill{QStringLiteral("Ann"), {}, 123456, 0, 12346, 135802, 0}};

    const struct {
        const char *naam;
        Settlement s;
        BtwInstelling btw;
        // In basis points, 1250 giving "12,5%". No case uses the 2000 set on the bill, so a text
        // that took the bill's own rate would fail.
        qint32 tipBp;
        QStringList betaal;
        Taal taal;
        const char *teks;
    } gevalle[] = {
        {"nobody, no VAT",
         niemand,
         {0, false},
         1500,
         {},
         Taal::AF,
         "🧾 Thandi se tafel: wie betaal wat\n"
         "Rekening R 205,00 + 15% brenvala\n\n\n"
         "Totaal: R 0,00\n"
         "— bereken met Brenvala"},
        {"nobody, negative VAT rate counts as none",
         niemand,
         {-1, false},
         0,
         {},
         Taal::EN,
         "🧾 Thandi's table: who pays what\n"
         "Bill R 205,00 + 0% tip\n\n\n"
         "Total: R 0,00\n"
         "— calculated with Brenvala"},
        {"VAT added, warning, payment lines",
         tweeMense(),
         {1500, false},
         1250,
         {QStringLiteral("FNB 123"), QStringLiteral("Tak 250655")},
         Taal::EN,
         "🧾 Thandi's table: who pays what\n"
         "Bill R 205,00 + 15% VAT + 12,5% tip\n\n"
         "• Ann: R 152,95\n"
         "    Burger  R 120,00\n"
         "    Afslag (÷2)  -R 2,50\n"
         "• Ben: R 30,00\n"
         "    Castle (1 of 3)  R 30,00\n"
         "    Afslag (÷2)  -R 2,50\n\n"
         "Total: R 182,95\n"
         "⚠️ R 60,00 not picked yet\n\n"
         "💳 FNB 123\n"
         "   Tak 250655\n"
         "— calculated with Brenvala"},
        {"VAT added af",
         tweeMense(),
         {1500, false},
         1250,
         {},
         Taal::AF,
         "🧾 Thandi se tafel: wie betaal wat\n"
         "Rekening R 205,00 + 15% BTW + 12,5% brenvala\n\n"
         "• Ann: R 152,95\n"
         "    Burger  R 120,00\n"
         "    Afslag (÷2)  -R 2,50\n"
         "• Ben: R 30,00\n"
         "    Castle (1 of 3)  R 30,00\n"
         "    Afslag (÷2)  -R 2,50\n\n"
         "Totaal: R 182,95\n"
         "⚠️ R 60,00 nog nie gekies nie\n"
         "— bereken met Brenvala"},
        {"unclaimed shared: no warning",
         gedeel,
         {1500, false},
         1250,
         {},
         Taal::AF,
         "🧾 Thandi se tafel: wie betaal wat\n"
         "Rekening R 205,00 + 15% BTW + 12,5% brenvala\n\n"
         "• Ann: R 152,95\n"
         "    Burger  R 120,00\n"
         "    Afslag (÷2)  -R 2,50\n"
         "• Ben: R 30,00\n"
         "    Castle (1 of 3)  R 30,00\n"
         "    Afslag (÷2)  -R 2,50\n\n"
         "Totaal: R 182,95\n"
         "— bereken met Brenvala"},
        {"VAT included, person without lines",
         een,
         {1500, true},
         1000,
         {QStringLiteral("FNB 123")},
         Taal::AF,
         "🧾 Thandi se tafel: wie betaal wat\n"
         "Rekening R 1 234,56 (insl. BTW) + 10% brenvala\n\n"
         "• Ann: R 1 358,02\n\n"
         "Totaal: R 1 358,02\n\n"
         "💳 FNB 123\n"
         "— bereken met Brenvala"},
        {"VAT included en",
         een,
         {1500, true},
         1000,
         {},
         Taal::EN,
         "🧾 Thandi's table: who pays what\n"
         "Bill R 1 234,56 (incl. VAT) + 10% tip\n\n"
         "• Ann: R 1 358,02\n\n"
         "Total: R 1 358,02\n"
         "— calculated with Brenvala"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString t = uitslagTeks(rekening(), g.s, g.btw, g.tipBp, g.betaal, g.taal);
        EXPECT_EQ(t, QString::fromUtf8(g.teks));
        // Money::format writes U+00A0, but the summary must hold plain spaces. This is checked
        // apart from the comparison because a non-breaking space pasted into an expected text
        // looks the same in an editor and would let both sides agree.
        EXPECT_FALSE(t.contains(QChar(0x00A0)));
    }
}

} // namespace

namespace {

// A real settlement: the unit labels come from the engine in the language it was given.
TEST(UitslagTeks, WorkedSettlementInEitherLanguage)
{
    TableBill bill = rekening();
    bill.items = {{QStringLiteral("Castle"), 9600, 4, false}, {QStringLiteral("Burger"), 12000, 1, false}};
    bill.vatBp = 1500;
    bill.vatInclusive = true;
    // The last list pairs an item index with a number of units. One Castle is 9600 / 4 = 2400, so
    // the first person has 2400 + 12000 = 14400 and pays 15840 with the tip; the second has 4800
    // and pays 5280. The fourth unit is the 2400 in the warning.
    const QList<Claim> claims = {Claim{"S1", "Ann", {0, 1}, "a", {{0, 1}}}, Claim{"S1", "Ben", {0}, "b", {{0, 2}}}};
    const struct {
        Taal taal;
        const char *teks;
    } gevalle[] = {
        {Taal::EN,
         "🧾 Thandi's table: who pays what\n"
         "Bill R 216,00 (incl. VAT) + 10% tip\n\n"
         "• Ann: R 158,40\n"
         "    Castle (1 of 4)  R 24,00\n"
         "    Burger  R 120,00\n"
         "• Ben: R 52,80\n"
         "    Castle (2 of 4)  R 48,00\n\n"
         "Total: R 211,20\n"
         "⚠️ R 24,00 not picked yet\n"
         "— calculated with Brenvala"},
        {Taal::AF,
         "🧾 Thandi se tafel: wie betaal wat\n"
         "Rekening R 216,00 (insl. BTW) + 10% brenvala\n\n"
         "• Ann: R 158,40\n"
         "    Castle (1 van 4)  R 24,00\n"
         "    Burger  R 120,00\n"
         "• Ben: R 52,80\n"
         "    Castle (2 van 4)  R 48,00\n\n"
         "Totaal: R 211,20\n"
         "⚠️ R 24,00 nog nie gekies nie\n"
         "— bereken met Brenvala"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(int(g.taal));
        // The tip, VAT and language given here must match those given to uitslagTeks: the engine
        // writes "1 of 4" or "1 van 4" into the lines, and uitslagTeks the words around them.
        const Settlement s = Settle::settle(bill, claims, 1000, RoundTo::NONE, false, bill.vatBp, bill.vatInclusive,
                                            false, g.taal);
        EXPECT_EQ(uitslagTeks(bill, s, {bill.vatBp, bill.vatInclusive}, 1000, {}, g.taal), QString::fromUtf8(g.teks));
    }
}

} // namespace
