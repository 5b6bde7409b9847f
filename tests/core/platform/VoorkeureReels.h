/*
 * Tests what a store has to do whatever it keeps its entries in: give defaults, return values
 * unchanged, and take changes through an editor. Changes are queued on the object from edit() and
 * reach the store at apply() or commit(). The tests work through the Voorkeure interface alone, so
 * what a single implementation adds has to be tested next to it.
 */
#pragma once

// The rules every `Voorkeure` keeps, run against each implementation: a test binary
// includes this once and instantiates `VoorkeureReels` with a factory for its store.

#include "core/platform/Voorkeure.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace brenvala::test {

using VoorkeureMaker = std::function<std::unique_ptr<Voorkeure>()>;

class VoorkeureReels : public ::testing::TestWithParam<VoorkeureMaker>
{
protected:
    // GetParam() gives the factory and the second pair of brackets calls it, so each test asks for
    // its own store. A factory that hands out a store with old entries would break the first test.
    void SetUp() override { store = GetParam()(); }
    std::unique_ptr<Voorkeure> store;
};

TEST_P(VoorkeureReels, NuweStoreIsLeegEnGeeVerstekke)
{
    EXPECT_TRUE(store->sleutels().isEmpty());
    EXPECT_FALSE(store->contains(QStringLiteral("tipBp")));
    EXPECT_EQ(store->getString(QStringLiteral("a"), QStringLiteral("v")), QStringLiteral("v"));
    EXPECT_EQ(store->getString(QStringLiteral("a"), std::nullopt), std::nullopt);
    EXPECT_TRUE(store->getBoolean(QStringLiteral("a"), true));
    EXPECT_EQ(store->getInt(QStringLiteral("a"), -7), -7);
    // This value needs more than 32 bits, so narrowing on the way would show.
    EXPECT_EQ(store->getLong(QStringLiteral("a"), 1LL << 40), 1LL << 40);
}

TEST_P(VoorkeureReels, ElkeSoortKomTerugSoosGestoor)
{
    // Mixes a no-break space, a character outside the basic plane, which takes two UTF-16 units,
    // and the control characters U+001F and U+001E, so that encoding and separators in a store are
    // put to the test.
    const QString teks = QStringLiteral("Café \u00a0R 1 234,50 \U0001F600 \u001f\u001e");
    EXPECT_TRUE(store->edit()
                    .putString(QStringLiteral("s"), teks)
                    .putString(QStringLiteral("leeg"), QString(""))
                    .putBoolean(QStringLiteral("b"), true)
                    .putBoolean(QStringLiteral("f"), false)
                    .putInt(QStringLiteral("i"), std::numeric_limits<qint32>::min())
                    .putLong(QStringLiteral("l"), std::numeric_limits<qint64>::max())
                    .apply());
    // Each default differs from the stored value, so a getter that missed the entry would fail.
    // The empty text counts as a value: it comes back instead of "x".
    EXPECT_EQ(store->getString(QStringLiteral("s"), std::nullopt), teks);
    EXPECT_EQ(store->getString(QStringLiteral("leeg"), QStringLiteral("x")), QString(""));
    EXPECT_TRUE(store->getBoolean(QStringLiteral("b"), false));
    EXPECT_FALSE(store->getBoolean(QStringLiteral("f"), true));
    EXPECT_EQ(store->getInt(QStringLiteral("i"), 0), std::numeric_limits<qint32>::min());
    EXPECT_EQ(store->getLong(QStringLiteral("l"), 0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(store->sleutels(), (QSet<QString>{"s", "leeg", "b", "f", "i", "l"}));
}

TEST_P(VoorkeureReels, NiksIsSigbaarVoorApply)
{
    auto ed = store->edit();
    ed.putInt(QStringLiteral("k"), 5).putString(QStringLiteral("t"), QStringLiteral("x"));
    // The changes sit in `ed`; the store does not show them yet.
    EXPECT_FALSE(store->contains(QStringLiteral("k")));
    EXPECT_EQ(store->getInt(QStringLiteral("k"), 9), 9);
    EXPECT_TRUE(store->sleutels().isEmpty());
    EXPECT_TRUE(ed.apply());
    EXPECT_EQ(store->getInt(QStringLiteral("k"), 9), 5);
    EXPECT_EQ(store->getString(QStringLiteral("t"), std::nullopt), QStringLiteral("x"));
}

TEST_P(VoorkeureReels, DieLaasteVeranderingVirEenSleutelWen)
{
    // Order within one batch counts: put then remove leaves no entry, remove then put leaves "2".
    EXPECT_TRUE(store->edit().putString(QStringLiteral("a"), QStringLiteral("1")).remove(QStringLiteral("a")).apply());
    EXPECT_FALSE(store->contains(QStringLiteral("a")));

    EXPECT_TRUE(store->edit().remove(QStringLiteral("b")).putString(QStringLiteral("b"), QStringLiteral("2")).apply());
    EXPECT_EQ(store->getString(QStringLiteral("b"), std::nullopt), QStringLiteral("2"));

    EXPECT_TRUE(store->edit().putInt(QStringLiteral("c"), 1).putInt(QStringLiteral("c"), 2).apply());
    EXPECT_EQ(store->getInt(QStringLiteral("c"), 0), 2);

    // A later write of another kind replaces the value.
    EXPECT_TRUE(store->edit().putBoolean(QStringLiteral("c"), true).apply());
    EXPECT_TRUE(store->getBoolean(QStringLiteral("c"), false));

    // Removing a key that has no entry does nothing.
    EXPECT_TRUE(store->edit().remove(QStringLiteral("nooit")).apply());
    EXPECT_EQ(store->sleutels(), (QSet<QString>{"b", "c"}));
}

TEST_P(VoorkeureReels, RedigeerderBlyBruikbaarNaApply)
{
    auto ed = store->edit();
    EXPECT_TRUE(ed.putInt(QStringLiteral("n"), 1).apply());
    // An apply with nothing queued succeeds and changes nothing.
    EXPECT_TRUE(ed.apply());
    EXPECT_EQ(store->getInt(QStringLiteral("n"), 0), 1);

    // Only a change queued after the first apply is performed by the next.
    EXPECT_TRUE(store->edit().putInt(QStringLiteral("n"), 7).apply());
    // Had `ed` kept its first change, this would turn 7 back into 1.
    EXPECT_TRUE(ed.apply());
    EXPECT_EQ(store->getInt(QStringLiteral("n"), 0), 7);
    ed.putInt(QStringLiteral("n"), 3);
    EXPECT_EQ(store->getInt(QStringLiteral("n"), 0), 7);
    EXPECT_TRUE(ed.apply());
    EXPECT_EQ(store->getInt(QStringLiteral("n"), 0), 3);
}

TEST_P(VoorkeureReels, TweeRedigeerdersDieLaasteApplyWen)
{
    auto een = store->edit();
    auto twee = store->edit();
    een.putString(QStringLiteral("gedeel"), QStringLiteral("een")).putBoolean(QStringLiteral("eie1"), true);
    twee.putString(QStringLiteral("gedeel"), QStringLiteral("twee")).putBoolean(QStringLiteral("eie2"), true);
    // The order of apply() decides, not that of edit(): `een` comes last, so its value stays in
    // the shared key. eie2 survives because an editor writes the keys it changed, not a copy of
    // the store as it was.
    EXPECT_TRUE(twee.apply());
    EXPECT_TRUE(een.apply());
    EXPECT_EQ(store->getString(QStringLiteral("gedeel"), std::nullopt), QStringLiteral("een"));
    EXPECT_TRUE(store->getBoolean(QStringLiteral("eie1"), false));
    EXPECT_TRUE(store->getBoolean(QStringLiteral("eie2"), false));

    {
        // Goes out of scope without apply(), which drops its change.
        auto weg = store->edit();
        weg.putString(QStringLiteral("gedeel"), QStringLiteral("nooit"));
    }
    EXPECT_EQ(store->getString(QStringLiteral("gedeel"), std::nullopt), QStringLiteral("een"));
}

TEST_P(VoorkeureReels, SleutelsIsNFoto)
{
    EXPECT_TRUE(store->edit().putInt(QStringLiteral("a"), 1).apply());
    // The set is a copy taken now; adding b and removing a afterwards must not reach it.
    const QSet<QString> foto = store->sleutels();
    EXPECT_TRUE(store->edit().putInt(QStringLiteral("b"), 2).remove(QStringLiteral("a")).apply());
    EXPECT_EQ(foto, QSet<QString>{QStringLiteral("a")});
    EXPECT_EQ(store->sleutels(), QSet<QString>{QStringLiteral("b")});
}

TEST_P(VoorkeureReels, SleutelsIsHoofletterGevoelig)
{
    EXPECT_TRUE(store->edit().putInt(QStringLiteral("Tip"), 1).putInt(QStringLiteral("tip"), 2).apply());
    EXPECT_EQ(store->getInt(QStringLiteral("Tip"), 0), 1);
    EXPECT_EQ(store->getInt(QStringLiteral("tip"), 0), 2);
    EXPECT_FALSE(store->contains(QStringLiteral("TIP")));
}

TEST_P(VoorkeureReels, CommitDoenWatApplyDoen)
{
    auto ed = store->edit();
    // laas is put and removed in one batch, so commit() leaves no entry for it, as apply() would.
    ed.putString(QStringLiteral("geskiedenis"), QStringLiteral("x"))
        .putLong(QStringLiteral("laas"), 42)
        .remove(QStringLiteral("laas"));
    EXPECT_TRUE(ed.commit());
    EXPECT_EQ(store->getString(QStringLiteral("geskiedenis"), std::nullopt), QStringLiteral("x"));
    EXPECT_FALSE(store->contains(QStringLiteral("laas")));
    // A second commit(), with nothing queued since the first, still succeeds.
    EXPECT_TRUE(ed.commit());
}

} // namespace brenvala::test
