/*
 * Tests the ChaCha20 block function and the XOR stream built on it, first against the RFC 8439
 * vectors and then against each other. The stream must equal consecutive blocks whose counter
 * starts at the given value, which ties xor_ to blok. Wrong key or nonce lengths must throw. Note
 * the argument order: blok takes the counter before the nonce, xor_ takes it last.
 */
#include "core/kripto/ChaCha20.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brenvala;

namespace {

// The 32 bytes 00 to 1f in order, the key of both RFC vectors used here.
QByteArray rfcSleutel()
{
    QByteArray k;
    for (int i = 0; i < 32; ++i)
        k.append(char(i));
    return k;
}

TEST(ChaCha20, BlokRfc8439)
{
    const QByteArray nonce = QByteArray::fromHex("000000090000004a00000000");
    EXPECT_EQ(ChaCha20::blok(rfcSleutel(), 1, nonce).toHex(),
              QByteArray("10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
                         "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"));
}

// 114 bytes long, so it takes one full 64-byte block and 50 bytes of a second.
const QByteArray sonskerm = "Ladies and Gentlemen of the class of '99: If I could offer you only one tip "
                            "for the future, sunscreen would be it.";

TEST(ChaCha20, XorRfc8439)
{
    const QByteArray nonce = QByteArray::fromHex("000000000000004a00000000");
    const QByteArray verwag = QByteArray::fromHex("6e2e359a2568f98041ba0728dd0d6981e97e7aec1d4360c20a27afccfd9fae0b"
                                                  "f91b65c5524733ab8f593dabcd62b3571639d624e65152ab8f530c359f0861d8"
                                                  "07ca0dbf500d6a6156a38e088a22b65e52bc514d16ccf806818ce91ab7793736"
                                                  "5af90bbf74a35be6b40b8eedf2785e42874d");
    const QByteArray sifer = ChaCha20::xor_(rfcSleutel(), nonce, sonskerm, 1);
    EXPECT_EQ(sifer.toHex(), verwag.toHex());
    // XOR with the same key stream undoes itself, so one function both encrypts and decrypts.
    EXPECT_EQ(ChaCha20::xor_(rfcSleutel(), nonce, sifer, 1), sonskerm);
}

TEST(ChaCha20, TellerPerBlok)
{
    const QByteArray nonce(12, '\x07');
    // One byte more than a block, which forces exactly one step of the counter.
    const QByteArray data(65, '\0'); // zeros: the result is the key stream itself
    // The counter is passed signed but counts as 32 unsigned bits: -1 is 0xffffffff and goes to 0,
    // while INT32_MAX goes to 0x80000000, which is INT32_MIN.
    struct Geval {
        int32_t teller;
        int32_t volgende;
    };
    // The counter grows by one per block and wraps modulo 2^32.
    const Geval gevalle[] = {{1, 2}, {-1, 0}, {INT32_MAX, INT32_MIN}};
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.teller);
        const QByteArray stroom = ChaCha20::xor_(rfcSleutel(), nonce, data, g.teller);
        ASSERT_EQ(stroom.size(), 65);
        EXPECT_EQ(stroom.left(64), ChaCha20::blok(rfcSleutel(), g.teller, nonce));
        EXPECT_EQ(stroom.mid(64), ChaCha20::blok(rfcSleutel(), g.volgende, nonce).left(1));
    }
}

TEST(ChaCha20, LengteVereistes)
{
    const QByteArray k = rfcSleutel();
    const QByteArray n(12, '\0');
    struct Geval {
        const char *naam;
        QByteArray sleutel;
        QByteArray nonce;
    };
    const Geval verkeerd[] = {
        {"31-byte sleutel", k.left(31), n},
        {"33-byte sleutel", k + 'x', n},
        {"11-byte nonce", k, n.left(11)},
        {"13-byte nonce", k, n + 'x'},
    };
    for (const auto &g : verkeerd) {
        SCOPED_TRACE(g.naam);
        // Written out instead of EXPECT_THROW so that the message can be checked too; without
        // ADD_FAILURE a call that throws nothing would pass unnoticed.
        try {
            ChaCha20::blok(g.sleutel, 1, g.nonce);
            ADD_FAILURE() << "blok accepted a wrong length";
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), "Failed requirement.");
        }
        // One byte of data is enough to need a block, and so to reach the length checks.
        EXPECT_THROW(ChaCha20::xor_(g.sleutel, g.nonce, "x", 1), std::invalid_argument);
        // Empty data computes nothing and checks nothing.
        EXPECT_TRUE(ChaCha20::xor_(g.sleutel, g.nonce, {}, 1).isEmpty());
    }
}

} // namespace
