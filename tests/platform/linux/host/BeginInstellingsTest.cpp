/*
 * Checks how pasBeginInstellingsToe turns stored preferences and a build number into the start
 * state: the current language, the tour, the news dialog and the download link. Each case fills an
 * in-memory store, makes the call once and then reads the AppToestand it was given. The language
 * goes to the process-wide Taalstaat instead, so it outlives a case and has to be put back.
 */
#include "platform/linux/host/BeginInstellings.h"

#include "LogVanger.h"
#include "core/geld/Taalstaat.h"
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/WebOorsprong.h"
#include "shell/AppToestand.h"

#include <gtest/gtest.h>

namespace brenvala::linux_host {
namespace {

struct BeginTest : ::testing::Test {
    GeheueVoorkeure algemeen;
    AppToestand toestand;
    // Without this reset, a case that ends in English would pass that language on to whichever
    // test runs next in the process.
    void TearDown() override { Taalstaat::instance().setHuidige(Taal::AF); }
};

TEST_F(BeginTest, FreshInstall)
{
    // Starting from English shows that the call itself sets Afrikaans when no language is stored.
    Taalstaat::instance().setHuidige(Taal::EN);
    pasBeginInstellingsToe(algemeen, toestand, 7);

    EXPECT_EQ(Taalstaat::instance().huidige(), Taal::AF);
    EXPECT_TRUE(toestand.toer());
    EXPECT_FALSE(toestand.watsNuut());
    // The fallback -1 differs from 7, so a key that was never written fails here.
    EXPECT_EQ(algemeen.getInt(QStringLiteral("watsNuutGesien"), -1), 7);
    ASSERT_TRUE(toestand.aflaai().has_value());
    EXPECT_EQ(*toestand.aflaai(), webOorsprong().teks());
}

TEST_F(BeginTest, LanguageIsEnglishOnlyForEn)
{
    // The match is exact: a capitalised or padded code counts as unknown and gives Afrikaans, as
    // does a missing key.
    const struct {
        std::optional<QString> kode;
        Taal taal;
    } gevalle[] = {{QStringLiteral("en"), Taal::EN},
                   {QStringLiteral("af"), Taal::AF},
                   {QStringLiteral("EN"), Taal::AF},
                   {QStringLiteral(" en"), Taal::AF},
                   {std::nullopt, Taal::AF}};
    for (const auto &geval : gevalle) {
        SCOPED_TRACE(geval.kode.value_or(QStringLiteral("<none>")).toStdString());
        GeheueVoorkeure voorkeure;
        if (geval.kode) {
            EXPECT_TRUE(voorkeure.edit().putString(QStringLiteral("taal"), geval.kode).apply());
        }
        AppToestand t;
        pasBeginInstellingsToe(voorkeure, t, 1);
        EXPECT_EQ(Taalstaat::instance().huidige(), geval.taal);
    }
}

TEST_F(BeginTest, TourOnlyUntilSeen)
{
    EXPECT_TRUE(algemeen.edit().putBoolean(QStringLiteral("toerGesien"), true).apply());
    pasBeginInstellingsToe(algemeen, toestand, 1);
    EXPECT_FALSE(toestand.toer());
}

TEST_F(BeginTest, WhatsNewAgainstStoredBuild)
{
    // News shows only when the stored build is lower than the running one: 5 against 6 shows it, 9
    // against 6 does not. A stored -1 is a real value, so against build 0 it shows news, whereas a
    // missing key shows none.
    const struct {
        qint32 gesien;
        int bou;
        bool watsNuut;
    } gevalle[] = {{5, 6, true}, {6, 6, false}, {9, 6, false}, {0, 0, false}, {-1, 0, true}};
    for (const auto &geval : gevalle) {
        SCOPED_TRACE(::testing::Message() << geval.gesien << " vs " << geval.bou);
        GeheueVoorkeure voorkeure;
        EXPECT_TRUE(voorkeure.edit().putInt(QStringLiteral("watsNuutGesien"), geval.gesien).apply());
        AppToestand t;
        pasBeginInstellingsToe(voorkeure, t, geval.bou);
        EXPECT_EQ(t.watsNuut(), geval.watsNuut);
        // Only the dialog writes the key once it is there.
        EXPECT_EQ(voorkeure.getInt(QStringLiteral("watsNuutGesien"), -7), geval.gesien);
    }
}

TEST_F(BeginTest, DownloadLink)
{
    // A stored link that is refused leaves no link at all; the web origin stands in only when the
    // key is missing, as in FreshInstall. The last entry has https and a dotted host, so its 313
    // characters are what rule it out.
    const struct {
        QString gestoor;
        std::optional<QString> aflaai;
    } gevalle[] = {
        {QStringLiteral("https://voorbeeld.co.za/laai"), QStringLiteral("https://voorbeeld.co.za/laai")},
        {QString(), std::nullopt}, // blank: no link, though valid
        {QStringLiteral("http://voorbeeld.co.za"), std::nullopt}, // not https
        {QStringLiteral("https://voorbeeld"), std::nullopt}, // no dotted host
        {QStringLiteral("https://a.co/") + QString(300, QLatin1Char('x')), std::nullopt},
    };
    for (const auto &geval : gevalle) {
        SCOPED_TRACE(geval.gestoor.left(40).toStdString());
        GeheueVoorkeure voorkeure;
        EXPECT_TRUE(voorkeure.edit().putString(QStringLiteral("aflaaiSkakel"), geval.gestoor).apply());
        AppToestand t;
        pasBeginInstellingsToe(voorkeure, t, 1);
        EXPECT_EQ(t.aflaai(), geval.aflaai);
    }
}

// A first start on a store that takes no write (a full disk): no news, and the journal
// says the build could not be stored.
TEST_F(BeginTest, AFirstStartWhoseBuildCannotBeStoredSaysSo)
{
    // Reads as a fresh install; refuses every write.
    class VolVoorkeure final : public Voorkeure
    {
    public:
        // Handing back the caller's fallback makes every key look absent.
        std::optional<QString> getString(const QString &, const std::optional<QString> &v) const override { return v; }
        bool getBoolean(const QString &, bool v) const override { return v; }
        qint32 getInt(const QString &, qint32 v) const override { return v; }
        qint64 getLong(const QString &, qint64 v) const override { return v; }
        bool contains(const QString &) const override { return false; }
        QSet<QString> sleutels() const override { return {}; }

    protected:
        bool voerUit(const QList<Verandering> &) override { return false; }
        bool spoel() override { return false; }
    } vol;
    const test::LogVanger log;
    pasBeginInstellingsToe(vol, toestand, 7);
    EXPECT_FALSE(toestand.watsNuut());
    // Comparing the whole list also fails on a second line, so the refused write must be reported
    // exactly once.
    EXPECT_EQ(log.lyne(),
              QStringList{QStringLiteral("brenvala.host: the build whose news was shown could not be stored")});
}

} // namespace
} // namespace brenvala::linux_host
