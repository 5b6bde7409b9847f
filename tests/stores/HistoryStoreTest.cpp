/*
 * Exercises HistoryStore over in-memory preference suites: the packed form it saves, what it reads
 * back, and how entries change through guest starts, settlements and paid marks. A test usually
 * puts a raw value in a suite or calls the store, then inspects the entries or the stored key.
 * Restarts are played by making another store over the same suites, so whatever it shows must have
 * come from storage. Values that cannot be read are expected under backup keys, whose names end in
 * the time from the fixture's fixed clock. The helpers verpak and uitpak let tests write and read
 * the stored text without the store's own code.
 */
#include "stores/HistoryStore.h"
#include "Druk.h"
#include "LogVanger.h"

#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/Klok.h"
#include "core/platform/Zlib.h"
#include "core/split/B64.h"
#include "core/split/SettledCodec.h"
#include "core/split/Utf8.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace brenvala;

namespace {

// Both amounts and the single Burger line carry the same total, so the person's figures agree with
// each other.
SettledPerson persoon(const QString &naam, qint64 totaal, bool betaal = false)
{
    return SettledPerson{naam, totaal, totaal, 0, 0, betaal, {SettledLine{"Burger", totaal, 1}}};
}

SettledBill afhandeling(const QString &sessie, qint64 datum, QList<SettledPerson> mense, QStringList betaal = {})
{
    // Summed before the list is moved into the bill, since mense may be empty afterwards.
    qint64 som = 0;
    for (const auto &p : mense)
        som += p.totalCents;
    return SettledBill{sessie, "Ann", datum, 1000, 1500, true, som, std::move(mense), std::move(betaal)};
}

HistoryEntry inskrywing(const QString &sessie, Rol rol, qint64 datum)
{
    HistoryEntry e;
    e.sessionId = sessie;
    e.rol = rol;
    e.hostName = "Ann";
    e.dateMillis = datum;
    e.myName = "Ben";
    e.myTotalCents = 1234;
    e.billCents = 5000;
    return e;
}

// Same layers as the store's value: UTF-8, then zlib, then base64. uitpak undoes them in the
// opposite order.
QString verpak(const QString &teks)
{
    return B64::encode(zlibPak(naUtf8(teks)));
}

QString uitpak(const QString &waarde)
{
    // 1 << 26 is 67108864 bytes, or 64 MiB, the size that the too-large case in
    // UnreadableValueIsBackedUpOnce passes by one byte.
    return vanUtf8(zlibUitpak(B64::decode(waarde), 1 << 26));
}

// Joins the fields of one entry with the unit separator 0x1F. Entries are separated by newlines,
// and the items inside the trusted-lines field by 0x1C.
QString lyn(const QStringList &velde)
{
    return velde.join(QChar(0x1F));
}

QStringList rugsteune(const Voorkeure &v)
{
    QStringList l;
    // Held as a const local so that the loop does not detach the Qt container. A QSet has no fixed
    // order, hence the sort before returning.
    const QSet<QString> alle = v.sleutels();
    for (const QString &k : alle)
        if (k.startsWith("geskiedenis_rugsteun_"))
            l << k;
    l.sort();
    return l;
}

// Keeps the store's order, so comparing the result checks sorting as well as content. An id is the
// role and the session, as in GAS:T1.
QStringList ids(HistoryStore &s)
{
    QStringList l;
    for (const auto &e : s.entries())
        l << e.id();
    return l;
}

// Gives each test two empty suites, privaat as the history's home and algemeen as the old place it
// migrates from, and a clock that stands still at nou.
class HistoryStoreTest : public ::testing::Test
{
protected:
    GeheueVoorkeure privaat;
    GeheueVoorkeure algemeen;
    Klok oudKlok;
    qint64 nou = 1700000000000;

    void SetUp() override
    {
        // The clock function captures this fixture, so TearDown must put the old clock back before
        // the fixture is destroyed; otherwise later code would call into a dead object.
        oudKlok = stelKlok([this] { return nou; });
    }
    void TearDown() override { stelKlok(oudKlok); }
    void sit(Voorkeure &v, const QString &k, const QString &w) { EXPECT_TRUE(v.edit().putString(k, w).apply()); }
    // Every call makes a new store over the same two suites, which is how a test plays a restart.
    std::unique_ptr<HistoryStore> maak() { return std::make_unique<HistoryStore>(privaat, algemeen); }
};

} // namespace

TEST_F(HistoryStoreTest, EmptyHistory)
{
    auto s = maak();
    EXPECT_TRUE(s->entries().isEmpty());
    // Making a store over empty suites must not write anything; the first save comes from the
    // remove below.
    EXPECT_TRUE(privaat.sleutels().isEmpty());
    s->remove("GAS:NONE"); // no such entry: still saves
    EXPECT_EQ(uitpak(*privaat.getString("geskiedenis", {})), "");
}

TEST_F(HistoryStoreTest, StoredFormOfOneLine)
{
    auto s = maak();
    HistoryEntry e = inskrywing("AB12", Rol::GASHEER, -5);
    // The separators 0x1F and newline would split the line if stored as they are. Each becomes one
    // space, so the expected host name has two spaces between Ann and X.
    e.hostName = "Ann\x1f\nX";
    e.myTotalCents = -250;
    e.afgehandel = true;
    e.settled = afhandeling("AB12", 7, {persoon("Ben", 1234)});
    e.vertroudeBetaal = {"Pay Ann", "Acc\t1"};
    s->upsert(e);
    // Eleven fields in their stored order. The date is the entry's own -5, not the settlement's 7,
    // and the two marks are written as 1 and 0.
    const QString verwag = lyn({"AB12", "GASHEER", "Ann  X", "-5", "Ben", "-250", "5000", "1", "0",
                                SettledCodec::encode(*e.settled), "Pay Ann" + QString(QChar(0x1C)) + "Acc 1"});
    EXPECT_EQ(uitpak(*privaat.getString("geskiedenis", {})), verwag);
    // The stored value is zlib at level 9 under base64url.
    EXPECT_TRUE(privaat.getString("geskiedenis", {})->startsWith("eNo"));
}

TEST_F(HistoryStoreTest, EntriesSurviveARestart)
{
    {
        auto s = maak();
        HistoryEntry a = inskrywing("T1", Rol::GAS, 100);
        a.vertroudeBetaal = {"Pay Ann"};
        s->upsert(a);
        // The name ben finds Ben regardless of case, and the entry takes the spelling, the total
        // of 700 and the paid mark from that person in the bill.
        s->settle(afhandeling("T2", 300, {persoon("Ben", 700, true), persoon("Cas", 800)}, {"Pay Ann"}), Rol::GASHEER,
                  "ben", false, false);
        s->upsert(inskrywing("T3", Rol::GAS, 200));
    }
    auto s = maak();
    // Saved with the dates 100, 300 and 200, read back newest first.
    EXPECT_EQ(ids(*s), (QStringList{"GASHEER:T2", "GAS:T3", "GAS:T1"}));
    const auto t2 = s->get("GASHEER:T2");
    ASSERT_TRUE(t2 && t2->settled);
    EXPECT_EQ(t2->myName, "Ben");
    EXPECT_EQ(t2->myTotalCents, 700);
    EXPECT_TRUE(t2->ekBetaal);
    EXPECT_EQ(t2->me()->name, "Ben");
    EXPECT_EQ(s->get("GAS:T1")->vertroudeBetaal, QStringList{"Pay Ann"});
    // A history that reads without trouble leaves no backup behind.
    EXPECT_TRUE(rugsteune(privaat).isEmpty());
}

// A store made to read later reads nothing until it is asked, and every use before that
// reads first: a change never writes over a history it has not read.
TEST_F(HistoryStoreTest, ReadingLaterLosesNothing)
{
    {
        auto s = maak();
        s->upsert(inskrywing("T1", Rol::GAS, 100));
        s->upsert(inskrywing("T2", Rol::GAS, 200));
    }
    {
        HistoryStore s(privaat, algemeen, HistoryStore::Laai::Later);
        EXPECT_FALSE(s.gelaai());
        int gelaai = 0, verander = 0;
        QObject::connect(&s, &HistoryStore::gelaaiChanged, [&] { ++gelaai; });
        QObject::connect(&s, &HistoryStore::entriesChanged, [&] { ++verander; });
        s.laai();
        // The second call must do nothing: both signals are counted once below.
        s.laai();
        EXPECT_TRUE(s.gelaai());
        EXPECT_EQ(gelaai, 1);
        EXPECT_EQ(verander, 1);
        EXPECT_EQ(ids(s), (QStringList{"GAS:T2", "GAS:T1"}));
    }
    // The cases share one stored history and run in order: the first adds T3, the second takes it
    // away again, and the third expects the two original entries. Reordering them breaks the
    // expected lists.
    const struct {
        const char *naam;
        std::function<void(HistoryStore &)> gebruik;
        QStringList verwag;
    } gevalle[] = {
        {"upsert", [](HistoryStore &s) { s.upsert(inskrywing("T3", Rol::GAS, 300)); }, {"GAS:T3", "GAS:T2", "GAS:T1"}},
        {"remove", [](HistoryStore &s) { s.remove("GAS:T3"); }, {"GAS:T2", "GAS:T1"}},
        {"get", [](HistoryStore &s) { EXPECT_TRUE(s.get("GAS:T1")); }, {"GAS:T2", "GAS:T1"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        {
            HistoryStore s(privaat, algemeen, HistoryStore::Laai::Later);
            g.gebruik(s);
            EXPECT_TRUE(s.gelaai());
        }
        // A fresh store reads what was saved, so entries lost by a write that came before the read
        // would show up here.
        EXPECT_EQ(ids(*maak()), g.verwag);
    }
}

TEST_F(HistoryStoreTest, LinesAreReadFieldByField)
{
    const QString kode = SettledCodec::encode(afhandeling("T9", 1, {persoon("Ben", 10)}));
    struct Geval {
        const char *naam;
        QString lyn;
        // Returns void because ASSERT_EQ leaves the function it stands in. That ends the check
        // before l[0] is touched when the list has another size.
        std::function<void(const QList<HistoryEntry> &)> kyk;
    };
    // A line needs at least ten fields, a known role in exact case and whole numbers that fit in
    // 64 bits; otherwise it gives no entry. Only 1 counts as a set mark, so true and yes read as
    // false. A leading plus is accepted, and a blank trusted line is dropped. The settlement code
    // was made for T9 yet is kept on the T1 line, so its session is not compared with the entry's.
    const Geval gevalle[] = {
        {"ten fields: no trusted lines", lyn({"T1", "GAS", "Ann", "5", "Ben", "1", "2", "1", "1", ""}),
         [](const auto &l) {
             ASSERT_EQ(l.size(), 1);
             EXPECT_TRUE(l[0].vertroudeBetaal.isEmpty());
             EXPECT_TRUE(l[0].afgehandel && l[0].ekBetaal);
             EXPECT_FALSE(l[0].settled);
         }},
        {"twelve fields: the first eleven count",
         lyn({"T1", "GASHEER", "Ann", "+5", "Ben", "-1", "2", "true", "yes", kode, "a" + QString(QChar(0x1C)) + " ",
              "extra"}),
         [](const auto &l) {
             ASSERT_EQ(l.size(), 1);
             EXPECT_EQ(l[0].vertroudeBetaal, QStringList{"a"});
             EXPECT_EQ(l[0].dateMillis, 5);
             EXPECT_FALSE(l[0].afgehandel || l[0].ekBetaal);
             EXPECT_TRUE(l[0].settled);
         }},
        {"nine fields", lyn({"T1", "GAS", "Ann", "5", "Ben", "1", "2", "1", "1"}),
         [](const auto &l) { EXPECT_TRUE(l.isEmpty()); }},
        {"unknown role", lyn({"T1", "gas", "Ann", "5", "Ben", "1", "2", "1", "1", ""}),
         [](const auto &l) { EXPECT_TRUE(l.isEmpty()); }},
        {"number with a space", lyn({"T1", "GAS", "Ann", "5", "Ben", " 1", "2", "1", "1", ""}),
         [](const auto &l) { EXPECT_TRUE(l.isEmpty()); }},
        {"number past 64 bits", lyn({"T1", "GAS", "Ann", "9223372036854775808", "Ben", "1", "2", "1", "1", ""}),
         [](const auto &l) { EXPECT_TRUE(l.isEmpty()); }},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // New suites for every case, so that neither the value nor a backup from the previous one
        // remains.
        GeheueVoorkeure p;
        GeheueVoorkeure o;
        // The blank lines and CR LF endings around the line must not produce entries of their own.
        sit(p, "geskiedenis", verpak("\r\n" + g.lyn + "\r\n  \n"));
        HistoryStore s(p, o);
        g.kyk(s.entries());
    }
}

TEST_F(HistoryStoreTest, UnreadableValueIsBackedUpOnce)
{
    // One byte over 64 MiB when unpacked, though the repeated letter keeps the packed value small.
    const QString teGroot = B64::encode(zlibPak(QByteArray(64 * 1024 * 1024 + 1, 'x')));
    // The values fail at different layers: one is not base64, AAAA decodes to bytes that are no
    // zlib stream, and the last is too large once unpacked.
    for (const QString &sleg : {QString(""), QString("not base64!"), QString("AAAA"), teGroot}) {
        SCOPED_TRACE(sleg.left(20).toStdString());
        GeheueVoorkeure p;
        GeheueVoorkeure o;
        sit(p, "geskiedenis", sleg);
        {
            // Put aside, the journal says so, with none of the value.
            const test::LogVanger log;
            HistoryStore s(p, o);
            EXPECT_TRUE(s.entries().isEmpty());
            const QStringList lyne = log.lyne();
            ASSERT_EQ(lyne.size(), 1);
            EXPECT_TRUE(lyne[0].startsWith("brenvala.stoor: stored history unreadable, kept as a backup: "));
            // Every string contains the empty one, so the check below would fail for that case
            // without saying anything about the message.
            if (!sleg.isEmpty()) {
                EXPECT_FALSE(lyne[0].contains(sleg));
            }
        }
        HistoryStore weer(p, o); // a second start adds no second copy
        const QStringList r = rugsteune(p);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(p.getString(r[0], {}), sleg);
        EXPECT_EQ(p.getString("geskiedenis", {}), sleg); // left alone until the next change
    }
}

TEST_F(HistoryStoreTest, UnreadableLinesAreBackedUpBeforeASaveDropsThem)
{
    // Three kinds of line: goed reads fully, sleg has a word where its date belongs and is
    // dropped, and nuwer has good fields but a settlement code that cannot be read.
    const QString goed = lyn({"T1", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""});
    const QString sleg = lyn({"T2", "GAS", "Ann", "nope", "Ben", "1", "2", "0", "0", ""});
    const QString nuwer = lyn({"T3", "GAS", "Ann", "6", "Ben", "1", "2", "1", "0", "QZA:ZmFrZQ"});
    const QString waarde = verpak(goed + "\n" + sleg + "\n" + nuwer);
    sit(privaat, "geskiedenis", waarde);
    {
        const test::LogVanger log;
        auto s = maak();
        EXPECT_EQ(ids(*s), (QStringList{"GAS:T3", "GAS:T1"}));
        // Two lines are damaged, yet one message covers the whole value.
        EXPECT_EQ(log.lyne(),
                  QStringList{"brenvala.stoor: stored history lines unreadable, the whole history kept as a backup"});
        EXPECT_FALSE(s->get("GAS:T3")->settled); // the entry stays, without its settlement
    }
    auto s = maak();
    ASSERT_EQ(rugsteune(privaat).size(), 1);
    // This change saves the list, which no longer holds T2. The backup must still contain the
    // original value, with all three lines.
    s->setPaid("GAS:T1", true);
    const QStringList r = rugsteune(privaat);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(privaat.getString(r[0], {}), waarde);
    EXPECT_EQ(r[0], "geskiedenis_rugsteun_" + QString::number(nou));

    // The backup is a full copy of the old value, payment lines included, so wiping those lines
    // has to remove it too.
    s->veeEieBetaalInfoUit();
    EXPECT_TRUE(rugsteune(privaat).isEmpty());
}

TEST_F(HistoryStoreTest, ValueOfAnotherKindIsKeptAsText)
{
    // The key holds a long where the store expects text. Its digits are kept as the backup, so the
    // number is not lost.
    EXPECT_TRUE(privaat.edit().putLong("geskiedenis", 42).apply());
    auto s = maak();
    EXPECT_TRUE(s->entries().isEmpty());
    const QStringList r = rugsteune(privaat);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(privaat.getString(r[0], {}), "42");
}

TEST_F(HistoryStoreTest, MigratesFromTheOldStore)
{
    sit(algemeen, "geskiedenis", verpak(lyn({"OLD", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""})));
    sit(algemeen, "geskiedenis_rugsteun_1", "raw");
    // Shares the beginning of the name but is neither the history key nor a backup key, so
    // migration must leave it where it is.
    sit(algemeen, "geskiedenisX", "not ours");
    auto s = maak();
    EXPECT_EQ(ids(*s), QStringList{"GAS:OLD"});
    EXPECT_EQ(privaat.getString("geskiedenis_rugsteun_1", {}), "raw");
    EXPECT_FALSE(algemeen.contains("geskiedenis"));
    EXPECT_FALSE(algemeen.contains("geskiedenis_rugsteun_1"));
    EXPECT_TRUE(algemeen.contains("geskiedenisX"));
}

// The two histories are not merged: the entry in algemeen is dropped and its key removed, while
// the one in privaat stays as it was.
TEST_F(HistoryStoreTest, HistoryAlreadyAtHomeWins)
{
    sit(privaat, "geskiedenis", verpak(lyn({"NEW", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""})));
    sit(algemeen, "geskiedenis", verpak(lyn({"OLD", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""})));
    EXPECT_EQ(ids(*maak()), QStringList{"GAS:NEW"});
    EXPECT_FALSE(algemeen.contains("geskiedenis"));
}

TEST_F(HistoryStoreTest, OldKeysStayWhenTheCopyIsNotOnDisk)
{
    // A real suite whose folder cannot be made keeps its values in memory: commit fails.
    QTemporaryDir gids;
    // Makes leer an ordinary file. A folder below it, leer/suites, therefore cannot be created,
    // and the suite has nowhere to write.
    EXPECT_TRUE(QFile(gids.filePath("leer")).open(QIODevice::WriteOnly));
    linux_host::LinuxVoorkeure tuis("brenvala_privaat", gids.filePath("leer/suites"));
    ASSERT_TRUE(tuis.leer().isEmpty());
    sit(algemeen, "geskiedenis", verpak(lyn({"OLD", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""})));
    {
        HistoryStore s(tuis, algemeen);
        // The entry can be used in this run even though its copy exists only in memory.
        EXPECT_EQ(ids(s), QStringList{"GAS:OLD"});
    }
    EXPECT_TRUE(algemeen.contains("geskiedenis"));
    // The next start finds the copy at home and only then clears the old store.
    GeheueVoorkeure nuweTuis;
    // Moves the copied value into a suite that does accept writes, standing in for a home that has
    // the history at the next start.
    EXPECT_TRUE(nuweTuis.edit().putString("geskiedenis", *tuis.getString("geskiedenis", {})).apply());
    HistoryStore weer(nuweTuis, algemeen);
    EXPECT_FALSE(algemeen.contains("geskiedenis"));
}

TEST_F(HistoryStoreTest, OneStoreForBothMigratesNothing)
{
    sit(privaat, "geskiedenis", verpak(lyn({"T1", "GAS", "Ann", "5", "Ben", "1", "2", "0", "0", ""})));
    // With the same suite in both places, copying and then clearing the old key would delete the
    // only history, so migration must be skipped.
    HistoryStore s(privaat, privaat);
    EXPECT_EQ(ids(s), QStringList{"GAS:T1"});
    EXPECT_TRUE(privaat.contains("geskiedenis"));
}

TEST_F(HistoryStoreTest, NewestFirstAndNewerCallFirstOnEqualDates)
{
    auto s = maak();
    QSignalSpy spy(s.get(), &HistoryStore::entriesChanged);
    // A is saved twice with different roles and stays as two entries, because the role is part of
    // the id. Entries A and C share the date 10, and C, saved later, comes first.
    s->upsert(inskrywing("A", Rol::GAS, 10));
    s->upsert(inskrywing("B", Rol::GAS, 30));
    s->upsert(inskrywing("C", Rol::GAS, 10));
    s->upsert(inskrywing("A", Rol::GASHEER, 20));
    EXPECT_EQ(ids(*s), (QStringList{"GAS:B", "GASHEER:A", "GAS:C", "GAS:A"}));
    s->upsert(inskrywing("A", Rol::GAS, 10)); // replaced, and first among equal dates
    EXPECT_EQ(ids(*s), (QStringList{"GAS:B", "GASHEER:A", "GAS:A", "GAS:C"}));
    // Four additions and one change of order make five signals.
    EXPECT_EQ(spy.count(), 5);
    s->upsert(inskrywing("A", Rol::GAS, 10)); // the same list: no signal
    EXPECT_EQ(spy.count(), 5);
}

TEST_F(HistoryStoreTest, StartGuest)
{
    auto s = maak();
    // The second item is a discount, so the entry's bill amount is 5000 - 500 = 4500.
    TableBill b{"T1", "Ann", 1000,        {{"Burger", 5000, 1, false}, {"Afslag", -500, 1, false}},
                1500, true,  {"Pay Ann"}, ""};
    s->startGuest(b, "Ben", 5500, 100);
    auto e = *s->get("GAS:T1");
    EXPECT_EQ(e.billCents, 4500);
    EXPECT_EQ(e.vertroudeBetaal, QStringList{"Pay Ann"});
    EXPECT_FALSE(e.afgehandel);
    s->setPaid("GAS:T1", true);

    b.hostName = "Annie";
    b.betaalInfo = {"Pay someone else"};
    // A repeated start refreshes the names and the own total but keeps the first date, the paid
    // mark and the payment lines trusted at first. The new lines in the bill must not replace Pay
    // Ann unnoticed.
    s->startGuest(b, "Benny", 6000, 200);
    e = *s->get("GAS:T1");
    EXPECT_EQ(e.dateMillis, 100);
    EXPECT_TRUE(e.ekBetaal);
    EXPECT_EQ(e.vertroudeBetaal, QStringList{"Pay Ann"});
    EXPECT_EQ(e.myName, "Benny");
    EXPECT_EQ(e.myTotalCents, 6000);
    EXPECT_EQ(e.hostName, "Annie");

    s->settle(afhandeling("T1", 300, {persoon("Benny", 6100)}), Rol::GAS, "Benny", false, false);
    const HistoryEntry afgehandel = *s->get("GAS:T1");
    // Once settled, the entry is closed to further guest starts; the whole entry is compared, so
    // no field may change.
    s->startGuest(b, "Other", 1, 400);
    EXPECT_EQ(*s->get("GAS:T1"), afgehandel);
}

TEST_F(HistoryStoreTest, SettleAsGuest)
{
    auto s = maak();
    TableBill b{"T1", "Ann", 1000, {{"Burger", 5000, 1, false}}, 1500, true, {"Pay Ann"}, ""};
    s->startGuest(b, "Ben", 5500, 100);
    s->setPaid("GAS:T1", true);

    // Nobody of that name: the name is kept, the own total is 0, the paid mark carries over.
    const QString id = s->settle(afhandeling("T1", 900, {persoon("Cas", 10)}, {"Pay Bob"}), Rol::GAS, "Ben", false,
                                 false);
    EXPECT_EQ(id, "GAS:T1");
    auto e = *s->get(id);
    EXPECT_EQ(e.myName, "Ben");
    EXPECT_EQ(e.myTotalCents, 0);
    EXPECT_TRUE(e.ekBetaal);
    EXPECT_TRUE(e.afgehandel);
    EXPECT_EQ(e.dateMillis, 900);
    EXPECT_EQ(e.vertroudeBetaal, QStringList{"Pay Ann"}); // earlier trust stays

    // The last argument is true here, and the trusted lines change to the bill's Pay Bob, where
    // the call above kept Pay Ann. The name is matched without regard to case or outer spaces, but
    // stored as the bill writes it.
    s->settle(afhandeling("T1", 900, {persoon(" BEN ", 20)}, {"Pay Bob"}), Rol::GAS, "ben", false, true);
    e = *s->get(id);
    EXPECT_EQ(e.myName, " BEN ");
    EXPECT_EQ(e.myTotalCents, 20);
    EXPECT_EQ(e.vertroudeBetaal, QStringList{"Pay Bob"});
}

TEST_F(HistoryStoreTest, PaidMarksFromAMessageAreOnlyAdded)
{
    auto s = maak();
    s->settle(afhandeling("T1", 50, {persoon("Ann", 10, true), persoon("Ben", 20), persoon("Cas", 30)}, {"Pay"}),
              Rol::GASHEER, "Ann", false, false);
    const auto voor = *s->get("GASHEER:T1");
    // The true argument marks the bill as coming from a message. Of this bill only Ben's paid mark
    // is taken over: his total stays 20 rather than 2, Dan is not added, the missing mark for Ann
    // clears nothing, and the date stays 50.
    const QString id = s->settle(
        afhandeling("T1", 99, {persoon("ann", 1), persoon("BEN", 2, true), persoon("Dan", 3, true)}), Rol::GASHEER, "x",
        true, false);
    EXPECT_EQ(id, "GASHEER:T1");
    const auto na = *s->get(id);
    ASSERT_TRUE(na.settled);
    EXPECT_EQ(na.dateMillis, voor.dateMillis);
    EXPECT_EQ(na.settled->people.size(), 3);
    EXPECT_TRUE(na.settled->people[0].paid); // never cleared
    EXPECT_TRUE(na.settled->people[1].paid);
    EXPECT_FALSE(na.settled->people[2].paid);
    EXPECT_EQ(na.settled->people[1].totalCents, 20);
    EXPECT_EQ(na.settled->betaalInfo, QStringList{"Pay"});
}

TEST_F(HistoryStoreTest, TogglePersonPaidMatchesCaseButNotSpaces)
{
    auto s = maak();
    s->settle(afhandeling("T1", 50, {persoon("Ann", 10), persoon("ANN", 20), persoon(" Ann", 30)}), Rol::GASHEER, "Ann",
              false, false);
    // Marks everyone whose name matches, so Ann and ANN both change. Unlike the name in settle,
    // outer spaces count here and the third person is left out.
    s->togglePersonPaid("GASHEER:T1", "ann");
    const auto p = s->get("GASHEER:T1")->settled->people;
    EXPECT_TRUE(p[0].paid);
    EXPECT_TRUE(p[1].paid);
    EXPECT_FALSE(p[2].paid);
    s->upsert(inskrywing("T2", Rol::GAS, 1));
    s->togglePersonPaid("GAS:T2", "Ben"); // no settlement: unchanged
    EXPECT_EQ(s->get("GAS:T2"), inskrywing("T2", Rol::GAS, 1));
}

TEST_F(HistoryStoreTest, TrustedLines)
{
    auto s = maak();
    // The two bills differ in session: only the one for T1 may supply payment lines for T1.
    const TableBill hier{"T1", "Ann", 0, {}, 0, true, {"From the bill"}, ""};
    const TableBill elders{"T9", "Ann", 0, {}, 0, true, {"Other table"}, ""};
    EXPECT_EQ(s->vertroudeBetaal("T1", hier), QStringList{"From the bill"});
    EXPECT_EQ(s->vertroudeBetaal("T1", elders), QStringList{});
    EXPECT_EQ(s->vertroudeBetaal("T1", std::nullopt), QStringList{});

    HistoryEntry e = inskrywing("T1", Rol::GAS, 5);
    e.settled = afhandeling("T1", 5, {}, {"From the settlement"});
    // From here on an entry exists, and its lines go before the bill's: first its own trusted
    // lines, then those of its settlement, and only then the bill.
    s->upsert(e);
    EXPECT_EQ(s->vertroudeBetaal("T1", hier), QStringList{"From the settlement"});
    e.vertroudeBetaal = {"Trusted"};
    s->upsert(e);
    EXPECT_EQ(s->vertroudeBetaal("T1", hier), QStringList{"Trusted"});
}

TEST_F(HistoryStoreTest, WipingOwnPaymentLinesTouchesHostSettlementsOnly)
{
    auto s = maak();
    s->settle(afhandeling("T1", 50, {persoon("Ann", 10)}, {"My bank"}), Rol::GASHEER, "Ann", false, false);
    s->settle(afhandeling("T2", 60, {persoon("Ann", 10)}, {"Their bank"}), Rol::GAS, "Ann", false, false);
    // A backup that this store did not make itself; the wipe finds it by its key.
    sit(privaat, "geskiedenis_rugsteun_5", "raw");
    s->veeEieBetaalInfoUit();
    EXPECT_TRUE(s->get("GASHEER:T1")->settled->betaalInfo.isEmpty());
    // Only the list inside the host's settlement is emptied. The entry's own trusted lines stay,
    // as does everything in the guest entry.
    EXPECT_EQ(s->get("GASHEER:T1")->vertroudeBetaal, QStringList{"My bank"});
    EXPECT_EQ(s->get("GAS:T2")->settled->betaalInfo, QStringList{"Their bank"});
    EXPECT_TRUE(rugsteune(privaat).isEmpty());
}

TEST_F(HistoryStoreTest, LoneSurrogateIsStoredAsReplacementCharacter)
{
    HistoryEntry e = inskrywing("T1", Rol::GAS, 5);
    // 0xD83D is the first half of a surrogate pair and has no UTF-8 form alone, so encoding puts
    // U+FFFD in its place. The rest of the name must survive.
    e.myName = QString("Ann") + QChar(0xD83D); // a name cut inside an emoji
    // The temporary store is gone at the end of this statement, so the next line reads from the
    // suite.
    maak()->upsert(e);
    EXPECT_EQ(maak()->get("GAS:T1")->myName, QString("Ann") + QChar(0xFFFD));
}
