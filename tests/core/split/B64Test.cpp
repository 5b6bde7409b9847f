/*
 * Checks the unpadded base64url codec with fixed values, round trips and refused characters.
 * Decoding drops bits that do not fill a byte, but it still throws for a character outside the
 * alphabet.
 */
#include "core/split/B64.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brenvala;

namespace {

TEST(B64, KnownValues)
{
    // The bits of FB FF split into 62, 63 and 60, which are written as -, _ and 8, so both
    // characters special to base64url appear.
    EXPECT_EQ(B64::encode(QByteArray("\xFB\xFF", 2)), QStringLiteral("-_8"));
    EXPECT_EQ(B64::encode(QByteArray()), QString());
    EXPECT_EQ(B64::encode(QByteArray("foobar")), QStringLiteral("Zm9vYmFy"));
    EXPECT_EQ(B64::encode(QByteArray("fooba")), QStringLiteral("Zm9vYmE"));
    EXPECT_EQ(B64::encode(QByteArray("foob")), QStringLiteral("Zm9vYg"));
    EXPECT_EQ(B64::decode(u"-_8"), QByteArray("\xFB\xFF", 2));
    EXPECT_EQ(B64::decode(u"QQ"), QByteArray("A"));
    EXPECT_EQ(B64::decode(u"Q"), QByteArray());
    EXPECT_EQ(B64::decode(u"Zm9vYmE"), QByteArray("fooba"));
    EXPECT_EQ(B64::decode(u""), QByteArray());
}

TEST(B64, RoundTripOfEveryLengthAndByte)
{
    QByteArray data;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(B64::decode(B64::encode(data)), data) << i;
        // 37 is odd, so 256 consecutive steps give every byte value once.
        data += char((i * 37 + 11) & 0xFF);
    }
}

TEST(B64, LeftoverBitsAreDroppedWithoutCheck)
{
    // 4k+1 characters give 3k bytes; the lone last character must still be in the alphabet.
    EXPECT_EQ(B64::decode(u"Zm9v_"), QByteArray("foo"));
    // Q and R are 16 and 17: the first eight bits give A and the last four, 0001, are dropped.
    EXPECT_EQ(B64::decode(u"QR"), QByteArray("A"));
}

TEST(B64, RejectsCharactersOutsideTheAlphabet)
{
    for (const char16_t *s : {u"QQ==", u"a+b", u"a/b", u"ab c", u"ab\n", u"\u00e9A", u"\u0660"}) {
        SCOPED_TRACE(QString::fromUtf16(s).toStdString());
        try {
            B64::decode(s);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), "ongeldige karakter");
        }
    }
}

} // namespace
