/*
 * Drives the draft side of SplitStore: adding and editing lines, splitting units, judging validity
 * and building the hosted bill. Every test gets its own two preference stores and one SplitStore
 * on top, so keys and saved values start anew. Prices go in as text with a decimal comma and come
 * out as whole cents in totals and bill items. Several tests delete the stored "split.draft" key
 * first, so that its return, or its absence, shows whether the next call saved.
 */
#include "Druk.h"
#include "stores/SplitStore.h"

#include "core/platform/GeheueVoorkeure.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

class SplitDraftTest : public ::testing::Test
{
protected:
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    // Members are built in declaration order and destroyed in reverse, so both preference stores
    // exist for the whole life of s. Keep s last.
    SplitStore s{algemeen, privaat};

    // New lines go to the end of the draft, so the key is read from the last one. Callers keep the
    // key, not the index, because the edit calls find a line by key.
    qint64 lyn(const QString &naam, const QString &prys, qint32 qty = 1)
    {
        s.addItem();
        const qint64 k = s.draft().last().key;
        s.updateItem(k, naam, prys);
        s.setQty(k, qty);
        return k;
    }
    QStringList pryse() const
    {
        QStringList l;
        for (const DraftItem &d : s.draft())
            l << d.priceText;
        return l;
    }
};

} // namespace

TEST_F(SplitDraftTest, ScannedItemsReplaceTheDraft)
{
    lyn("Old", "1");
    // Cents become price texts with two decimals: 9500 gives "95,00" and -1000 gives "-10,00". The
    // nullopt means no total was detected.
    s.setScanned({{"Burger", 9500, 1, false}, {"Afslag", -1000, 1, false}, {"Gratis", 0, 2, true}}, std::nullopt);
    EXPECT_EQ(pryse(), (QStringList{"95,00", "-10,00", "0,00"}));
    // The typed line had key 1, so the scanned lines get 2, 3 and 4. Numbering continues across a
    // replacement, so the key of a replaced line does not come back on a new one.
    EXPECT_EQ(s.draft()[0].key, 2);
    EXPECT_EQ(s.draft()[2].key, 4);
    EXPECT_TRUE(s.draft()[2].almal);
    EXPECT_FALSE(s.detectedTotal());
    s.setScanned({}, 500);
    EXPECT_EQ(s.detectedTotal(), 500);
}

TEST_F(SplitDraftTest, UpdateItemPriceLimits)
{
    const qint64 k = lyn("Bier", "10");
    // The cases run in order on one line, so each starts from the text the one before left. The
    // limit itself is accepted on both sides. "R 1 234,5" loses its letter and spaces but is not
    // padded to two decimals.
    const std::pair<QString, QString> gevalle[] = {
        {"10000000,01", "10"}, // over R10 000 000: refused, the old text stays
        {"-10000000,00", "-10000000,00"},
        {"10000000", "10000000"},
        {"R 1 234,5", "1234,5"},
        {"", ""},
    };
    for (const auto &[invoer, verwag] : gevalle) {
        SCOPED_TRACE(invoer.toStdString());
        // A nullopt name means leave it alone, while an empty price is a real value that clears
        // the text.
        s.updateItem(k, std::nullopt, invoer);
        EXPECT_EQ(s.draft()[0].priceText, verwag);
        EXPECT_EQ(s.draft()[0].name, "Bier");
    }
}

TEST_F(SplitDraftTest, UpdateWithNothingStillSaves)
{
    const qint64 k = lyn("Bier", "10");
    EXPECT_TRUE(algemeen.edit().remove("split.draft").apply());
    s.updateItem(k, std::nullopt, std::nullopt);
    EXPECT_EQ(s.draft()[0].priceText, "10");
    EXPECT_TRUE(algemeen.contains("split.draft"));
    EXPECT_TRUE(algemeen.edit().remove("split.draft").apply());
    // No line has key 999, so nothing changes, yet the draft is written all the same. toggleAlmal
    // differs here: with an unknown key it saves nothing.
    s.updateItem(999, QString("x"), QString("1"));
    EXPECT_TRUE(algemeen.contains("split.draft"));
}

TEST_F(SplitDraftTest, QuantityIsClamped)
{
    const qint64 k = lyn("Bier", "30");
    // Quantities are held to 1 through 99: 0 and -4 become 1, 250 becomes 99. The price text
    // belongs to the whole line, so a new quantity leaves it as typed.
    for (const auto &[in, uit] : {std::pair{0, 1}, {-4, 1}, {250, 99}, {7, 7}}) {
        s.setQty(k, in);
        EXPECT_EQ(s.draft()[0].qty, uit);
        EXPECT_EQ(s.draft()[0].priceText, "30");
    }
}

TEST_F(SplitDraftTest, SplitUnitsSpreadsTheSpareCents)
{
    struct Geval {
        QString prys;
        qint32 qty;
        QStringList verwag;
    };
    // The division works in cents and the parts must add up to the old price. 1000 over 3 is 333
    // with 1 left, so the first line gets 334. For -1001 the base is -334, and the one spare cent
    // makes the first line -333. A quantity of 1 leaves the text "5" untouched.
    const Geval gevalle[] = {
        {"10", 3, {"3,34", "3,33", "3,33"}},
        {"-10,01", 3, {"-3,33", "-3,34", "-3,34"}},
        {"0,01", 2, {"0,01", "0,00"}},
        {"5", 1, {"5"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.prys.toStdString());
        s.resetHost();
        lyn("voor", "1");
        const qint64 k = lyn("Bier", g.prys, g.qty);
        lyn("na", "2");
        s.splitUnits(k);
        // The neighbours "1" and "2" show that the unit lines take the place of the split line, in
        // order.
        EXPECT_EQ(pryse(), QStringList{"1"} + g.verwag + QStringList{"2"});
        for (qsizetype i = 1; i <= g.verwag.size(); ++i)
            EXPECT_EQ(s.draft()[i].qty, 1);
    }
    // Keys stay unique: the unit lines take fresh ones.
    QSet<qint64> sleutels;
    for (const DraftItem &d : s.draft())
        sleutels.insert(d.key);
    EXPECT_EQ(sleutels.size(), s.draft().size());
}

TEST_F(SplitDraftTest, DraftValidity)
{
    struct Geval {
        const char *naam;
        QList<std::pair<QString, QString>> lyne;
        bool geldig;
        qint64 totaal;
    };
    // The total is worked out whether or not the draft is valid: 500 - 600 gives -100 and the
    // draft is refused. A sum of exactly zero passes, but there must be a named line with a
    // positive price; discounts or a nameless line do not make up for it.
    const Geval gevalle[] = {
        {"empty", {}, false, 0},
        {"discounts only", {{"Afslag", "-5"}}, false, -500},
        {"below zero", {{"Bier", "5"}, {"Afslag", "-6"}}, false, -100},
        {"zero sum", {{"Bier", "5"}, {"Afslag", "-5"}}, true, 0},
        {"priced line without a name counts only in the total", {{" ", "50"}, {"Bier", "1"}}, true, 5100},
        {"a nameless line alone", {{"", "50"}}, false, 5000},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        s.resetHost();
        for (const auto &[n, p] : g.lyne)
            lyn(n, p);
        EXPECT_EQ(s.draftValid(), g.geldig);
        EXPECT_EQ(s.draftTotal(), g.totaal);
    }
    // The limit on lines is inclusive: 501 are refused, and taking one away makes the same draft
    // valid.
    QList<BillItem> baie;
    for (int i = 0; i < 501; ++i)
        baie << BillItem{"x", 100, 1, false};
    s.setScanned(baie, std::nullopt);
    EXPECT_FALSE(s.draftValid());
    baie.removeLast();
    s.setScanned(baie, std::nullopt);
    EXPECT_TRUE(s.draftValid());
}

TEST_F(SplitDraftTest, SendToTableBuildsTheHostedBill)
{
    lyn("  Burger ", "120");
    // A line with amount zero is left out of the bill, which is why four draft lines give three
    // items below.
    lyn("Niks", "0");
    lyn("Water", "10");
    s.toggleAlmal(s.draft()[2].key);
    lyn("Afslag", "-5");
    s.toggleAlmal(s.draft()[3].key);
    s.setResultOptions(1250, RoundTo::NONE, false, false);
    // A name of blanks only counts as no name, so the bill falls back to "Gasheer".
    s.setName("  ");
    int lewendig = 0;
    s.nuweLewendigeGeheim = [&]() -> std::optional<QString> {
        ++lewendig;
        return QString("L") + QString(117, 'a');
    };
    QString verwysing;
    // The callback gets the new session id and returns the payment lines, so the id must be
    // settled before the bill is complete.
    s.sendToTable(BtwInstelling{1500, false}, [&](const QString &r) {
        verwysing = r;
        return QStringList{"Pay Ann"};
    });
    ASSERT_TRUE(s.hostBill());
    const TableBill &b = *s.hostBill();
    EXPECT_EQ(b.sessionId.size(), 6);
    EXPECT_EQ(verwysing, b.sessionId);
    EXPECT_EQ(b.hostName, "Gasheer");
    EXPECT_EQ(b.tipBp, 1250);
    EXPECT_EQ(b.vatBp, 1500);
    EXPECT_FALSE(b.vatInclusive);
    EXPECT_EQ(b.betaalInfo, QStringList{"Pay Ann"});
    EXPECT_EQ(b.lewendig.size(), 118);
    EXPECT_EQ(lewendig, 1);
    EXPECT_EQ(b.items,
              (QList<BillItem>{{"Burger", 12000, 1, false}, {"Water", 1000, 1, true}, {"Afslag", -500, 1, false}}));
    EXPECT_EQ(s.draft().size(), 4); // the draft stays
    EXPECT_TRUE(s.draft()[3].almal);

    // Without a value from the hook the bill is still made, with an empty lewendig.
    s.nuweLewendigeGeheim = [] { return std::optional<QString>(); };
    s.setName("Ben");
    s.sendToTable(BtwInstelling{}, {});
    EXPECT_EQ(s.hostBill()->lewendig, "");
    EXPECT_EQ(s.hostBill()->hostName, "Ben");
    // The name field keeps every keystroke; the bill carries the name without the blank.
    s.setName("Thandi ");
    s.sendToTable(BtwInstelling{}, {});
    EXPECT_EQ(s.hostBill()->hostName, "Thandi");
}

TEST_F(SplitDraftTest, SharedMarksFollowBetweenDraftAndBill)
{
    lyn("Burger", "120");
    lyn("", "5"); // not sent: no name
    lyn("Water", "10");
    lyn("Afslag", "-5");
    s.sendToTable(BtwInstelling{}, {});
    ASSERT_EQ(s.hostBill()->items.size(), 3);

    s.toggleAlmal(s.draft()[2].key); // Water is item 1 of the bill
    EXPECT_TRUE(s.hostBill()->items[1].almal);
    s.toggleAlmal(s.draft()[3].key); // a discount is never shared in the bill
    EXPECT_TRUE(s.draft()[3].almal);
    EXPECT_FALSE(s.hostBill()->items[2].almal);

    s.stelAlmal(0, true);
    EXPECT_TRUE(s.hostBill()->items[0].almal);
    EXPECT_TRUE(s.draft()[0].almal);
    const TableBill voor = *s.hostBill();
    for (qint32 id : {-1, 3, 2}) // out of range, and the discount
        s.stelAlmal(id, true);
    EXPECT_EQ(*s.hostBill(), voor);
    s.stelAlmal(1, false);
    EXPECT_FALSE(s.hostBill()->items[1].almal);
    EXPECT_FALSE(s.draft()[2].almal);

    EXPECT_TRUE(algemeen.edit().remove("split.draft").apply());
    s.toggleAlmal(12345); // no such key: nothing saved
    EXPECT_FALSE(algemeen.contains("split.draft"));
}

TEST_F(SplitDraftTest, StelAlmalWithoutBillDoesNothing)
{
    lyn("Burger", "120");
    EXPECT_TRUE(algemeen.edit().remove("split.draft").apply());
    // With no hosted bill an index points at nothing, so neither the draft line nor the storage
    // may change.
    s.stelAlmal(0, true);
    EXPECT_FALSE(s.draft()[0].almal);
    EXPECT_FALSE(algemeen.contains("split.draft"));
}

TEST_F(SplitDraftTest, HugeStoredAmountsDoNotOverflowTheTotal)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // Plain 64-bit wrapping would turn max + max into -2, and the negative sum below into 3. The
    // sign checks catch either one.
    s.setScanned({{"A", max, 1, false}, {"B", max, 1, false}}, std::nullopt);
    EXPECT_GE(s.draftTotal(), 0);
    s.setScanned({{"A", -max, 1, false}, {"B", -max, 1, false}, {"C", 1, 1, false}}, std::nullopt);
    EXPECT_LT(s.draftTotal(), 0);
    EXPECT_FALSE(s.draftValid());
}
