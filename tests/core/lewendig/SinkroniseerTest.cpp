/*
 * Drives a host store and a guest store through whole sync passes against a scripted loopback
 * server, under a clock that moves only when a test moves it. `SetUp` creates one table on the
 * host, joins both devices to it under session `S`, and reads the keys back so that tests can seal
 * messages as either side. A test scripts the answers with `antwoord`, runs passes with `pas`,
 * then checks the returned messages, the stored table and the recorded requests. Both devices talk
 * to the same server, so request counts add up across them.
 */
#include "LewendigToets.h"
#include "SkripBediener.h"

#include "core/lewendig/Omslag.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace brenvala;
using brenvala::test::SkripBediener;
using brenvala::test::Toestel;
using brenvala::test::VasteKlok;
using brenvala::test::wagVir;
using Antwoord = SkripBediener::Antwoord;
using Versoek = SkripBediener::Versoek;

namespace {

const QString S = QStringLiteral("Sessie1");

// One entry of a page: the server's number, the lane (true for the host's) and the sealed text.
struct Boodskap {
    qint64 n;
    bool gasheer;
    QString ct;
};

// Builds the JSON of one page. `tot` is the number the page reaches and `laaste` the newest number
// there is; a pass goes on fetching while `tot` is behind `laaste`. The texts are inserted without
// escaping, so they must hold no quotes or backslashes, which suits the base64 of sealed messages.
std::string bladsy(const std::vector<Boodskap> &lys, qint64 tot, qint64 laaste)
{
    std::string j = "{\"boodskappe\":[";
    for (size_t i = 0; i < lys.size(); ++i) {
        if (i)
            j += ',';
        j += "{\"n\":" + std::to_string(lys[i].n) + ",\"baan\":\"" + (lys[i].gasheer ? "h" : "g") + "\",\"ct\":\""
            + lys[i].ct.toStdString() + "\"}";
    }
    return j + "],\"tot\":" + std::to_string(tot) + ",\"laaste\":" + std::to_string(laaste) + "}";
}

// Members are built in the order they are declared: the server must be up before the devices ask
// for its address, and on teardown the devices go before it.
class SinkroniseerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: making the table stores the host's token, which is looked up by the
        // table id at characters 43 to 74 of the code, and `get` has a table to return only after
        // `begin`.
        kode = gasheer.store->nuweGasheerTafel();
        token = gasheer.geheime.items.value(LewendigStore::tokenNaam(kode.mid(43, 32)));
        gasheer.store->begin(S, kode, true);
        gas.store->begin(S, kode, false);
        s = *gasheer.store->get(S)->sleutels();
        publiek = *gasheer.store->get(S)->gasheerPubliek();
    }

    // Answers `antwoord` for the request's method, and an empty page for other GETs.
    void antwoord(std::function<Antwoord(const Versoek &)> h) { bediener.stel(std::move(h)); }

    // Guest messages are sealed envelopes without a signature. The nonce repeats the counter byte,
    // so the same code and counter give the same text each time, which the replay tests rely on.
    QString vanGas(const QString &kode2, qint64 teller = 1) const
    {
        return s.seel(Omslag::toe(teller, kode2), u"g", QByteArray(12, static_cast<char>(teller)));
    }
    // Host messages are signed first and sealed after, so the guest has to open the text before it
    // can check the signature.
    QString vanGasheer(const QString &kode2, qint64 teller) const
    {
        const QString o = Omslag::teken(TafelSleutels::tekenSaad(token), publiek, s.id(), Omslag::toe(teller, kode2));
        return s.seel(o, u"h", QByteArray(12, static_cast<char>(teller)));
    }
    QList<LewendigeBoodskap> pas(Toestel &t) { return wagVir(t.store->sinkroniseer(S)); }
    LewendigeTafel tafel(Toestel &t) { return *t.store->get(S); }
    std::vector<std::string> metodes(size_t vanaf = 0) const
    {
        std::vector<std::string> m;
        const auto v = bediener.versoeke();
        for (size_t i = vanaf; i < v.size(); ++i)
            m.push_back(v[i].metode);
        return m;
    }

    VasteKlok klok;
    // By default a fetch is answered with an empty page that ends where the request began, so a
    // pass stops after one GET and the position stays put.
    SkripBediener bediener{[](const Versoek &v) -> Antwoord {
        if (v.metode == "GET")
            return {200, bladsy({}, std::stoll(v.na), std::stoll(v.na))};
        return {201, "{}"};
    }};
    Toestel gasheer{bediener.basis()};
    Toestel gas{bediener.basis()};
    QString kode, token;
    TafelSleutels s{QByteArray(32, 0), QStringLiteral("00000000000000000000000000000000")};
    QByteArray publiek;
};

using Metodes = std::vector<std::string>;

// The host registers with one PUT before its first fetch. The flag is kept in the preferences, so
// the store rebuilt by `herbegin` does not register again.
TEST_F(SinkroniseerTest, RegistreerNetEenKeerEnNooitAsGas)
{
    EXPECT_TRUE(pas(gas).isEmpty());
    EXPECT_EQ(metodes(), (Metodes{"GET"}));
    pas(gasheer);
    EXPECT_TRUE(tafel(gasheer).geregistreer);
    pas(gasheer);
    gasheer.herbegin();
    pas(gasheer);
    // Skips the guest's GET, which was the first request.
    EXPECT_EQ(metodes(1), (Metodes{"PUT", "GET", "GET", "GET"}));
}

TEST_F(SinkroniseerTest, RegistrasieGeweierOfMisluk)
{
    // A 409 to the registration kills the table for good, and the same pass does not go on to
    // fetch.
    antwoord([](const Versoek &) -> Antwoord { return {409, "{}"}; });
    EXPECT_TRUE(pas(gasheer).isEmpty());
    EXPECT_TRUE(tafel(gasheer).dood);
    pas(gasheer);
    EXPECT_EQ(bediener.aantal(), 1u) << "a dead table is left alone";

    Toestel ander{bediener.basis()};
    // The host token lives in the credential store, so the second device gets a copy and can begin
    // the same code as host.
    ander.geheime.items = gasheer.geheime.items;
    ander.store->begin(S, kode, true);
    antwoord([](const Versoek &) -> Antwoord { return {500, "{}"}; });
    EXPECT_TRUE(pas(ander).isEmpty());
    EXPECT_FALSE(tafel(ander).dood);
    EXPECT_EQ(ander.store->uitstel(S), (std::pair<int, qint64>{1, klok.nou() + 4000}));
    // The wait ends exactly at its deadline: at 3999 ms nothing is sent, at 4000 ms the next PUT
    // goes out. The totals include the one request of the first device.
    klok.skuif(3999);
    pas(ander);
    EXPECT_EQ(bediener.aantal(), 2u) << "no request while backing off";
    klok.skuif(1);
    pas(ander);
    EXPECT_EQ(bediener.aantal(), 3u);
    EXPECT_EQ(ander.store->uitstel(S), (std::pair<int, qint64>{2, klok.nou() + 8000}));
}

// A 413 drops only the message it answers and the queue goes on: three POSTs, then the fetch. The
// newest message was accepted, so the table counts as delivered although the second was lost.
TEST_F(SinkroniseerTest, UitboksMetEenGeweier)
{
    gas.store->stuur(S, QStringLiteral("QZK:een"));
    gas.store->stuur(S, QStringLiteral("QZA:twee"));
    gas.store->stuur(S, QStringLiteral("QZX:drie"));
    // Atomic because the handler runs on the server's side while the test has its own thread.
    std::atomic<int> poste = 0;
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.metode == "POST")
            return {++poste == 2 ? 413 : 201, "{}"};
        return {200, bladsy({}, 0, 0)};
    });
    pas(gas);
    EXPECT_EQ(metodes(), (Metodes{"POST", "POST", "POST", "GET"}));
    EXPECT_TRUE(tafel(gas).uitboks.isEmpty());
    EXPECT_TRUE(tafel(gas).gestuur);
    EXPECT_TRUE(gas.store->afgelewer(S));
    EXPECT_EQ(Omslag::kode(*s.maakOop(QString::fromStdString(bediener.versoeke()[2].liggaam), u"g")),
              QStringLiteral("QZX:drie"));

    gas.store->stuur(S, QStringLiteral("QZK:vier"));
    EXPECT_FALSE(gas.store->afgelewer(S)) << "a new message is queued";
}

// A page the HTTP layer dropped (over its cap, so 200 with no body) is a failed fetch:
// the table backs off and keeps its place instead of taking it as "nothing new".
TEST_F(SinkroniseerTest, LeeBladsyIsMislukking)
{
    antwoord([&](const Versoek &) -> Antwoord { return {200, std::string(1100000, ' ')}; });
    pas(gas);
    EXPECT_EQ(tafel(gas).laasteN, 0);
    EXPECT_TRUE(gas.store->uitstel(S)) << "backs off as after any failure";
}

// The relay refused the newest message for good: it is dropped, and not reported delivered.
TEST_F(SinkroniseerTest, GeweierdeNuutsteIsNieAfgelewer)
{
    gas.store->stuur(S, QStringLiteral("QZK:een"));
    gas.store->stuur(S, QStringLiteral("QZA:twee"));
    std::atomic<int> poste = 0;
    antwoord([&](const Versoek &v) -> Antwoord {
        // A 411 drops the message just as a 413 does, but here the refused one is the last in the
        // queue, and that decides `afgelewer`.
        if (v.metode == "POST")
            return {++poste == 2 ? 411 : 201, "{}"};
        return {200, bladsy({}, 0, 0)};
    });
    pas(gas);
    EXPECT_EQ(poste, 2);
    EXPECT_TRUE(tafel(gas).uitboks.isEmpty());
    EXPECT_FALSE(gas.store->afgelewer(S));
}

// A failed POST does not stop the pass from fetching. The message stays queued for a later pass,
// and what the other side sent still arrives.
TEST_F(SinkroniseerTest, PosMislukMaarHaalSlaag)
{
    gas.store->stuur(S, QStringLiteral("QZK:een"));
    const QString h = vanGasheer(QStringLiteral("QZA:afgehandel"), 5);
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.metode == "POST")
            return {500, "{}"};
        return {200, bladsy({{1, true, h}}, 1, 1)};
    });
    const auto uit = pas(gas);
    EXPECT_EQ(uit, (QList<LewendigeBoodskap>{{S, true, QStringLiteral("QZA:afgehandel")}}));
    EXPECT_EQ(tafel(gas).uitboks.size(), 1);
    EXPECT_FALSE(gas.store->uitstel(S)) << "the good fetch clears the back-off";
    EXPECT_FALSE(gas.store->afgelewer(S));
}

// A 403 to a POST kills the table at once, so no GET follows.
TEST_F(SinkroniseerTest, PosVerbodeMaakDood)
{
    gas.store->stuur(S, QStringLiteral("QZK:een"));
    antwoord([](const Versoek &v) -> Antwoord { return {v.metode == "POST" ? 403 : 200, "{}"}; });
    pas(gas);
    EXPECT_TRUE(tafel(gas).dood);
    EXPECT_EQ(metodes(), (Metodes{"POST"}));
}

// The same page goes to both devices and each returns only the other's lane. The unreadable third
// entry is skipped, yet the position still moves to 3, so one bad message cannot hold up those
// behind it.
TEST_F(SinkroniseerTest, ElkeKantLeesNetDieAnderBaan)
{
    const QString g = vanGas(QStringLiteral("QZK:gas"), 3);
    const QString h = vanGasheer(QStringLiteral("QZA:gasheer"), 4);
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.metode == "PUT")
            return {201, "{}"};
        return {200, bladsy({{1, false, g}, {2, true, h}, {3, false, QStringLiteral("bogus")}}, 3, 3)};
    });
    EXPECT_EQ(pas(gasheer), (QList<LewendigeBoodskap>{{S, false, QStringLiteral("QZK:gas")}}));
    EXPECT_EQ(pas(gas), (QList<LewendigeBoodskap>{{S, true, QStringLiteral("QZA:gasheer")}}));
    EXPECT_EQ(tafel(gasheer).laasteN, 3);
    EXPECT_EQ(tafel(gas).laasteN, 3);
    EXPECT_EQ(tafel(gas).gasheerTeller, 4);
    // Only the guest tracks the host's counter; a guest's counter of 3 leaves this at 0.
    EXPECT_EQ(tafel(gasheer).gasheerTeller, 0);
}

// The guest takes a host message only if its counter is above the highest accepted so far. Of 100,
// 100, 99, 101, 100 it delivers the first and the 101; the others are dropped even though their
// signatures are good.
TEST_F(SinkroniseerTest, GasheerTellersMoetGroei)
{
    const QString a = vanGasheer(QStringLiteral("QZA:een"), 100);
    const QString weer = vanGasheer(QStringLiteral("QZA:weer"), 100);
    const QString ouer = vanGasheer(QStringLiteral("QZA:ouer"), 99);
    const QString b = vanGasheer(QStringLiteral("QZA:twee"), 101);
    antwoord([&](const Versoek &) -> Antwoord {
        return {200, bladsy({{1, true, a}, {2, true, weer}, {3, true, ouer}, {4, true, b}, {5, true, a}}, 5, 5)};
    });
    EXPECT_EQ(pas(gas),
              (QList<LewendigeBoodskap>{{S, true, QStringLiteral("QZA:een")}, {S, true, QStringLiteral("QZA:twee")}}));
    EXPECT_EQ(tafel(gas).gasheerTeller, 101);
    // Only delivered messages are remembered, not the three that were dropped.
    EXPECT_EQ(tafel(gas).gesien.size(), 2);
}

TEST_F(SinkroniseerTest, VervalsteGasheerBoodskap)
{
    // Signed by another key, unsigned in the host lane, and signed for another table.
    Toestel vreemd{bediener.basis()};
    const QString anderKode = vreemd.store->nuweGasheerTafel();
    const QString anderToken = vreemd.token();
    const QByteArray anderPubliek = brenvala::test::publiekVan(anderKode);
    const QString vals1 = s.seel(
        Omslag::teken(TafelSleutels::tekenSaad(anderToken), anderPubliek, s.id(), Omslag::toe(50, u"QZA:vals")), u"h",
        QByteArray(12, 1));
    const QString vals2 = s.seel(Omslag::toe(51, u"QZA:vals"), u"h", QByteArray(12, 2));
    const QString vals3 = s.seel(
        Omslag::teken(TafelSleutels::tekenSaad(token), publiek, anderKode.mid(43, 32), Omslag::toe(52, u"QZA:vals")),
        u"h", QByteArray(12, 3));
    antwoord([&](const Versoek &) -> Antwoord {
        return {200, bladsy({{1, true, vals1}, {2, true, vals2}, {3, true, vals3}}, 3, 3)};
    });
    EXPECT_TRUE(pas(gas).isEmpty());
    // The forged counters 50 to 52 must not be taken over, or genuine host messages with lower
    // counters would be refused afterwards. The position still passes all three entries.
    EXPECT_EQ(tafel(gas).gasheerTeller, 0);
    EXPECT_EQ(tafel(gas).laasteN, 3);
    EXPECT_TRUE(tafel(gas).gesien.isEmpty());
}

// A guest message is recognised by its content and not by the server's number, so a copy is
// dropped both within a page and in a later pass.
TEST_F(SinkroniseerTest, DieselfdeOmslagTweeKeer)
{
    const QString g = vanGas(QStringLiteral("QZK:een"), 7);
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.metode == "PUT")
            return {201, "{}"};
        if (std::stoll(v.na) == 0)
            return {200, bladsy({{1, false, g}, {2, false, g}}, 2, 2)};
        return {200, bladsy({{3, false, g}}, 3, 3)};
    });
    EXPECT_EQ(pas(gasheer).size(), 1);
    EXPECT_TRUE(pas(gasheer).isEmpty()) << "a replay under a later number";
    EXPECT_EQ(tafel(gasheer).laasteN, 3);
}

// One pass fetches at most six pages. With 2 messages a page the first pass brings 12 and the
// second the other 8 in four pages, so the requests come to 1 PUT + 6 GETs + 4 GETs = 11.
TEST_F(SinkroniseerTest, AgterstandOorTweePasse)
{
    std::vector<Boodskap> alles;
    for (int n = 1; n <= 20; ++n)
        alles.push_back({n, false, vanGas(QStringLiteral("QZK:%1").arg(n), n)});
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.metode == "PUT")
            return {201, "{}"};
        const qint64 na = std::stoll(v.na);
        std::vector<Boodskap> blad;
        for (const auto &b : alles)
            if (b.n > na && blad.size() < 2)
                blad.push_back(b);
        return {200, bladsy(blad, blad.empty() ? na : blad.back().n, 20)};
    });
    EXPECT_EQ(pas(gasheer).size(), 12);
    EXPECT_EQ(metodes(), (Metodes{"PUT", "GET", "GET", "GET", "GET", "GET", "GET"}));
    const auto tweede = pas(gasheer);
    ASSERT_EQ(tweede.size(), 8);
    EXPECT_EQ(tweede.last().kode, QStringLiteral("QZK:20"));
    EXPECT_EQ(bediener.aantal(), 11u);
    EXPECT_EQ(tafel(gasheer).laasteN, 20);
}

// A page whose end does not pass laasteN leaves laasteN alone, but what it delivered is
// remembered so that the next pass does not deliver it again.
TEST_F(SinkroniseerTest, BladsySonderVorderingOnthouWatGesienIs)
{
    const QString h1 = vanGasheer(QStringLiteral("QZA:een"), 10);
    const QString h2 = vanGasheer(QStringLiteral("QZA:twee"), 11);
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.na == "0")
            return {200, bladsy({{5, true, h1}}, 5, 5)};
        return {200, bladsy({{6, true, h2}}, 5, 5)}; // "laaste" below the message's own number
    });
    // The first pass moves the position to 5, so the later ones ask from 5 and get the second page
    // each time.
    EXPECT_EQ(pas(gas).size(), 1);
    ASSERT_EQ(tafel(gas).laasteN, 5);
    EXPECT_EQ(pas(gas), (QList<LewendigeBoodskap>{{S, true, QStringLiteral("QZA:twee")}}));
    EXPECT_EQ(tafel(gas).laasteN, 5);
    EXPECT_EQ(tafel(gas).gasheerTeller, 11);
    EXPECT_TRUE(pas(gas).isEmpty()) << "delivered once only";
}

// The pages end at 1 and 2 while the newest number is 3, so the pass asks a third time and is
// refused. What the first two pages brought is still returned and the position kept, although the
// table is now dead.
TEST_F(SinkroniseerTest, VerbodeNaTweeBladsye)
{
    const QString h1 = vanGasheer(QStringLiteral("QZA:een"), 10);
    const QString h2 = vanGasheer(QStringLiteral("QZA:twee"), 11);
    antwoord([&](const Versoek &v) -> Antwoord {
        if (v.na == "0")
            return {200, bladsy({{1, true, h1}}, 1, 3)};
        if (v.na == "1")
            return {200, bladsy({{2, true, h2}}, 2, 3)};
        return {403, "{}"};
    });
    EXPECT_EQ(pas(gas).size(), 2);
    EXPECT_TRUE(tafel(gas).dood);
    EXPECT_EQ(tafel(gas).laasteN, 2);
}

// The wait doubles from 4 s with each failure in a row: the seventh is 256 s, and the eighth would
// be 512 s but is capped at 300 s. Moving the clock by exactly the wait lets the next pass try
// again.
TEST_F(SinkroniseerTest, UitstelGroeiTot300Sekondes)
{
    antwoord([](const Versoek &) -> Antwoord { return {503, "{}"}; });
    const qint64 verwag[] = {4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000, 300000};
    int c = 0;
    for (const qint64 v : verwag) {
        pas(gas);
        ++c;
        EXPECT_EQ(gas.store->uitstel(S), (std::pair<int, qint64>{c, klok.nou() + v}));
        klok.skuif(v);
    }
    // Queuing a message clears the back-off, so it need not sit out a long wait.
    gas.store->stuur(S, QStringLiteral("QZK:x"));
    EXPECT_FALSE(gas.store->uitstel(S));
}

// A pass against no server at all: status 0 is an ordinary failure and nothing is lost.
TEST_F(SinkroniseerTest, GeenBediener)
{
    Toestel weg{QStringLiteral("http://127.0.0.1:9")};
    weg.store->begin(S, kode, false);
    weg.store->stuur(S, QStringLiteral("QZK:x"));
    EXPECT_TRUE(wagVir(weg.store->sinkroniseer(S)).isEmpty());
    EXPECT_EQ(weg.store->get(S)->uitboks.size(), 1);
    // The failed POST does not stop the fetch in the same pass, and each adds one to the failure
    // count.
    EXPECT_EQ(weg.store->uitstel(S)->first, 2) << "post and fetch both failed";
}

} // namespace
