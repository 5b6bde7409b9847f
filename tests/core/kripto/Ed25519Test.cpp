/*
 * Checks Ed25519 key derivation, signing and verification against the RFC 8032 vectors, then
 * against inputs built to be refused or to sit on the edge of what the verifier accepts. The
 * vectors are hex text that hex() turns into bytes; the parameterised tests run over the whole
 * table, while the single tests borrow its first two entries. Bad input shows up in two ways:
 * geldig answers false, whereas onderteken and publiek throw std::invalid_argument. Keys, R and S
 * are 32 bytes each, and a signature is R followed by S.
 */
#include "core/kripto/Ed25519.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace brenvala;

namespace {

// All values are hex text. The digits of publiek and handtekening must be lower case, because they
// are compared with the output of toHex(). boodskap may be empty.
struct Rfc8032 {
    const char *naam;
    const char *saad;
    const char *publiek;
    const char *boodskap;
    const char *handtekening;
};

// RFC 8032 section 7.1.
const Rfc8032 rfcGevalle[] = {
    {"TEST 1", "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
     "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
     "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
    {"TEST 2", "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
     "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
     "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
    {"TEST 3", "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
     "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
     "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
    {"TEST 1024", "f5e5767cf153319517630f226876b86c8160cc583bc013744c6bf255f5cc0ee5",
     "278117fc144c72340f67d0f2316e8386ceffbf2b2428c9c51fef7c597f1d426e",
     "08b8b2b733424243760fe426a4b54908632110a66c2f6591eabd3345e3e4eb98fa6e264bf09efe12ee50f8f54e9f77b1"
     "e355f6c50544e23fb1433ddf73be84d879de7c0046dc4996d9e773f4bc9efe5738829adb26c81b37c93a1b270b20329d"
     "658675fc6ea534e0810a4432826bf58c941efb65d57a338bbd2e26640f89ffbc1a858efcb8550ee3a5e1998bd177e93a"
     "7363c344fe6b199ee5d02e82d522c4feba15452f80288a821a579116ec6dad2b3b310da903401aa62100ab5d1a36553e"
     "06203b33890cc9b832f79ef80560ccb9a39ce767967ed628c6ad573cb116dbefefd75499da96bd68a8a97b928a8bbc10"
     "3b6621fcde2beca1231d206be6cd9ec7aff6f6c94fcd7204ed3455c68c83f4a41da4af2b74ef5c53f1d8ac70bdcb7ed1"
     "85ce81bd84359d44254d95629e9855a94a7c1958d1f8ada5d0532ed8a5aa3fb2d17ba70eb6248e594e1a2297acbbb39d"
     "502f1a8c6eb6f1ce22b3de1a1f40cc24554119a831a9aad6079cad88425de6bde1a9187ebb6092cf67bf2b13fd65f270"
     "88d78b7e883c8759d2c4f5c65adb7553878ad575f9fad878e80a0c9ba63bcbcc2732e69485bbc9c90bfbd62481d9089b"
     "eccf80cfe2df16a2cf65bd92dd597b0707e0917af48bbb75fed413d238f5555a7a569d80c3414a8d0859dc65a46128ba"
     "b27af87a71314f318c782b23ebfe808b82b0ce26401d2e22f04d83d1255dc51addd3b75a2b1ae0784504df543af8969b"
     "e3ea7082ff7fc9888c144da2af58429ec96031dbcad3dad9af0dcbaaaf268cb8fcffead94f3c7ca495e056a9b47acdb7"
     "51fb73e666c6c655ade8297297d07ad1ba5e43f1bca32301651339e22904cc8c42f58c30c04aafdb038dda0847dd988d"
     "cda6f3bfd15c4b4c4525004aa06eeff8ca61783aacec57fb3d1f92b0fe2fd1a85f6724517b65e614ad6808d6f6ee34df"
     "f7310fdc82aebfd904b01e1dc54b2927094b2db68d6f903b68401adebf5a7e08d78ff4ef5d63653a65040cf9bfd4aca7"
     "984a74d37145986780fc0b16ac451649de6188a7dbdf191f64b5fc5e2ab47b57f7f7276cd419c17a3ca8e1b939ae49e4"
     "88acba6b965610b5480109c8b17b80e1b7b750dfc7598d5d5011fd2dcc5600a32ef5b52a1ecc820e308aa342721aac09"
     "43bf6686b64b2579376504ccc493d97e6aed3fb0f9cd71a43dd497f01f17c0e2cb3797aa2a2f256656168e6c496afc5f"
     "b93246f6b1116398a346f1a641f3b041e989f7914f90cc2c7fff357876e506b50d334ba77c225bc307ba537152f3f161"
     "0e4eafe595f6d9d90d11faa933a15ef1369546868a7f3a45a96768d40fd9d03412c091c6315cf4fde7cb68606937380d"
     "b2eaaa707b4c4185c32eddcdd306705e4dc1ffc872eeee475a64dfac86aba41c0618983f8741c5ef68d3a101e8a3b8ca"
     "c60c905c15fc910840b94c00a0b9d0",
     "0aab4c900501b3e24d7cdf4663326a3a87df5e4843b2cbdb67cbf6e460fec350aa5371b1508f9f4528ecea23c436d94b5e8fcd4f681e30a6ac00a9704a188a03"},
};

// fromHex skips characters that are not hex digits, so a typing slip in a vector gives a shorter
// array and no error. Empty text gives an empty array, the message of TEST 1.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// L, the order of the base point, little-endian.
const QByteArray L = hex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");

// Little-endian 256-bit sum a + b (no overflow for the values used here).
QByteArray tel(const QByteArray &a, const QByteArray &b)
{
    QByteArray r(32, '\0');
    int oordrag = 0;
    // Byte 0 is the least significant, so the carry runs upwards from there. Adding 0xed and 0x20
    // gives 0x10d: 0x0d is stored and 1 goes into the next byte.
    for (int i = 0; i < 32; ++i) {
        // The casts matter where char is signed: 0xed would otherwise enter the sum as -19.
        const int s = uint8_t(a[i]) + uint8_t(b[i]) + oordrag;
        r[i] = char(s & 0xff);
        oordrag = s >> 8;
    }
    // A carry out of byte 31 is dropped. For S + L there is none: both are below 2^253, so the sum
    // stays below 2^254.
    return r;
}

class Ed25519Rfc : public ::testing::TestWithParam<Rfc8032>
{};

TEST_P(Ed25519Rfc, PubliekOndertekenGeldig)
{
    const auto &g = GetParam();
    const QByteArray saad = hex(g.saad);
    const QByteArray boodskap = hex(g.boodskap);
    const QByteArray publiek = Ed25519::publiek(saad);
    EXPECT_EQ(publiek.toHex(), QByteArray(g.publiek));
    const QByteArray handtekening = Ed25519::onderteken(saad, boodskap, publiek);
    EXPECT_EQ(handtekening.toHex(), QByteArray(g.handtekening));
    EXPECT_TRUE(Ed25519::geldig(publiek, boodskap, handtekening));
    // Deterministic.
    EXPECT_EQ(Ed25519::onderteken(saad, boodskap, publiek), handtekening);
}

// Flips the lowest bit of one byte at a time, on a fresh copy each round, so exactly one thing is
// wrong per check. Signature bytes 0 to 31 are R and 32 to 63 are S, so both halves are covered.
TEST_P(Ed25519Rfc, EnigeVeranderdeGreepFaal)
{
    const auto &g = GetParam();
    const QByteArray publiek = hex(g.publiek);
    const QByteArray boodskap = hex(g.boodskap);
    const QByteArray handtekening = hex(g.handtekening);
    for (int i = 0; i < 64; ++i) {
        QByteArray h = handtekening;
        h[i] = char(h[i] ^ 0x01);
        EXPECT_FALSE(Ed25519::geldig(publiek, boodskap, h)) << "handtekening greep " << i;
    }
    for (int i = 0; i < 32; ++i) {
        QByteArray p = publiek;
        p[i] = char(p[i] ^ 0x01);
        EXPECT_FALSE(Ed25519::geldig(p, boodskap, handtekening)) << "sleutel greep " << i;
    }
    // Sign bit of the key.
    QByteArray p = publiek;
    p[31] = char(p[31] ^ 0x80);
    EXPECT_FALSE(Ed25519::geldig(p, boodskap, handtekening));
    // Steps of 97 sample the long message: its 1023 bytes are changed at 0, 97 and so on up to
    // 970, 11 checks in all. For the empty message of TEST 1 the loop does not run, which leaves
    // the appended byte below as its only message change.
    for (qsizetype i = 0; i < boodskap.size(); i += 97) {
        QByteArray b = boodskap;
        b[i] = char(b[i] ^ 0x01);
        EXPECT_FALSE(Ed25519::geldig(publiek, b, handtekening)) << "boodskap greep " << i;
    }
    // The trailing zero byte must count as content and not pass for a string terminator.
    EXPECT_FALSE(Ed25519::geldig(publiek, boodskap + '\0', handtekening));
}

INSTANTIATE_TEST_SUITE_P(Rfc8032, Ed25519Rfc, ::testing::ValuesIn(rfcGevalle),
                         [](const ::testing::TestParamInfo<Rfc8032> &geval) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the five characters of "TEST " are cut off and "TEST 1024"
                             // becomes "1024". A new entry needs such a prefix too: substr throws
                             // if the name is shorter than 5.
                             return std::string(geval.param.naam).substr(5);
                         });

TEST(Ed25519, SkalaarBuiteBereik)
{
    const auto &g = rfcGevalle[0];
    const QByteArray publiek = hex(g.publiek);
    const QByteArray h = hex(g.handtekening);
    // S + L has the same residue and still fits 32 bytes: rejected for S >= L.
    const QByteArray sPlusL = h.left(32) + tel(h.mid(32), L);
    // R, key and message are unchanged and [L]B is the neutral point, so [S + L]B equals [S]B and
    // the verification equation still holds. Only the range check on S can refuse this signature.
    EXPECT_FALSE(Ed25519::geldig(publiek, {}, sPlusL));
    EXPECT_FALSE(Ed25519::geldig(publiek, {}, h.left(32) + L));
    // Largest 32-byte S.
    EXPECT_FALSE(Ed25519::geldig(publiek, {}, h.left(32) + QByteArray(32, '\xff')));
}

// Verification reports a wrong length as false and does not throw. The overlong inputs begin with
// the valid bytes, so code that looked at only the first 32 or 64 would accept them.
TEST(Ed25519, VerkeerdeLengtesIsOngeldig)
{
    const auto &g = rfcGevalle[1];
    const QByteArray publiek = hex(g.publiek);
    const QByteArray boodskap = hex(g.boodskap);
    const QByteArray h = hex(g.handtekening);
    EXPECT_FALSE(Ed25519::geldig(publiek.left(31), boodskap, h));
    EXPECT_FALSE(Ed25519::geldig(publiek + '\0', boodskap, h));
    EXPECT_FALSE(Ed25519::geldig(publiek, boodskap, h.left(63)));
    EXPECT_FALSE(Ed25519::geldig(publiek, boodskap, h + '\0'));
    EXPECT_FALSE(Ed25519::geldig({}, boodskap, {}));
}

TEST(Ed25519, VereistesGooiFout)
{
    const QByteArray saad = hex(rfcGevalle[0].saad);
    const QByteArray publiek = hex(rfcGevalle[0].publiek);
    struct Geval {
        const char *naam;
        QByteArray saad;
        QByteArray publiek;
    };
    const Geval gevalle[] = {
        {"31-byte saad", saad.left(31), publiek},
        {"33-byte saad", saad + 'x', publiek},
        {"33-byte publiek", saad, publiek + 'x'},
        {"leë publiek", saad, {}},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        // ADD_FAILURE only records the failure, so the remaining cases still run. An exception of
        // another type is not caught here and fails the test.
        try {
            Ed25519::onderteken(g.saad, "boodskap", g.publiek);
            ADD_FAILURE() << "onderteken accepted a wrong length";
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), "Failed requirement.");
        }
    }
    try {
        Ed25519::publiek(saad.left(31));
        ADD_FAILURE() << "publiek accepted a 31-byte seed";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Failed requirement.");
    }
}

// Signs with the first seed but hands over the public key of the second. S then combines the
// secret scalar of seed 1 with a hash k over the key of seed 2. Against pub1 the verifier computes
// a different k; against pub2 the k agrees but the scalar does not belong to that key. So neither
// key may accept it.
TEST(Ed25519, AnderSaadSeSleutel)
{
    const QByteArray saad1 = hex(rfcGevalle[0].saad);
    const QByteArray saad2 = hex(rfcGevalle[1].saad);
    const QByteArray pub1 = Ed25519::publiek(saad1);
    const QByteArray pub2 = Ed25519::publiek(saad2);
    const QByteArray h = Ed25519::onderteken(saad1, "boodskap", pub2);
    EXPECT_FALSE(Ed25519::geldig(pub1, "boodskap", h));
    EXPECT_FALSE(Ed25519::geldig(pub2, "boodskap", h));
}

TEST(Ed25519, SleutelWatGeenPuntIsNie)
{
    // y = 2: (y^2 - 1) / (d y^2 + 1) is no square, so no x exists.
    QByteArray sleutel(32, '\0');
    sleutel[0] = 2;
    const QByteArray h = hex(rfcGevalle[0].handtekening);
    EXPECT_FALSE(Ed25519::geldig(sleutel, {}, h));
    // The top bit of the last byte is the sign of x and not part of y, so y is still 2 and the
    // other sign has no x to apply to.
    sleutel[31] = char(0x80);
    EXPECT_FALSE(Ed25519::geldig(sleutel, {}, h));
}

// The neutral point as key: [k](-A) vanishes, so R = [S]B verifies for any message. The key
// is decoded leniently (y taken modulo p, x = 0 with the sign bit accepted, small order not
// refused), while R must be the canonical encoding.
TEST(Ed25519, KleinOrdeEnNieKanoniekeSleutels)
{
    // Encoding of the base point B: y = 4/5 mod p, with the sign bit of x clear.
    const QByteArray basis = hex("5866666666666666666666666666666666666666666666666666666666666666");
    QByteArray een(32, '\0');
    een[0] = 1;
    const QByteArray handtekening = basis + een; // R = B = [1]B, S = 1

    QByteArray neutraal(32, '\0');
    neutraal[0] = 1; // y = 1, x = 0
    QByteArray neutraalTeken = neutraal;
    neutraalTeken[31] = char(0x80); // x = 0 with the sign bit set
    // p is 2^255 - 19 and its lowest byte is 0xed, so 0xee makes p + 1. That still fits the 255
    // bits of y and reduces to y = 1.
    const QByteArray neutraalBoP = hex("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"); // y = p + 1

    struct Geval {
        const char *naam;
        QByteArray sleutel;
    };
    const Geval aanvaar[] = {{"neutraal", neutraal}, {"x = 0 met tekenbis", neutraalTeken}, {"y = p + 1", neutraalBoP}};
    for (const auto &g : aanvaar) {
        SCOPED_TRACE(g.naam);
        EXPECT_TRUE(Ed25519::geldig(g.sleutel, "enige boodskap", handtekening));
        EXPECT_TRUE(Ed25519::geldig(g.sleutel, {}, handtekening));
    }

    // S = 0 gives R = neutral point: only its canonical encoding matches.
    const QByteArray nul(32, '\0');
    EXPECT_TRUE(Ed25519::geldig(neutraal, "x", neutraal + nul));
    EXPECT_FALSE(Ed25519::geldig(neutraal, "x", neutraalBoP + nul));
    EXPECT_FALSE(Ed25519::geldig(neutraal, "x", neutraalTeken + nul));
}

} // namespace
