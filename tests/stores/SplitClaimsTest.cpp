/*
 * Exercises the claims side of SplitStore: who picked which items at the host's table, under which
 * name and from which device. Each test starts with a scanned bill of three items already sent to
 * the table, because claims are refused without one. upsertClaim takes claims that arrive from a
 * phone, setLocalClaim those made on this device, and voegNameBy adds people without picks. Paid
 * marks are tied to lower-cased names, so tests follow them when a person is renamed, replaced or
 * removed.
 */
#include "Druk.h"
#include "stores/SplitStore.h"

#include "core/platform/GeheueVoorkeure.h"

#include <gtest/gtest.h>

using namespace brenvala;
using Added = SplitStore::Added;

namespace {

class SplitClaimsTest : public ::testing::Test
{
protected:
    GeheueVoorkeure algemeen;
    GeheueVoorkeure privaat;
    SplitStore s{algemeen, privaat};
    QString sessie;

    // Item ids are positions on the bill: 0 Burger, 1 Bier with quantity 3, 2 Water. The session
    // is read back from the sent bill because a claim that names another one is refused.
    void SetUp() override
    {
        s.setScanned({{"Burger", 12000, 1, false}, {"Bier", 4000, 3, false}, {"Water", 1000, 1, false}}, std::nullopt);
        s.sendToTable(BtwInstelling{}, {});
        sessie = s.hostBill()->sessionId;
    }
    Claim claim(const QString &person, const QString &van, const std::set<qint32> &ids = {0},
                const std::map<qint32, qint32> &aantal = {})
    {
        return Claim{sessie, person, ids, van, aantal};
    }
    QStringList mense() const
    {
        QStringList l;
        for (const Claim &c : s.claims())
            l << c.person;
        return l;
    }
    void vul(int n)
    {
        QStringList name;
        for (int i = 0; i < n; ++i)
            name << QString("P%1").arg(i);
        ASSERT_EQ(s.voegNameBy(name).size(), n);
    }
};

} // namespace

TEST_F(SplitClaimsTest, RefusedWithoutTableOrForAnotherTable)
{
    EXPECT_EQ(s.upsertClaim(Claim{"OTHER1", "Ann", {0}, "", {}}), SplitStore::ClaimOutcome(SplitStore::WrongTable{}));
    s.resetHost();
    // claim() still carries the old session, but without a table the answer is NoTable and not
    // WrongTable.
    EXPECT_EQ(s.upsertClaim(claim("Ann", "")), SplitStore::ClaimOutcome(SplitStore::NoTable{}));
    EXPECT_TRUE(s.claims().isEmpty());
    EXPECT_EQ(SplitStore::uitkomsNaam(SplitStore::Vol{}), "Vol");
}

TEST_F(SplitClaimsTest, ClaimIsCleanedAgainstTheBill)
{
    // Ids -1 and 3 are not on this bill and fall away. Of the quantities, 5 for item 1 comes down
    // to 3, those for the single items 0 and 2 are dropped, and 7 names no item at all.
    const auto uit = s.upsertClaim(claim("   ", "D1", {-1, 0, 1, 2, 3}, {{0, 2}, {1, 5}, {2, 1}, {7, 1}}));
    EXPECT_EQ(uit, SplitStore::ClaimOutcome(Added{"Iemand", false, false}));
    ASSERT_EQ(s.claims().size(), 1);
    const Claim &c = s.claims()[0];
    EXPECT_EQ(c.person, "Iemand");
    EXPECT_EQ(c.itemIds, (std::set<qint32>{0, 1, 2}));
    EXPECT_EQ(c.aantal, (std::map<qint32, qint32>{{1, 3}})); // lowered to the quantity; qty-1 items drop theirs
    EXPECT_EQ(c.van, "D1");
}

TEST_F(SplitClaimsTest, SamePhoneSameNameReplacesInPlace)
{
    s.upsertClaim(claim("Ann", "D1"));
    s.upsertClaim(claim("Ben", "D2"));
    // Names are compared trimmed and without case; the new spelling replaces the old one, and the
    // place in the list stays.
    EXPECT_EQ(s.upsertClaim(claim(" ann ", "D1", {1})), SplitStore::ClaimOutcome(Added{"ann", true, false}));
    EXPECT_EQ(mense(), (QStringList{"ann", "Ben"}));
    EXPECT_EQ(s.claims()[0].itemIds, std::set<qint32>{1});
}

TEST_F(SplitClaimsTest, SamePhoneNewNameMovesToTheEndWithItsMark)
{
    s.upsertClaim(claim("Thandi", "D1"));
    s.upsertClaim(claim("Ben", "D2"));
    s.togglePaid("Thandi");
    // The flags say replaced but not renumbered: D1 had a claim already and the new name is free.
    EXPECT_EQ(s.upsertClaim(claim("Thandi M", "D1")), SplitStore::ClaimOutcome(Added{"Thandi M", true, false}));
    EXPECT_EQ(mense(), (QStringList{"Ben", "Thandi M"}));
    EXPECT_EQ(s.paid(), QStringList{"thandi m"});
}

TEST_F(SplitClaimsTest, AnotherPhoneWithTheSameNameGetsANumber)
{
    s.upsertClaim(claim("Thandi", "D1"));
    s.upsertClaim(claim("Bea", "D2"));
    s.togglePaid("Bea");
    // D2 gives up Bea, but Thandi belongs to D1, so the name becomes Thandi 2. Both flags are
    // true: an older claim was replaced and the name was changed. Bea's paid mark moves along.
    EXPECT_EQ(s.upsertClaim(claim("Thandi", "D2")), SplitStore::ClaimOutcome(Added{"Thandi 2", true, true}));
    EXPECT_EQ(s.upsertClaim(claim("THANDI", "D3")), SplitStore::ClaimOutcome(Added{"THANDI 3", false, true}));
    EXPECT_EQ(mense(), (QStringList{"Thandi", "Thandi 2", "THANDI 3"}));
    EXPECT_EQ(s.paid(), QStringList{"thandi 2"});
}

TEST_F(SplitClaimsTest, HostRecordedClaimIsTakenOverByAPhone)
{
    s.voegNameBy({"Thandi", "Ben"});
    // A claim without a device id can be taken over by a phone that gives its name, and it keeps
    // its place.
    EXPECT_EQ(s.upsertClaim(claim("thandi", "D9")), SplitStore::ClaimOutcome(Added{"thandi", true, false}));
    EXPECT_EQ(mense(), (QStringList{"thandi", "Ben"}));
    EXPECT_EQ(s.claims()[0].van, "D9");
}

TEST_F(SplitClaimsTest, FullTableRefusesNewPeopleOnly)
{
    vul(200);
    s.togglePaid("P5");
    const auto voor = s.claims();
    EXPECT_EQ(s.upsertClaim(claim("New", "D1")), SplitStore::ClaimOutcome(SplitStore::Vol{}));
    EXPECT_EQ(s.claims(), voor);
    EXPECT_EQ(s.upsertClaim(claim("p7", "D1")), SplitStore::ClaimOutcome(Added{"p7", true, false}));
    // Moving that phone to a new name frees its place first, so it is still accepted.
    EXPECT_EQ(s.upsertClaim(claim("Other", "D1")), SplitStore::ClaimOutcome(Added{"Other", true, false}));
    EXPECT_EQ(s.claims().size(), 200);
    EXPECT_EQ(s.claims().last().person, "Other");
    EXPECT_FALSE(s.claimFor("p7"));
}

TEST_F(SplitClaimsTest, EveryNumberedNameTakenIsRefused)
{
    s.upsertClaim(claim("Sam", "D0"));
    // D2 to D99 bring Sam 2 to Sam 99, so together with the plain Sam there are 99 claims, well
    // below the 200 the table holds. The refusal further on therefore comes from the names running
    // out.
    for (int n = 2; n <= 99; ++n)
        s.upsertClaim(claim("Sam", QString("D%1").arg(n)));
    ASSERT_EQ(s.claims().size(), 99);
    EXPECT_EQ(s.claims().last().person, "Sam 99");
    // This phone had picks as Bea, marked paid: neither may move when its new claim is refused.
    s.upsertClaim(claim("Bea", "DX"));
    s.togglePaid("Bea");
    const auto voor = s.claims();
    // With the key removed, a write would put it back; the last check uses that to show the
    // refused claim saved nothing.
    EXPECT_TRUE(algemeen.edit().remove("split.claims").apply());
    EXPECT_EQ(s.upsertClaim(claim("sam", "DX")), SplitStore::ClaimOutcome(SplitStore::Vol{}));
    EXPECT_EQ(s.claims(), voor);
    EXPECT_EQ(s.paid(), QStringList{"bea"});
    EXPECT_FALSE(algemeen.contains("split.claims"));
}

TEST_F(SplitClaimsTest, NamesByHand)
{
    // The second ann repeats Ann and the blank names fall away, so three remain, the last cut from
    // 40 to 30 characters.
    EXPECT_EQ(s.voegNameBy({"Ann", "ann ", " ", "", "Bob", QString(40, 'z')}),
              (QStringList{"Ann", "Bob", QString(30, 'z')}));
    EXPECT_EQ(s.voegNameBy({"BOB"}), QStringList{});
    EXPECT_TRUE(s.claims()[0].itemIds.empty());
    s.resetHost();
    SetUp();
    // One place is left of 200, so Ann fits and Bob does not.
    vul(199);
    EXPECT_EQ(s.voegNameBy({"Ann", "Bob"}), QStringList{"Ann"});
    EXPECT_EQ(s.voegNameBy({"Cas"}), QStringList{});
    s.resetHost();
    EXPECT_EQ(s.voegNameBy({"Ann"}), QStringList{});
}

TEST_F(SplitClaimsTest, NameTaken)
{
    s.upsertClaim(claim("Thandi", "D1"));
    EXPECT_TRUE(s.naamGeneem(" thandi ", std::nullopt));
    // The second argument is the name being edited, which does not clash with itself.
    EXPECT_FALSE(s.naamGeneem("Thandi", QString(" thandi")));
    EXPECT_TRUE(s.naamGeneem("Thandi", QString("Ben")));
    EXPECT_FALSE(s.naamGeneem("Ben", std::nullopt));
}

// Picking for one person: who else picked a line, and how many share the lines for everyone.
TEST_F(SplitClaimsTest, OthersOnALineAndThePeopleCount)
{
    s.upsertClaim(claim("SIPHO", "D1", {0}));
    s.upsertClaim(claim("Mia", "D2", {0, 1}));
    // menseMet counts the claims, plus the person asked about if they have none: Thandi makes
    // three, while sipho is already one of the two.
    const struct {
        const char *vir;
        qint32 item;
        QStringList ook;
        qint32 mense;
    } gevalle[] = {
        {"sipho", 0, {"Mia"}, 2}, // a person's own claim, by name in any case
        {"Thandi", 0, {"SIPHO", "Mia"}, 3},
        {"Thandi", 1, {"Mia"}, 3},
        {"Thandi", 2, {}, 3},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.vir);
        EXPECT_EQ(s.ookGekies(g.item, g.vir), g.ook);
        EXPECT_EQ(s.menseMet(g.vir), g.mense);
    }
}

TEST_F(SplitClaimsTest, LocalClaims)
{
    s.setName("Host");
    EXPECT_TRUE(s.setLocalClaim("host ", {0}, std::nullopt, {}));
    EXPECT_EQ(s.claims()[0].van, s.toestelId()); // the host's own claim carries its device id

    EXPECT_TRUE(s.setLocalClaim("Ann", {1}, std::nullopt, {{1, 2}}));
    EXPECT_EQ(s.claims()[1].van, "");
    s.upsertClaim(claim("Ben", "D2"));
    s.togglePaid("Ben");
    // Without an old name this asks for a new person, and Ann exists; the next call names her as
    // the one being edited.
    EXPECT_FALSE(s.setLocalClaim("ann", {2}, std::nullopt, {})); // taken by another
    EXPECT_TRUE(s.setLocalClaim("Ann", {2}, QString("ann"), {})); // a person keeps their name

    // Renaming Ben keeps his device id and moves his mark.
    EXPECT_TRUE(s.setLocalClaim("Benjamin", {0, 2}, QString("Ben"), {}));
    EXPECT_EQ(mense(), (QStringList{"host", "Ann", "Benjamin"}));
    EXPECT_EQ(s.claims()[2].van, "D2");
    EXPECT_EQ(s.paid(), QStringList{"benjamin"});

    s.resetHost();
    EXPECT_FALSE(s.setLocalClaim("Ann", {0}, std::nullopt, {}));
}

TEST_F(SplitClaimsTest, UnitsTakenByOthers)
{
    s.upsertClaim(claim("Ann", "D1", {1}, {{1, 2}}));
    s.upsertClaim(claim("Ben", "D2", {1}, {{1, 1}}));
    s.upsertClaim(claim("Cas", "D3", {1})); // whole item: counts 0
    EXPECT_EQ(s.stuksGekies(1, std::nullopt), 3);
    // Leaves out Ann's own 2 units, so Ben's 1 remains.
    EXPECT_EQ(s.stuksGekies(1, QString("ann")), 1);
    EXPECT_EQ(s.stuksGekies(0, std::nullopt), 0);
}

TEST_F(SplitClaimsTest, RemoveFindToggleAndReset)
{
    s.upsertClaim(claim("Ann", "D1"));
    s.upsertClaim(claim("Ben", "D2"));
    s.togglePaid("ANN");
    EXPECT_EQ(s.claimFor("aNN")->person, "Ann");
    // Case is ignored but blanks are not trimmed, unlike in upsertClaim.
    EXPECT_FALSE(s.claimFor(" Ann"));
    s.removeClaim("ann");
    EXPECT_EQ(mense(), QStringList{"Ben"});
    EXPECT_TRUE(s.paid().isEmpty());
    s.togglePaid("Ben");
    s.togglePaid("Ben");
    EXPECT_TRUE(s.paid().isEmpty());

    s.setResultOptions(1800, RoundTo::R10, true, true);
    s.resetHost();
    EXPECT_TRUE(s.draft().isEmpty());
    EXPECT_TRUE(s.claims().isEmpty());
    EXPECT_FALSE(s.hostBill());
    EXPECT_FALSE(s.detectedTotal());
    EXPECT_FALSE(s.splitUnclaimed());
    EXPECT_FALSE(s.gelyk());
    // Tip and rounding outlive the table, whereas splitUnclaimed and gelyk go back to false.
    EXPECT_EQ(s.resultTipBp(), 1800);
    EXPECT_EQ(s.resultRound(), RoundTo::R10);
    s.addItem();
    EXPECT_GT(s.draft()[0].key, 3); // keys are never given twice
}

TEST_F(SplitClaimsTest, OwnNameMatchedTrimmedOnBothSides)
{
    const struct {
        const char *naam;
        QString myName; // set after the bill was sent, whose host name is "Gasheer"
        QString eie;
        QStringList ja;
        QStringList nee;
    } gevalle[] = {
        {"trailing blank", "Thandi ", "Thandi", {"Thandi", "thandi", " THANDI\t"}, {"Thandi 2", "Gasheer", ""}},
        {"leading blank", "  ann", "ann", {"Ann"}, {"Thandi"}},
        {"blank falls back to the bill", "   ", "Gasheer", {"gasheer", "Gasheer "}, {"", "Thandi"}},
        {"empty falls back to the bill", "", "Gasheer", {"GASHEER"}, {"Gas"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        s.syncName(g.myName);
        EXPECT_EQ(s.eieNaam(), g.eie);
        for (const QString &n : g.ja)
            EXPECT_TRUE(s.isEieNaam(n)) << n.toStdString();
        for (const QString &n : g.nee)
            EXPECT_FALSE(s.isEieNaam(n)) << n.toStdString();
    }

    // Without a hosted bill a blank own name matches nothing.
    s.resetHost();
    s.syncName(" ");
    EXPECT_EQ(s.eieNaam(), QString());
    // An empty own name must not equal an empty claim name, or blank entries would count as the
    // host's.
    EXPECT_FALSE(s.isEieNaam(" "));
    EXPECT_FALSE(s.isEieNaam(""));
}

TEST_F(SplitClaimsTest, OwnClaimFoundUnderATrimmedName)
{
    s.syncName("Thandi ");
    EXPECT_FALSE(s.eieClaim());
    // The claim is stored trimmed, as the list below shows; eieClaim must still find it for an own
    // name given with a blank at the end.
    ASSERT_TRUE(s.setLocalClaim("Thandi ", {1}, std::nullopt, {{1, 2}}));
    ASSERT_TRUE(std::holds_alternative<Added>(s.upsertClaim(claim("Ben", "D2"))));
    EXPECT_EQ(mense(), (QStringList{"Thandi", "Ben"}));
    const auto eie = s.eieClaim();
    ASSERT_TRUE(eie);
    EXPECT_EQ(eie->person, "Thandi");
    EXPECT_EQ(eie->itemIds, (std::set<qint32>{1}));
    // The own picks are this phone's: taken for the own name, not a guest's.
    EXPECT_EQ(eie->van, s.toestelId());
}

TEST_F(SplitClaimsTest, NameCutsNeverSplitAnEmoji)
{
    const QString emoji = QString::fromUtf8("😀");
    // An emoji takes two UTF-16 units, so this is 31 long; a cut at 30 would leave half a pair,
    // and the whole emoji goes instead.
    const QString lank = QString(29, QLatin1Char('a')) + emoji;
    EXPECT_EQ(s.voegNameBy({lank}), (QStringList{QString(29, QLatin1Char('a'))}));
    s.setName(QString(29, QLatin1Char('b')) + emoji + QStringLiteral("c"));
    EXPECT_EQ(s.myName(), QString(29, QLatin1Char('b')));
    // With 28 letters the emoji ends exactly at 30 and stays; just the c is cut.
    s.setName(QString(28, QLatin1Char('b')) + emoji + QStringLiteral("c"));
    EXPECT_EQ(s.myName(), QString(28, QLatin1Char('b')) + emoji);
}
