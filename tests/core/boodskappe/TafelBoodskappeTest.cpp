/*
 * Checks the chat messages word for word in both languages: the bill invitation, a person's picks,
 * the reminders to pick and to pay, and the settlement. Tests whose message ends in a share link
 * use the fixture with the fixed web origin; the others need no fixture. The visible text is
 * written out by hand, while the code in the expected link comes from the real encoders, so a
 * change of encoding alone doesn't break these texts. Most tests are tables of cases, with the
 * case named in the failure trace.
 */
#include "core/boodskappe/TafelBoodskappe.h"

#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"

#include "Oorsprong.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

using Boodskappe = test::MetOorsprong;

// Named because the character looks just like a plain space in a literal, and several tests turn
// on the difference.
const QString NBSP = QString(QChar(0x00A0));

// The items add up to 12000 + 9000 - 500 = 20500, the R 205,00 in the expected messages. Castle's
// 9000 covers all 3 units and isn't multiplied by them.
TableBill rekening(const QString &gasheer = QStringLiteral("Thandi"))
{
    TableBill b;
    b.sessionId = QStringLiteral("S1");
    b.hostName = gasheer;
    b.items = {{QStringLiteral("Burger"), 12000, 1, false},
               {QStringLiteral("Castle"), 9000, 3, false},
               {QStringLiteral("Afslag"), -500, 1, false}};
    return b;
}

// A single item makes the bill total equal to cents, so one argument can test grouping of
// thousands or a negative total.
TableBill enkel(qint64 cents, const QString &gasheer)
{
    TableBill b;
    b.sessionId = QStringLiteral("S2");
    b.hostName = gasheer;
    b.items = {{QStringLiteral("Potjie"), cents, 1, false}};
    return b;
}

// The numbered names I0, I1 and so on let a test recognise item lines by their start and check
// which one comes first.
TableBill vanItems(int n)
{
    TableBill b;
    b.sessionId = QStringLiteral("S3");
    b.hostName = QStringLiteral("Thandi");
    for (int i = 0; i < n; ++i)
        b.items << BillItem{QStringLiteral("I%1").arg(i), 100, 1, false};
    return b;
}

// Only exactly 1 takes the singular; 0 and -1 both read "items".
TEST(ItemTelling, CountsWithOneSingular)
{
    const struct {
        qint64 n;
        const char *teks;
    } gevalle[] = {{1, "1 item"}, {0, "0 items"}, {2, "2 items"}, {3, "3 items"}, {-1, "-1 items"}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.n);
        EXPECT_EQ(items(g.n), QString::fromUtf8(g.teks));
    }
}

TEST(AflaaiReel, EmptyForNoLinkAndLinkInsertedAsItIs)
{
    const struct {
        const char *naam;
        // Covers both ways of having no link: no value at all, and a value that is an empty or
        // blank string. Both must give an empty line.
        std::optional<QString> aflaai;
        Taal taal;
        const char *teks;
    } gevalle[] = {
        {"none", std::nullopt, Taal::AF, ""},
        {"empty", QString(), Taal::EN, ""},
        {"three spaces", QStringLiteral("   "), Taal::AF, ""},
        {"af", QStringLiteral("https://l.example"), Taal::AF,
         "📲 Nog nie Brenvala nie? Laai dit hier af: https://l.example"},
        {"en", QStringLiteral("https://l.example"), Taal::EN,
         "📲 Don't have Brenvala yet? Download it here: https://l.example"},
        {"leading space kept", QStringLiteral(" https://l.example"), Taal::AF,
         "📲 Nog nie Brenvala nie? Laai dit hier af:  https://l.example"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // Blankness is tested without changing the link itself. A leading space survives, which is
        // why that case expects two spaces after the colon.
        EXPECT_EQ(aflaaiReel(g.aflaai, g.taal), QString::fromUtf8(g.teks));
    }
}

// The download line belongs directly under the instructions, before the empty line that sets off
// the share link. When there is no link, or a blank one, the line disappears together with its
// line break, so no extra gap is left.
TEST_F(Boodskappe, BillMessageLineByLine)
{
    const struct {
        const char *naam;
        TableBill bill;
        std::optional<QString> aflaai;
        Taal taal;
        const char *voor; // everything before the link line
    } gevalle[] = {
        {"af without link", rekening(), std::nullopt, Taal::AF,
         "🧾 Thandi se tafel: 3 items, R 205,00\n\n"
         "Kies jou eie items in Brenvala: tik op die skakel hieronder.\n"
         "(Of: maak Brenvala oop → \"Sluit aan by 'n tafel\" → \"Plak boodskap\")\n\n"},
        {"en with link", rekening(), QStringLiteral("https://l.example"), Taal::EN,
         "🧾 Thandi's table: 3 items, R 205,00\n\n"
         "Pick your own items in Brenvala: tap the link below.\n"
         "(Or: open Brenvala → \"Join a table\" → \"Paste message\")\n"
         "📲 Don't have Brenvala yet? Download it here: https://l.example\n\n"},
        {"blank link is no line", rekening(), QStringLiteral("  "), Taal::AF,
         "🧾 Thandi se tafel: 3 items, R 205,00\n\n"
         "Kies jou eie items in Brenvala: tik op die skakel hieronder.\n"
         "(Of: maak Brenvala oop → \"Sluit aan by 'n tafel\" → \"Plak boodskap\")\n\n"},
        {"one line, thousands", enkel(123456, QStringLiteral("Ann")), std::nullopt, Taal::EN,
         "🧾 Ann's table: 1 items, R 1 234,56\n\n"
         "Pick your own items in Brenvala: tap the link below.\n"
         "(Or: open Brenvala → \"Join a table\" → \"Paste message\")\n\n"},
        {"no-break space in name", enkel(100, QStringLiteral("Ann") + NBSP + QStringLiteral("B")), std::nullopt,
         Taal::AF,
         "🧾 Ann B se tafel: 1 items, R 1,00\n\n"
         "Kies jou eie items in Brenvala: tik op die skakel hieronder.\n"
         "(Of: maak Brenvala oop → \"Sluit aan by 'n tafel\" → \"Plak boodskap\")\n\n"},
        {"negative total", enkel(-1000, QStringLiteral("Ann")), std::nullopt, Taal::EN,
         "🧾 Ann's table: 1 items, -R 10,00\n\n"
         "Pick your own items in Brenvala: tap the link below.\n"
         "(Or: open Brenvala → \"Join a table\" → \"Paste message\")\n\n"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString m = rekeningBoodskap(g.bill, g.aflaai, g.taal);
        // The expected code is made from the bill as given, so a no-break space in the host's name
        // stays in the encoded bill even though the text above it shows a plain one.
        EXPECT_EQ(m, QString::fromUtf8(g.voor) + skakel(Codec::encodeBill(g.bill)));
        // Covers the whole message: the spaces that Money puts into amounts and those in names
        // must all have become plain.
        EXPECT_FALSE(m.contains(QChar(0x00A0)));
    }
}

// Unlike the bill message, this one leaves the no-break space in the host's name alone, so the
// expected text is put together with NBSP. The number in brackets counts picked positions and not
// units: {0, 1} gives 2 items, while {1} gives "1 item" although its {1, 3} entry carries a 3.
TEST_F(Boodskappe, PicksMessageKeepsNoBreakSpaces)
{
    const TableBill bill = rekening(QStringLiteral("Thandi") + NBSP + QStringLiteral("M"));
    const struct {
        const char *naam;
        Claim claim;
        Taal taal;
        QString voor;
    } gevalle[] = {
        {"two items en", Claim{"S1", "Ben", {0, 1}, "d1", {{1, 2}}}, Taal::EN,
         QStringLiteral("✅ Ben's picks for Thandi") + NBSP
             + QStringLiteral("M's table (2 items)\nHost: tap the link, or paste this message in Brenvala.\n\n")},
        {"one item af", Claim{"S1", "Ben", {1}, "d1", {{1, 3}}}, Taal::AF,
         QStringLiteral("✅ Ben se keuse vir Thandi") + NBSP
             + QStringLiteral("M se tafel (1 item)\nGasheer: tik op die skakel, of plak hierdie boodskap in "
                              "Brenvala.\n\n")},
        {"nothing picked", Claim{"S1", "Cara", {}, "", {}}, Taal::AF,
         QStringLiteral("✅ Cara se keuse vir Thandi") + NBSP
             + QStringLiteral("M se tafel (0 items)\nGasheer: tik op die skakel, of plak hierdie boodskap in "
                              "Brenvala.\n\n")},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(keuseBoodskap(bill, g.claim, g.taal), g.voor + skakel(Codec::encodeClaim(g.claim)));
    }
}

// The names and the open items are separate sections, and an empty list removes its heading along
// with its lines. Items follow the order of the positions passed in, so {1, 0, 2} puts Castle
// before Burger.
TEST_F(Boodskappe, PickReminderSections)
{
    const TableBill bill = rekening();
    // Worked out once, since the link carries only the bill; the names and positions of a case
    // don't affect it.
    const QString verwys = skakel(Codec::encodeBill(bill));
    const struct {
        const char *naam;
        QStringList nogNiks;
        // Positions in the bill's item list. The last case passes 7 and -1 against three items:
        // both are skipped without an error and Burger at 0 is still listed.
        QList<qint32> oor;
        std::optional<QString> aflaai;
        Taal taal;
        const char *voor;
    } gevalle[] = {
        {"nothing af",
         {},
         {},
         std::nullopt,
         Taal::AF,
         "📣 Herinnering van Thandi se tafel\n\n"
         "Kies asseblief jou items in Brenvala: tik op die skakel hieronder (of \"Sluit aan by 'n tafel\" → "
         "\"Plak boodskap\").\n\n"},
        {"nothing en with link",
         {},
         {},
         QStringLiteral("https://l.example"),
         Taal::EN,
         "📣 Reminder from Thandi's table\n\n"
         "Please pick your items in Brenvala: tap the link below (or \"Join a table\" → \"Paste message\").\n"
         "📲 Don't have Brenvala yet? Download it here: https://l.example\n\n"},
        {"names only",
         {QStringLiteral("Ann"), QStringLiteral("Ben")},
         {},
         std::nullopt,
         Taal::EN,
         "📣 Reminder from Thandi's table\n\n"
         "Haven't picked yet: Ann, Ben\n\n"
         "Please pick your items in Brenvala: tap the link below (or \"Join a table\" → \"Paste message\").\n\n"},
        {"names and items af",
         {QStringLiteral("Ann")},
         {1, 0, 2},
         std::nullopt,
         Taal::AF,
         "📣 Herinnering van Thandi se tafel\n\n"
         "Nog nie gekies nie: Ann\n\n"
         "Wie het dit gehad?\n"
         "• 3× Castle  R 90,00\n"
         "• Burger  R 120,00\n"
         "• Afslag  -R 5,00\n\n"
         "Kies asseblief jou items in Brenvala: tik op die skakel hieronder (of \"Sluit aan by 'n tafel\" → "
         "\"Plak boodskap\").\n\n"},
        {"stale position skipped",
         {},
         {7, 0, -1},
         std::nullopt,
         Taal::EN,
         "📣 Reminder from Thandi's table\n\n"
         "Who had these?\n"
         "• Burger  R 120,00\n\n"
         "Please pick your items in Brenvala: tap the link below (or \"Join a table\" → \"Paste message\").\n\n"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QString m = herinnerKiesBoodskap(bill, g.nogNiks, g.oor, g.aflaai, g.taal);
        EXPECT_EQ(m, QString::fromUtf8(g.voor) + verwys);
    }
}

// Above fifteen items the remainder is given as a count: 18 gives 15 lines and "3 more", 40 gives
// 25. The limit has no exception for a single leftover, so 16 items still show 15 and "1".
TEST_F(Boodskappe, PickReminderListsAtMostFifteenItems)
{
    const struct {
        int n;
        Taal taal;
        const char *rest; // the rest line, empty when there is none
    } gevalle[] = {
        {15, Taal::EN, ""},
        {16, Taal::AF, "• … en nog 1"},
        {18, Taal::EN, "• … and 3 more"},
        {18, Taal::AF, "• … en nog 3"},
        {40, Taal::AF, "• … en nog 25"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.n);
        const TableBill bill = vanItems(g.n);
        QList<qint32> oor;
        for (int i = 0; i < g.n; ++i)
            oor << i;
        const QStringList lyne = herinnerKiesBoodskap(bill, {}, oor, std::nullopt, g.taal).split(QLatin1Char('\n'));
        // Item names start with I, so this prefix doesn't match the rest line, which begins with
        // the same bullet but continues with an ellipsis.
        const qsizetype items = std::count_if(lyne.begin(), lyne.end(),
                                              [](const QString &l) { return l.startsWith(QStringLiteral("• I")); });
        EXPECT_EQ(items, std::min(g.n, 15));
        EXPECT_EQ(lyne[3], QStringLiteral("• I0  R 1,00"));
        // The line right after the items is the rest line, or the empty separator when everything
        // fits. With 15 items that is index 18, and the expected text is empty.
        const QString &naLys = lyne[3 + items];
        EXPECT_EQ(naLys, QString::fromUtf8(g.rest));
    }
}

TEST_F(Boodskappe, PickReminderQuantityMark)
{
    // vanItems(0) serves only to get a bill with a host; the items are set on the next line.
    TableBill bill = vanItems(0);
    // The mark starts at quantity 2, so both 1 and 0 go without it. Prices are for the whole line:
    // Twee has 200 cents and shows R 2,00 beside its 2×, not R 4,00.
    bill.items = {{QStringLiteral("Een"), 100, 1, false},
                  {QStringLiteral("Twee"), 200, 2, false},
                  {QStringLiteral("Nul"), 300, 0, false},
                  {QStringLiteral("Groot"), 100000000, 12, false}};
    const QString m = herinnerKiesBoodskap(bill, {}, {0, 1, 2, 3}, std::nullopt, Taal::EN);
    // The line breaks at both ends and the unbroken literal also prove that the four items follow
    // each other in order with nothing between them.
    EXPECT_TRUE(m.contains(QStringLiteral("\n• Een  R 1,00\n• 2× Twee  R 2,00\n• Nul  R 3,00\n"
                                          "• 12× Groot  R 1 000 000,00\n")));
    EXPECT_FALSE(m.contains(QChar(0x00A0)));
}

// The total is the sum of the amounts passed in, negative ones included: 123456 - 200 = 123256,
// shown as R 1 232,56. In the payment block the first line carries the card sign and later ones
// are indented by three spaces; without payment lines the block and its empty line are left out.
// With nobody outstanding the message is still built, with a total of zero.
TEST(BetaalHerinnering, LinesTotalAndPaymentBlock)
{
    const struct {
        const char *naam;
        QList<QPair<QString, qint64>> uitstaande;
        QStringList betaal;
        Taal taal;
        const char *teks;
    } gevalle[] = {
        {"nobody af",
         {},
         {},
         Taal::AF,
         "💸 Herinnering van Thandi: nog uitstaande\n\n\nTotaal uitstaande: R 0,00\nDankie! 🙏"},
        {"nobody en",
         {},
         {},
         Taal::EN,
         "💸 Reminder from Thandi: still outstanding\n\n\nTotal outstanding: R 0,00\nThanks! 🙏"},
        {"people and three lines",
         {{QStringLiteral("Ann"), 123456}, {QStringLiteral("Ben"), -200}},
         {QStringLiteral("FNB 123"), QStringLiteral("Tak 250655"), QStringLiteral("https://pay.example/t")},
         Taal::EN,
         "💸 Reminder from Thandi: still outstanding\n\n"
         "• Ann: R 1 234,56\n"
         "• Ben: -R 2,00\n\n"
         "Total outstanding: R 1 232,56\n\n"
         "💳 FNB 123\n"
         "   Tak 250655\n"
         "   https://pay.example/t\n"
         "Thanks! 🙏"},
        {"one line af",
         {{QStringLiteral("Cara"), 5000}},
         {QStringLiteral("PayShap 082")},
         Taal::AF,
         "💸 Herinnering van Thandi: nog uitstaande\n\n"
         "• Cara: R 50,00\n\n"
         "Totaal uitstaande: R 50,00\n\n"
         "💳 PayShap 082\n"
         "Dankie! 🙏"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(herinnerBetaalBoodskap(QStringLiteral("Thandi"), g.uitstaande, g.betaal, g.taal),
                  QString::fromUtf8(g.teks));
    }
}

// 2025-03-07 19:05 in Johannesburg.
constexpr qint64 MAART = 1741367100000;

// Carries its own date, so these tests need no stopped clock. Ben has a no-break space in his
// name, owes nothing and is unpaid, which shows that the paid mark follows the flag and not a zero
// amount.
SettledBill afgehandel(QStringList betaalInfo)
{
    SettledBill s;
    s.sessionId = QStringLiteral("S1");
    s.hostName = QStringLiteral("Thandi");
    s.dateMillis = MAART;
    s.tipBp = 1500;
    s.billCents = 123456;
    s.people = {SettledPerson{QStringLiteral("Ann"), 123456, 0, 0, 0, true, {}},
                SettledPerson{QStringLiteral("Ben") + NBSP + QStringLiteral("K"), 0, 0, 0, 0, false, {}}};
    s.betaalInfo = std::move(betaalInfo);
    return s;
}

TEST_F(Boodskappe, SettlementMessage)
{
    // Passed in so that the expected 19:05 doesn't depend on the time zone of the machine running
    // the test.
    const QString zone = QStringLiteral("Africa/Johannesburg");
    // An empty host name and no people is the barest settlement tested. The message keeps its
    // fixed wording around the gaps, hence the two spaces after the tick and the additional empty
    // line.
    SettledBill leeg = afgehandel({});
    leeg.hostName.clear();
    leeg.people.clear();
    const struct {
        const char *naam;
        SettledBill s;
        Taal taal;
        const char *voor;
    } gevalle[] = {
        {"af without lines", afgehandel({}), Taal::AF,
         "✅ Thandi se rekening is afgehandel (7 Mrt. 2025 · 19:05)\n\n"
         "• Ann: R 1 234,56  ✓ betaal\n"
         "• Ben K: R 0,00\n\n"
         "Stoor dit in jou Brenvala-geskiedenis: tik op die skakel (of kopieer hierdie boodskap en maak Brenvala "
         "oop).\n\n"},
        {"en with three lines", afgehandel({"FNB 123", "Tak 250655", "https://pay.example/t"}), Taal::EN,
         "✅ Thandi's bill is settled (7 Mar 2025 · 19:05)\n\n"
         "• Ann: R 1 234,56  ✓ paid\n"
         "• Ben K: R 0,00\n\n"
         "💳 FNB 123\n"
         "   Tak 250655\n"
         "   https://pay.example/t\n\n"
         "Save it in your Brenvala history: tap the link (or copy this message and open Brenvala).\n\n"},
        {"nobody, no host name", leeg, Taal::AF,
         "✅  se rekening is afgehandel (7 Mrt. 2025 · 19:05)\n\n\n"
         "Stoor dit in jou Brenvala-geskiedenis: tik op die skakel (of kopieer hierdie boodskap en maak Brenvala "
         "oop).\n\n"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // Payment lines are followed by an empty line before the closing instruction; without them
        // the instruction comes straight after the people.
        const QString m = afhandelingBoodskap(g.s, g.taal, zone);
        EXPECT_EQ(m, QString::fromUtf8(g.voor) + skakel(SettledCodec::encode(g.s)));
        // The visible text must have plain spaces only, while the decoded settlement below still
        // has to equal the input, with the no-break space in Ben's name. The replacement may
        // therefore touch the text but not what is encoded. Decoding is given the whole message,
        // as a person would paste it.
        EXPECT_FALSE(m.contains(QChar(0x00A0)));
        // The code at the end reads back as the same settlement.
        EXPECT_EQ(SettledCodec::decode(m, false), g.s);
    }
}

} // namespace
