// The app on a real small file system (tmpfs) that is full at the start, that it fills
// while it runs, or that it may only read. Each case runs again in a process of its own
// with a mount namespace of its own (unshare), where it mounts that file system; where the
// system allows no such namespace the cases are skipped (VolSkyfTest holds the same
// through a seam).
#include "LaterBegin.h"
#include "SkyfToets.h"

#include "platform/linux/host/EenInstansie.h"
#include "platform/linux/host/Hardloop.h"
#include "platform/linux/host/LinuxApp.h"

#include "core/geld/Taalstaat.h"
#include "platform/linux/Gids.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace brenvala::linux_host {
namespace {

const char *const BINNE = "BRENVALA_EGTE_SKYF";

// Runs the current case again in a mount namespace of its own, on a fresh folder; its
// result is this case's.
void herhaalBinne()
{
    // Root needs only the mount namespace; anyone else is root in a user namespace of
    // their own too.
    QStringList naamruimte{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private")};
    if (::geteuid() != 0)
        naamruimte.prepend(QStringLiteral("--map-root-user"));
    if (QProcess::execute(QStringLiteral("unshare"), naamruimte + QStringList{QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "this system allows no mount namespace of our own";
    QTemporaryDir gids;
    ASSERT_TRUE(gids.isValid());
    const auto *geval = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess kind;
    QProcessEnvironment omgewing = QProcessEnvironment::systemEnvironment();
    omgewing.insert(QString::fromLatin1(BINNE), gids.path());
    kind.setProcessEnvironment(omgewing);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QStringLiteral("unshare"),
               naamruimte
                   + QStringList{QCoreApplication::applicationFilePath(),
                                 QStringLiteral("--gtest_filter=%1.%2").arg(geval->test_suite_name(), geval->name())});
    ASSERT_TRUE(kind.waitForFinished(240000));
    const QString uit = QString::fromUtf8(kind.readAll());
    EXPECT_EQ(kind.exitCode(), 0) << uit.toStdString();
    EXPECT_TRUE(uit.contains(QStringLiteral("[  PASSED  ] 1 test"))) << uit.toStdString();
}

class EgteSkyf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvala-bus");
        gids = qEnvironmentVariable(BINNE);
        data = gids + QStringLiteral("/brenvala");
    }
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }
    bool binne() const { return !gids.isEmpty(); }

    // A tmpfs of `grootte` over the case's folder.
    void heg(const char *grootte)
    {
        const QByteArray opsies = QByteArrayLiteral("mode=0700,size=") + grootte;
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(gids).constData(), "tmpfs", 0, opsies.constData()), 0);
    }
    // Fills the file system; the file that fills it.
    QString vul()
    {
        QString pad = gids + QStringLiteral("/vul");
        QFile vul(pad);
        EXPECT_TRUE(vul.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blok(4096, 'v');
        while (vul.write(blok) == blok.size()) {
        }
        return pad;
    }
    // Starts as the app does: the folder, the lock and the socket, then the window.
    EenInstansie::Uitslag begin(std::optional<EenInstansie> &een, std::optional<LopendeApp> &app)
    {
        (void)maakPrivaatGids(data); // fails on a full or read-only disk, as the app goes on
        een.emplace(data);
        const EenInstansie::Uitslag uitslag = een->neem();
        app.emplace(data, nullptr,
                    uitslag == EenInstansie::Uitslag::InGeheue ? LinuxVoorkeure::Berging::Geheue
                                                               : LinuxVoorkeure::Berging::Leer);
        Taalstaat::instance().setHuidige(Taal::EN);
        return uitslag;
    }

    QString gids;
    QString data;
};

TEST_F(EgteSkyf, StartedOnAFullDisk)
{
    if (!binne())
        return herhaalBinne();
    heg("256k");
    vul();
    Toasts toasts;
    std::optional<EenInstansie> een;
    std::optional<LopendeApp> app;
    // A full disk that keeps the lock's contents from being written is not another copy.
    EXPECT_NE(begin(een, app), EenInstansie::Uitslag::Oorgegee);
    ASSERT_NE(app->venster(), nullptr);
    EXPECT_EQ(toasts.na(), QStringList{IN_GEHEUE});
    LinuxApp &s = app->samestelling();
    EXPECT_TRUE(s.profielStore.stoor(metNaam(QStringLiteral("Ann"))));
    EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ann"));
    EXPECT_EQ(toasts.na().size(), 1);
}

TEST_F(EgteSkyf, ReadOnlyDataFolder)
{
    if (!binne())
        return herhaalBinne();
    heg("1m");
    {
        ASSERT_TRUE(maakPrivaatGids(data));
        LinuxApp eerste(data);
        ASSERT_TRUE(eerste.profielStore.stoor(metNaam(QStringLiteral("Ann"))));
    }
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(gids).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    Toasts toasts;
    std::optional<EenInstansie> een;
    std::optional<LopendeApp> app;
    EXPECT_EQ(begin(een, app), EenInstansie::Uitslag::InGeheue);
    ASSERT_NE(app->venster(), nullptr);
    EXPECT_EQ(toasts.na(), QStringList{IN_GEHEUE});
    // What the folder holds shows; a change holds for this run.
    LinuxApp &s = app->samestelling();
    EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ann"));
    EXPECT_TRUE(s.profielStore.stoor(metNaam(QStringLiteral("Ben"))));
    EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ben"));
    EXPECT_EQ(toasts.na().size(), 1);
    // A second start finds this one.
    een->begin();
    EXPECT_EQ(laterBegin(data), EenInstansie::Uitslag::Oorgegee);
}

TEST_F(EgteSkyf, TheDiskFillsWhileItRuns)
{
    if (!binne())
        return herhaalBinne();
    heg("2m");
    {
        Toasts toasts;
        std::optional<EenInstansie> een;
        std::optional<LopendeApp> app;
        EXPECT_EQ(begin(een, app), EenInstansie::Uitslag::Eienaar);
        ASSERT_NE(app->venster(), nullptr);
        LinuxApp &s = app->samestelling();
        ASSERT_TRUE(s.profielStore.stoor(metNaam(QStringLiteral("Ann"))));

        const QString vol = vul();
        EXPECT_FALSE(s.profielStore.stoor(metNaam(QStringLiteral("Ben"))));
        EXPECT_FALSE(s.voorkeure.edit().putInt(QStringLiteral("tipBp"), 2000).apply());
        EXPECT_EQ(toasts.na(), QStringList{KAN_NIE_STOOR_NIE});
        EXPECT_EQ(s.profielStore.profiel().naam, QStringLiteral("Ben"));

        ASSERT_TRUE(QFile::remove(vol));
        EXPECT_TRUE(s.voorkeure.edit().putBoolean(QStringLiteral("toerGesien"), true).apply());
        EXPECT_EQ(toasts.na().size(), 1);
        EXPECT_FALSE(s.voorkeure.hangend() || s.bankVoorkeure.hangend());
    }
    LinuxApp weer(data);
    EXPECT_EQ(weer.profielStore.profiel().naam, QStringLiteral("Ben"));
    EXPECT_EQ(weer.voorkeure.getInt(QStringLiteral("tipBp"), 0), 2000);
}

} // namespace
} // namespace brenvala::linux_host
