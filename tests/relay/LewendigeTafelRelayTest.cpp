// A host and two guests, each with its own store, through the real relay.
#include "LewendigToets.h"
#include "RelayToets.h"

#include "core/lewendig/Omslag.h"
#include "core/platform/Klok.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace brenvala;
using brenvala::relay::RelayProses;
using brenvala::test::sql;
using brenvala::test::Toestel;
using brenvala::test::wagVir;

namespace {

const QString S = QStringLiteral("Tafel7");
using Boodskappe = QList<LewendigeBoodskap>;

// Starts a relay for each test and joins one host and two guests to the same table with the same
// code. All devices run on one shifted clock, so a test can pass a waiting time without sleeping.
// A pass through pas() syncs one device and returns the messages that are new to it.
class LewendigeTafelRelay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
        // The devices are built as members, before the relay runs and has an address, so they get
        // their real client only here.
        for (Toestel *t : {&gasheer, &gas1, &gas2})
            t->klient = LewendigKlient(relay.basis());
        kode = gasheer.store->nuweGasheerTafel();
        ASSERT_EQ(kode.size(), 118);
        gasheer.store->begin(S, kode, true);
        gas1.store->begin(S, kode, false);
        gas2.store->begin(S, kode, false);
    }

    Boodskappe pas(Toestel &t) { return wagVir(t.store->sinkroniseer(S), std::chrono::seconds(60)); }
    LewendigeTafel tafel(Toestel &t) { return *t.store->get(S); }
    // Moves the clock past any back-off.
    void wagUit() { verskuif += 301000; }

    RelayProses relay;
    qint64 verskuif = 0;
    // The order of these members matters: the clock function reads verskuif, so that comes first,
    // and the devices come after it so that they are built under the shifted clock. The previous
    // clock is kept for TearDown.
    Klok vorige = stelKlok([this] { return QDateTime::currentMSecsSinceEpoch() + verskuif; });
    Toestel gasheer{QString()};
    Toestel gas1{QString()};
    Toestel gas2{QString()};
    QString kode;

    // The clock function captures this fixture, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { stelKlok(vorige); }
};

TEST_F(LewendigeTafelRelay, KeuseEnAfhandeling)
{
    // Guests that post before the host has registered back off and keep their picks.
    ASSERT_TRUE(gas1.store->stuur(S, QStringLiteral("QZK:keuse1")));
    EXPECT_TRUE(pas(gas1).isEmpty());
    EXPECT_EQ(tafel(gas1).uitboks.size(), 1);
    EXPECT_TRUE(gas1.store->uitstel(S));

    EXPECT_TRUE(pas(gasheer).isEmpty());
    EXPECT_TRUE(tafel(gasheer).geregistreer);

    ASSERT_TRUE(gas2.store->stuur(S, QStringLiteral("QZK:keuse2")));
    EXPECT_TRUE(pas(gas2).isEmpty());
    EXPECT_TRUE(gas2.store->afgelewer(S));
    wagUit();
    EXPECT_TRUE(pas(gas1).isEmpty());
    EXPECT_TRUE(gas1.store->afgelewer(S));

    // The order is that of arrival at the relay. The first guest had to wait out its back-off, so
    // its pick comes second although it was made first.
    EXPECT_EQ(pas(gasheer),
              (Boodskappe{{S, false, QStringLiteral("QZK:keuse2")}, {S, false, QStringLiteral("QZK:keuse1")}}));
    // A second pass gives nothing, because the host goes on from the last message it has read.
    EXPECT_TRUE(pas(gasheer).isEmpty());

    ASSERT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:afgehandel")));
    EXPECT_TRUE(pas(gasheer).isEmpty());
    EXPECT_TRUE(gasheer.store->afgelewer(S));
    for (Toestel *g : {&gas1, &gas2}) {
        EXPECT_EQ(pas(*g), (Boodskappe{{S, true, QStringLiteral("QZA:afgehandel")}}));
        EXPECT_TRUE(pas(*g).isEmpty());
        EXPECT_GT(tafel(*g).gasheerTeller, 0);
    }

    // A paid mark changes: the host sends the settlement again and the guests take it.
    ASSERT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:betaal")));
    pas(gasheer);
    EXPECT_EQ(pas(gas1), (Boodskappe{{S, true, QStringLiteral("QZA:betaal")}}));
}

TEST_F(LewendigeTafelRelay, VervalsteEnHerhaaldeGasheerBoodskap)
{
    pas(gasheer);
    ASSERT_TRUE(gasheer.store->stuur(S, QStringLiteral("QZA:eg")));
    pas(gasheer);
    ASSERT_EQ(pas(gas1).size(), 1);
    const qint64 teller = tafel(gas1).gasheerTeller;

    // A hostile relay store: a host-lane message signed with another host's key, and the
    // genuine message replayed under a new number.
    Toestel vreemd{relay.basis()};
    const QString anderKode = vreemd.store->nuweGasheerTafel();
    const QString anderToken = vreemd.token();
    const auto s = *tafel(gas1).sleutels();
    // Sealed with this table's own keys, so it opens like a real message, but signed with the key
    // of another host. The counter is 5 above the last one seen, so it does not look like a replay
    // and only the signature can give it away.
    const QString vals = s.seel(Omslag::teken(TafelSleutels::tekenSaad(anderToken),
                                              brenvala::test::publiekVan(anderKode), s.id(),
                                              Omslag::toe(teller + 5, u"QZA:vals")),
                                u"h", QByteArray(12, 4));
    const std::string id = s.id().toStdString();
    // Written straight into the relay's database, with laaste raised along with it so that the
    // relay's numbering stays whole. The genuine message is number 1, this one becomes 2 and the
    // copy below becomes 3.
    sql(relay.dataLeer(),
        "INSERT INTO boodskap (tafel, n, baan, ct) SELECT id, laaste + 1, 'h', '" + vals.toStdString()
            + "' FROM tafel WHERE id = '" + id + "'; UPDATE tafel SET laaste = laaste + 1 WHERE id = '" + id + "';");
    sql(relay.dataLeer(),
        "INSERT INTO boodskap (tafel, n, baan, ct) SELECT tafel, (SELECT laaste + 1 FROM tafel WHERE id = '" + id
            + "'), baan, ct FROM boodskap WHERE tafel = '" + id
            + "' AND n = 1; UPDATE tafel SET laaste = laaste + 1 WHERE id = '" + id + "';");

    EXPECT_TRUE(pas(gas1).isEmpty());
    EXPECT_EQ(tafel(gas1).gasheerTeller, teller) << "a forged message does not move the host counter";
    // Refused messages still move the reading position to 3, so they are not fetched again on
    // every pass.
    EXPECT_EQ(tafel(gas1).laasteN, 3);
    EXPECT_EQ(pas(gas2).size(), 1) << "the genuine message once, the replay and the forgery not";
}

// A member who posts the largest messages the relay takes cannot jam the table: the
// pages stay below the client's cap, and the next small message still arrives.
TEST_F(LewendigeTafelRelay, GroteBoodskappeBlokkeerNie)
{
    pas(gasheer);
    const auto s = *tafel(gas1).sleutels();
    // Posts directly over HTTP with a valid member token, because the store would send only
    // properly sealed messages.
    auto k = brenvala::test::kliënt(relay);
    const httplib::Headers lid{{"X-Brenvala-Lid", s.lidToken().toStdString()}};
    const std::string pad = "/api/v1/tafel/" + s.id().toStdString() + "/boodskappe";
    // 30 messages: as many as one guest address may hold in bytes (2 MiB).
    for (int i = 0; i < 30; ++i) {
        // The total is 30 times 60000, or 1800000 bytes, which stays under 2097152, so each post
        // must be accepted with 201.
        const auto r = k->Post(pad.c_str(), lid, std::string(60000, static_cast<char>('a' + i % 26)), "text/plain");
        ASSERT_TRUE(r && r->status == 201) << i;
    }
    ASSERT_TRUE(gas1.store->stuur(S, QStringLiteral("QZK:klein")));
    pas(gas1);
    ASSERT_TRUE(gas1.store->afgelewer(S));
    Boodskappe ontvang;
    // One pass may read only part of the backlog and return nothing, so up to five are tried
    // before the small message has to be there.
    for (int i = 0; i < 5 && ontvang.isEmpty(); ++i) {
        ontvang = pas(gasheer);
        EXPECT_FALSE(gasheer.store->uitstel(S)) << "every page was read";
        wagUit();
    }
    EXPECT_EQ(ontvang, (Boodskappe{{S, false, QStringLiteral("QZK:klein")}}));
    // The 30 large messages and the small one: the host has read past all of them.
    EXPECT_EQ(tafel(gasheer).laasteN, 31);
}

TEST_F(LewendigeTafelRelay, VerkeerdeLidTokenIsDood)
{
    pas(gasheer);
    // Same table id, another secret: the member token is not the table's.
    Toestel indringer{relay.basis()};
    QString vals = kode;
    // Changes the first character to a different one whatever it was, so the code is certain to
    // differ from the real one.
    vals[0] = vals[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    indringer.store->begin(S, vals, false);
    indringer.store->stuur(S, QStringLiteral("QZK:indringer"));
    EXPECT_TRUE(wagVir(indringer.store->sinkroniseer(S), std::chrono::seconds(20)).isEmpty());
    // A refused token marks the table as dead for this device, and the host never gets to see the
    // message.
    EXPECT_TRUE(indringer.store->get(S)->dood);
    EXPECT_TRUE(pas(gasheer).isEmpty());
}

TEST_F(LewendigeTafelRelay, RelayHerbeginEnOnderbreking)
{
    pas(gasheer);
    ASSERT_TRUE(gas1.store->stuur(S, QStringLiteral("QZK:voor")));
    pas(gas1);
    relay.stop(true);

    ASSERT_TRUE(gas1.store->stuur(S, QStringLiteral("QZA:tydens")));
    EXPECT_TRUE(pas(gas1).isEmpty());
    ASSERT_EQ(tafel(gas1).uitboks.size(), 1);
    const auto eerste = gas1.store->uitstel(S);
    ASSERT_TRUE(eerste);
    // The clock has not moved, so this pass falls inside the back-off and must leave the outbox as
    // it is.
    EXPECT_TRUE(pas(gas1).isEmpty()) << "backing off: no request";
    wagUit();
    pas(gas1);
    // After the clock moves, a second real try fails, and the first part of the back-off value has
    // to be higher than after the first failure.
    EXPECT_GT(gas1.store->uitstel(S)->first, eerste->first);
    EXPECT_EQ(tafel(gas1).uitboks.size(), 1) << "nothing is lost from the outbox";

    ASSERT_TRUE(relay.begin());
    wagUit();
    EXPECT_TRUE(pas(gas1).isEmpty());
    EXPECT_TRUE(tafel(gas1).uitboks.isEmpty());
    EXPECT_FALSE(gas1.store->uitstel(S));
    // The host device starts again as well, and must still receive both messages in order: the one
    // posted before the relay stopped and the one that waited in the guest's outbox.
    gasheer.herbegin();
    EXPECT_EQ(pas(gasheer),
              (Boodskappe{{S, false, QStringLiteral("QZK:voor")}, {S, false, QStringLiteral("QZA:tydens")}}));
}

// The PUT reached the relay but its reply was lost: the next pass registers again and is
// answered 200, not refused.
TEST_F(LewendigeTafelRelay, HerhaaldeRegistrasie)
{
    pas(gasheer);
    Toestel tweede{relay.basis()};
    // With the same secrets this device counts as the same host, but its own store does not know
    // that the table is registered, so it sends the registration again.
    tweede.geheime.items = gasheer.geheime.items;
    tweede.store->begin(S, kode, true);
    wagVir(tweede.store->sinkroniseer(S), std::chrono::seconds(20));
    EXPECT_TRUE(tweede.store->get(S)->geregistreer);
    EXPECT_FALSE(tweede.store->get(S)->dood);
}

} // namespace
