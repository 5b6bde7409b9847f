/*
 * Checks how a bill is divided over the people at the table: lines per person first, then
 * discounts, VAT, tip and rounding. The small tests each fix one rule with amounts that can be
 * followed by hand. The last part builds random tables from numbered seeds and compares a hash of
 * each result with a recorded file. Line labels depend on the process-wide current language, so a
 * test that compares such labels sets it for a scope.
 */
#include "core/split/Settle.h"
#include "core/geld/Taalstaat.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace brenvala;

namespace {

// Sets the current language for a scope and puts the former one back on leaving, also when an
// ASSERT returns early. It cannot be copied, since a copy would restore the language a second
// time.
class Taalgreep
{
public:
    explicit Taalgreep(Taal t) : vorige_(Taalstaat::instance().huidige()) { Taalstaat::instance().setHuidige(t); }
    ~Taalgreep() { Taalstaat::instance().setHuidige(vorige_); }
    Taalgreep(const Taalgreep &) = delete;
    Taalgreep &operator=(const Taalgreep &) = delete;

private:
    Taal vorige_;
};

BillItem item(const char *naam, qint64 cents, qint32 qty = 1, bool almal = false)
{
    return BillItem{QString::fromUtf8(naam), cents, qty, almal};
}

Claim claim(const char *wie, const std::set<qint32> &ids, const std::map<qint32, qint32> &aantal = {})
{
    return Claim{QStringLiteral("T1"), QString::fromUtf8(wie), ids, {}, aantal};
}

// Tip and VAT are 0 here because settling takes the rates as arguments.
TableBill rekening(QList<BillItem> items)
{
    return TableBill{QStringLiteral("T1"), QStringLiteral("Host"), 0, std::move(items), 0, true, {}, {}};
}

// Only the item lines: tip 0, no rounding, VAT 0 included.
Settlement deel(const TableBill &b, const QList<Claim> &c, bool splitUnclaimed = false)
{
    return Settle::settle(b, c, 0, RoundTo::NONE, splitUnclaimed, 0, true, false);
}

PersonLine lyn(const char *naam, qint64 cents, qint32 met)
{
    return PersonLine{QString::fromUtf8(naam), cents, met};
}

// Anna's lines before the discount come to 6000 + 2500 + 333 + 1167 = 10000, Ben's to 12500 and
// Carl's to 4000. The discount of 2000 is shared in that proportion: 754, 944 and 302. For Anna,
// 10 % of 9246 is 925, and 10171 goes up to 10500. The 329 of rounding joins her tip, making 1254.
// VAT is already inside the price: 9246 × 15 / 115 = 1206.
TEST(Settle, WorkedExample)
{
    Taalgreep af(Taal::AF);
    const TableBill b = rekening({item("Burger", 12000), item("Bier", 10000, 4), item("Water", 1000, 1, true),
                                  item("Skyfies", 3500), item("Afslag", -2000)});
    // Ben and Anna count three of the four beers; Carl picked the item without a count and takes
    // the one left.
    const QList<Claim> c{claim("Anna", {0, 1}, {{1, 1}}), claim("Ben", {0, 1}, {{1, 2}}), claim("Carl", {1})};
    const Settlement s = Settle::settle(b, c, 1000, RoundTo::R5, true, 1500, true, false);

    ASSERT_EQ(s.people.size(), 3);
    EXPECT_EQ(s.people[0].lines,
              (QList<PersonLine>{lyn("Burger", 6000, 2), lyn("Bier (1 van 4)", 2500, 1), lyn("Water", 333, 3),
                                 lyn("Skyfies", 1167, 3), lyn("Afslag", -754, 3)}));
    EXPECT_EQ(s.people[1].lines,
              (QList<PersonLine>{lyn("Burger", 6000, 2), lyn("Bier (2 van 4)", 5000, 1), lyn("Water", 333, 3),
                                 lyn("Skyfies", 1167, 3), lyn("Afslag", -944, 3)}));
    EXPECT_EQ(s.people[2].lines,
              (QList<PersonLine>{lyn("Bier (1 van 4)", 2500, 1), lyn("Water", 334, 3), lyn("Skyfies", 1166, 3),
                                 lyn("Afslag", -302, 3)}));
    const PersonBill anna{QStringLiteral("Anna"), s.people[0].lines, 9246, 1206, 1254, 10500, 329};
    const PersonBill ben{QStringLiteral("Ben"), s.people[1].lines, 11556, 1507, 1444, 13000, 288};
    const PersonBill carl{QStringLiteral("Carl"), s.people[2].lines, 3698, 482, 802, 4500, 432};
    // Skyfies, item 3, stays listed as unclaimed with its 3500 although its cost was spread over
    // everyone.
    EXPECT_EQ(s, (Settlement{{anna, ben, carl}, {3}, 3500, 24500, 3500, 28000, 3195, true, 1049, {}}))
        << toString(s).toStdString();
}

// The free item B is listed as unclaimed too, but the item for everyone and the discount are not:
// 500 + 0 + 200 = 700. The bill is still 900, and with nobody to pay there is no tip, VAT or
// payment.
TEST(Settle, NoClaims)
{
    const TableBill b = rekening(
        {item("A", 500), item("B", 0), item("W", 300, 1, true), item("D", -100), item("E", 200, 3)});
    const Settlement s = Settle::settle(b, {}, 1500, RoundTo::R10, true, 1500, false, false);
    EXPECT_EQ(s, (Settlement{{}, {0, 1, 4}, 700, 900, 0, 0, 0, false, 0, {}}));
}

TEST(Settle, EqualSplitIgnoresPicks)
{
    // The whole bill, discount included, is 700 + 300 - 1 = 999, so each pays 333 whatever was
    // picked. Nothing counts as unclaimed.
    const TableBill b = rekening({item("A", 700), item("W", 300, 1, true), item("D", -1)});
    const QList<Claim> c{claim("Anna", {0}), claim("Ben", {}), claim("Carl", {1})};
    {
        Taalgreep af(Taal::AF);
        const Settlement s = Settle::settle(b, c, 0, RoundTo::NONE, true, 0, true, true);
        for (const auto &p : s.people)
            EXPECT_EQ(p.lines, QList<PersonLine>{lyn("Gelyke deel", 333, 3)});
        EXPECT_TRUE(s.unclaimedIds.isEmpty());
        EXPECT_TRUE(s.oorgekies.isEmpty());
        EXPECT_EQ(s.unclaimedCents, 0);
        EXPECT_EQ(s.paidCents, 999);
    }
    Taalgreep en(Taal::EN);
    const QList<Claim> twee{claim("Anna", {}), claim("Ben", {})};
    // Of 1001 cents the odd one goes to the first person.
    const Settlement s = Settle::settle(rekening({item("A", 1001)}), twee, 0, RoundTo::NONE, false, 0, true, true);
    EXPECT_EQ(s.people[0].lines, QList<PersonLine>{lyn("Equal share", 501, 2)});
    EXPECT_EQ(s.people[1].lines, QList<PersonLine>{lyn("Equal share", 500, 2)});
}

// At quantity 1 Anna's count is ignored and she shares like Ben, so the label has no "1 van 1".
TEST(Settle, UnitsCountOnlyFromQuantityTwo)
{
    const Settlement s = deel(rekening({item("Bier", 1001)}), {claim("Anna", {0}, {{0, 1}}), claim("Ben", {0})});
    EXPECT_EQ(s.people[0].lines, QList<PersonLine>{lyn("Bier", 501, 2)});
    EXPECT_EQ(s.people[1].lines, QList<PersonLine>{lyn("Bier", 500, 2)});
}

TEST(Settle, LeftoverUnitsWithoutWholePickers)
{
    const TableBill b = rekening({item("Bier", 900, 3)});
    // Ben picked nothing and Anna took one of three at 300 each, so two units, 600 cents, have no
    // taker.
    const QList<Claim> c{claim("Anna", {0}, {{0, 1}}), claim("Ben", {})};
    {
        Taalgreep af(Taal::AF);
        const Settlement s = deel(b, c);
        EXPECT_EQ(s.people[0].lines, QList<PersonLine>{lyn("Bier (1 van 3)", 300, 1)});
        EXPECT_TRUE(s.people[1].lines.isEmpty());
        EXPECT_EQ(s.unclaimedIds, QList<qint32>{0});
        EXPECT_EQ(s.unclaimedCents, 600);
        // With splitting on, the two units left are shared by everyone, 300 each, and the label
        // names how many were left over.
        EXPECT_EQ(deel(b, c, true).people[1].lines, QList<PersonLine>{lyn("Bier (2 van 3 oor)", 300, 2)});
    }
    Taalgreep en(Taal::EN);
    const Settlement s = deel(b, c, true);
    EXPECT_EQ(s.people[0].lines, (QList<PersonLine>{lyn("Bier (1 of 3)", 300, 1), lyn("Bier (2 of 3 left)", 300, 2)}));
    // The amount reports what nobody picked and stays 600 even though both now pay for it.
    EXPECT_EQ(s.unclaimedCents, 600);
}

TEST(Settle, OverClaimedUnits)
{
    Taalgreep af(Taal::AF);
    const TableBill b = rekening({item("Bier", 1000, 2)});
    // Three units are claimed of two, so the price is divided over the claimed units: 667 for
    // Anna's two and 333 for Ben's one. Nothing is left for Carl, who gave no count and gets no
    // line.
    const Settlement s = deel(b, {claim("Anna", {0}, {{0, 2}}), claim("Ben", {0}, {{0, 1}}), claim("Carl", {0})});
    EXPECT_EQ(s.oorgekies, QList<qint32>{0});
    EXPECT_EQ(s.people[0].lines, QList<PersonLine>{lyn("Bier (2 van 2)", 667, 1)});
    EXPECT_EQ(s.people[1].lines, QList<PersonLine>{lyn("Bier (1 van 2)", 333, 1)});
    EXPECT_TRUE(s.people[2].lines.isEmpty());
    EXPECT_TRUE(s.unclaimedIds.isEmpty());

    // Anna's two units fit the quantity exactly, yet the item is marked, because Carl picked it
    // and nothing remains for him.
    const Settlement t = deel(b, {claim("Anna", {0}, {{0, 2}}), claim("Carl", {0})});
    EXPECT_EQ(t.oorgekies, QList<qint32>{0});
    EXPECT_EQ(t.people[0].subtotalCents, 1000);

    // Counts that exactly use up the quantity are no excess.
    const Settlement vol = deel(b, {claim("Anna", {0}, {{0, 1}}), claim("Ben", {0}, {{0, 1}})});
    EXPECT_TRUE(vol.oorgekies.isEmpty());
    EXPECT_EQ(vol.people[0].subtotalCents + vol.people[1].subtotalCents, 1000);
}

// Anna takes one unit at 3000, and the other three, 9000, are halved between Ben and Carl. Both
// labels show the shared three units, not a part of them.
TEST(Settle, WholePickersShareTheLeftover)
{
    Taalgreep af(Taal::AF);
    const Settlement s = deel(rekening({item("Bier", 12000, 4)}),
                              {claim("Anna", {0}, {{0, 1}}), claim("Ben", {0}), claim("Carl", {0})});
    EXPECT_EQ(s.people[0].lines, QList<PersonLine>{lyn("Bier (1 van 4)", 3000, 1)});
    EXPECT_EQ(s.people[1].lines, QList<PersonLine>{lyn("Bier (3 van 4)", 4500, 2)});
    EXPECT_EQ(s.people[2].lines, QList<PersonLine>{lyn("Bier (3 van 4)", 4500, 2)});
    EXPECT_TRUE(s.oorgekies.isEmpty());
}

// Only 1000 was picked, so only 1000 of the 1500 discount is handed out and nobody drops below
// zero. The bill itself keeps its -500. Ben has nothing to reduce and gets no discount line.
TEST(Settle, DiscountCappedAtWhatPeoplePicked)
{
    const Settlement s = deel(rekening({item("Kos", 1000), item("Afslag", -1500)}),
                              {claim("Anna", {0}), claim("Ben", {})});
    EXPECT_EQ(s.people[0].lines, (QList<PersonLine>{lyn("Kos", 1000, 1), lyn("Afslag", -1000, 1)}));
    EXPECT_TRUE(s.people[1].lines.isEmpty());
    EXPECT_EQ(s.people[0].totalCents, 0);
    EXPECT_EQ(s.paidCents, 0);
    EXPECT_EQ(s.billCents, -500);
}

// Without positive subtotals there is no proportion to share by, so the discount is spread evenly,
// 33, 33 and 34. A negative subtotal carries no VAT or tip, and its total stops at 0.
TEST(Settle, DiscountWithoutPositiveSubtotalsIsSpreadEqually)
{
    const Settlement s = Settle::settle(rekening({item("Afslag", -100)}),
                                        {claim("A", {}), claim("B", {}), claim("C", {})}, 1500, RoundTo::R5, false,
                                        1500, false, false);
    const QList<qint64> dele{-33, -33, -34};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.people[i].lines, QList<PersonLine>{lyn("Afslag", dele[i], 3)});
        EXPECT_EQ(s.people[i].subtotalCents, dele[i]);
        EXPECT_EQ(s.people[i].vatCents, 0);
        EXPECT_EQ(s.people[i].tipCents, 0);
        EXPECT_EQ(s.people[i].totalCents, 0);
    }
}

// R5 rounds up to the next 500 cents: 1234 becomes 1500. The 266 is shown as rounding and also
// counted in the tip, which is why a tip appears at a rate of 0.
TEST(Settle, Rounding)
{
    const TableBill b = rekening({item("A", 1000), item("B", 1234)});
    const QList<Claim> c{claim("Anna", {0}), claim("Ben", {1}), claim("Carl", {})};
    const Settlement s = Settle::settle(b, c, 0, RoundTo::R5, false, 0, true, false);
    EXPECT_EQ(s.people[0].totalCents, 1000); // already a multiple
    EXPECT_EQ(s.people[0].roundingCents, 0);
    EXPECT_EQ(s.people[1].totalCents, 1500);
    EXPECT_EQ(s.people[1].tipCents, 266);
    EXPECT_EQ(s.people[1].roundingCents, 266);
    EXPECT_EQ(s.people[2].totalCents, 0); // never rounded up from 0
    EXPECT_EQ(s.roundingCents, 266);
}

TEST(Settle, ZeroItemsUnknownIdsAndDiscountPicks)
{
    const TableBill b = rekening({item("Gratis", 0), item("Koffie", 0), item("Afslag", -10), item("Tee", 100)});
    // Ids 7 and -1 match no item and are ignored. Picking the discount, id 2, adds no share of its
    // own; the discount reaches Anna once, after her other lines, although it stands before Tee on
    // the bill.
    const Settlement s = deel(b, {claim("Anna", {1, 2, 3, 7, -1})});
    EXPECT_EQ(s.unclaimedIds, QList<qint32>{0});
    EXPECT_EQ(s.unclaimedCents, 0);
    EXPECT_EQ(s.people[0].lines, (QList<PersonLine>{lyn("Koffie", 0, 1), lyn("Tee", 100, 1), lyn("Afslag", -10, 1)}));
}

TEST(Settle, EverySplitAddsUpExactly)
{
    // Many people, shared items, units and discounts: the people's subtotals always add
    // up to the bill minus what was left unclaimed.
    QList<BillItem> items;
    for (int i = 0; i < 60; ++i)
        items.append(item("I", 997 + i * 131, 1 + i % 5, i % 7 == 0));
    items.append(item("Afslag", -1234));
    QList<Claim> c;
    for (int p = 0; p < 17; ++p) {
        // Each person starts at item 0, 1 or 2 and steps by 2 to 5, so items end up with many, few
        // or no takers. People with odd numbers claim one unit and the others the whole item,
        // which mixes both ways of sharing.
        Claim k = claim("", {});
        k.person = QStringLiteral("P%1").arg(p);
        for (int i = p % 3; i < 60; i += 2 + p % 4) {
            k.itemIds.insert(i);
            if (p % 2)
                k.aantal[i] = 1;
        }
        c.append(k);
    }
    // The discount of 1234 stays well below the nine items for everyone alone, so the cap never
    // applies. If it did, the sums below would not hold.
    const TableBill b = rekening(items);
    const Settlement s = deel(b, c);
    qint64 som = 0;
    for (const auto &p : s.people)
        som += p.subtotalCents;
    EXPECT_EQ(som, b.totalCents() - s.unclaimedCents);
    const Settlement alles = deel(b, c, true);
    som = 0;
    for (const auto &p : alles.people)
        som += p.subtotalCents;
    // With splitting on, the leftovers are charged as well, so the unclaimed amount is no longer
    // subtracted.
    EXPECT_EQ(som, b.totalCents());
}

// Random tables of every shape settle to the results recorded in settle_toevallig.txt (one
// SHA-256 of toString(settlement) per table), each person's lines held without spare room. A change to how settling
// computes must keep every line, label and total; BRENVALA_SKRYF_GOUD=1 writes the file afresh.
class Toeval
{
public:
    explicit Toeval(uint64_t saad) : gen_(saad) {}
    // 0..n-1 from the raw generator, the same with every standard library.
    qint64 onder(qint64 n) { return qint64(gen_() % quint64(n)); }
    // Draws 0 to 99, so 0 percent never holds and 100 always does. Each call uses up one number,
    // whatever the answer.
    bool kans(int persent) { return onder(100) < persent; }

private:
    std::mt19937_64 gen_;
};

// Holds the full input of one settling, so a table that fails can be built again and printed.
struct Geval {
    TableBill bill;
    QList<Claim> claims;
    qint32 tipBp;
    RoundTo roundTo;
    bool splitUnclaimed;
    qint32 vatBp;
    bool vatInclusive;
    bool gelyk;
    Taal taal;
};

// The order of the draws is part of the recorded data. One draw added, removed or moved shifts all
// that follow it, changing tables without any change in settling, and the file must then be
// written again.
Geval toevalligeTafel(uint64_t saad)
{
    Toeval t(saad);
    // Braced initialisers are evaluated from left to right, which fixes the order of these draws;
    // function arguments would not.
    Geval g{rekening({}),
            {},
            qint32(t.onder(2500)),
            ALLE_ROUNDTO[size_t(t.onder(4))],
            t.kans(50),
            qint32(t.onder(2000)),
            t.kans(70),
            t.kans(10),
            t.kans(50) ? Taal::AF : Taal::EN};
    const qint64 items = t.onder(30);
    for (qint64 i = 0; i < items; ++i) {
        qint64 cents = t.onder(60000);
        // Discounts run from -1 to -12000. The chance for a free item is drawn only when this one
        // fails, so the number of draws per item varies.
        if (t.kans(15))
            cents = -1 - t.onder(12000);
        else if (t.kans(5))
            cents = 0;
        const QString naam = t.kans(10) ? QStringLiteral("Dieselfde") : QStringLiteral("Item %1").arg(i);
        g.bill.items.append(BillItem{naam, cents, qint32(1 + t.onder(6)), t.kans(12)});
    }
    const qint64 mense = t.onder(9);
    for (qint64 p = 0; p < mense; ++p) {
        // Now and then a repeated name, which shares one list of lines.
        Claim c{QStringLiteral("T1"), QStringLiteral("P%1").arg(t.kans(8) ? 0 : p), {}, {}, {}};
        // The ids reach one below and two beyond the valid range, so claims on unknown items
        // occur.
        for (qint64 i = -1; i <= items + 1; ++i) {
            if (t.kans(35))
                c.itemIds.insert(qint32(i));
            // Counts run from -1 to 4 and are drawn apart from the picks, so there are also counts
            // that are zero or negative, exceed the quantity or belong to an unpicked item.
            if (t.kans(25))
                c.aantal[qint32(i)] = qint32(t.onder(6)) - 1;
        }
        g.claims.append(c);
    }
    return g;
}

TEST(Settle, ToevalligeTafelsSoosOpgeteken)
{
    const QString pad = QStringLiteral(SPLIT_TOETSDATA "/settle_toevallig.txt");
    constexpr int aantal = 400;
    QStringList uitkoms;
    for (int saad = 1; saad <= aantal; ++saad) {
        const Geval g = toevalligeTafel(uint64_t(saad));
        // The call below takes no language and reads the current one, so the labels depend on this
        // guard.
        Taalgreep taal(g.taal);
        const Settlement s = Settle::settle(g.bill, g.claims, g.tipBp, g.roundTo, g.splitUnclaimed, g.vatBp,
                                            g.vatInclusive, g.gelyk);
        // Each person's lines were reserved at their exact number.
        for (const PersonBill &p : s.people)
            ASSERT_EQ(p.lines.capacity(), p.lines.size()) << "table " << saad << ", " << p.name.toStdString();
        // Each entry is the seed and the hash of the settlement's text; a field that the text
        // leaves out would not be compared.
        uitkoms << QStringLiteral("%1 %2").arg(saad).arg(
            QString::fromLatin1(QCryptographicHash::hash(toString(s).toUtf8(), QCryptographicHash::Sha256).toHex()));
    }
    // Only the value 1 writes the file. The test then counts as skipped, since nothing was
    // compared.
    if (qEnvironmentVariableIntValue("BRENVALA_SKRYF_GOUD") == 1) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(uitkoms.join(QLatin1Char('\n')).toUtf8() + '\n');
        GTEST_SKIP() << "wrote " << pad.toStdString();
    }
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    const QStringList verwag = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the indexing below against a file that is too short.
    ASSERT_EQ(verwag.size(), aantal);
    for (int i = 0; i < aantal; ++i) {
        if (uitkoms[i] != verwag[i]) {
            // The file holds only hashes, so the table is built again from its seed, one more than
            // the index. The loop stops at the first difference to keep the output readable.
            const Geval g = toevalligeTafel(uint64_t(i + 1));
            ADD_FAILURE() << "table " << (i + 1) << " settles differently; its claims and result:\n"
                          << toString(g.bill).toStdString() << "\n"
                          << toString(Settle::settle(g.bill, g.claims, g.tipBp, g.roundTo, g.splitUnclaimed, g.vatBp,
                                                     g.vatInclusive, g.gelyk))
                                 .toStdString();
            break;
        }
    }
}

} // namespace
