/*
 * Checks how the app learns of a newer version: first how Opdatering::lees reads the manifest
 * text, then when the gate in OpdateringKyk asks by itself. The gate tests run a whole phone
 * against a local web server on two clocks that move independently: klok.nou is the wall time that
 * dates a check, while f.tyd drives the wait before one. The answer to a check comes in through
 * the real event loop, so its outcome has to be waited for. The stored key opdateringLaas holds
 * the time of the last answered check, and the next daily one is measured from it.
 */
#include "ShellToets.h"

#include "TestSupport.h"
#include "WebBediener.h"
#include "shell/Opdatering.h"

#include <functional>

#include <gtest/gtest.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

const QString GASHEER = QStringLiteral("brenvala.example");

// Builds a manifest with one entry, keyed by `sleutel`. `kode` goes in without quotes, so a case
// that wants a quoted number passes the quotes itself; `s` fills the gaps between the tokens.
QString manifes(const QString &sleutel, const QString &kode, const QString &naam, const QString &skakel,
                const QString &s = QStringLiteral(" "))
{
    // One arg call fills in all five values, so a percent sign inside a value is not taken for a
    // place marker.
    return QStringLiteral("{%5\"%1\"%5:%5{%5\"kode\"%5:%5%2%5,%5\"naam\"%5:%5\"%3\"%5,%5\"skakel\"%5:%5\"%4\"%5}%5}")
        .arg(sleutel, kode, naam, skakel, s);
}

TEST(OpdateringLees, ReadsOnlyTheExactShape)
{
    // The accepted cases with this link also show that digits, a hyphen, an underscore and a
    // second slash may stand in the path.
    const QString link = QStringLiteral("https://brenvala.example/aflaai/linux-2_15");
    struct Geval {
        const char *naam;
        QString json;
        Stelsel stelsel;
        // The build number expected back; none where the text is refused or holds nothing newer
        // for that system.
        std::optional<qint32> kode;
    } gevalle[] = {
        {"newer ios", manifes("ios", "58", "2.15", link), Stelsel::IOS, 58},
        {"newer linux", manifes("linux", "58", "2.15", link), Stelsel::LINUX, 58},
        {"equal build", manifes("ios", "57", "2.15", link), Stelsel::IOS, std::nullopt},
        {"android reads no ios entry", manifes("ios", "58", "2.15", link), Stelsel::ANDROID, std::nullopt},
        {"linux reads no android entry", manifes("android", "58", "2.15", link), Stelsel::LINUX, std::nullopt},
        {"line breaks and indents", manifes("ios", "58", "2.15", link, QStringLiteral("\n\t \r\x0B\f")), Stelsel::IOS,
         58},
        {"blank inside the version", manifes("ios", "58", "2. 15", link), Stelsel::IOS, std::nullopt},
        {"version not from a digit", manifes("ios", "58", "v2.15", link), Stelsel::IOS, std::nullopt},
        {"version of 17 characters", manifes("ios", "58", "1.234567890123456", link), Stelsel::IOS, std::nullopt},
        {"leading zeros", manifes("ios", "00058", "2.15", link), Stelsel::IOS, 58},
        {"ten digits", manifes("ios", "1000000000", "2.15", link), Stelsel::IOS, std::nullopt},
        {"quoted number", manifes("ios", "\"58\"", "2.15", link), Stelsel::IOS, std::nullopt},
        {"other host", manifes("ios", "58", "2.15", QStringLiteral("https://evil.example/aflaai")), Stelsel::IOS,
         std::nullopt},
        {"host as prefix", manifes("ios", "58", "2.15", QStringLiteral("https://brenvala.example.evil/x")),
         Stelsel::IOS, std::nullopt},
        {"http link", manifes("ios", "58", "2.15", QStringLiteral("http://brenvala.example/x")), Stelsel::IOS,
         std::nullopt},
        {"60 after slash",
         manifes("ios", "58", "2.15", QStringLiteral("https://brenvala.example/") + QString(60, u'a')), Stelsel::IOS,
         58},
        {"61 after slash",
         manifes("ios", "58", "2.15", QStringLiteral("https://brenvala.example/") + QString(61, u'a')), Stelsel::IOS,
         std::nullopt},
        {"capital in link", manifes("ios", "58", "2.15", QStringLiteral("https://brenvala.example/Aflaai")),
         Stelsel::IOS, std::nullopt},
        {"query", manifes("ios", "58", "2.15", QStringLiteral("https://brenvala.example/a?x=1")), Stelsel::IOS,
         std::nullopt},
        {"escaped slashes", manifes("ios", "58", "2.15", QStringLiteral("https:\\/\\/brenvala.example\\/a")),
         Stelsel::IOS, std::nullopt},
        {"members reordered",
         QStringLiteral("{\"ios\":{\"naam\":\"2.15\",\"kode\":58,\"skakel\":\"https://brenvala.example/a\"}}"),
         Stelsel::IOS, std::nullopt},
        {"extra member",
         QStringLiteral("{\"ios\":{\"kode\":58,\"x\":1,\"naam\":\"2.15\",\"skakel\":\"https://brenvala.example/a\"}}"),
         Stelsel::IOS, std::nullopt},
        {"not json at all", QString(1 << 20, u'{'), Stelsel::IOS, std::nullopt},
        {"empty", QString(), Stelsel::IOS, std::nullopt},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // 57 is the installed build: 58 counts as newer, 57 itself does not, and 00058 is read as
        // 58.
        const auto n = Opdatering::lees(g.json, g.stelsel, 57, GASHEER);
        EXPECT_EQ(n ? std::optional<qint32>(n->kode) : std::nullopt, g.kode);
        if (n) {
            EXPECT_EQ(n->naam, QStringLiteral("2.15"));
        }
    }
    EXPECT_EQ(Opdatering::url(QStringLiteral("https://brenvala.example")),
              QStringLiteral("https://brenvala.example/weergawe.json"));
    // The port stays part of the host, as do the brackets of an IPv6 address; the scheme and a
    // trailing slash are dropped.
    EXPECT_EQ(Opdatering::gasheer(QStringLiteral("http://127.0.0.1:8080")), QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(Opdatering::gasheer(QStringLiteral("http://[::1]:8080")), QStringLiteral("[::1]:8080"));
    EXPECT_EQ(Opdatering::gasheer(QStringLiteral("https://brenvala.example/")), QStringLiteral("brenvala.example"));
    EXPECT_EQ((OpdateringUitslag{std::nullopt, true}).toString(),
              QStringLiteral("OpdateringUitslag(nuut=null, fout=true)"));
}

// A phone, its web server and a fake wall clock. The order of the members matters: `klok` is
// installed before the phone is built, and `f` is destroyed before the server and the clock it
// uses.
class HekTest : public ::testing::Test
{
protected:
    // The link has to point at this server, because lees refuses a link to a host other than the
    // app's own.
    void SetUp() override { web.liggaam = manifes("linux", "58", "2.15", web.skakel()); }
    void maak()
    {
        f.maak(std::nullopt, true, web.oorsprong());
        // The connection ends with the app object that sends the signal, so a test that resets
        // f.app and calls maak again does not count a check twice.
        QObject::connect(&f.app->opdatering(), &OpdateringKyk::hekVra, &f.toestand, [this] { ++gevra; });
    }
    // Back to the foreground, as after a while away.
    void terug()
    {
        f.toestand.setVoorgrond(false);
        f.toestand.setVoorgrond(true);
    }
    static constexpr qint64 WAG = OpdateringKyk::HEK_WAG.count();
    FopKlok klok;
    WebBediener web;
    Foon f;
    int gevra = 0; // daily checks that went out
};

TEST_F(HekTest, FreshInstallChecksAfterTheWaitAndThenWaitsADay)
{
    maak();
    f.tyd.verloop(WAG - 1);
    EXPECT_EQ(gevra, 0);
    f.tyd.verloop(1);
    EXPECT_EQ(gevra, 1);
    // The signal only marks that the check went out; the answer needs the event loop to run.
    ASSERT_TRUE(wagTot([&] { return f.app->dialoe().nuweWeergawe().has_value(); }));
    EXPECT_EQ(f.app->dialoe().nuweWeergawe()->kode, 58);
    // The stamp matches to the millisecond because only the test moves `klok`.
    EXPECT_EQ(f.algemeen.getLong(QStringLiteral("opdateringLaas"), 0), klok.nou);
    EXPECT_EQ(f.app->dialoe().opdateringTitel(), QStringLiteral("Brenvala 2.15 is hier"));
    EXPECT_TRUE(f.toestel.toasts.isEmpty());
    f.app->dialoe().opdateringLaaiAf();
    EXPECT_EQ(f.toestel.skakels, QStringList{web.skakel()});
    EXPECT_FALSE(f.app->dialoe().opdateringOop());

    // Just under a day later the gate waits for nothing and nothing is asked, however long
    // the app then stays; exactly a day later it is.
    klok.nou += Opdatering::ELKE_MS - 1;
    terug();
    EXPECT_EQ(f.tyd.aktief(), 0);
    f.tyd.verloop(60 * WAG);
    EXPECT_EQ(gevra, 1);
    klok.nou += 1;
    // The gate gave up at the last return, so moving the wall clock alone starts nothing; a new
    // return sets the wait going.
    terug();
    f.tyd.verloop(WAG);
    EXPECT_EQ(gevra, 2);
    ASSERT_TRUE(wagTot([&] { return web.versoeke == 2; }));
    EXPECT_EQ(web.versoeke, 2);
}

// What ends the gate before its check: each case's change comes during the wait, or holds
// from the start; the clock then runs on far past the wait.
TEST_F(HekTest, NoDailyCheck)
{
    // An empty function means that the case changes nothing at that point.
    struct Geval {
        const char *naam;
        std::function<void(Foon &)> voor; // before the start
        std::function<void(Foon &)> tydens; // during the wait
    } gevalle[] = {
        {"background during the wait", {}, [](Foon &foon) { foon.toestand.setVoorgrond(false); }},
        {"check switched off during the wait",
         {},
         [](Foon &foon) { foon.app->instellings().stelOpdateringKyk(false); }},
        {"started in the background", [](Foon &foon) { foon.toestand.setVoorgrond(false); }, {}},
        {"check switched off",
         [](Foon &foon) {
             // Written straight to the preferences, since no app exists yet at this point.
             EXPECT_TRUE(foon.algemeen.edit().putBoolean(QStringLiteral("opdateringKyk"), false).apply());
         },
         {}},
        {"build number 0", [](Foon &foon) { foon.toestel.kode = 0; }, {}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // The old app goes first, so that it cannot react to the resets below; these bring back
        // the state of a fresh install.
        f.app.reset();
        ASSERT_TRUE(
            f.algemeen.edit().remove(QStringLiteral("opdateringKyk")).remove(QStringLiteral("opdateringLaas")).apply());
        f.toestand.setVoorgrond(true);
        f.toestel.kode = 57;
        gevra = 0;
        if (g.voor)
            g.voor(f);
        maak();
        // Stops one millisecond before the check is due, the last moment at which `tydens` can
        // still prevent it.
        f.tyd.verloop(WAG - 1);
        if (g.tydens)
            g.tydens(f);
        f.tyd.verloop(60 * WAG);
        EXPECT_EQ(gevra, 0);
        EXPECT_EQ(f.tyd.aktief(), 0);
        // A stamp without a check would put off the next daily check.
        EXPECT_FALSE(f.algemeen.contains(QStringLiteral("opdateringLaas")));
    }
    EXPECT_EQ(web.versoeke, 0);
}

TEST_F(HekTest, BuildZeroChecksByHand)
{
    f.toestel.kode = 0;
    maak();
    // An empty object has no linux entry, so nothing newer is found. With the body from SetUp,
    // build 58 would beat 0 and give an update instead of this toast.
    web.liggaam = QStringLiteral("{}");
    wagVir(f.app->opdatering().kykVirOpdatering(true));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Jy het die nuutste weergawe ✓"));
    // An answer without news counts as a check too and is stamped.
    EXPECT_EQ(f.algemeen.getLong(QStringLiteral("opdateringLaas"), 0), klok.nou);
    EXPECT_EQ(web.versoeke, 1);
}

TEST_F(HekTest, ManualCheckWithoutAnAnswer)
{
    // This setting governs the daily check only; the checks by hand below still go out.
    EXPECT_TRUE(f.algemeen.edit().putBoolean(QStringLiteral("opdateringKyk"), false).apply());
    maak();
    web.status = 404;
    wagVir(f.app->opdatering().kykVirOpdatering(true));
    EXPECT_EQ(f.toestel.laasteToast(), QStringLiteral("Kon nie 127.0.0.1 bereik nie. Is jy aan die internet?"));
    EXPECT_TRUE(f.toestel.toasts.last().lank);
    // A failed check leaves no stamp, so it does not count as the day's check.
    EXPECT_FALSE(f.algemeen.contains(QStringLiteral("opdateringLaas")));
    web.status = 200;
    wagVir(f.app->opdatering().kykVirOpdatering(true));
    EXPECT_TRUE(f.app->dialoe().opdateringOop());
    // The device now reports that the link did not open; the shell then shows the address in a
    // toast, so the user still gets it.
    f.toestel.skakelGaanOop = false;
    f.app->dialoe().opdateringLaaiAf();
    EXPECT_EQ(f.toestel.laasteToast(), web.skakel());
}

} // namespace
