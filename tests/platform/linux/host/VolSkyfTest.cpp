// The app on a full disk, through a seam that makes SQLite's writes under the data folder
// fail as a full disk's do: it starts and opens its window, tells the user once and keeps
// working, and stores again what was kept back once there is room.
#include "VolSkyf.h"
#include "HandTyd.h"
#include "SkyfToets.h"

#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"

#include "core/geld/Taalstaat.h"
#include "platform/linux/Gids.h"
#include "ui/melding/Meldings.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

struct VolSkyfTest : ::testing::Test {
    void SetUp() override
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus");
        ASSERT_TRUE(gids.isValid());
    }
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }

    // The name the profile holds, as the next start would read it from the disk.
    QString gestoordeNaam() const { return LinuxApp(gids.path()).profielStore.profiel().naam; }

    QTemporaryDir gids;
};

TEST_F(VolSkyfTest, TheDiskFillsWhileItRuns)
{
    test::VolSkyf skyf(gids.path());
    {
        LopendeApp app(gids.path());
        ASSERT_NE(app.venster(), nullptr);
        Taalstaat::instance().setHuidige(Taal::EN);
        LinuxApp &s = app.samestelling();
        Toasts toasts;
        ASSERT_TRUE(s.profielStore.stoor(metNaam(QStringLiteral("Ann"))));
        EXPECT_TRUE(toasts.na().isEmpty());

        skyf.setVol(true);
        EXPECT_FALSE(s.profielStore.stoor(metNaam(QStringLiteral("Ben"))));
        EXPECT_EQ(toasts.na(), QStringList{KAN_NIE_STOOR_NIE});
        // Once: later changes that fail too say nothing more, and every change shows.
        s.splitStore.setName(QStringLiteral("Cas"));
        EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Cas"));
        EXPECT_FALSE(s.voorkeure.edit().putInt(QStringLiteral("tipBp"), 2000).apply());
        EXPECT_EQ(s.voorkeure.getInt(QStringLiteral("tipBp"), 0), 2000);
        EXPECT_EQ(toasts.na().size(), 1);
        EXPECT_TRUE(app.venster()->isVisible());

        // Room again: the next change stores what every suite kept back.
        skyf.setVol(false);
        EXPECT_TRUE(s.voorkeure.edit().putBoolean(QStringLiteral("toerGesien"), true).apply());
        EXPECT_EQ(toasts.na().size(), 1);
        EXPECT_FALSE(s.voorkeure.hangend() || s.privaatVoorkeure.hangend() || s.bankVoorkeure.hangend());
        {
            LinuxVoorkeure skyfself(QStringLiteral("brenvala"), gids.path());
            EXPECT_EQ(skyfself.getInt(QStringLiteral("tipBp"), 0), 2000);
        }

        // Full again later, once that toast is gone: told again.
        ui::melding::Meldings::instance()->maakSkoon(ui::melding::Meldings::instance()->id());
        skyf.setVol(true);
        EXPECT_FALSE(s.voorkeure.edit().putInt(QStringLiteral("tipBp"), 2500).apply());
        EXPECT_EQ(toasts.na(), (QStringList{KAN_NIE_STOOR_NIE, KAN_NIE_STOOR_NIE}));
        skyf.setVol(false);
    }
    // What was kept back goes to the disk when the app closes, at the latest.
    EXPECT_EQ(gestoordeNaam(), QStringLiteral("Cas"));
    EXPECT_EQ(LinuxVoorkeure(QStringLiteral("brenvala"), gids.path()).getInt(QStringLiteral("tipBp"), 0), 2500);
}

// Kept changes are tried again by themselves on a back-off that doubles up to a minute, so
// that they land once there is room although no other change follows; the clock is the test's.
TEST_F(VolSkyfTest, KeptChangesAreRetriedOnABackOff)
{
    test::VolSkyf skyf(gids.path());
    test::HandTyd tyd;
    LinuxApp s(gids.path(), LinuxApp::maakSuites(gids.path()), tyd);
    Taalstaat::instance().setHuidige(Taal::EN);
    ui::melding::Meldings::instance()->maakSkoon(ui::melding::Meldings::instance()->id()); // an earlier case's toast
    Toasts toasts;
    const QString sleutel = QStringLiteral("weerToets");
    const auto opDieSkyf = [&] {
        return LinuxVoorkeure(QStringLiteral("brenvala"), gids.path(), LinuxVoorkeure::Berging::Geheue)
            .getString(sleutel, std::nullopt);
    };
    // Moves the clock on to `t` ms after the failure and tells whether a retry was made then.
    qint64 nou = 0;
    const auto probeer = [&](qint64 t) {
        const int voor = skyf.geweier();
        tyd.verloop(t - nou);
        nou = t;
        QCoreApplication::processEvents(); // what each write says comes queued
        return skyf.geweier() > voor;
    };

    skyf.setVol(true);
    EXPECT_FALSE(s.voorkeure.edit().putString(sleutel, QStringLiteral("Ann")).apply());
    EXPECT_EQ(toasts.na(), QStringList{KAN_NIE_STOOR_NIE});
    // 1, 2, 4 … 32 s apart, then a minute apart.
    for (const qint64 t : {1000, 3000, 7000, 15000, 31000, 63000, 123000, 183000}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(probeer(t - 1));
        EXPECT_TRUE(probeer(t));
    }
    EXPECT_EQ(toasts.na().size(), 1);

    // Room again: the next retry stores the change, with nothing else written, and none follows.
    skyf.setVol(false);
    tyd.verloop(59999);
    EXPECT_TRUE(s.voorkeure.hangend());
    tyd.verloop(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.voorkeure.hangend());
    EXPECT_EQ(opDieSkyf(), QStringLiteral("Ann"));
    EXPECT_EQ(tyd.aktief(), 0);
    EXPECT_EQ(toasts.na().size(), 1);

    // Full again: the back-off starts from its first wait.
    nou = 0;
    skyf.setVol(true);
    EXPECT_FALSE(s.voorkeure.edit().putString(sleutel, QStringLiteral("Ben")).apply());
    QCoreApplication::processEvents();
    EXPECT_FALSE(probeer(999));
    skyf.setVol(false);
    EXPECT_FALSE(probeer(1000)); // stored, so nothing refused
    EXPECT_EQ(opDieSkyf(), QStringLiteral("Ben"));
    EXPECT_EQ(tyd.aktief(), 0);
}

// A change kept back goes at once when another suite's write holds, and the back-off stops.
TEST_F(VolSkyfTest, AWriteThatHoldsTakesTheKeptOnesAlong)
{
    test::VolSkyf skyf(gids.path());
    test::HandTyd tyd;
    LinuxApp s(gids.path(), LinuxApp::maakSuites(gids.path()), tyd);
    skyf.setVol(true);
    EXPECT_FALSE(s.privaatVoorkeure.edit().putInt(QStringLiteral("n"), 5).apply());
    QCoreApplication::processEvents();
    EXPECT_EQ(tyd.aktief(), 1);
    skyf.setVol(false);
    EXPECT_TRUE(s.bankVoorkeure.edit().putInt(QStringLiteral("m"), 6).apply());
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.privaatVoorkeure.hangend());
    EXPECT_EQ(tyd.aktief(), 0);
    EXPECT_EQ(s.stoorGehoue(), QStringList{});
}

TEST_F(VolSkyfTest, StartedOnAFullDisk)
{
    test::VolSkyf skyf(gids.path());
    // A first start: no suite can even be made, so they run in memory, said once.
    {
        skyf.setVol(true);
        EenInstansie een(gids.path());
        EXPECT_EQ(een.neem(), EenInstansie::Uitslag::Eienaar);
        Toasts toasts;
        LopendeApp app(gids.path());
        ASSERT_NE(app.venster(), nullptr);
        Taalstaat::instance().setHuidige(Taal::EN);
        EXPECT_EQ(toasts.na(), QStringList{IN_GEHEUE});
        LinuxApp &s = app.samestelling();
        EXPECT_TRUE(s.profielStore.stoor(metNaam(QStringLiteral("Ann"))));
        EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ann"));
        EXPECT_EQ(toasts.na().size(), 1);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.venster(), 60000));
    }
    skyf.setVol(false);
    EXPECT_EQ(gestoordeNaam(), QString());

    // A later start: what is on the disk shows, and the first change says it was not stored.
    {
        LinuxApp eerste(gids.path());
        ASSERT_TRUE(eerste.profielStore.stoor(metNaam(QStringLiteral("Ann"))));
    }
    {
        skyf.setVol(true);
        Toasts toasts;
        LopendeApp app(gids.path());
        ASSERT_NE(app.venster(), nullptr);
        Taalstaat::instance().setHuidige(Taal::EN);
        LinuxApp &s = app.samestelling();
        EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ann"));
        EXPECT_FALSE(s.profielStore.stoor(metNaam(QStringLiteral("Ben"))));
        EXPECT_EQ(toasts.na(), QStringList{KAN_NIE_STOOR_NIE});
        skyf.setVol(false);
        EXPECT_TRUE(s.voorkeure.edit().putBoolean(QStringLiteral("toerGesien"), true).apply());
        EXPECT_EQ(gestoordeNaam(), QStringLiteral("Ben"));
    }
}

// A folder that cannot be made (its place is a file) is no reason not to start.
TEST_F(VolSkyfTest, AFolderThatCannotBeMadeRunsInMemory)
{
    QFile blok(gids.filePath(QStringLiteral("blok")));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    const QString data = gids.filePath(QStringLiteral("blok/brenvala"));
    EXPECT_FALSE(maakPrivaatGids(data));
    EenInstansie een(data);
    ASSERT_EQ(een.neem(), EenInstansie::Uitslag::InGeheue);
    Toasts toasts;
    LopendeApp app(data, nullptr, LinuxVoorkeure::Berging::Geheue);
    ASSERT_NE(app.venster(), nullptr);
    Taalstaat::instance().setHuidige(Taal::EN);
    EXPECT_EQ(toasts.na(), QStringList{IN_GEHEUE});
    EXPECT_TRUE(app.samestelling().profielStore.stoor(metNaam(QStringLiteral("Ann"))));
    EXPECT_EQ(toasts.na().size(), 1);
}

} // namespace
} // namespace brenvala::linux_host
