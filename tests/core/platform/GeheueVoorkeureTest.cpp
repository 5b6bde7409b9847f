/*
 * Runs the shared store rules against GeheueVoorkeure and adds two tests for cases those rules
 * leave out: a text put without a value, and a getter of another kind than the entry.
 */
#include "VoorkeureReels.h"

#include "core/platform/GeheueVoorkeure.h"

namespace brenvala::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Geheue, VoorkeureReels,
                         ::testing::Values(VoorkeureMaker([] { return std::make_unique<GeheueVoorkeure>(); })));

TEST(GeheueVoorkeure, AfwesigeTeksHouInskrywingSonderWaarde)
{
    GeheueVoorkeure store;
    EXPECT_TRUE(store.edit().putString(QStringLiteral("naam"), QStringLiteral("Anna")).apply());
    // Putting nullopt is not a removal: the key stays listed, and reads fall back to the default.
    EXPECT_TRUE(store.edit().putString(QStringLiteral("naam"), std::nullopt).apply());
    EXPECT_TRUE(store.contains(QStringLiteral("naam")));
    EXPECT_EQ(store.sleutels(), QSet<QString>{QStringLiteral("naam")});
    EXPECT_EQ(store.getString(QStringLiteral("naam"), QStringLiteral("verstek")), QStringLiteral("verstek"));
    // An entry without value reads as the default with any getter.
    EXPECT_EQ(store.getInt(QStringLiteral("naam"), 3), 3);
}

TEST(GeheueVoorkeure, AnderSoortGetterIsTipeFout)
{
    GeheueVoorkeure store;
    EXPECT_TRUE(store.edit()
                    .putInt(QStringLiteral("i"), 5)
                    .putLong(QStringLiteral("l"), 5)
                    .putString(QStringLiteral("s"), QStringLiteral("true"))
                    .putBoolean(QStringLiteral("b"), true)
                    .apply());
    // Nothing is converted, even where the value would fit: an int 5 cannot be read as a long, and
    // the text "true" is no boolean.
    EXPECT_THROW(store.getLong(QStringLiteral("i"), 0), TipeFout);
    EXPECT_THROW(store.getInt(QStringLiteral("l"), 0), TipeFout);
    EXPECT_THROW(store.getBoolean(QStringLiteral("s"), false), TipeFout);
    EXPECT_THROW(store.getString(QStringLiteral("b"), std::nullopt), TipeFout);
    EXPECT_THROW(store.getInt(QStringLiteral("b"), 0), TipeFout);
    // The failed reads left the entries as they were.
    EXPECT_EQ(store.getInt(QStringLiteral("i"), 0), 5);
    EXPECT_EQ(store.sleutels().size(), 4);
}

} // namespace
} // namespace brenvala::test
