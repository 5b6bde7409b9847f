#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"
#include "platform/linux/voorwerk/Voorwerk.h"

#include "core/geld/Taalstaat.h"
#include "shell/AppBeheer.h"
#include "ui/app/SkermTabel.h"
#include "ui/kit/LocalToestel.h"
#include "ui/kit/QrBron.h"
#include "ui/platform/QrKamera.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace brenvala::linux_host {
namespace {

// The whole app as the host builds it, on a fresh data folder, with no keyring
// reachable (the live table then refuses quietly).
struct VensterTest : ::testing::Test {
    void SetUp() override
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus");
        ASSERT_TRUE(gids.isValid());
    }
    void TearDown() override
    {
        ui::kit::LocalToestel::stel(nullptr);
        Taalstaat::instance().setHuidige(Taal::AF);
    }
    QTemporaryDir gids;
};

TEST_F(VensterTest, AFreshStartShowsTheTipScreenInAPhoneSizedWindow)
{
    LinuxApp samestelling(gids.path());
    EXPECT_TRUE(samestelling.toestand.toer());
    EXPECT_FALSE(samestelling.toestand.watsNuut());
    ui::kit::LocalToestel::stel(&samestelling.toestel);

    AppBeheer beheer(samestelling.toestand, samestelling.toestel, samestelling.splitStore, samestelling.historyStore,
                     samestelling.profielStore, &samestelling.lewendigStore, {});
    QQmlApplicationEngine engine;
    ui::app::SkermTabel skerms(ui::app::SkermTabel::standaard(
        {beheer, samestelling.toestel, samestelling.splitStore, samestelling.historyStore, samestelling.profielStore}));
    QQuickWindow *venster = maakVenster(engine, beheer, skerms, samestelling);
    ASSERT_NE(venster, nullptr);
    EXPECT_EQ(venster->width(), 432);
    EXPECT_EQ(venster->height(), 844);

    venster->show();
    beheer.begin();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster, 60000));
    EXPECT_TRUE(samestelling.toestand.voorgrond());
    EXPECT_EQ(beheer.navigasie().stapel(), QStringList{QStringLiteral("tip")});
    // The route's screen is loaded by the root screen's loader.
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster->findChild<QQuickItem *>(QStringLiteral("rekening")) != nullptr; },
                                60000));
    // The default window is wide enough for the whole wordmark, with its dot, beside the
    // header's icons.
    QQuickItem *woord = venster->findChild<QQuickItem *>(QStringLiteral("woordmerk"));
    ASSERT_NE(woord, nullptr);
    EXPECT_GE(woord->parentItem()->width(), woord->implicitWidth() + 13);

    venster->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !samestelling.toestand.voorgrond(); }, 60000));
    venster->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return samestelling.toestand.voorgrond(); }, 60000));
}

// As `brenvala` starts: the window's QML read while the services are built, the font
// configuration waited for, the window shown.
TEST_F(VensterTest, TheRunningAppShowsTheTipScreen)
{
    Voorwerk voorwerk;
    LopendeApp lopend(gids.path(), &voorwerk);
    QQuickWindow *venster = lopend.venster();
    ASSERT_NE(venster, nullptr);
    // The history is read after the first frame, not before it.
    HistoryStore &history = lopend.samestelling().historyStore;
    EXPECT_FALSE(history.gelaai());
    // Held by the connection too: the window, and its frames, outlive this test's locals.
    const auto gelaaiByEersteRaam = std::make_shared<std::optional<bool>>();
    QObject::connect(
        venster, &QQuickWindow::frameSwapped, venster,
        [gelaaiByEersteRaam, h = &history] {
            if (!*gelaaiByEersteRaam)
                *gelaaiByEersteRaam = h->gelaai();
        },
        Qt::DirectConnection);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return history.gelaai(); }, 60000));
    EXPECT_EQ(*gelaaiByEersteRaam, std::optional<bool>(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster->findChild<QQuickItem *>(QStringLiteral("rekening")) != nullptr; },
                                60000));
    // The default window is wide enough for the whole wordmark, with its dot, beside the
    // header's icons.
    QQuickItem *woord = venster->findChild<QQuickItem *>(QStringLiteral("woordmerk"));
    ASSERT_NE(woord, nullptr);
    EXPECT_GE(woord->parentItem()->width(), woord->implicitWidth() + 13);
    // The start does without the toolkit's controls (the dialogs that use them load later):
    // their library alone costs the first frame about 10 ms.
    QFile kaart(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(kaart.open(QIODevice::ReadOnly));
    EXPECT_FALSE(kaart.readAll().contains("libQt6QuickTemplates2"));
}

// What the running app installs for the screens goes with it: no QR code is drawn or read
// by a generator or reader it left behind.
TEST_F(VensterTest, TheAppTakesItsCodeServicesAlong)
{
    const QString kode = QStringLiteral("QZ1:ABC234");
    QImage beeld;
    {
        LopendeApp lopend(gids.path());
        ASSERT_NE(lopend.venster(), nullptr);
        beeld = ui::kit::qrBeeld(kode).scaled(ui::kit::qrBeeld(kode).size() * 8);
        ASSERT_FALSE(beeld.isNull());
        EXPECT_EQ(ui::platform::leesQrPrent(beeld), kode);
    }
    EXPECT_TRUE(ui::kit::qrBeeld(kode).isNull());
    EXPECT_EQ(ui::platform::leesQrPrent(beeld), std::nullopt);
}

TEST_F(VensterTest, ARestartKeepsWhatWasStored)
{
    {
        LinuxApp eerste(gids.path());
        EXPECT_TRUE(eerste.voorkeure.edit().putString(QStringLiteral("taal"), QStringLiteral("en")).apply());
        EXPECT_TRUE(eerste.voorkeure.edit().putBoolean(QStringLiteral("toerGesien"), true).apply());
    }
    LinuxApp tweede(gids.path());
    EXPECT_EQ(Taalstaat::instance().huidige(), Taal::EN);
    EXPECT_FALSE(tweede.toestand.toer());
}

TEST(Opdrag, CommandLine)
{
    const auto lees = [](QStringList args) {
        args.prepend(QStringLiteral("brenvala"));
        return leesOpdrag(args);
    };
    EXPECT_FALSE(lees({}).fout);
    EXPECT_TRUE(lees({}).oorsprong.isEmpty());
    EXPECT_EQ(lees({QStringLiteral("--oorsprong"), QStringLiteral("http://127.0.0.1:8080")}).oorsprong,
              QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_FALSE(lees({QStringLiteral("--oorsprong=https://brenvala.example")}).fout);
    // Only loopback may go without TLS.
    EXPECT_TRUE(lees({QStringLiteral("--oorsprong"), QStringLiteral("http://brenvala.example")}).fout);
    EXPECT_TRUE(lees({QStringLiteral("--oorsprong")}).fout);
    // Qt's own options are left for Qt.
    EXPECT_FALSE(lees({QStringLiteral("-platform"), QStringLiteral("offscreen")}).fout);
    // Anything else unknown is refused with one line.
    const auto onbekend = lees({QStringLiteral("--oorsprng"), QStringLiteral("http://127.0.0.1:8080")});
    ASSERT_TRUE(onbekend.fout);
    EXPECT_EQ(*onbekend.fout, QStringLiteral("unknown option 'oorsprng'; see --help"));
    EXPECT_TRUE(lees({QStringLiteral("-x")}).fout);
}

} // namespace
} // namespace brenvala::linux_host
