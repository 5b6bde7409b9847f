#include "ShellToets.h"

#include "RelayProses.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

// Runs the event loop until the task ends.
template <typename T>
T wagVir(QCoro::Task<T> taak)
{
    std::optional<T> uit;
    auto omhul = [&uit](QCoro::Task<T> t) -> QCoro::Task<> { uit.emplace(co_await std::move(t)); };
    auto w = omhul(std::move(taak));
    EXPECT_TRUE(wagTot([&] { return uit.has_value(); }));
    return uit.value_or(T{});
}

// Runs the event loop until `klaar` holds; each loop of `fone` starts its next pass as soon
// as it waits in its pause, so the passes follow each other as fast as the relay answers.
bool lusTot(std::initializer_list<Foon *> fone, const std::function<bool()> &klaar)
{
    return wagTot([&] {
        for (Foon *f : fone)
            f->volgendeDeurloop();
        return klaar();
    });
}

TEST(LusToeTafels, AgesIntervalsAndTheAlwaysSet)
{
    const qint64 nou = 2'000'000'000'000;
    auto tafel = [&](const QString &id, qint64 ouderdom, bool dood = false, QStringList uitboks = {}) {
        LewendigeTafel t;
        t.sessionId = id;
        t.geskep = nou - ouderdom;
        t.dood = dood;
        t.uitboks = std::move(uitboks);
        return t;
    };
    const QList<LewendigeTafel> tafels = {
        tafel("OUD1", 1209599999), tafel("OUD2", 1209600000),  tafel("DOOD", 1000, true),
        tafel("JONK", 172799999),  tafel("MIDDEL", 172800000), tafel("UIT", 500000000, false, {QStringLiteral("x")}),
        tafel("ALTYD", 172800000),
    };
    const QSet<QString> altyd = {QStringLiteral("ALTYD")};
    struct Geval {
        const char *naam;
        QHash<QString, qint64> laas;
        QStringList toe;
    } gevalle[] = {
        {"first pass: every candidate", {}, {"OUD1", "JONK", "MIDDEL", "UIT", "ALTYD"}},
        {"59 s later",
         {{"OUD1", nou - 59999}, {"JONK", nou - 59999}, {"MIDDEL", nou - 59999}, {"UIT", nou}, {"ALTYD", nou}},
         {"UIT", "ALTYD"}},
        {"60 s later",
         {{"OUD1", nou - 60000}, {"JONK", nou - 60000}, {"MIDDEL", nou - 60000}, {"UIT", nou}, {"ALTYD", nou}},
         {"JONK", "UIT", "ALTYD"}},
        {"15 min later",
         {{"OUD1", nou - 900000}, {"JONK", nou}, {"MIDDEL", nou - 899999}, {"UIT", nou}, {"ALTYD", nou}},
         {"OUD1", "UIT", "ALTYD"}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(LewendigeLus::toeTafels(tafels, altyd, g.laas, nou), g.toe);
    }
}

class LusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
        // The update check asks the relay too: nothing leaves the machine.
        gasheer.maak(relay.basis(), true, relay.basis());
        gas.maak(relay.basis(), true, relay.basis());
        gasheer.stelNaam(QStringLiteral("Thandi"));
        gas.stelNaam(QStringLiteral("Sipho"));
        bill = gasheer.gasheer();
        ASSERT_FALSE(bill.lewendig.isEmpty());
        ASSERT_TRUE(gas.app->inname().verwerk(Codec::encodeBill(bill)));
        ASSERT_TRUE(gas.lewendig->get(bill.sessionId));
        // Guests can post once the host's pass has registered the table.
        ASSERT_TRUE(lusTot({&gasheer}, [&] { return gasheer.lewendig->get(bill.sessionId)->geregistreer; }));
    }
    // Both loops go on until `klaar` holds.
    bool tot(const std::function<bool()> &klaar) { return lusTot({&gasheer, &gas}, klaar); }
    // Runs both loops until the loop of `foon` has ended two more passes: time enough for a
    // pass of the other phone's loop, had it run, to bring what it was sent.
    bool tweeDeurlope(Foon &foon)
    {
        QSignalSpy deurlope(&foon.app->lus(), &LewendigeLus::lusDeurlopeKlaar);
        return tot([&] { return deurlope.count() >= 2; });
    }

    relay::RelayProses relay;
    Foon gasheer, gas;
    TableBill bill;
};

TEST_F(LusTest, PicksAndTheSettlementTravelThroughTheRelay)
{
    gas.app->gas().gasStuur(QStringLiteral("Sipho"), {0}, {});
    ASSERT_TRUE(tot([&] { return gasheer.split.claims().size() == 1; }));
    EXPECT_EQ(gasheer.split.claims().first().person, QStringLiteral("Sipho"));
    EXPECT_EQ(gasheer.toestel.laasteToast(), QStringLiteral("Sipho se keuse is ontvang ✓"));

    SettledBill s = afhandeling(bill.sessionId, QStringLiteral("Thandi"),
                                {QStringLiteral("Thandi"), QStringLiteral("Sipho")});
    gasheer.app->gasheer().afgehandel(s);
    const QString id = QStringLiteral("GAS:") + bill.sessionId;
    ASSERT_TRUE(tot([&] {
        auto e = gas.history.get(id);
        return e && e->settled;
    }));
    EXPECT_TRUE(gas.toestel.laasteToast().startsWith(QStringLiteral("Thandi het afgehandel: jy betaal R")));
}

TEST_F(LusTest, AFullQueueLeavesMessagesOnTheRelayUntilItDrains)
{
    // Thirty held messages and a dialog open on the host's phone.
    gasheer.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
    for (int i = 0; i < 30; ++i)
        gasheer.app->inname().hanteerLewendig({bill.sessionId, false, QStringLiteral("QZK:%1").arg(i)});
    ASSERT_EQ(gasheer.app->inname().lewendigeRy().size(), 30);
    const qint64 voor = gasheer.lewendig->get(bill.sessionId)->laasteN;
    gas.app->gas().gasStuur(QStringLiteral("Sipho"), {0}, {});
    ASSERT_TRUE(tot([&] { return gas.lewendig->afgelewer(bill.sessionId); }));
    ASSERT_TRUE(tweeDeurlope(gasheer));
    EXPECT_EQ(gasheer.lewendig->get(bill.sessionId)->laasteN, voor);
    gasheer.app->antwoorde().voorstelNieNou();
    EXPECT_TRUE(gasheer.app->inname().lewendigeRy().isEmpty());
    ASSERT_TRUE(tot([&] { return gasheer.split.claims().size() == 1; }));
}

TEST_F(LusTest, RestartsDeliverEveryMessageOnce)
{
    QSignalSpy ontvang(&gasheer.split, &SplitStore::claimsChanged);
    gas.app->gas().gasStuur(QStringLiteral("Sipho"), {0}, {});
    for (int i = 0; i < 20; ++i) {
        gasheer.toestand.setVoorgrond(i % 2 == 1);
        QCoreApplication::processEvents();
    }
    gasheer.toestand.setVoorgrond(true);
    ASSERT_TRUE(tot([&] { return gasheer.split.claims().size() == 1; }));
    ASSERT_TRUE(tweeDeurlope(gasheer));
    EXPECT_EQ(ontvang.count(), 1);
}

TEST_F(LusTest, BackgroundOrLiveTablesOffStopsThePasses)
{
    QSignalSpy gasheerDeurlope(&gasheer.app->lus(), &LewendigeLus::lusDeurlopeKlaar);
    // The host's loop stops, and no timer of its own is left: however long the host's
    // clock runs on, no pass of its starts.
    const auto stil = [&] {
        gasheerDeurlope.clear();
        EXPECT_FALSE(gasheer.app->lus().lusLoop());
        for (int i = 0; i < 3; ++i)
            gasheer.tyd.verloop(LewendigeLus::POUSE.count());
        EXPECT_EQ(gasheer.tyd.aktief(), 0);
        // Two passes of the guest's loop bring nothing to the host.
        QSignalSpy gasDeurlope(&gas.app->lus(), &LewendigeLus::lusDeurlopeKlaar);
        ASSERT_TRUE(lusTot({&gas}, [&] { return gasDeurlope.count() >= 2; }));
        EXPECT_EQ(gasheerDeurlope.count(), 0);
        EXPECT_TRUE(gasheer.split.claims().isEmpty());
    };
    // The host's loop ends a pass and waits in its pause when the app goes to the background.
    gasheer.volgendeDeurloop();
    ASSERT_TRUE(wagTot([&] { return gasheerDeurlope.count() > 0; }));
    gasheer.toestand.setVoorgrond(false);
    gas.app->gas().gasStuur(QStringLiteral("Sipho"), {0}, {});
    ASSERT_TRUE(lusTot({&gas}, [&] { return gas.lewendig->afgelewer(bill.sessionId); }));
    stil();
    gasheer.app->instellings().stelLewendig(false);
    gasheer.toestand.setVoorgrond(true);
    stil();
    gasheer.app->instellings().stelLewendig(true);
    ASSERT_TRUE(tot([&] { return gasheer.split.claims().size() == 1; }));
}

// The tables' syncs of one pass run side by side; what they bring is handed on in the
// store's order, as one table after the other would: here each settlement's toast.
TEST(LusSaam, TwentyTablesHandOnInTheStoresOrder)
{
    // One message a page: the first tables hold two and need more fetches, so their syncs
    // end after the later ones.
    relay::RelayProses relay{{QStringLiteral("--bladsy"), QStringLiteral("1")}};
    ASSERT_TRUE(relay.begin()) << relay.uitvoer().toStdString();
    Foon gas;
    gas.toestand.setVoorgrond(false);
    gas.maak(relay.basis());
    gas.stelNaam(QStringLiteral("Sipho"));
    GeheueVoorkeure gasheerPrefs;
    GeheueGeheimeStoor gasheerGeheime;
    const LewendigKlient klient(relay.basis());
    LewendigStore gasheer(gasheerPrefs, klient, gasheerGeheime);
    QHash<QString, QStringList> toasts;
    for (int i = 0; i < 20; ++i) {
        const QString sid = QStringLiteral("TAFEL%1").arg(i);
        const QString naam = QStringLiteral("Gasheer%1").arg(i);
        const QString kode = gasheer.nuweGasheerTafel();
        ASSERT_FALSE(kode.isEmpty());
        gasheer.begin(sid, kode, true);
        gas.lewendig->begin(sid, kode, false);
        for (int j = 0; j < (i < 8 ? 2 : 1); ++j) {
            SettledBill s = afhandeling(sid, naam, {naam, QStringLiteral("Sipho")});
            s.people[1].totalCents += j;
            ASSERT_TRUE(gasheer.stuur(sid, SettledCodec::encode(s)));
            wagVir(gasheer.sinkroniseer(sid));
            ASSERT_TRUE(gasheer.afgelewer(sid));
            toasts[sid] << (j == 0 ? naam + QStringLiteral(" het afgehandel")
                                   : naam + QStringLiteral(" se afhandeling is bygewerk ✓"));
        }
    }
    QStringList verwag;
    for (const LewendigeTafel &t : gas.lewendig->tafels())
        verwag << toasts.value(t.sessionId);
    ASSERT_EQ(verwag.size(), 28);

    bool klaar = false;
    QObject::connect(&gas.app->lus(), &LewendigeLus::lusDeurlopeKlaar, [&] { klaar = true; });
    gas.toestand.setVoorgrond(true);
    ASSERT_TRUE(wagTot([&] { return klaar; }));
    QStringList gekry;
    for (const ToetsToestel::Toast &t : gas.toestel.toasts)
        gekry << (t.teks.contains(QStringLiteral(" het afgehandel")) ? t.teks.left(t.teks.indexOf(QStringLiteral(": ")))
                                                                     : t.teks);
    EXPECT_EQ(gekry.join(u'\n').toStdString(), verwag.join(u'\n').toStdString());
    EXPECT_EQ(gas.history.entries().size(), 20);
}

} // namespace
