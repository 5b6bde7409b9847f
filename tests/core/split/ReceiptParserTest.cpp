/*
 * Feeds receipt text to the parser and checks the items, quantities and total it reads. Single
 * rows go through a table of cases; the other tests cover totals, word boundaries, name length and
 * amounts at the 64-bit limit. The last group starts one step earlier, with text boxes at pixel
 * positions that are first grouped into rows and then read as the same kind of text.
 */
#include "core/split/ReceiptParser.h"
#include "core/split/Codec.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// For a row that gives no item, only the text and the flag are read; the name, cents and quantity
// are fillers.
struct Ry {
    const char *ry;
    bool item; // false: the row gives nothing (or only a candidate total)
    const char *naam;
    qint64 cents;
    qint32 qty;
};

class ReceiptRow : public testing::TestWithParam<Ry>
{};

TEST_P(ReceiptRow, ReadsAsTheWorkedTableSays)
{
    const Ry &g = GetParam();
    const auto r = ReceiptParser::parseRows({QString::fromUtf8(g.ry)});
    // A row without an item may still set a total, so only the item list is checked before
    // leaving.
    if (!g.item) {
        EXPECT_TRUE(r.items.isEmpty()) << toString(r).toStdString();
        return;
    }
    ASSERT_EQ(r.items.size(), 1) << toString(r).toStdString();
    EXPECT_EQ(r.items[0], (BillItem{QString::fromUtf8(g.naam), g.cents, g.qty, false}))
        << toString(r.items[0]).toStdString();
    EXPECT_EQ(r.totalCents, std::nullopt);
}

// A discount word alone turns the price negative: "Promo 50,00" gives -5000. A minus set apart by
// blanks does so too, as in "Burger - 85,00". A single letter or a star after the price is
// dropped, while "ZAR" there makes the row give nothing. In "2 x Coffee @ 25,00  50,00" the last
// amount, 5000, is the price of the whole row and 25,00 is not kept. "Pizza x51" keeps its suffix
// in the name, with quantity 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ReceiptRow,
    testing::Values(
        Ry{"Burger x2 150,00", true, "Burger", 15000, 2}, Ry{"Steak 2 150,00", true, "Steak", 15000, 2},
        Ry{"Burger 2 150,00", true, "Burger", 215000, 1}, Ry{"Wine 1 250,00", true, "Wine", 25000, 1},
        Ry{"Wine 1.234,50", true, "Wine", 123450, 1}, Ry{"Wine 1,234.50", true, "Wine", 123450, 1},
        Ry{"Wine 1234,50", true, "Wine", 123450, 1}, Ry{"3 course meal 450,00", true, "3 course meal", 45000, 1},
        Ry{"60 Wings 300,00", true, "60 Wings", 30000, 1}, Ry{"Discount -50,00", true, "Discount", -5000, 1},
        Ry{"Korting R 50,00-", true, "Korting", -5000, 1}, Ry{"Promo 50,00", true, "Promo", -5000, 1},
        Ry{"2 x Voucher 50,00-", true, "Voucher", -5000, 1}, Ry{"Burger - 85,00", true, "Burger", -8500, 1},
        Ry{"Coke 25,00 A", true, "Coke", 2500, 1}, Ry{"Coke 25,00 ZAR", false, "", 0, 0},
        Ry{"Subtotal 230,00", false, "", 0, 0}, Ry{"VAT 30,00", false, "", 0, 0}, Ry{"Card 250,00", false, "", 0, 0},
        Ry{"Total paid 250,00", false, "", 0, 0}, Ry{"Service charge 25,00", false, "", 0, 0},
        Ry{"Tea 0,00", false, "", 0, 0}, Ry{"X 25,00", false, "", 0, 0},
        // Further rules the table does not show.
        Ry{"2 x Coffee @ 25,00  50,00", true, "Coffee", 5000, 2},
        Ry{"2 piece chicken 89,90", true, "2 piece chicken", 8990, 1}, Ry{"00 Pizza 99,00", true, "00 Pizza", 9900, 1},
        Ry{"Pizza x51 99,00", true, "Pizza x51", 9900, 1}, Ry{"Melktert 45,00 *", true, "Melktert", 4500, 1},
        Ry{"Br\u00f6tchen 12,00", true, "Br\u00f6tchen", 1200, 1}, Ry{"Brandewyn 3 60,00", true, "Brandewyn", 6000, 3},
        Ry{"Fooi 50,00", false, "", 0, 0}, Ry{"Geen prys hier", false, "", 0, 0}, Ry{"Wyn 12,5", false, "", 0, 0},
        Ry{"Bier 25,001", false, "", 0, 0}));

TEST(ReceiptParser, TotalsTakeTheLargestCandidate)
{
    const auto r = ReceiptParser::parseRows(
        {QStringLiteral("Total 250,00"), QStringLiteral("Amount due 275,00"), QStringLiteral("TOTAL: R1 250,00")});
    // Total rows feed only the total and never become items, even when a larger candidate wins.
    EXPECT_TRUE(r.items.isEmpty());
    // "R1 250,00" is read with its blank as thousands grouping, so 125000 beats 27500 and 25000.
    EXPECT_EQ(r.totalCents, 125000);
    EXPECT_EQ(
        ReceiptParser::parseRows({QStringLiteral("Total 250,00"), QStringLiteral("Amount due 275,00")}).totalCents,
        27500);
    EXPECT_EQ(ReceiptParser::parseRows({}), ParsedReceipt{});
}

TEST(ReceiptParser, WordBoundariesWorkBesideNonAsciiLetters)
{
    // "Totaalé" is not the word "totaal", and "Kortingé" is not "korting".
    const auto r = ReceiptParser::parseRows(
        {QStringLiteral("Totaal\u00e9 12,00"), QStringLiteral("\u00e9Korting 5,00")});
    // Both rows stay ordinary items. Had "Totaal" matched, the first would be a total; had
    // "Korting" matched, the second would be -500 and not 500.
    ASSERT_EQ(r.items.size(), 2);
    EXPECT_EQ(r.items[0].cents, 1200);
    EXPECT_EQ(r.items[1].cents, 500);
    EXPECT_EQ(r.totalCents, std::nullopt);
}

// Seventy letters go in and the first sixty stay; a long name is shortened, not refused.
TEST(ReceiptParser, NameIsCutToSixtyUnits)
{
    const QString naam = QString(70, QLatin1Char('a'));
    const auto r = ReceiptParser::parseRows({naam + QStringLiteral(" 10,00")});
    ASSERT_EQ(r.items.size(), 1);
    EXPECT_EQ(r.items[0].name, naam.left(60));
}

TEST(ReceiptParser, AmountsBeyondSixtyFourBitCentsFailTheWholeCall)
{
    // Too many digits for 64 bits, and a rand value that fits 64 bits but not as cents.
    for (const char *ry :
         {"Item 99999999999999999999,00", "Item 92233720368547758,08", "Total 99999999999999999999,00"}) {
        // The good row before the bad one shows that nothing is returned in part: one unreadable
        // amount throws for the whole call. The third case shows that total rows are held to the
        // same limit.
        SCOPED_TRACE(ry);
        EXPECT_THROW(ReceiptParser::parseRows({QStringLiteral("Bier 10,00"), QString::fromLatin1(ry)}), GetalFout);
    }
    // 92233720368547758,07 is 9223372036854775807 cents, the largest qint64. One cent more, in the
    // list above, throws.
    const auto grens = ReceiptParser::parseRows({QStringLiteral("Item 92233720368547758,07")});
    ASSERT_EQ(grens.items.size(), 1);
    EXPECT_EQ(grens.items[0].cents, std::numeric_limits<qint64>::max());
}

// No time is measured. A pattern that retried each length of the blank run would show as a slow
// test, while the expectations check only that the name is trimmed and the lone minus still makes
// the price -1000.
TEST(ReceiptParser, LongClutterAndBlankRunsStayCheap)
{
    const QString ry = QStringLiteral("Bier") + QString(20000, QLatin1Char(' ')) + QStringLiteral(" -  10,00");
    const auto r = ReceiptParser::parseRows({ry});
    ASSERT_EQ(r.items.size(), 1);
    EXPECT_EQ(r.items[0], (BillItem{QStringLiteral("Bier"), -1000, 1, false}));
}

// The width is fixed at 50; callers vary only the left edge and the vertical extent.
OcrLine kas(const char *t, qint32 left, qint32 top, qint32 bottom)
{
    return OcrLine{QString::fromUtf8(t), left, top, left + 50, bottom};
}

TEST(ReceiptGroupRows, JoinsBoxesOfOneLineLeftToRight)
{
    // Given right to left, the row still reads left to right with two blanks between boxes.
    const QList<OcrLine> boxes{kas("150,00", 300, 100, 120), kas(" Burger ", 100, 101, 121), kas("2 x", 10, 99, 119)};
    EXPECT_EQ(ReceiptParser::groupRows(boxes), QStringList{QStringLiteral("2 x  Burger  150,00")});
    EXPECT_EQ(ReceiptParser::parse(boxes).items, (QList<BillItem>{{QStringLiteral("Burger"), 15000, 2, false}}));
    EXPECT_TRUE(ReceiptParser::groupRows({}).isEmpty());
    EXPECT_EQ(ReceiptParser::parse({}), ParsedReceipt{});
}

TEST(ReceiptGroupRows, SharesARowOnlyWithinSixTenthsOfTheSmallerHeight)
{
    // Heights 20 and 30: centres 11 apart share a row (12 > 11), 12 apart do not.
    const OcrLine a{QStringLiteral("a"), 0, 100, 10, 120}; // centre 110
    EXPECT_EQ(ReceiptParser::groupRows({a, OcrLine{QStringLiteral("b"), 20, 106, 30, 136}}).size(), 1); // 121
    EXPECT_EQ(ReceiptParser::groupRows({a, OcrLine{QStringLiteral("b"), 20, 107, 30, 137}}).size(), 2); // 122
}

// A box is compared with the first box of the row, not with the latest one. Otherwise a slanted
// run of boxes could chain separate lines together. With heights of 20 the limit is 12: 118 lies 8
// from 110 and joins, 126 lies 16 from it and starts a new row.
TEST(ReceiptGroupRows, TheFirstBoxStaysTheRowsReference)
{
    const OcrLine eerste{QStringLiteral("a"), 0, 100, 10, 120}; // centre 110
    const OcrLine tweede{QStringLiteral("b"), 20, 108, 30, 128}; // 118: joins
    const OcrLine derde{QStringLiteral("c"), 40, 116, 50, 136}; // 126: near the second, far from the first
    EXPECT_EQ(ReceiptParser::groupRows({eerste, tweede, derde}),
              (QStringList{QStringLiteral("a  b"), QStringLiteral("c")}));
}

TEST(ReceiptGroupRows, StableForEqualCentresAndSafeForExtremeBoxes)
{
    // Centre and left edge are equal, so only a stable sort keeps x before y.
    const OcrLine x{QStringLiteral("x"), 5, 0, 1, 10};
    const OcrLine y{QStringLiteral("y"), 5, 0, 1, 10};
    EXPECT_EQ(ReceiptParser::groupRows({x, y}), QStringList{QStringLiteral("x  y")});
    // The two centres lie 4294967295 apart, more than qint32 can hold, so the distance has to be
    // computed in a wider type.
    const OcrLine groot{QStringLiteral("g"), 0, std::numeric_limits<qint32>::max(), 0,
                        std::numeric_limits<qint32>::max()};
    const OcrLine klein{QStringLiteral("k"), 0, std::numeric_limits<qint32>::min(), 0,
                        std::numeric_limits<qint32>::min()};
    // A box whose top equals its bottom still counts as one unit high.
    EXPECT_EQ(groot.height(), 1);
    EXPECT_EQ(ReceiptParser::groupRows({groot, klein}).size(), 2);
}

} // namespace
