/*
 * Checks the plain records of a shared bill: the values derived from a bill's items, the counts in
 * a claim, equality, hashing and text form, and the step that turns a settlement into a settled
 * bill. The records are built by position, so a field added or moved in one of them changes what
 * these initialisers mean.
 */
#include "core/split/Claim.h"
#include "core/split/SettledBill.h"
#include "core/split/TableBill.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace brenvala;

namespace {

TableBill rekening(QList<BillItem> items, qint32 tip = 0, qint32 vat = 0, bool ingesluit = true)
{
    return TableBill{QStringLiteral("T1"), QStringLiteral("Host"), tip, std::move(items), vat, ingesluit, {}, {}};
}

// An item's cents cover its whole line and are not multiplied by the quantity: the two Bier add
// 2000. The total is 2000 + 300 - 500 - 100 + 1 = 1701. Items at zero or below appear in neither
// index list, and the discounts, 500 and 100, come back as a positive 600 whether or not they are
// for everyone.
TEST(TableBill, DerivedValues)
{
    const TableBill b = rekening({{QStringLiteral("Gratis"), 0, 1, false},
                                  {QStringLiteral("Bier"), 2000, 2, false},
                                  {QStringLiteral("Water"), 300, 1, true},
                                  {QStringLiteral("Afslag"), -500, 1, false},
                                  {QStringLiteral("Afslag vir almal"), -100, 1, true},
                                  {QStringLiteral("Gratis almal"), 0, 1, true},
                                  {QStringLiteral("Kos"), 1, 1, false}});
    EXPECT_EQ(b.totalCents(), 1701);
    EXPECT_EQ(b.kiesbaar(), (QList<qint32>{1, 6}));
    EXPECT_EQ(b.virAlmal(), QList<qint32>{2});
    EXPECT_EQ(b.afslagCents(), 600);

    const TableBill leeg = rekening({});
    EXPECT_EQ(leeg.totalCents(), 0);
    EXPECT_EQ(leeg.afslagCents(), 0);
    EXPECT_TRUE(leeg.kiesbaar().isEmpty());
    EXPECT_TRUE(leeg.virAlmal().isEmpty());
}

// Rates are in hundredths of a percent, so 1500 is 15 %. With VAT not included, 10000 grows to
// 11500 and the tip brings it to 13225. A VAT rate of zero or below adds nothing, and a subtotal
// of zero or below gives 0.
TEST(TableBill, Skatting)
{
    EXPECT_EQ(rekening({}, 1500, 1500, true).skatting(10000), 11500);
    EXPECT_EQ(rekening({}, 1500, 1500, false).skatting(10000), 13225);
    EXPECT_EQ(rekening({}, 1500, 0, false).skatting(10000), 11500);
    EXPECT_EQ(rekening({}, 1500, -5, false).skatting(10000), 11500);
    EXPECT_EQ(rekening({}, 1500, 1500, true).skatting(0), 0);
    EXPECT_EQ(rekening({}, 1500, 1500, false).skatting(-100), 0);
}

TEST(Claim, StuksOnlyForPickedItemsWithAPositiveCount)
{
    // Item 1 is picked with a count of 2. Items 2 and 3 are picked but their counts are not
    // positive, item 4 has a count without being picked, and item 5 has neither.
    const Claim c{QStringLiteral("T1"), QStringLiteral("Anna"), {1, 2, 3}, {}, {{1, 2}, {2, 0}, {4, 3}, {3, -1}}};
    EXPECT_EQ(c.stuks(1), 2);
    EXPECT_EQ(c.stuks(2), std::nullopt);
    EXPECT_EQ(c.stuks(3), std::nullopt);
    EXPECT_EQ(c.stuks(4), std::nullopt);
    EXPECT_EQ(c.stuks(5), std::nullopt);
}

TEST(Records, EqualityHashAndText)
{
    const Claim a{QStringLiteral("T1"), QStringLiteral("Anna"), {3, 1}, QStringLiteral("D1"), {{1, 2}}};
    Claim b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.aantal[1] = 3;
    // Only the inequality is checked after the change; unequal claims may still share a hash.
    EXPECT_NE(a, b);
    // The ids went in as 3, 1 and come out in ascending order, so the text does not depend on the
    // order of picking.
    EXPECT_EQ(toString(a), QStringLiteral("Claim(sessionId=T1, person=Anna, itemIds=[1, 3], van=D1, aantal={1=2})"));
    EXPECT_EQ(toString(BillItem{QStringLiteral("Bier"), -5, 2, true}),
              QStringLiteral("BillItem(name=Bier, cents=-5, qty=2, almal=true)"));
    // Two separately built but equal bills collapse to one entry, which needs equality and hash to
    // agree.
    QSet<TableBill> stel{rekening({{QStringLiteral("x"), 1, 1, false}}),
                         rekening({{QStringLiteral("x"), 1, 1, false}})};
    EXPECT_EQ(stel.size(), 1);
}

SettledPerson persoon(const char *naam)
{
    return SettledPerson{QString::fromUtf8(naam), 100, 100, 0, 0, false, {}};
}

// Case and surrounding blanks are ignored on both sides, including the wide blank U+3000, but the
// stored name comes back untouched. Part of a name does not match, and neither does an empty one.
TEST(SettledBill, PersonNamedNeedsExactlyOneMatch)
{
    SettledBill b;
    b.people = {persoon(" Zo\u00eb "), persoon("Ben"), persoon("\u00c9mile")};
    EXPECT_EQ(b.personNamed(u"ZO\u00cb")->name, QStringLiteral(" Zo\u00eb "));
    EXPECT_EQ(b.personNamed(u"\u3000ben\t")->name, QStringLiteral("Ben"));
    EXPECT_EQ(b.personNamed(u"\u00e9mile")->name, QStringLiteral("\u00c9mile"));
    EXPECT_EQ(b.personNamed(u"Be"), std::nullopt);
    EXPECT_EQ(b.personNamed(u""), std::nullopt);
    // "BEN " now folds to the same name as "Ben", so the lookup gives nothing rather than picking
    // one of them.
    b.people.append(persoon("BEN "));
    EXPECT_EQ(b.personNamed(u"ben"), std::nullopt) << "two people match";
}

TEST(SettledBill, ToSettledCopiesAndMarksPaidByWholeLowerCaseName)
{
    Settlement s;
    s.people = {
        PersonBill{QStringLiteral("Anna"), {{QStringLiteral("Bier (1 van 4)"), 2500, 1}}, 2500, 326, 250, 3000, 250},
        PersonBill{QStringLiteral(" Ben"), {}, 0, 0, 0, 0, 0},
        PersonBill{QStringLiteral("\u00c9MILE"), {}, 0, 0, 0, 0, 0}};
    s.billCents = 2500;
    s.vatInclusive = false;
    // The bill's own tip, VAT rate and VAT flag differ on purpose from those given below. The
    // result must carry 1000, 1500 and false, the values of the settlement, not the bill's 1200,
    // 1400 and true.
    TableBill bill = rekening({}, 1200, 1400, true);
    bill.sessionId = QStringLiteral("ABC");
    bill.hostName = QStringLiteral("Gasheer");
    bill.betaalInfo = {QStringLiteral("FNB")};
    // Names are lowered but not trimmed before the search among the paid ones: "Anna" and "ÉMILE"
    // are found, while " Ben" keeps its blank and stays unpaid.
    const SettledBill b = toSettled(s, bill, 1000, 1500,
                                    {QStringLiteral("anna"), QStringLiteral("ben"), QStringLiteral("\u00e9mile")}, 42);
    EXPECT_EQ(b,
              (SettledBill{
                  QStringLiteral("ABC"),
                  QStringLiteral("Gasheer"),
                  42,
                  1000,
                  1500,
                  false,
                  2500,
                  {{QStringLiteral("Anna"), 3000, 2500, 326, 250, true, {{QStringLiteral("Bier (1 van 4)"), 2500, 1}}},
                   {QStringLiteral(" Ben"), 0, 0, 0, 0, false, {}},
                   {QStringLiteral("\u00c9MILE"), 0, 0, 0, 0, true, {}}},
                  {}}));
}

} // namespace
