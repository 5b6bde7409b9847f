/*
 * Follows a guest through SplitStore: joining a table, saving picks and unit counts, and leaving
 * again, with the handling of the user's own name at the end. Picks and counts are tied to the
 * session id of the joined bill, so joining decides whether they stay. The bill is kept in the
 * private store, the counts and the name in the general one.
 */
#include "Druk.h"
#include "stores/SplitStore.h"

#include "core/platform/GeheueVoorkeure.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// The item count is a parameter so that a test can join the same session again with a shorter
// bill.
TableBill rekening(const QString &sessie, int items)
{
    TableBill b;
    b.sessionId = sessie;
    b.hostName = "Ann";
    for (int i = 0; i < items; ++i)
        b.items << BillItem{QString("Item %1").arg(i), 1000, 2, false};
    return b;
}

class SplitGuestTest : public ::testing::Test
{
protected:
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    SplitStore s{algemeen, privaat};
};

} // namespace

TEST_F(SplitGuestTest, JoiningKeepsPicksOnlyForTheSameTable)
{
    s.joinTable(rekening("T1", 5));
    EXPECT_TRUE(s.guestPicks().empty());
    // The map goes from item index to units: 2 units of item 1, while item 4 is picked without a
    // count.
    s.saveGuestPicks({1, 4}, {{1, 2}});

    // The same table again, with fewer items: the picks stay, even past the end.
    s.joinTable(rekening("T1", 2));
    EXPECT_EQ(s.guestPicks(), (std::set<qint32>{1, 4}));
    EXPECT_EQ(s.guestAantal(), (std::map<qint32, qint32>{{1, 2}}));
    EXPECT_EQ(s.guestBill()->items.size(), 2);

    // Another table, even with the same items, starts afresh; session ids are exact.
    TableBill ander = rekening("t1", 2);
    s.joinTable(ander);
    EXPECT_TRUE(s.guestPicks().empty());
    EXPECT_TRUE(s.guestAantal().empty());
    EXPECT_EQ(s.guestBill(), ander);
    EXPECT_FALSE(s.hostBill());
}

TEST_F(SplitGuestTest, UnitsOnlyForPickedItems)
{
    s.joinTable(rekening("T1", 5));
    // Item 2 is not picked, so its count is dropped on saving. Item 3 is picked without a count
    // and gets no entry.
    s.saveGuestPicks({1, 3}, {{1, 2}, {2, 4}});
    EXPECT_EQ(s.guestPicks(), (std::set<qint32>{1, 3}));
    EXPECT_EQ(s.guestAantal(), (std::map<qint32, qint32>{{1, 2}}));
}

TEST_F(SplitGuestTest, OutOfRangeUnitsAreKeptUntilTheNextStart)
{
    s.joinTable(rekening("T1", 5));
    // Saving does not check the range of a count; loading does. Of "0:0,1:1000,2:3" only 2:3 comes
    // back, but the picks for items 0 and 1 remain.
    s.saveGuestPicks({0, 1, 2}, {{0, 0}, {1, 1000}, {2, 3}});
    EXPECT_EQ(s.guestAantal().size(), 3);
    EXPECT_EQ(algemeen.getString("split.guestAantal", {}), "0:0,1:1000,2:3");
    SplitStore weer(algemeen, privaat);
    EXPECT_EQ(weer.guestAantal(), (std::map<qint32, qint32>{{2, 3}}));
    EXPECT_EQ(weer.guestPicks(), (std::set<qint32>{0, 1, 2}));
}

TEST_F(SplitGuestTest, LeavingClearsTheGuestSideOnly)
{
    // A hosted bill is set up first, so that the checks below can tell the guest side from the
    // host side.
    s.setScanned({{"Burger", 100, 1, false}}, std::nullopt);
    s.sendToTable(BtwInstelling{}, {});
    s.joinTable(rekening("T1", 3));
    s.saveGuestPicks({0}, {});
    s.leaveTable();
    EXPECT_FALSE(s.guestBill());
    EXPECT_TRUE(s.guestPicks().empty());
    EXPECT_TRUE(s.hostBill());
    EXPECT_FALSE(privaat.contains("split.guestBill"));
    EXPECT_TRUE(privaat.contains("split.hostBill"));

    EXPECT_TRUE(algemeen.edit().remove("split.draft").apply());
    s.leaveTable(); // without a table it still writes every key
    EXPECT_TRUE(algemeen.contains("split.draft"));
}

TEST_F(SplitGuestTest, SetNameCutsWritesAndTells)
{
    QStringList gehoor;
    s.onNameChanged = [&](const QString &n) { gehoor << n; };
    QSignalSpy spy(&s, &SplitStore::myNameChanged);

    s.setName(QString(35, 'a'));
    EXPECT_EQ(s.myName(), QString(30, 'a'));
    s.setName("  Ann  ");
    EXPECT_EQ(s.myName(), "  Ann  ");
    s.setName("  Ann  "); // unchanged: still written and told, but no signal
    s.setName("");
    // Four calls give four callbacks but three signals, because the repeated name changes nothing.
    // The first name is cut from 35 to 30 characters; blanks at the ends are kept.
    EXPECT_EQ(gehoor, (QStringList{QString(30, 'a'), "  Ann  ", "  Ann  ", ""}));
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(algemeen.getString("myName", {}), "");
    // Only the name key is written.
    EXPECT_FALSE(algemeen.contains("split.draft"));
    EXPECT_EQ(SplitStore(algemeen, privaat).myName(), "");
}
