/*
 * Checks what SplitStore keeps over a restart, how it reads stored values and what it tells
 * listeners. A test fills the preference stores directly or through a first SplitStore, then
 * builds another on the same stores and looks at what it loaded. Bills belong in the private store
 * and the rest in the general one, and an old bill found in the general store is moved on
 * construction. A stored value that can't be read costs only that value or entry, not the whole
 * load.
 */
#include "stores/SplitStore.h"
#include "Druk.h"

#include "core/platform/GeheueVoorkeure.h"
#include "core/split/Codec.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

// Tip, VAT rate and the inclusive flag are filled in so that comparing whole bills after a round
// trip covers them too.
TableBill rekening(const QString &sessie, QList<BillItem> items)
{
    TableBill b;
    b.sessionId = sessie;
    b.hostName = "Ann";
    b.tipBp = 1000;
    b.items = std::move(items);
    b.vatBp = 1500;
    b.vatInclusive = true;
    return b;
}

class SplitStoreTest : public ::testing::Test
{
protected:
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;

    // Stored values are read during construction, so call this before the SplitStore under test is
    // built.
    void sit(Voorkeure &v, const QString &k, const QString &w) { EXPECT_TRUE(v.edit().putString(k, w).apply()); }
    // Each call builds a new SplitStore on the same two preference stores, which is how the tests
    // play a restart.
    std::unique_ptr<SplitStore> maak() { return std::make_unique<SplitStore>(algemeen, privaat); }
};

} // namespace

TEST_F(SplitStoreTest, FreshInstall)
{
    auto s = maak();
    EXPECT_TRUE(s->draft().isEmpty());
    EXPECT_TRUE(s->claims().isEmpty());
    EXPECT_TRUE(s->paid().isEmpty());
    EXPECT_TRUE(s->guestPicks().empty());
    EXPECT_FALSE(s->hostBill());
    EXPECT_FALSE(s->guestBill());
    EXPECT_FALSE(s->detectedTotal());
    EXPECT_EQ(s->resultRound(), RoundTo::NONE);
    EXPECT_EQ(s->resultTipBp(), 1500);
    EXPECT_FALSE(s->leesBesig());
    EXPECT_EQ(s->toestelId().size(), 6);
    // Six capitals or digits, without I, O, 0 and 1.
    static const QRegularExpression toestelVorm("^[A-HJ-NP-Z2-9]{6}$");
    EXPECT_TRUE(toestelVorm.match(s->toestelId()).hasMatch());
    // Only the device id is written by a fresh construction.
    EXPECT_EQ(algemeen.sleutels(), QSet<QString>{"toestelId"});
    EXPECT_TRUE(privaat.sleutels().isEmpty());
    const QString id = s->toestelId();
    // The first store is gone before the next is built, so the id can only come from the
    // preferences.
    s.reset();
    EXPECT_EQ(maak()->toestelId(), id);
}

TEST_F(SplitStoreTest, StoredDeviceIdIsUsedEvenWhenEmpty)
{
    // An empty id that is present still counts as stored; only a missing key leads to a new one.
    sit(algemeen, "toestelId", "");
    EXPECT_EQ(maak()->toestelId(), "");
}

TEST_F(SplitStoreTest, TipStartsFromTheTipScreenUntilTheFirstSave)
{
    // "tipBp" is only the starting value. The save below fixes 1250 under the store's own key, so
    // the later change to 2000 no longer reaches it.
    EXPECT_TRUE(algemeen.edit().putInt("tipBp", 1250).apply());
    auto s = maak();
    EXPECT_EQ(s->resultTipBp(), 1250);
    s->save();
    s.reset();
    EXPECT_TRUE(algemeen.edit().putInt("tipBp", 2000).apply());
    EXPECT_EQ(maak()->resultTipBp(), 1250);
}

TEST_F(SplitStoreTest, DraftSurvivesARestart)
{
    {
        // The inner scope destroys this store before the second one loads.
        auto s = maak();
        s->addItem();
        s->addItem();
        const qint64 eerste = s->draft()[0].key;
        s->updateItem(eerste, QString("Burger"), QString("95,00"));
        s->updateItem(s->draft()[1].key, QString(" Water "), std::nullopt);
        s->toggleAlmal(s->draft()[1].key); // zero amount: the mark does not survive
        s->setQty(eerste, 3);
        s->addItem();
        s->updateItem(s->draft()[2].key, QString(100, 'n'), QString("-5"));
    }
    auto s = maak();
    ASSERT_EQ(s->draft().size(), 3);
    EXPECT_EQ(s->draft()[0], (DraftItem{1, "Burger", "95,00", 3, false}));
    EXPECT_EQ(s->draft()[1], (DraftItem{2, "Water", "", 1, false})); // the codec cleans names
    EXPECT_EQ(s->draft()[2].name, QString(80, 'n'));
    EXPECT_EQ(s->draft()[2].priceText, "-5,00");
    // Loading three lines must also move the key counter on, or the new line would share a key
    // with an old one.
    s->addItem();
    EXPECT_EQ(s->draft()[3].key, 4);
}

TEST_F(SplitStoreTest, EveryMemberSurvivesARestart)
{
    const TableBill gas = rekening("GUEST1", {{"Bier", 3000, 3, false}, {"Pap", 500, 1, false}});
    {
        auto s = maak();
        s->setScanned({{"Burger", 12000, 1, false}, {"Bier", 4000, 2, true}}, 16000);
        s->sendToTable(BtwInstelling{1500, true}, [](const QString &ref) { return QStringList{"Pay " + ref}; });
        // The claim needs the session id of the hosted bill, so this comes after sendToTable. It
        // claims items 0 and 1, with one unit of item 1.
        s->upsertClaim(Claim{s->hostBill()->sessionId, "Ann", {0, 1}, "DEV1", {{1, 1}}});
        // Toggling folds the name to lower case, hence "ann" after the restart.
        s->togglePaid("ANN");
        s->setResultOptions(1200, RoundTo::R5, true, true);
        s->joinTable(gas);
        // Joining a different table clears the picks, so they are saved after joinTable.
        s->saveGuestPicks({0, 1}, {{0, 2}});
    }
    const auto s = maak();
    ASSERT_TRUE(s->hostBill());
    EXPECT_EQ(s->hostBill()->items.size(), 2);
    EXPECT_EQ(s->hostBill()->betaalInfo, QStringList{"Pay " + s->hostBill()->sessionId});
    EXPECT_EQ(s->detectedTotal(), 16000);
    ASSERT_EQ(s->claims().size(), 1);
    EXPECT_EQ(s->claims()[0].person, "Ann");
    EXPECT_EQ(s->claims()[0].aantal, (std::map<qint32, qint32>{{1, 1}}));
    EXPECT_EQ(s->paid(), QStringList{"ann"});
    EXPECT_EQ(s->resultTipBp(), 1200);
    EXPECT_EQ(s->resultRound(), RoundTo::R5);
    EXPECT_TRUE(s->splitUnclaimed());
    EXPECT_TRUE(s->gelyk());
    EXPECT_EQ(s->guestBill(), gas);
    EXPECT_EQ(s->guestPicks(), (std::set<qint32>{0, 1}));
    EXPECT_EQ(s->guestAantal(), (std::map<qint32, qint32>{{0, 2}}));
    // The bills live in the private store, the rest in the general one.
    EXPECT_TRUE(privaat.contains("split.hostBill"));
    EXPECT_TRUE(privaat.contains("split.guestBill"));
    EXPECT_FALSE(algemeen.contains("split.hostBill"));
}

TEST_F(SplitStoreTest, StoredValuesReadPerMember)
{
    struct Geval {
        const char *sleutel;
        QString waarde;
        std::function<void(const SplitStore &)> kyk;
    };
    // One bad or odd value per key, with what must be left of it; an unknown rounding such as
    // "R20" falls back to NONE. The paid text is written in pieces because a \x escape takes in
    // every hex digit after it, and the B of "Ben" and the A of "Ann" are hex digits.
    const Geval gevalle[] = {
        {"split.round", "R20", [](const SplitStore &s) { EXPECT_EQ(s.resultRound(), RoundTo::NONE); }},
        {"split.round", "R10", [](const SplitStore &s) { EXPECT_EQ(s.resultRound(), RoundTo::R10); }},
        {"split.paid",
         QString("Ann\x1f\x1f"
                 "Ben\x1f"
                 "Ann"),
         [](const SplitStore &s) {
             // The empty entry and the second "Ann" are dropped, and the order of first appearance
             // stays. Loading does not fold case, unlike togglePaid.
             EXPECT_EQ(s.paid(), (QStringList{"Ann", "Ben"}));
         }},
        {"split.guestPicks", "0,2,x,,2, 3,+4,-1,99999999999",
         [](const SplitStore &s) {
             // The double 2 merges, "+4" reads as 4 and -1 is kept. Dropped are "x", the empty
             // entry, " 3" with its blank, and 99999999999, which does not fit in 32 bits.
             EXPECT_EQ(s.guestPicks(), (std::set<qint32>{-1, 0, 2, 4}));
         }},
        {"split.guestAantal", "3:2,4:0,x:1,5:1000,6:1:2,3:5,7:999",
         [](const SplitStore &s) {
             // For a repeated item the last count wins, so 3:5 replaces 3:2. Counts outside 1 to
             // 999 go, as do "x:1" with no number for the item and "6:1:2" with a part too many.
             EXPECT_EQ(s.guestAantal(), (std::map<qint32, qint32>{{3, 5}, {7, 999}}));
         }},
        {"split.claims", "garbage\r\nQZK:AAAA\rmore", [](const SplitStore &s) { EXPECT_TRUE(s.claims().isEmpty()); }},
        {"split.draft", "QZ1:not-a-bill", [](const SplitStore &s) { EXPECT_TRUE(s.draft().isEmpty()); }},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(std::string(g.sleutel) + " = " + g.waarde.toStdString());
        // Fresh stores for each case, so that a key from an earlier one can't colour the result.
        GeheueVoorkeure a;
        GeheueVoorkeure p;
        sit(a, g.sleutel, g.waarde);
        SplitStore s(a, p);
        g.kyk(s);
    }
}

TEST_F(SplitStoreTest, DetectedTotal)
{
    // Zero is a real total and must not be taken for a missing one; negative values read as none.
    for (const auto &[waarde, verwag] :
         {std::pair<qint64, std::optional<qint64>>{0, 0}, {-5, std::nullopt}, {-1, std::nullopt}, {123456, 123456}}) {
        GeheueVoorkeure a;
        GeheueVoorkeure p;
        EXPECT_TRUE(a.edit().putLong("split.detectedTotal", waarde).apply());
        EXPECT_EQ(SplitStore(a, p).detectedTotal(), verwag) << waarde;
    }
}

TEST_F(SplitStoreTest, ClaimLinesSplitAtEveryLineEnd)
{
    const QString a = Codec::encodeClaim(Claim{"T1", "Ann", {0}, "", {}});
    const QString b = Codec::encodeClaim(Claim{"T1", "Ben", {1}, "", {}});
    const QString c = Codec::encodeClaim(Claim{"T1", "Cas", {}, "", {}});
    // Mixes all three line endings. The junk line is skipped without losing the claim after it.
    sit(algemeen, "split.claims", a + "\r\n" + b + "\rjunk\n" + c);
    const auto s = maak();
    ASSERT_EQ(s->claims().size(), 3);
    EXPECT_EQ(s->claims()[2].person, "Cas");
}

TEST_F(SplitStoreTest, MovesOldBillsToThePrivateStore)
{
    const TableBill b = rekening("HOST12", {{"Bier", 3000, 1, false}});
    sit(algemeen, "split.hostBill", Codec::encodeBill(b));
    sit(algemeen, "split.guestBill", "QZ1:broken");
    // Construction does the move. The readable bill goes over with its encoded text unchanged; the
    // broken one is dropped and not copied, and both old keys are removed.
    const auto s = maak();
    EXPECT_EQ(s->hostBill(), b);
    EXPECT_FALSE(s->guestBill());
    EXPECT_EQ(privaat.getString("split.hostBill", {}), Codec::encodeBill(b));
    EXPECT_FALSE(privaat.contains("split.guestBill"));
    EXPECT_FALSE(algemeen.contains("split.hostBill"));
    EXPECT_FALSE(algemeen.contains("split.guestBill"));
}

TEST_F(SplitStoreTest, PrivateStoreWinsOverAnOldCopy)
{
    const TableBill nuut = rekening("NEW1", {{"A", 100, 1, false}});
    sit(privaat, "split.hostBill", Codec::encodeBill(nuut));
    sit(algemeen, "split.hostBill", Codec::encodeBill(rekening("OLD1", {{"B", 200, 1, false}})));
    // The old copy must not overwrite the newer private bill, but it is still cleared from the
    // general store.
    EXPECT_EQ(maak()->hostBill(), nuut);
    EXPECT_FALSE(algemeen.contains("split.hostBill"));
}

TEST_F(SplitStoreTest, OneStoreForBothMovesNothing)
{
    const TableBill b = rekening("HOST12", {{"Bier", 3000, 1, false}});
    sit(algemeen, "split.hostBill", Codec::encodeBill(b));
    // Here source and target of the move are the same key, so a move that ends by removing the old
    // copy would delete the bill itself.
    SplitStore s(algemeen, algemeen);
    EXPECT_EQ(s.hostBill(), b);
    EXPECT_TRUE(algemeen.contains("split.hostBill"));
    EXPECT_FALSE(algemeen.contains("split.draft")); // nothing was saved
}

TEST_F(SplitStoreTest, UnlockKeepsTheDraftAndOptions)
{
    auto s = maak();
    s->setScanned({{"Burger", 12000, 1, false}}, 12000);
    s->setResultOptions(1000, RoundTo::R1, true, true);
    s->sendToTable(BtwInstelling{1500, true}, {});
    s->upsertClaim(Claim{s->hostBill()->sessionId, "Ann", {0}, "", {}});
    s->togglePaid("Ann");
    // Clears what belongs to the table: the bill, its claims, the paid list and the gelyk flag set
    // above. The draft, detected total, tip and splitUnclaimed stay for the next bill.
    s->unlock();
    EXPECT_FALSE(s->hostBill());
    EXPECT_TRUE(s->claims().isEmpty());
    EXPECT_TRUE(s->paid().isEmpty());
    EXPECT_FALSE(s->gelyk());
    EXPECT_TRUE(s->splitUnclaimed());
    EXPECT_EQ(s->draft().size(), 1);
    EXPECT_EQ(s->detectedTotal(), 12000);
    EXPECT_EQ(s->resultTipBp(), 1000);
    EXPECT_FALSE(privaat.contains("split.hostBill"));
}

TEST_F(SplitStoreTest, SyncNameIsMemoryOnly)
{
    auto s = maak();
    int geroep = 0;
    s->onNameChanged = [&](const QString &) { ++geroep; };
    QSignalSpy spy(s.get(), &SplitStore::myNameChanged);
    const QString lank(40, 'x');
    // Unlike setName, this does not cut to 30 characters, write the key or call onNameChanged.
    // Only the signal goes out, and not for a repeat of the same name.
    s->syncName(lank);
    EXPECT_EQ(s->myName(), lank);
    EXPECT_FALSE(algemeen.contains("myName"));
    EXPECT_EQ(geroep, 0);
    EXPECT_EQ(spy.count(), 1);
    s->syncName(lank);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(SplitStoreTest, SignalsOnlyOnRealChanges)
{
    auto s = maak();
    QSignalSpy draft(s.get(), &SplitStore::draftChanged);
    QSignalSpy paid(s.get(), &SplitStore::paidChanged);
    s->removeItem(42);
    EXPECT_EQ(draft.count(), 0);
    s->addItem();
    EXPECT_EQ(draft.count(), 1);
    // Names match without regard to case, so "X" takes "x" off the list again. Both calls change
    // the list, hence two signals.
    s->togglePaid("x");
    s->togglePaid("X");
    EXPECT_EQ(paid.count(), 2);
    EXPECT_TRUE(s->paid().isEmpty());
}
