/*
 * Checks the web links that carry a code: how they are built from the origin in force, and which
 * texts count as such a link. The origin is shared by the whole process, so the fixture swaps in a
 * known one around each test.
 */
#include "core/split/Skakel.h"
#include "core/platform/WebOorsprong.h"
#include "core/split/Codec.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

class SkakelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Read before it is replaced; TearDown() also runs when the assertion below fails, and
        // puts this value back.
        vorige_ = webOorsprong().teks();
        ASSERT_TRUE(stelWebOorsprong(QStringLiteral("https://brenvala.example")));
    }
    void TearDown() override { EXPECT_TRUE(stelWebOorsprong(vorige_)); }

private:
    QString vorige_;
};

TEST_F(SkakelTest, LinkCarriesTheCodeInItsFragment)
{
    EXPECT_EQ(Skakel::gasheer(), QStringLiteral("brenvala.example"));
    EXPECT_EQ(Skakel::van(u"QZ1:abc-_"), QStringLiteral("https://brenvala.example/t#QZ1:abc-_"));
    // The full stop after the link must not end up in the code.
    const QString boodskap = QStringLiteral("Sluit aan: ") + Skakel::van(u"QZ1:abc") + QStringLiteral(".");
    EXPECT_EQ(Codec::findCode(boodskap, Codec::BILL_PREFIX), QStringLiteral("QZ1:abc"));
}

// The link must start the text, use https and match the whole host. Letter case is ignored, one
// slash after the path is allowed, and the # is required even with nothing behind it.
TEST_F(SkakelTest, IsOns)
{
    EXPECT_TRUE(Skakel::isOns(u"https://brenvala.example/t#QZ1:abc"));
    EXPECT_TRUE(Skakel::isOns(u"HTTPS://BRENVALA.EXAMPLE/T#QZ1:abc"));
    EXPECT_TRUE(Skakel::isOns(u"https://brenvala.example/t/#"));
    EXPECT_FALSE(Skakel::isOns(u"Kyk: https://brenvala.example/t#QZ1:abc"));
    EXPECT_FALSE(Skakel::isOns(u"https://brenvala.example/t//#x"));
    EXPECT_FALSE(Skakel::isOns(u"https://brenvala.example/tt#x"));
    EXPECT_FALSE(Skakel::isOns(u"http://brenvala.example/t#x"));
    EXPECT_FALSE(Skakel::isOns(u"https://brenvala.example.evil/t#x"));
    EXPECT_FALSE(Skakel::isOns(u"https://brenvala.example/t"));
}

TEST_F(SkakelTest, FollowsTheOriginInForce)
{
    // An http origin still gives an https link; host and port are kept.
    ASSERT_TRUE(stelWebOorsprong(QStringLiteral("http://127.0.0.1:8080")));
    EXPECT_EQ(Skakel::van(u"QZK:x"), QStringLiteral("https://127.0.0.1:8080/t#QZK:x"));
    EXPECT_TRUE(Skakel::isOns(u"https://127.0.0.1:8080/t#QZK:x"));
}

} // namespace
