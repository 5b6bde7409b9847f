#include <libsecret/secret.h>

#include "platform/linux/geheime/LuiGeheimeStoor.h"
#include "platform/linux/geheime/SecretServiceStoor.h"

#include "core/lewendig/LewendigStore.h"
#include "core/platform/GeheueVoorkeure.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace brenvala;

namespace {

// Locks the default collection the way a screen locker would.
void sluitVersameling()
{
    GError *fout = nullptr;
    SecretService *diens = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &fout);
    ASSERT_NE(diens, nullptr);
    SecretCollection *v = secret_collection_for_alias_sync(diens, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                                           nullptr, &fout);
    ASSERT_NE(v, nullptr);
    GList *lys = g_list_append(nullptr, v);
    secret_service_lock_sync(diens, lys, nullptr, nullptr, &fout);
    ASSERT_EQ(fout, nullptr);
    g_list_free(lys);
    ASSERT_TRUE(secret_collection_get_locked(v) || [&] {
        secret_collection_refresh(v);
        return secret_collection_get_locked(v);
    }());
    g_object_unref(v);
    g_object_unref(diens);
}

// Runs first: keep, read back, replace and delete under separate names.
TEST(Sleutelring, HouLeesVervangVee)
{
    SecretServiceStoor s;
    const QString a = QStringLiteral("lewendig.wag.00112233445566778899aabbccddeeff");
    const QString b = QStringLiteral("lewendig.wag.ffeeddccbbaa99887766554433221100");
    EXPECT_FALSE(s.lees(a).has_value());
    ASSERT_TRUE(s.stoor(a, QStringLiteral("eerste-token")));
    ASSERT_TRUE(s.stoor(b, QStringLiteral("ander-token ë")));
    EXPECT_EQ(s.lees(a), QStringLiteral("eerste-token"));
    EXPECT_EQ(s.lees(b), QStringLiteral("ander-token ë"));

    ASSERT_TRUE(s.stoor(a, QStringLiteral("tweede-token")));
    EXPECT_EQ(s.lees(a), QStringLiteral("tweede-token"));

    s.vee(a);
    EXPECT_FALSE(s.lees(a).has_value());
    EXPECT_FALSE(s.vra(a).geweier) << "not there is an answer, not a refusal";
    EXPECT_EQ(s.lees(b), QStringLiteral("ander-token ë"));
    s.vee(a); // deleting what is gone is harmless
    s.vee(b);
    EXPECT_FALSE(s.lees(b).has_value());
}

// A fresh object sees what another one kept: the daemon holds it, not the object.
TEST(Sleutelring, OorleefNuweVoorwerp)
{
    const QString n = QStringLiteral("lewendig.wag.0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(SecretServiceStoor().stoor(n, QStringLiteral("token")));
    EXPECT_EQ(SecretServiceStoor().lees(n), QStringLiteral("token"));
}

// The live-table store keeps host tokens in the keyring and nowhere else. The app's
// store (loaded with its library) is made only when the first token is needed.
TEST(Sleutelring, LewendigStoreHouTokenInSleutelring)
{
    linux_host::LuiGeheimeStoor geheime;
    GeheueVoorkeure prefs;
    const LewendigKlient klient(QStringLiteral("http://127.0.0.1:9"));
    QString kode;
    {
        LewendigStore store(prefs, klient, geheime);
        EXPECT_FALSE(geheime.gemaak());
        kode = store.nuweGasheerTafel();
        EXPECT_TRUE(geheime.gemaak());
        ASSERT_EQ(kode.size(), 118);
        store.begin(QStringLiteral("S1"), kode, true);
    }
    const auto token = geheime.lees(LewendigStore::tokenNaam(kode.mid(43, 32)));
    ASSERT_TRUE(token.has_value());
    EXPECT_FALSE(prefs.getString(LewendigStore::SLEUTEL, QString())->contains(*token));
    LewendigStore weer(prefs, klient, geheime);
    EXPECT_EQ(weer.get(QStringLiteral("S1"))->gasheerToken, *token);
    EXPECT_FALSE(weer.get(QStringLiteral("S1"))->dood);
    weer.vergeet(QStringLiteral("S1"));
    EXPECT_FALSE(geheime.lees(LewendigStore::tokenNaam(kode.mid(43, 32))).has_value());
}

// Runs last: a locked collection refuses everything at once and never prompts.
TEST(Sleutelring, GeslotteVersamelingWeier)
{
    SecretServiceStoor s;
    const QString n = QStringLiteral("lewendig.wag.0123456789abcdef0123456789abcdef");
    ASSERT_EQ(s.lees(n), QStringLiteral("token"));
    sluitVersameling();
    QElapsedTimer klok;
    klok.start();
    EXPECT_FALSE(s.stoor(QStringLiteral("lewendig.wag.nuut"), QStringLiteral("x")));
    EXPECT_FALSE(s.lees(n).has_value());
    EXPECT_TRUE(s.vra(n).geweier) << "locked is a refusal, not a missing value";
    s.vee(n);
    // A refused token gives no live table, and nothing secret is written elsewhere.
    GeheueVoorkeure prefs;
    const LewendigKlient klient(QStringLiteral("http://127.0.0.1:9"));
    LewendigStore store(prefs, klient, s);
    EXPECT_EQ(store.nuweGasheerTafel(), QString());
    EXPECT_TRUE(prefs.sleutels().isEmpty());
    // Below D-Bus's own 25 s time-out, which a call that waits for an answer or a prompt
    // would end with; far above what a loaded machine needs for these calls.
    EXPECT_LT(klok.elapsed(), 20000);
}

// A store that cannot be made (its library missing) refuses every call, and is tried
// once.
TEST(GeenDiens, LuiStoorSonderBiblioteekWeier)
{
    int keer = 0;
    linux_host::LuiGeheimeStoor s([&] {
        ++keer;
        return std::unique_ptr<GeheimeStoor>();
    });
    EXPECT_EQ(keer, 0);
    EXPECT_FALSE(s.stoor(QStringLiteral("lewendig.wag.x"), QStringLiteral("geheim")));
    EXPECT_TRUE(s.vra(QStringLiteral("lewendig.wag.x")).geweier);
    s.vee(QStringLiteral("lewendig.wag.x"));
    EXPECT_EQ(keer, 1);
}

TEST(GeenDiens, WeierSonderOmTeHang)
{
    SecretServiceStoor s;
    QElapsedTimer klok;
    klok.start();
    EXPECT_FALSE(s.stoor(QStringLiteral("lewendig.wag.x"), QStringLiteral("geheim")));
    EXPECT_FALSE(s.lees(QStringLiteral("lewendig.wag.x")).has_value());
    EXPECT_TRUE(s.vra(QStringLiteral("lewendig.wag.x")).geweier);
    s.vee(QStringLiteral("lewendig.wag.x"));
    // Below D-Bus's own 25 s time-out, which a call that waits for an answer or a prompt
    // would end with; far above what a loaded machine needs for these calls.
    EXPECT_LT(klok.elapsed(), 20000);
}

} // namespace
