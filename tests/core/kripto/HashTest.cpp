/*
 * Checks SHA-256, SHA-512 and HMAC-SHA-256 against published vectors, and then the properties the
 * vectors do not pin down: reading only the bytes of a slice, and the treatment of keys around the
 * block size. Each table test compares digests as lower-case hex, with the case name in the trace.
 * The HMAC key test needs no vectors, because it compares HMAC with itself and with Sha256.
 */
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/kripto/Sha512.h"

#include <gtest/gtest.h>

using namespace brenvala;

namespace {

struct HashGeval {
    const char *naam;
    QByteArray data;
    const char *sha256;
    const char *sha512;
};

// FIPS 180-4 examples; the 56-byte and 112-byte messages push the length field into a second block.
const QByteArray twee56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// Padding adds at least one byte plus the length field, 8 bytes for SHA-256 and 16 for SHA-512. So
// 56 + 1 + 8 = 65 passes the 64-byte block, and 112 + 1 + 16 = 129 passes the 128-byte block.
const QByteArray twee112 =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

TEST(Sha, FipsVoorbeelde)
{
    // The million-byte case covers long runs of blocks: it is exactly 15625 blocks for SHA-256, so
    // the padding fills a block of its own, while for SHA-512 it ends half way through a block.
    const HashGeval gevalle[] = {
        {"leeg", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
         "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"56 bytes", twee56, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
         "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
         "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"},
        {"112 bytes", twee112, "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
         "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
        {"miljoen a", QByteArray(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
         "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
         "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Sha256::hash(g.data).toHex(), QByteArray(g.sha256));
        EXPECT_EQ(Sha512::hash(g.data).toHex(), QByteArray(g.sha512));
    }
}

TEST(Sha, LeesNieBuiteDieBoodskapNie)
{
    // A slice of a larger array hashes like a copy of the same bytes.
    const QByteArray groot = twee112 + "ekstra";
    // fromRawData does not copy: stuk points into groot, which must outlive it, and the byte after
    // its end is more text and not a terminator. A hash that read too far would differ from that
    // of the real copy made by left(56).
    const QByteArray stuk = QByteArray::fromRawData(groot.constData(), 56);
    EXPECT_EQ(Sha256::hash(stuk), Sha256::hash(twee112.left(56)));
    EXPECT_EQ(Sha512::hash(stuk), Sha512::hash(twee112.left(56)));
}

struct MacGeval {
    const char *naam;
    QByteArray sleutel;
    QByteArray data;
    const char *mac; // a shorter text checks only the leading bytes
};

TEST(HmacSha256, Rfc4231)
{
    QByteArray sleutel4;
    // Key bytes 0x01 to 0x19, 25 in all.
    for (char c = 1; c <= 25; ++c)
        sleutel4.append(c);
    const MacGeval gevalle[] = {
        {"1", QByteArray(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"3", QByteArray(20, '\xaa'), QByteArray(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {"4", sleutel4, QByteArray(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {"5 (afgekap)", QByteArray(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
        {"6 (131-byte sleutel)", QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"7", QByteArray(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. "
         "The key needs to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        const QByteArray verwag(g.mac);
        // The result is cut to the length of the expected text. Case 5 gives 32 hex digits, so
        // only the first 16 bytes are compared; the others give 64 and compare the whole MAC.
        EXPECT_EQ(HmacSha256::mac(g.sleutel, g.data).toHex().left(verwag.size()), verwag);
    }
}

TEST(HmacSha256, SleutelLengtes)
{
    const QByteArray data = "boodskap";
    // Empty key: a block of zeros.
    EXPECT_EQ(HmacSha256::mac({}, data), HmacSha256::mac(QByteArray(64, '\0'), data));
    // 64 bytes are used as they stand (not hashed), 65 are hashed first.
    const QByteArray k64(64, '\x42');
    EXPECT_NE(HmacSha256::mac(k64, data), HmacSha256::mac(Sha256::hash(k64), data));
    const QByteArray k65(65, '\x42');
    EXPECT_EQ(HmacSha256::mac(k65, data), HmacSha256::mac(Sha256::hash(k65), data));
    // An empty message still gives a full 32-byte MAC.
    EXPECT_EQ(HmacSha256::mac(k65, {}).size(), 32);
}

} // namespace
