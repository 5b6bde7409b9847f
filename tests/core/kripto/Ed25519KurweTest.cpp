// The field arithmetic on values at its limits, the curve constants, and the compile-time tables
// of base-point multiples against multiples computed here and by libsodium.
#include "core/kripto/Ed25519Kurwe.h"

#include <QByteArray>

#include <sodium.h>

#include <gtest/gtest.h>

#include <random>

using namespace brenvala::Ed25519::kurwe;

namespace {

using Bytes32 = std::array<uint8_t, 32>;

Bytes32 heks(const char *h)
{
    const QByteArray b = QByteArray::fromHex(h);
    Bytes32 o{};
    for (int i = 0; i < 32; ++i)
        o[size_t(i)] = uint8_t(b[i]);
    return o;
}

bool gelyk(const Fe &a, const Fe &b)
{
    return pak(a) == pak(b);
}

Fe limbe(uint64_t a0, uint64_t a1, uint64_t a2, uint64_t a3, uint64_t a4)
{
    return Fe{{a0, a1, a2, a3, a4}};
}

TEST(Ed25519Veld, KanoniekeEnkodering)
{
    struct Geval {
        const char *naam;
        const char *in;
        const char *uit;
    };
    const Geval gevalle[] = {
        {"0", "0000000000000000000000000000000000000000000000000000000000000000",
         "0000000000000000000000000000000000000000000000000000000000000000"},
        {"p - 1", "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
         "ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"},
        {"p", "edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
         "0000000000000000000000000000000000000000000000000000000000000000"},
        {"p + 1", "eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
         "0100000000000000000000000000000000000000000000000000000000000000"},
        {"2^255 - 1", "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f",
         "1200000000000000000000000000000000000000000000000000000000000000"},
        {"top bit ignored", "0100000000000000000000000000000000000000000000000000000000000080",
         "0100000000000000000000000000000000000000000000000000000000000000"},
    };
    for (const auto &g : gevalle) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(pak(ontpak(heks(g.in))), heks(g.uit));
    }
    // Limbs far above 51 bits, as sums leave them: 2^56 - 1 in every limb is (2^56 - 1) times
    // the value with 1 in every limb.
    const uint64_t groot = (uint64_t(1) << 56) - 1;
    EXPECT_EQ(pak(limbe(groot, groot, groot, groot, groot)), pak(mul(feVan(groot), limbe(1, 1, 1, 1, 1))));
}

// Identities over values whose limbs sit at the bounds the formulas allow, and random ones.
TEST(Ed25519Veld, Identiteite)
{
    const uint64_t groot = (uint64_t(1) << 54) - 1;
    std::vector<Fe> waardes = {
        feVan(1),
        feVan(2),
        neg(feVan(1)),
        ontpak(heks("ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f")),
        limbe(masker51, masker51, masker51, masker51, masker51),
        limbe(groot, groot, groot, groot, groot),
        limbe(groot, 0, groot, 0, groot),
    };
    std::mt19937_64 gen(11);
    for (int i = 0; i < 40; ++i)
        waardes.push_back(limbe(gen() >> 9, gen() >> 9, gen() >> 9, gen() >> 9, gen() >> 9)); // < 2^55
    const Fe een = feVan(1);
    for (size_t i = 0; i < waardes.size(); ++i) {
        SCOPED_TRACE(i);
        const Fe &a = waardes[i];
        const Fe &b = waardes[(i + 3) % waardes.size()];
        EXPECT_TRUE(gelyk(sq(a), mul(a, a)));
        EXPECT_TRUE(gelyk(mul(a, b), mul(b, a)));
        EXPECT_TRUE(gelyk(mul(plus(a, b), min(a, b)), min(sq(a), sq(b))));
        EXPECT_TRUE(gelyk(plus(min(a, b), b), a));
        EXPECT_TRUE(gelyk(mul(a, inverteer(a)), een));
        // a^((p-5)/8) squared twice and times a^2 is a^((p-1)/2), the Legendre symbol: +-1.
        const Fe euler = mul(sqN(mag2523(a), 2), sq(a));
        EXPECT_TRUE(gelyk(euler, een) || gelyk(euler, neg(een)));
        EXPECT_TRUE(gelyk(sqN(a, 3), sq(sq(sq(a)))));
    }
    EXPECT_TRUE(isNul(feVan(0)));
    EXPECT_TRUE(isNul(ontpak(heks("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"))));
    EXPECT_FALSE(isNul(een));
}

TEST(Ed25519Veld, Konstantes)
{
    EXPECT_TRUE(gelyk(mul(d, feVan(121666)), neg(feVan(121665))));
    EXPECT_TRUE(gelyk(d2, plus(d, d)));
    EXPECT_TRUE(gelyk(sq(wortelMinEen), neg(feVan(1))));
    // B on the curve, y = 4/5, x even.
    const Fe xx = sq(basisX);
    const Fe yy = sq(basisY);
    EXPECT_TRUE(gelyk(min(yy, xx), plus(feVan(1), mul(d, mul(xx, yy)))));
    EXPECT_TRUE(gelyk(mul(basisY, feVan(5)), feVan(4)));
    EXPECT_EQ(negatief(basisX), 0);
}

// The encoding of an affine table entry, after checking that its third part is 2dxy.
Bytes32 pakVooraf(const Vooraf &v)
{
    const Fe half = inverteer(feVan(2));
    const Fe x = mul(min(v.yPlusX, v.yMinX), half);
    const Fe y = mul(plus(v.yPlusX, v.yMinX), half);
    EXPECT_TRUE(gelyk(v.xy2d, mul(mul(x, y), d2)));
    return pakPunt(x, y, feVan(1));
}

// [n]B by libsodium, n < 2^255 as little-endian bytes (it refuses only n = 0).
Bytes32 sodiumBasis(const Bytes32 &n)
{
    Bytes32 q{};
    EXPECT_EQ(crypto_scalarmult_ed25519_base_noclamp(q.data(), n.data()), 0);
    return q;
}

TEST(Ed25519Tabel, BasisVeelvoude)
{
    ASSERT_GE(sodium_init(), 0);
    // Computed here by doubling and adding from B alone.
    P3 ry = basis();
    for (int i = 0; i < 32; ++i) {
        P3 q = ry;
        for (int j = 0; j < 8; ++j) {
            SCOPED_TRACE(testing::Message() << "ry " << i << ", inskrywing " << j);
            const Bytes32 tabel = pakVooraf(tabelle.basis[size_t(i)][size_t(j)]);
            EXPECT_EQ(tabel, pakPunt(q));
            Bytes32 n{};
            n[size_t(i)] = uint8_t(j + 1); // (j + 1) 256^i
            EXPECT_EQ(tabel, sodiumBasis(n));
            q = naP3(tel(q, naGekas(ry)));
        }
        for (int k = 0; k < 8; ++k)
            ry = naP3(dubbel(ry));
    }
}

TEST(Ed25519Tabel, OnewweVeelvoude)
{
    ASSERT_GE(sodium_init(), 0);
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        Bytes32 n{};
        n[0] = uint8_t(2 * j + 1);
        EXPECT_EQ(pakVooraf(tabelle.onewe[size_t(j)]), sodiumBasis(n));
    }
    // B itself encodes as the standard base point.
    EXPECT_EQ(pakPunt(basis()), heks("5866666666666666666666666666666666666666666666666666666666666666"));
}

// Scalars mod L against libsodium's reduction of the same 512-bit numbers.
TEST(Ed25519Skalaar, VerminderEnMaalPlus)
{
    ASSERT_GE(sodium_init(), 0);
    EXPECT_EQ((lFaktorWaarde * skalaarL.v[0] + 1) & masker52, 0u);

    auto sodiumVerminder = [](const std::array<uint8_t, 64> &x) {
        Bytes32 r{};
        crypto_core_ed25519_scalar_reduce(r.data(), x.data());
        return r;
    };
    std::vector<std::array<uint8_t, 64>> getalle;
    std::array<uint8_t, 64> x{};
    getalle.push_back(x); // 0
    x.fill(0xff);
    getalle.push_back(x); // 2^512 - 1
    x.fill(0);
    const Bytes32 l = pak(skalaarL);
    std::copy(l.begin(), l.end(), x.begin());
    getalle.push_back(x); // L
    x[0] = uint8_t(x[0] - 1);
    getalle.push_back(x); // L - 1
    x.fill(0);
    x[32] = 0x10;
    getalle.push_back(x); // 2^260
    std::mt19937_64 gen(12);
    for (int i = 0; i < 200; ++i) {
        for (auto &b : x)
            b = uint8_t(gen());
        getalle.push_back(x);
    }
    for (size_t i = 0; i < getalle.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pak(verminder64(getalle[i].data())), sodiumVerminder(getalle[i]));
    }

    // h a + r with h, r < L and a a clamped secret (below 2^255, at or above L).
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        std::array<uint8_t, 64> w{};
        for (auto &b : w)
            b = uint8_t(gen());
        const Bytes32 h = pak(verminder64(w.data()));
        for (auto &b : w)
            b = uint8_t(gen());
        const Bytes32 r = pak(verminder64(w.data()));
        Bytes32 a{};
        for (auto &b : a)
            b = uint8_t(i == 0 ? 0xff : gen());
        a[0] &= 248;
        a[31] = uint8_t((a[31] & 63) | 64);
        // The 512-bit h a + r, byte by byte.
        std::array<uint32_t, 64> som{};
        for (int j = 0; j < 32; ++j)
            som[size_t(j)] = r[size_t(j)];
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k)
                som[size_t(j + k)] += uint32_t(h[size_t(j)]) * a[size_t(k)];
        std::array<uint8_t, 64> grepe{};
        uint32_t oordrag = 0;
        for (int j = 0; j < 64; ++j) {
            oordrag += som[size_t(j)];
            grepe[size_t(j)] = uint8_t(oordrag);
            oordrag >>= 8;
        }
        EXPECT_EQ(pak(maalPlus(skalaarVan(h.data()), skalaarVan(a.data()), skalaarVan(r.data()))),
                  sodiumVerminder(grepe));
    }
}

} // namespace
