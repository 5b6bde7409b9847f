#pragma once

// Field, group and scalar arithmetic of Ed25519, shared by Ed25519.cpp and its tests. Every
// function here runs in time independent of the values it is given.

#include <array>
#include <cstddef>
#include <cstdint>

namespace brenvala::Ed25519::kurwe {

__extension__ typedef unsigned __int128 u128;

// An element of GF(p), p = 2^255 - 19, as five limbs of 51 bits, lowest first:
// v[0] + v[1] 2^51 + v[2] 2^102 + v[3] 2^153 + v[4] 2^204. Limbs may hold a few bits more
// between reductions: mul and sq take limbs below 2^56 and return limbs below 2^51 + 2^13.
struct Fe {
    uint64_t v[5];
};

inline constexpr uint64_t masker51 = (uint64_t(1) << 51) - 1;

constexpr Fe feVan(uint64_t klein)
{
    return Fe{{klein, 0, 0, 0, 0}};
}

constexpr Fe plus(const Fe &a, const Fe &b)
{
    return Fe{{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3], a.v[4] + b.v[4]}};
}

// Limbs back to 51 bits (limb 0 may keep a few more), the carry out of the top folded in as 19.
constexpr Fe dra(const Fe &a)
{
    Fe r = a;
    r.v[1] += r.v[0] >> 51;
    r.v[0] &= masker51;
    r.v[2] += r.v[1] >> 51;
    r.v[1] &= masker51;
    r.v[3] += r.v[2] >> 51;
    r.v[2] &= masker51;
    r.v[4] += r.v[3] >> 51;
    r.v[3] &= masker51;
    r.v[0] += 19 * (r.v[4] >> 51);
    r.v[4] &= masker51;
    return r;
}

// a - b as a + 2p - b, with b carried first so that no limb underflows.
constexpr Fe min(const Fe &a, const Fe &b)
{
    const Fe c = dra(b);
    return Fe{{(a.v[0] + 0xfffffffffffdaULL) - c.v[0], (a.v[1] + 0xffffffffffffeULL) - c.v[1],
               (a.v[2] + 0xffffffffffffeULL) - c.v[2], (a.v[3] + 0xffffffffffffeULL) - c.v[3],
               (a.v[4] + 0xffffffffffffeULL) - c.v[4]}};
}

constexpr Fe neg(const Fe &a)
{
    return min(Fe{{0, 0, 0, 0, 0}}, a);
}

// Five 128-bit column sums back to limbs below 2^51 + 2^13.
constexpr Fe draKolomme(u128 r0, u128 r1, u128 r2, u128 r3, u128 r4)
{
    r1 += r0 >> 51;
    r2 += r1 >> 51;
    r3 += r2 >> 51;
    r4 += r3 >> 51;
    // 2^255 = 19 (mod p); the top carry is below 2^62, so 19 times it needs 128 bits.
    const u128 t0 = (uint64_t(r0) & masker51) + u128(uint64_t(r4 >> 51)) * 19;
    return Fe{{uint64_t(t0) & masker51, (uint64_t(r1) & masker51) + uint64_t(t0 >> 51), uint64_t(r2) & masker51,
               uint64_t(r3) & masker51, uint64_t(r4) & masker51}};
}

// a * b: schoolbook product, columns above 2^255 folded in times 19.
constexpr Fe mul(const Fe &a, const Fe &b)
{
    const uint64_t b1 = 19 * b.v[1], b2 = 19 * b.v[2], b3 = 19 * b.v[3], b4 = 19 * b.v[4];
    const u128 r0 = u128(a.v[0]) * b.v[0] + u128(a.v[1]) * b4 + u128(a.v[2]) * b3 + u128(a.v[3]) * b2
        + u128(a.v[4]) * b1;
    const u128 r1 = u128(a.v[0]) * b.v[1] + u128(a.v[1]) * b.v[0] + u128(a.v[2]) * b4 + u128(a.v[3]) * b3
        + u128(a.v[4]) * b2;
    const u128 r2 = u128(a.v[0]) * b.v[2] + u128(a.v[1]) * b.v[1] + u128(a.v[2]) * b.v[0] + u128(a.v[3]) * b4
        + u128(a.v[4]) * b3;
    const u128 r3 = u128(a.v[0]) * b.v[3] + u128(a.v[1]) * b.v[2] + u128(a.v[2]) * b.v[1] + u128(a.v[3]) * b.v[0]
        + u128(a.v[4]) * b4;
    const u128 r4 = u128(a.v[0]) * b.v[4] + u128(a.v[1]) * b.v[3] + u128(a.v[2]) * b.v[2] + u128(a.v[3]) * b.v[1]
        + u128(a.v[4]) * b.v[0];
    return draKolomme(r0, r1, r2, r3, r4);
}

// a^2: the cross products once, doubled (15 products instead of 25).
constexpr Fe sq(const Fe &a)
{
    const uint64_t a0 = a.v[0], a1 = a.v[1], a2 = a.v[2], a3 = a.v[3], a4 = a.v[4];
    const uint64_t d0 = 2 * a0, d1 = 2 * a1, d3 = 2 * a3;
    const uint64_t a3_19 = 19 * a3, a4_19 = 19 * a4;
    const u128 r0 = u128(a0) * a0 + u128(d1) * a4_19 + u128(2 * a2) * a3_19;
    const u128 r1 = u128(d0) * a1 + u128(2 * a2) * a4_19 + u128(a3) * a3_19;
    const u128 r2 = u128(d0) * a2 + u128(a1) * a1 + u128(d3) * a4_19;
    const u128 r3 = u128(d0) * a3 + u128(d1) * a2 + u128(a4) * a4_19;
    const u128 r4 = u128(d0) * a4 + u128(d1) * a3 + u128(a2) * a2;
    return draKolomme(r0, r1, r2, r3, r4);
}

// a^(2^n), n >= 1
constexpr Fe sqN(Fe a, int n)
{
    for (int i = 0; i < n; ++i)
        a = sq(a);
    return a;
}

// 1/a = a^(p-2), p - 2 = 2^255 - 21: 254 squarings and 11 products.
constexpr Fe inverteer(const Fe &z)
{
    const Fe z2 = sq(z); // 2
    const Fe z9 = mul(sqN(z2, 2), z); // 9
    const Fe z11 = mul(z9, z2); // 11
    const Fe z5_0 = mul(sq(z11), z9); // 2^5 - 1
    const Fe z10_0 = mul(sqN(z5_0, 5), z5_0); // 2^10 - 1
    const Fe z20_0 = mul(sqN(z10_0, 10), z10_0);
    const Fe z40_0 = mul(sqN(z20_0, 20), z20_0);
    const Fe z50_0 = mul(sqN(z40_0, 10), z10_0);
    const Fe z100_0 = mul(sqN(z50_0, 50), z50_0);
    const Fe z200_0 = mul(sqN(z100_0, 100), z100_0);
    const Fe z250_0 = mul(sqN(z200_0, 50), z50_0);
    return mul(sqN(z250_0, 5), z11); // 2^255 - 32 + 11
}

// a^((p-5)/8) = a^(2^252 - 3), the heart of the square root.
constexpr Fe mag2523(const Fe &z)
{
    const Fe z2 = sq(z);
    const Fe z9 = mul(sqN(z2, 2), z);
    const Fe z11 = mul(z9, z2);
    const Fe z5_0 = mul(sq(z11), z9);
    const Fe z10_0 = mul(sqN(z5_0, 5), z5_0);
    const Fe z20_0 = mul(sqN(z10_0, 10), z10_0);
    const Fe z40_0 = mul(sqN(z20_0, 20), z20_0);
    const Fe z50_0 = mul(sqN(z40_0, 10), z10_0);
    const Fe z100_0 = mul(sqN(z50_0, 50), z50_0);
    const Fe z200_0 = mul(sqN(z100_0, 100), z100_0);
    const Fe z250_0 = mul(sqN(z200_0, 50), z50_0);
    return mul(sqN(z250_0, 2), z); // 2^252 - 4 + 1
}

// The unique value below p as 32 little-endian bytes.
constexpr std::array<uint8_t, 32> pak(const Fe &a)
{
    Fe t = dra(dra(a));
    // Now t < 2^255 + 2^13, carried. Add 19 and see whether it reaches 2^255 (t >= p).
    t.v[0] += 19;
    t = dra(t);
    // t + 19 mod 2^255 in both cases; subtract the 19 again through 2^255, dropping the top.
    t.v[0] += 0x8000000000000ULL - 19;
    t.v[1] += 0x8000000000000ULL - 1;
    t.v[2] += 0x8000000000000ULL - 1;
    t.v[3] += 0x8000000000000ULL - 1;
    t.v[4] += 0x8000000000000ULL - 1;
    t.v[1] += t.v[0] >> 51;
    t.v[0] &= masker51;
    t.v[2] += t.v[1] >> 51;
    t.v[1] &= masker51;
    t.v[3] += t.v[2] >> 51;
    t.v[2] &= masker51;
    t.v[4] += t.v[3] >> 51;
    t.v[3] &= masker51;
    t.v[4] &= masker51;

    const uint64_t w[4] = {t.v[0] | (t.v[1] << 51), (t.v[1] >> 13) | (t.v[2] << 38), (t.v[2] >> 26) | (t.v[3] << 25),
                           (t.v[3] >> 39) | (t.v[4] << 12)};
    std::array<uint8_t, 32> o{};
    for (int i = 0; i < 32; ++i)
        o[std::size_t(i)] = uint8_t(w[i / 8] >> (8 * (i % 8)));
    return o;
}

constexpr uint64_t laai64(const uint8_t *s)
{
    uint64_t w = 0;
    for (int i = 7; i >= 0; --i)
        w = (w << 8) | s[i];
    return w;
}

// The low 255 bits of 32 little-endian bytes; a value of p or more is kept as it is.
constexpr Fe ontpak(const uint8_t *s)
{
    return Fe{{laai64(s) & masker51, (laai64(s + 6) >> 3) & masker51, (laai64(s + 12) >> 6) & masker51,
               (laai64(s + 19) >> 1) & masker51, (laai64(s + 24) >> 12) & masker51}};
}

constexpr Fe ontpak(const std::array<uint8_t, 32> &s)
{
    return ontpak(s.data());
}

// Sign of x: the low bit of its canonical encoding.
constexpr uint8_t negatief(const Fe &a)
{
    return pak(a)[0] & 1;
}

constexpr bool isNul(const Fe &a)
{
    const auto b = pak(a);
    uint8_t o = 0;
    for (uint8_t x : b)
        o |= x;
    return o == 0;
}

// f = g when b is 1, f unchanged when b is 0, by masking.
constexpr void kies(Fe &f, const Fe &g, uint64_t b)
{
    const uint64_t masker = 0 - b;
    for (int i = 0; i < 5; ++i)
        f.v[i] ^= masker & (f.v[i] ^ g.v[i]);
}

// A constant given as little-endian hex bytes.
constexpr Fe feHeks(const char (&h)[65])
{
    std::array<uint8_t, 32> b{};
    auto nibble = [](char c) { return uint8_t(c <= '9' ? c - '0' : c - 'a' + 10); };
    for (int i = 0; i < 32; ++i)
        b[std::size_t(i)] = uint8_t(nibble(h[2 * i]) << 4 | nibble(h[2 * i + 1]));
    return ontpak(b);
}

// d = -121665/121666, 2d and sqrt(-1) = 2^((p-1)/4).
inline constexpr Fe d = feHeks("a3785913ca4deb75abd841414d0a700098e879777940c78c73fe6f2bee6c0352");
inline constexpr Fe d2 = feHeks("59f1b226949bd6eb56b183829a14e00030d1f3eef2808e19e7fcdf56dcd90624");
inline constexpr Fe wortelMinEen = feHeks("b0a00e4a271beec478e42fad0618432fa7d7fb3d99004d2b0bdfc14f8024832b");

// Scalars modulo L = 2^252 + 27742317777372353535851937790883648493, the order of B: five
// limbs of 52 bits, lowest first, reduced by Montgomery's method with R = 2^260. Constant time.
struct Skalaar {
    uint64_t v[5];
};

inline constexpr uint64_t masker52 = (uint64_t(1) << 52) - 1;

constexpr Skalaar skalaarVan(const uint8_t *s)
{
    const uint64_t w0 = laai64(s), w1 = laai64(s + 8), w2 = laai64(s + 16), w3 = laai64(s + 24);
    return Skalaar{{w0 & masker52, ((w0 >> 52) | (w1 << 12)) & masker52, ((w1 >> 40) | (w2 << 24)) & masker52,
                    ((w2 >> 28) | (w3 << 36)) & masker52, w3 >> 16}};
}

constexpr std::array<uint8_t, 32> pak(const Skalaar &a)
{
    const uint64_t w[4] = {a.v[0] | (a.v[1] << 52), (a.v[1] >> 12) | (a.v[2] << 40), (a.v[2] >> 24) | (a.v[3] << 28),
                           (a.v[3] >> 36) | (a.v[4] << 16)};
    std::array<uint8_t, 32> o{};
    for (int i = 0; i < 32; ++i)
        o[std::size_t(i)] = uint8_t(w[i / 8] >> (8 * (i % 8)));
    return o;
}

inline constexpr Skalaar skalaarL = skalaarVan(std::array<uint8_t, 32>{
    0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10}
                                                   .data());

// a - b, plus L when that went below zero: a - b mod L for a, b < L, and a mod L for a < 2L.
constexpr Skalaar minL(const Skalaar &a, const Skalaar &b)
{
    Skalaar r{};
    uint64_t leen = 0;
    for (int i = 0; i < 5; ++i) {
        leen = a.v[i] - (b.v[i] + (leen >> 63));
        r.v[i] = leen & masker52;
    }
    const uint64_t onder = 0 - (leen >> 63);
    uint64_t oordrag = 0;
    for (int i = 0; i < 5; ++i) {
        oordrag = (oordrag >> 52) + r.v[i] + (skalaarL.v[i] & onder);
        r.v[i] = oordrag & masker52;
    }
    return r;
}

// a + b mod L for a, b < L.
constexpr Skalaar plusL(const Skalaar &a, const Skalaar &b)
{
    Skalaar som{};
    uint64_t oordrag = 0;
    for (int i = 0; i < 5; ++i) {
        oordrag = a.v[i] + b.v[i] + (oordrag >> 52);
        som.v[i] = oordrag & masker52;
    }
    return minL(som, skalaarL);
}

// -1/L mod 2^52 by Newton's iteration (each step doubles the correct low bits, from 3).
constexpr uint64_t lFaktor()
{
    const uint64_t l0 = skalaarL.v[0];
    uint64_t x = l0;
    for (int i = 0; i < 5; ++i)
        x *= 2 - l0 * x;
    return (0 - x) & masker52;
}

inline constexpr uint64_t lFaktorWaarde = lFaktor();

// a b / 2^260 mod L, for a b < 2^260 L.
constexpr Skalaar montgomery(const Skalaar &a, const Skalaar &b)
{
    u128 t[10] = {};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            t[i + j] += u128(a.v[i]) * b.v[j];
    // Add n L with n chosen limb by limb so that the low five limbs become zero.
    for (int i = 0; i < 5; ++i) {
        const uint64_t n = (uint64_t(t[i]) * lFaktorWaarde) & masker52;
        for (int j = 0; j < 5; ++j)
            t[i + j] += u128(n) * skalaarL.v[j];
        t[i + 1] += t[i] >> 52;
    }
    Skalaar r{};
    u128 oordrag = 0;
    for (int i = 0; i < 5; ++i) {
        oordrag += t[5 + i];
        r.v[i] = uint64_t(oordrag) & masker52;
        oordrag >>= 52;
    }
    return minL(r, skalaarL); // below 2L before
}

// 2^k mod L by doubling.
constexpr Skalaar tweeTot(int k)
{
    Skalaar r{{1, 0, 0, 0, 0}};
    for (int i = 0; i < k; ++i)
        r = plusL(r, r);
    return r;
}

inline constexpr Skalaar skalaarR = tweeTot(260);
inline constexpr Skalaar skalaarRR = tweeTot(520);

// A 64-byte little-endian number mod L: low 260 bits and high 252 bits, each brought in by one
// Montgomery product (times R and times R^2).
constexpr Skalaar verminder64(const uint8_t *s)
{
    uint64_t w[8] = {};
    for (int i = 0; i < 8; ++i)
        w[i] = laai64(s + 8 * i);
    const Skalaar laag{{w[0] & masker52, ((w[0] >> 52) | (w[1] << 12)) & masker52,
                        ((w[1] >> 40) | (w[2] << 24)) & masker52, ((w[2] >> 28) | (w[3] << 36)) & masker52,
                        ((w[3] >> 16) | (w[4] << 48)) & masker52}};
    const Skalaar hoog{{(w[4] >> 4) & masker52, ((w[4] >> 56) | (w[5] << 8)) & masker52,
                        ((w[5] >> 44) | (w[6] << 20)) & masker52, ((w[6] >> 32) | (w[7] << 32)) & masker52,
                        w[7] >> 20}};
    return plusL(montgomery(laag, skalaarR), montgomery(hoog, skalaarRR));
}

// h a + r mod L for h, r < L and a < 2^256.
constexpr Skalaar maalPlus(const Skalaar &h, const Skalaar &a, const Skalaar &r)
{
    return plusL(montgomery(montgomery(h, a), skalaarRR), r);
}

// Points of -x^2 + y^2 = 1 + d x^2 y^2.
// Extended: x = X/Z, y = Y/Z, xy = T/Z.
struct P3 {
    Fe X, Y, Z, T;
};
// Projective: x = X/Z, y = Y/Z.
struct P2 {
    Fe X, Y, Z;
};
// Completed, the result of one addition or doubling: x = X/Z, y = Y/T.
struct P1P1 {
    Fe X, Y, Z, T;
};
// Affine, ready to add: (y + x, y - x, 2dxy).
struct Vooraf {
    Fe yPlusX, yMinX, xy2d;
};
// Projective, ready to add: (Y + X, Y - X, Z, 2dT).
struct Gekas {
    Fe YPlusX, YMinX, Z, T2d;
};

constexpr P3 nulPunt()
{
    return P3{feVan(0), feVan(1), feVan(1), feVan(0)};
}
constexpr Vooraf nulVooraf()
{
    return Vooraf{feVan(1), feVan(1), feVan(0)};
}

constexpr P2 naP2(const P1P1 &p)
{
    return P2{mul(p.X, p.T), mul(p.Y, p.Z), mul(p.Z, p.T)};
}
constexpr P3 naP3(const P1P1 &p)
{
    return P3{mul(p.X, p.T), mul(p.Y, p.Z), mul(p.Z, p.T), mul(p.X, p.Y)};
}
constexpr Gekas naGekas(const P3 &p)
{
    return Gekas{plus(p.Y, p.X), min(p.Y, p.X), p.Z, mul(p.T, d2)};
}

// 2p (dbl-2008-hwcd); exact for every point.
constexpr P1P1 dubbel(const P2 &p)
{
    P1P1 r{};
    r.X = sq(p.X);
    r.Z = sq(p.Y);
    const Fe zz = sq(p.Z);
    r.T = plus(zz, zz);
    const Fe t0 = sq(plus(p.X, p.Y));
    r.Y = plus(r.Z, r.X);
    r.Z = min(r.Z, r.X);
    r.X = min(t0, r.Y);
    r.T = min(r.T, r.Z);
    return r;
}

constexpr P1P1 dubbel(const P3 &p)
{
    return dubbel(P2{p.X, p.Y, p.Z});
}

// p + q and p - q for q affine (add-2008-hwcd-3 with Z2 = 1); complete, as d is no square.
constexpr P1P1 tel(const P3 &p, const Vooraf &q)
{
    P1P1 r{};
    const Fe a = mul(min(p.Y, p.X), q.yMinX);
    const Fe b = mul(plus(p.Y, p.X), q.yPlusX);
    const Fe c = mul(q.xy2d, p.T);
    const Fe z2 = plus(p.Z, p.Z);
    r.X = min(b, a);
    r.Y = plus(b, a);
    r.Z = plus(z2, c);
    r.T = min(z2, c);
    return r;
}

constexpr P1P1 trek(const P3 &p, const Vooraf &q)
{
    P1P1 r{};
    const Fe a = mul(min(p.Y, p.X), q.yPlusX);
    const Fe b = mul(plus(p.Y, p.X), q.yMinX);
    const Fe c = mul(q.xy2d, p.T);
    const Fe z2 = plus(p.Z, p.Z);
    r.X = min(b, a);
    r.Y = plus(b, a);
    r.Z = min(z2, c);
    r.T = plus(z2, c);
    return r;
}

constexpr P1P1 tel(const P3 &p, const Gekas &q)
{
    P1P1 r{};
    const Fe a = mul(min(p.Y, p.X), q.YMinX);
    const Fe b = mul(plus(p.Y, p.X), q.YPlusX);
    const Fe c = mul(q.T2d, p.T);
    const Fe zz = mul(p.Z, q.Z);
    const Fe z2 = plus(zz, zz);
    r.X = min(b, a);
    r.Y = plus(b, a);
    r.Z = plus(z2, c);
    r.T = min(z2, c);
    return r;
}

constexpr P1P1 trek(const P3 &p, const Gekas &q)
{
    P1P1 r{};
    const Fe a = mul(min(p.Y, p.X), q.YPlusX);
    const Fe b = mul(plus(p.Y, p.X), q.YMinX);
    const Fe c = mul(q.T2d, p.T);
    const Fe zz = mul(p.Z, q.Z);
    const Fe z2 = plus(zz, zz);
    r.X = min(b, a);
    r.Y = plus(b, a);
    r.Z = min(z2, c);
    r.T = plus(z2, c);
    return r;
}

// Encoding: y in 255 bits with the sign of x on top.
constexpr std::array<uint8_t, 32> pakPunt(const Fe &X, const Fe &Y, const Fe &Z)
{
    const Fe zi = inverteer(Z);
    auto s = pak(mul(Y, zi));
    s[31] ^= uint8_t(negatief(mul(X, zi)) << 7);
    return s;
}

constexpr std::array<uint8_t, 32> pakPunt(const P3 &p)
{
    return pakPunt(p.X, p.Y, p.Z);
}
constexpr std::array<uint8_t, 32> pakPunt(const P2 &p)
{
    return pakPunt(p.X, p.Y, p.Z);
}

// B: y = 4/5, x positive (even).
inline constexpr Fe basisX = feHeks("1ad5258f602d56c9b2a7259560c72c695cdcd6fd31e2a4c0fe536ecdd3366921");
inline constexpr Fe basisY = feHeks("5866666666666666666666666666666666666666666666666666666666666666");

constexpr P3 basis()
{
    return P3{basisX, basisY, feVan(1), mul(basisX, basisY)};
}

// Multiples of B, built at compile time. basis[i][j] = (j + 1) 256^i B for i < 32, j < 8, so
// that a scalar in signed radix-16 digits needs one entry per digit when signing; onewe[j] =
// (2j + 1) B, the odd multiples for verification.
struct Tabelle {
    std::array<std::array<Vooraf, 8>, 32> basis;
    std::array<Vooraf, 8> onewe;
};

extern const Tabelle tabelle;

} // namespace brenvala::Ed25519::kurwe
