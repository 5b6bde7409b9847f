/*
 * Writes state through the stores, restarts the preference suites underneath and checks what a new
 * set of stores reads back. Each test runs once for every kind of suite that alleSuites() offers.
 * Sound data must return whole, while damaged codes and values of the wrong kind must not spoil
 * what lies under other keys. For the history, an unreadable value must also survive under a
 * backup key. Stores live in inner blocks or are built after herbegin(), so none is used across a
 * restart.
 */
#include "Druk.h"
#include "Suites.h"

#include "core/platform/Zlib.h"
#include "core/split/B64.h"
#include "core/split/Codec.h"
#include "core/split/SettledCodec.h"
#include "core/split/Utf8.h"
#include "stores/HistoryStore.h"
#include "stores/ProfielStore.h"
#include "stores/SplitStore.h"

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// Separates the fields inside an unpacked code; tests need it to change one field without touching
// the rest.
const QChar VELD(0x1F);

TableBill rekening(const QString &sessie)
{
    return TableBill{sessie, "Ann", 1000,        {{"Burger", 12000, 1, false}, {"Bier", 4000, 2, true}},
                     1500,   true,  {"Pay Ann"}, ""};
}

SettledBill afhandeling(const QString &sessie)
{
    return SettledBill{
        sessie,        "Ann",
        1700000000000, 1000,
        1500,          true,
        16000,         {SettledPerson{"Ben", 16000, 14000, 1000, 1000, false, {SettledLine{"Burger", 12000, 1}}}},
        {"Pay Ann"}};
}

// The same code with its version field raised, as a newer app would write it.
QString nuwer(const QString &kode)
{
    // The first four characters stay outside the packed part. The rest is unpacked to text, the
    // leading 1 becomes 2, and the text is packed again, so the code is sound in all but its
    // version.
    const QString voorvoegsel = kode.left(4);
    QString teks = vanUtf8(zlibUitpak(B64::decode(kode.mid(4)), 1 << 26));
    EXPECT_TRUE(teks.startsWith(QString("1") + VELD));
    teks[0] = u'2';
    return voorvoegsel + B64::encode(zlibPak(naUtf8(teks)));
}

QString afgekap(const QString &kode)
{
    return kode.left(kode.size() / 2);
}

QString omgeflip(const QString &kode)
{
    QString s = kode;
    const qsizetype i = s.size() / 2;
    // Picks A or B depending on what is there, so the character is sure to change and is still a
    // valid base64 character.
    s[i] = s[i] == u'A' ? u'B' : u'A';
    return s;
}

// What a history key held, in whichever form it can be read.
std::optional<QString> lees(const Voorkeure &v, const QString &k)
{
    // Reading a value of another kind as text may throw; without the catch, one such key would
    // stop the whole listing.
    try {
        return v.getString(k, std::nullopt);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Lists the values and not the keys, so a test can check both how many backups exist and that the
// original text was kept. An unreadable one shows up as a marker instead of vanishing from the
// count.
QStringList rugsteunWaardes(const Voorkeure &v)
{
    QStringList l;
    const QSet<QString> alle = v.sleutels();
    for (const QString &k : alle)
        if (k.startsWith(HistoryStore::RUGSTEUN))
            l << lees(v, k).value_or("<unreadable>");
    return l;
}

class RestartTest : public ::testing::TestWithParam<QString>
{
protected:
    std::unique_ptr<Suites> suites;
    // Also called from test bodies, to give each case new suites. A failed ASSERT then ends SetUp,
    // not the test that called it.
    void SetUp() override
    {
        for (const auto &[naam, maak] : alleSuites())
            if (naam == GetParam())
                suites = maak();
        ASSERT_TRUE(suites);
    }
    void sit(Voorkeure &v, const QString &k, const QString &w) { EXPECT_TRUE(v.edit().putString(k, w).apply()); }
};

} // namespace

TEST_P(RestartTest, EverythingComesBack)
{
    QString gasheerId;
    {
        ProfielStore profiel(suites->algemeen(), suites->bank());
        SplitStore split(suites->algemeen(), suites->privaat());
        HistoryStore geskiedenis(suites->privaat(), suites->algemeen());
        profiel.stoor(Profiel{.naam = "Ann", .van = "Botha", .rekeningnommer = "62 1234", .payshap = "ann@fnb"});
        split.setName("Ann");
        split.setScanned({{"Burger", 12000, 1, false}, {"Bier", 4000, 2, false}}, 16000);
        // The payment lines contain the reference of the bill being sent, so sendToTable gets a
        // function and not ready-made lines.
        split.sendToTable(BtwInstelling{1500, true},
                          [&](const QString &r) { return profiel.profiel().betaalReels(r); });
        split.upsertClaim(Claim{split.hostBill()->sessionId, "Ben", {0, 1}, "DEV2", {{1, 1}}});
        split.togglePaid("Ben");
        split.joinTable(rekening("GUEST1"));
        split.saveGuestPicks({1}, {{1, 1}});
        // Guest and host entries go into the same history; gasheerId is needed to find the second
        // one after the restart.
        geskiedenis.startGuest(rekening("GUEST1"), "Ann", 4000, 1700000000000);
        gasheerId = geskiedenis.settle(afhandeling(split.hostBill()->sessionId), Rol::GASHEER, "Ann", false, false);
    }
    suites->herbegin();
    ProfielStore profiel(suites->algemeen(), suites->bank());
    SplitStore split(suites->algemeen(), suites->privaat());
    HistoryStore geskiedenis(suites->privaat(), suites->algemeen());
    EXPECT_EQ(profiel.profiel().rekeningnommer, "621234");
    EXPECT_EQ(profiel.profiel().naam, "Ann");
    EXPECT_EQ(split.myName(), "Ann");
    ASSERT_TRUE(split.hostBill());
    // Payee, account, reference and PayShap: no cell number or link was saved. The account line
    // has neither bank nor branch.
    EXPECT_EQ(split.hostBill()->betaalInfo.size(), 4);
    EXPECT_EQ(split.draft().size(), 2);
    EXPECT_EQ(split.detectedTotal(), 16000);
    ASSERT_EQ(split.claims().size(), 1);
    EXPECT_EQ(split.claims()[0].van, "DEV2");
    EXPECT_EQ(split.paid(), QStringList{"ben"});
    EXPECT_EQ(split.guestBill(), rekening("GUEST1"));
    EXPECT_EQ(split.guestAantal(), (std::map<qint32, qint32>{{1, 1}}));
    ASSERT_EQ(geskiedenis.entries().size(), 2);
    EXPECT_EQ(geskiedenis.get(gasheerId)->settled, afhandeling(split.hostBill()->sessionId));
    EXPECT_EQ(geskiedenis.get("GAS:GUEST1")->vertroudeBetaal, QStringList{"Pay Ann"});
}

TEST_P(RestartTest, BadCodesInTheSplitKeys)
{
    const QString gasheer = Codec::encodeBill(rekening("HOST1"));
    const QString gas = Codec::encodeBill(rekening("GUEST1"));
    const QString claim = Codec::encodeClaim(Claim{"HOST1", "Ben", {0}, "DEV2", {}});
    struct Geval {
        const char *naam;
        std::function<QString(const QString &)> bederf;
    };
    const Geval gevalle[] = {
        {"garbage", [](const QString &) { return QString("QZ1:%%%\x01 nonsense"); }},
        {"truncated", afgekap},
        {"bit-flipped", omgeflip},
        {"newer version", nuwer},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // New suites for each kind of damage; otherwise keys from the previous case would still be
        // there.
        SetUp();
        Voorkeure &a = suites->algemeen();
        Voorkeure &p = suites->privaat();
        sit(p, "split.hostBill", g.bederf(gasheer));
        sit(p, "split.guestBill", gas);
        // Claims are stored one per line. The damaged line comes first, so a reader that gives up
        // at the first bad line would lose Ben.
        sit(a, "split.claims", g.bederf(claim) + "\n" + claim);
        sit(a, "split.draft", g.bederf(gasheer));
        suites->herbegin();
        {
            SplitStore s(suites->algemeen(), suites->privaat());
            EXPECT_FALSE(s.hostBill());
            EXPECT_TRUE(s.draft().isEmpty());
            EXPECT_EQ(s.guestBill(), rekening("GUEST1"));
            ASSERT_EQ(s.claims().size(), 1);
            EXPECT_EQ(s.claims()[0].person, "Ben");
        }
        // Swap which key is damaged: the guest bill now, the host bill whole.
        sit(suites->privaat(), "split.hostBill", gasheer);
        sit(suites->privaat(), "split.guestBill", g.bederf(gas));
        suites->herbegin();
        SplitStore s(suites->algemeen(), suites->privaat());
        EXPECT_EQ(s.hostBill(), rekening("HOST1"));
        EXPECT_FALSE(s.guestBill());
    }
}

TEST_P(RestartTest, ValuesOfTheWrongKindInEveryKey)
{
    Voorkeure &a = suites->algemeen();
    Voorkeure &p = suites->privaat();
    Voorkeure &b = suites->bank();
    // Constructing the three stores over these values must not throw; a field with an unusable
    // value falls back to its default.
    EXPECT_TRUE(a.edit()
                    .putInt("split.draft", 5)
                    .putString("split.detectedTotal", "abc")
                    .putBoolean("split.claims", true)
                    .putString("split.tipBp", "x")
                    .putLong("split.round", 3)
                    .putString("split.splitUnclaimed", "ja")
                    .putString("split.gelyk", "1")
                    .putInt("split.paid", 1)
                    .putBoolean("split.guestPicks", false)
                    .putLong("split.guestAantal", 9)
                    .putLong("myName", 12)
                    .putBoolean("profiel.van", true)
                    .putString("profiel.deelBank", "nee")
                    .apply());
    EXPECT_TRUE(
        p.edit().putInt("split.hostBill", 1).putBoolean("split.guestBill", true).putLong("geskiedenis", 77).apply());
    EXPECT_TRUE(b.edit().putInt("profiel.rek", 1234).putBoolean("profiel.skakel", true).apply());
    suites->herbegin();

    ProfielStore profiel(suites->algemeen(), suites->bank());
    SplitStore split(suites->algemeen(), suites->privaat());
    HistoryStore geskiedenis(suites->privaat(), suites->algemeen());
    EXPECT_FALSE(split.hostBill());
    EXPECT_FALSE(split.guestBill());
    EXPECT_TRUE(split.draft().isEmpty());
    EXPECT_TRUE(split.claims().isEmpty());
    EXPECT_EQ(split.resultRound(), RoundTo::NONE);
    EXPECT_FALSE(split.toestelId().isEmpty());
    EXPECT_TRUE(geskiedenis.entries().isEmpty());
    // The history value that could not be read as text is kept before any save.
    const QStringList r = rugsteunWaardes(suites->privaat());
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], "77");
    // The history is empty, so x matches no entry; the call must not produce a second backup.
    geskiedenis.setPaid("x", true);
    EXPECT_EQ(rugsteunWaardes(suites->privaat()).size(), 1);
}

TEST_P(RestartTest, DamagedHistoryIsKeptAndNeverDuplicated)
{
    HistoryEntry e;
    e.sessionId = "T1";
    e.rol = Rol::GASHEER;
    e.dateMillis = 5;
    e.afgehandel = true;
    e.settled = afhandeling("T1");
    const QString heel = HistoryStore::enkodeer({e});
    // A history line has no four-character prefix around it, unlike the settlement code nested in
    // field 9. The line is therefore unpacked directly, and nuwer is applied to that one field.
    const QString nuwerLyn = [&] {
        QString teks = vanUtf8(zlibUitpak(B64::decode(heel), 1 << 26));
        QStringList velde = teks.split(VELD);
        velde[9] = nuwer(velde[9]);
        return B64::encode(zlibPak(naUtf8(velde.join(VELD))));
    }();
    const std::pair<const char *, QString> gevalle[] = {
        {"garbage", "%%% not base64"},       {"truncated", afgekap(heel)},
        {"bit-flipped", omgeflip(heel)},     {"empty", ""},
        {"newer settlement code", nuwerLyn},
    };
    for (const auto &[naam, waarde] : gevalle) {
        SCOPED_TRACE(naam);
        SetUp();
        sit(suites->privaat(), HistoryStore::SLEUTEL, waarde);
        suites->herbegin();
        {
            HistoryStore s(suites->privaat(), suites->algemeen());
            // The line itself is readable, so its entry appears without the settlement that could
            // not be decoded. The original text is still backed up, because a later save would
            // drop the newer code.
            if (QString(naam) == "newer settlement code") {
                ASSERT_EQ(s.entries().size(), 1);
                EXPECT_FALSE(s.entries()[0].settled);
            } else {
                EXPECT_TRUE(s.entries().isEmpty());
            }
        }
        // The second start reads the same damaged value once more, before the save replaces it;
        // that must not make another copy.
        suites->herbegin();
        {
            HistoryStore s(suites->privaat(), suites->algemeen());
            s.upsert(e); // a save replaces the stored value...
        }
        suites->herbegin();
        HistoryStore s(suites->privaat(), suites->algemeen());
        // ...but the first start kept the damaged one, once.
        EXPECT_EQ(rugsteunWaardes(suites->privaat()), QStringList{waarde});
        EXPECT_TRUE(s.get("GASHEER:T1"));
    }
}

// Turns the suites into parameter values: the name is the parameter, and SetUp uses it to look up
// the matching maker again.
std::vector<QString> suiteName()
{
    std::vector<QString> l;
    for (const auto &[naam, maak] : alleSuites())
        l.push_back(naam);
    return l;
}

// The suite name also becomes part of the test name, where gtest accepts letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Suites, RestartTest, ::testing::ValuesIn(suiteName()),
                         [](const auto &p) { return p.param.toStdString(); });
