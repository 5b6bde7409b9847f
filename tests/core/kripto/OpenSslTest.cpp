// Randomised cross-checks against OpenSSL, the reference implementation.
#include "core/kripto/ChaCha20.h"
#include "core/kripto/Ed25519.h"
#include "core/kripto/HmacSha256.h"
#include "core/kripto/Sha256.h"
#include "core/kripto/Sha512.h"

#include <QString>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace brenvala;

namespace {

// Repeatable test data: the same seed gives the same generator output on each run. All draws
// advance one shared state, so adding, removing or reordering a call changes every input drawn
// after it.
class Toeval
{
public:
    explicit Toeval(uint64_t saad) : m_gen(saad) {}
    QByteArray grepe(qsizetype n)
    {
        QByteArray b(n, '\0');
        for (auto &c : b)
            c = char(m_gen() & 0xff);
        return b;
    }
    // Both ends are included, and laag must not exceed hoog. The standard fixes the output of
    // mt19937_64 but not that of this distribution, so another standard library may pick other
    // values.
    int tussen(int laag, int hoog) { return std::uniform_int_distribution<int>(laag, hoog)(m_gen); }
    uint32_t woord() { return uint32_t(m_gen()); }

private:
    std::mt19937_64 m_gen;
};

const auto *u8(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

QByteArray opensslHash(const EVP_MD *md, const QByteArray &data)
{
    unsigned char uit[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // Helpers that return a value cannot use ASSERT_*, which returns void; a failed EXPECT_* is
    // recorded and the helper goes on. EVP_Digest sets n to the digest length, 32 or 64 for the
    // hashes used here.
    EXPECT_EQ(EVP_Digest(data.constData(), size_t(data.size()), uit, &n, md, nullptr), 1);
    return QByteArray(reinterpret_cast<const char *>(uit), int(n));
}

QByteArray opensslHmac(const QByteArray &sleutel, const QByteArray &data)
{
    unsigned char uit[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // OpenSSL wants a non-null key pointer even for an empty key.
    static const unsigned char leeg = 0;
    EXPECT_NE(HMAC(EVP_sha256(), sleutel.isEmpty() ? &leeg : u8(sleutel), int(sleutel.size()), u8(data),
                   size_t(data.size()), uit, &n),
              nullptr);
    return QByteArray(reinterpret_cast<const char *>(uit), int(n));
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key must be 32 bytes and the nonce 12, since OpenSSL gets bare pointers and takes the sizes
// from the cipher.
QByteArray opensslChaCha20(const QByteArray &sleutel, const QByteArray &nonce, const QByteArray &data, uint32_t teller)
{
    // OpenSSL's 16-byte IV: the 32-bit counter little-endian, then the 12-byte nonce.
    QByteArray iv(4, '\0');
    // Lowest byte first: a counter of 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        iv[i] = char(teller >> (8 * i));
    iv += nonce;
    Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray uit(data.size() + 64, '\0');
    int n = 0;
    EXPECT_EQ(EVP_EncryptInit_ex(ctx.get(), EVP_chacha20(), nullptr, u8(sleutel), u8(iv)), 1);
    EXPECT_EQ(
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(uit.data()), &n, u8(data), int(data.size())), 1);
    // The buffer has 64 bytes to spare; n is what was really written. A stream cipher holds
    // nothing back, so no final call is needed.
    uit.truncate(n);
    return uit;
}

using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

QByteArray opensslPubliek(const Pkey &sleutel)
{
    QByteArray pub(32, '\0');
    // In and out: the size of the buffer going in, the bytes written coming out.
    size_t n = 32;
    EXPECT_EQ(EVP_PKEY_get_raw_public_key(sleutel.get(), reinterpret_cast<unsigned char *>(pub.data()), &n), 1);
    return pub;
}

QByteArray opensslOnderteken(const Pkey &sleutel, const QByteArray &boodskap)
{
    MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QByteArray sig(64, '\0');
    size_t n = 64;
    // No digest is named, because Ed25519 does its own hashing. For the same reason signing is a
    // single call over the whole message and not a series of updates.
    EXPECT_EQ(EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, sleutel.get()), 1);
    EXPECT_EQ(EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(sig.data()), &n, u8(boodskap),
                             size_t(boodskap.size())),
              1);
    return sig;
}

bool opensslGeldig(const QByteArray &publiek, const QByteArray &boodskap, const QByteArray &sig)
{
    // The length is fixed at 32, so publiek must hold at least that many bytes.
    Pkey sleutel(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, u8(publiek), 32), EVP_PKEY_free);
    if (!sleutel)
        return false;
    MdCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EXPECT_EQ(EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, sleutel.get()), 1);
    // Only 1 means valid. Zero and negative error codes both become false.
    return EVP_DigestVerify(ctx.get(), u8(sig), size_t(sig.size()), u8(boodskap), size_t(boodskap.size())) == 1;
}

// Lengths 0 to 300 cross the padding edges of both hashes (55/56 for SHA-256, 111/112 for SHA-512)
// and several whole blocks.
TEST(OpenSsl, HashElkeLengteTot300)
{
    Toeval t(1);
    for (int n = 0; n <= 300; ++n) {
        SCOPED_TRACE(n);
        const QByteArray data = t.grepe(n);
        ASSERT_EQ(Sha256::hash(data), opensslHash(EVP_sha256(), data));
        ASSERT_EQ(Sha512::hash(data), opensslHash(EVP_sha512(), data));
    }
}

TEST(OpenSsl, HashGroot)
{
    Toeval t(2);
    for (int i = 0; i < 20; ++i) {
        const QByteArray data = t.grepe(t.tussen(301, 70000));
        SCOPED_TRACE(data.size());
        ASSERT_EQ(Sha256::hash(data), opensslHash(EVP_sha256(), data));
        ASSERT_EQ(Sha512::hash(data), opensslHash(EVP_sha512(), data));
    }
}

TEST(OpenSsl, Hmac)
{
    Toeval t(3);
    for (int i = 0; i < 300; ++i) {
        // Key lengths around the 64-byte block, and a few long ones.
        const int sleutelLengte = i < 200 ? i % 100 : t.tussen(100, 300);
        // The first 200 rounds go through key lengths 0 to 99 twice; the last 100 draw from 100 to
        // 300, where the key is hashed first.
        const QByteArray sleutel = t.grepe(sleutelLengte);
        const QByteArray data = t.grepe(t.tussen(0, 2000));
        SCOPED_TRACE(QStringLiteral("sleutel %1, data %2").arg(sleutel.size()).arg(data.size()).toStdString());
        ASSERT_EQ(HmacSha256::mac(sleutel, data), opensslHmac(sleutel, data));
    }
}

TEST(OpenSsl, ChaCha20)
{
    Toeval t(4);
    for (int i = 0; i < 300; ++i) {
        const QByteArray sleutel = t.grepe(32);
        const QByteArray nonce = t.grepe(12);
        const QByteArray data = t.grepe(i < 150 ? i : t.tussen(150, 5000));
        // Include counters near the top, where the stream wraps to 0.
        const uint32_t teller = i % 3 == 0 ? 0xffffffffu - uint32_t(t.tussen(0, 3)) : t.woord();
        SCOPED_TRACE(QStringLiteral("lengte %1, teller %2").arg(data.size()).arg(teller).toStdString());
        // OpenSSL carries a counter overflow into the nonce; ours wraps to 0 within the same
        // nonce, so the reference runs in two parts split where the counter wraps.
        const uint64_t voorWrap = (uint64_t(1) << 32) - teller;
        // With teller 0xfffffffe two blocks are left before the wrap, so of 200 bytes the first
        // 128 use that counter and the other 72 start again at 0. The product is taken in 64 bits,
        // where even 2^32 * 64 fits. Without a wrap sny is the full length and the second part is
        // empty.
        const qsizetype sny = qsizetype(std::min<uint64_t>(uint64_t(data.size()), voorWrap * 64));
        const QByteArray verwag = opensslChaCha20(sleutel, nonce, data.left(sny), teller)
            + opensslChaCha20(sleutel, nonce, data.mid(sny), 0);
        // The cast keeps the bit pattern, so counters from 2^31 up are passed as negative numbers:
        // 0xffffffff goes in as -1.
        ASSERT_EQ(ChaCha20::xor_(sleutel, nonce, data, int32_t(teller)), verwag);
    }
}

TEST(OpenSsl, Ed25519)
{
    Toeval t(5);
    for (int i = 0; i < 60; ++i) {
        const QByteArray saad = t.grepe(32);
        const QByteArray boodskap = t.grepe(t.tussen(0, 600));
        SCOPED_TRACE(QStringLiteral("saad %1").arg(QString::fromLatin1(saad.toHex())).toStdString());
        Pkey sleutel(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, u8(saad), 32), EVP_PKEY_free);
        ASSERT_TRUE(sleutel);

        const QByteArray publiek = Ed25519::publiek(saad);
        ASSERT_EQ(publiek, opensslPubliek(sleutel));
        const QByteArray sig = Ed25519::onderteken(saad, boodskap, publiek);
        // Ed25519 signatures are deterministic, so the two must agree byte for byte and not merely
        // verify.
        ASSERT_EQ(sig, opensslOnderteken(sleutel, boodskap));
        EXPECT_TRUE(opensslGeldig(publiek, boodskap, sig));
        EXPECT_TRUE(Ed25519::geldig(publiek, boodskap, sig));

        // A random bit flip anywhere: both verifiers refuse it.
        QByteArray sleg = sig;
        const int bis = t.tussen(0, 511);
        // Bit 300 is bit 4 of byte 37. Bits below 256 hit R, the rest hit S.
        sleg[bis / 8] = char(sleg[bis / 8] ^ (1 << (bis % 8)));
        EXPECT_FALSE(Ed25519::geldig(publiek, boodskap, sleg)) << "bit " << bis;
        EXPECT_FALSE(opensslGeldig(publiek, boodskap, sleg)) << "bit " << bis;
    }
}

} // namespace
