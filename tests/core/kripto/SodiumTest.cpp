// Randomised cross-checks of Ed25519 against libsodium (the reference for the tests only).
#include "core/kripto/Ed25519.h"

#include <QString>

#include <sodium.h>

#include <gtest/gtest.h>

#include <random>

using namespace brenvala;

namespace {

const auto *u8(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

QByteArray grepe(std::mt19937_64 &gen, qsizetype n)
{
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = char(gen() & 0xff);
    return b;
}

// Compares key, signature and verdict with libsodium. The ASSERT_* checks stop at the first
// mismatch, since later steps build on the same key and signature.
TEST(Sodium, Ed25519SleutelOndertekenGeldig)
{
    // sodium_init gives 0 the first time, 1 when the library is already set up and -1 on failure.
    // Both tests call it, so 1 must pass as well.
    ASSERT_GE(sodium_init(), 0);
    std::mt19937_64 gen(21);
    for (int i = 0; i < 200; ++i) {
        // Seeds with every byte 0x00 or 0xff now and then, messages from empty to a few KiB.
        QByteArray saad = grepe(gen, 32);
        // The seed is drawn before it is overwritten, so these two special rounds do not shift the
        // inputs of the later ones.
        if (i == 0)
            saad.fill('\0');
        if (i == 1)
            saad.fill('\xff');
        // The first 64 rounds use the message lengths 0 to 63 in turn; the rest draw from 0 to
        // 4999.
        const QByteArray boodskap = grepe(gen, i < 64 ? i : qsizetype(gen() % 5000));
        SCOPED_TRACE(QStringLiteral("saad %1, boodskap %2")
                         .arg(QString::fromLatin1(saad.toHex()))
                         .arg(boodskap.size())
                         .toStdString());

        unsigned char pk[crypto_sign_PUBLICKEYBYTES];
        unsigned char sk[crypto_sign_SECRETKEYBYTES];
        ASSERT_EQ(crypto_sign_seed_keypair(pk, sk, u8(saad)), 0);
        const QByteArray publiek = Ed25519::publiek(saad);
        ASSERT_EQ(publiek, QByteArray(reinterpret_cast<const char *>(pk), 32));

        QByteArray verwag(64, '\0');
        ASSERT_EQ(crypto_sign_detached(reinterpret_cast<unsigned char *>(verwag.data()), nullptr, u8(boodskap),
                                       size_t(boodskap.size()), sk),
                  0);
        const QByteArray handtekening = Ed25519::onderteken(saad, boodskap, publiek);
        ASSERT_EQ(handtekening, verwag);
        EXPECT_TRUE(Ed25519::geldig(publiek, boodskap, handtekening));

        // One flipped bit of signature, key or message: both verifiers refuse it.
        const int bis = int(gen() % 768);
        QByteArray sleg = handtekening;
        QByteArray slegSleutel = publiek;
        // Numbers 0 to 511 are signature bits and 512 to 767 key bits. With bis = 600 the key
        // changes at 600 - 512 = 88, which is bit 0 of byte 11, and sleg stays a valid signature.
        if (bis < 512)
            sleg[bis / 8] = char(sleg[bis / 8] ^ (1 << (bis % 8)));
        else
            slegSleutel[(bis - 512) / 8] = char(slegSleutel[(bis - 512) / 8] ^ (1 << (bis % 8)));
        EXPECT_FALSE(Ed25519::geldig(slegSleutel, boodskap, sleg)) << "bit " << bis;
        EXPECT_NE(crypto_sign_verify_detached(u8(sleg), u8(boodskap), size_t(boodskap.size()), u8(slegSleutel)), 0)
            << "bit " << bis;
        // An empty message has no bit to flip, and the modulo below would divide by zero.
        if (!boodskap.isEmpty()) {
            QByteArray b = boodskap;
            const auto plek = qsizetype(gen() % uint64_t(b.size()));
            b[plek] = char(b[plek] ^ (1 << (gen() % 8)));
            EXPECT_FALSE(Ed25519::geldig(publiek, b, handtekening));
        }
    }
}

// Signatures libsodium makes for random keys and messages verify here, and only for their message.
TEST(Sodium, Ed25519SodiumHandtekeningeGeldig)
{
    ASSERT_GE(sodium_init(), 0);
    std::mt19937_64 gen(22);
    for (int i = 0; i < 100; ++i) {
        unsigned char pk[crypto_sign_PUBLICKEYBYTES];
        unsigned char sk[crypto_sign_SECRETKEYBYTES];
        // libsodium draws this key from its own random source, so keys differ from run to run,
        // while gen repeats the same messages.
        crypto_sign_keypair(pk, sk);
        const QByteArray publiek(reinterpret_cast<const char *>(pk), 32);
        const QByteArray boodskap = grepe(gen, qsizetype(gen() % 300));
        QByteArray handtekening(64, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(handtekening.data()), nullptr, u8(boodskap),
                             size_t(boodskap.size()), sk);
        EXPECT_TRUE(Ed25519::geldig(publiek, boodskap, handtekening));
        // One extra byte makes it another message, so the same signature must fail.
        EXPECT_FALSE(Ed25519::geldig(publiek, boodskap + 'x', handtekening));
    }
}

} // namespace
