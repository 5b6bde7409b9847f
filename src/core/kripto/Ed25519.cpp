#include "core/kripto/Ed25519.h"

#include "core/kripto/Ed25519Kurwe.h"
#include "core/kripto/Gelyk.h"
#include "core/kripto/Sha512.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace brenvala::Ed25519 {
namespace kurwe {

namespace {

constexpr Tabelle bouTabelle()
{
    constexpr int n = 32 * 8 + 8;
    std::array<P3, n> punte{};
    P3 ry = basis(); // 256^i B
    for (int i = 0; i < 32; ++i) {
        const Gekas g = naGekas(ry);
        P3 q = ry;
        for (int j = 0; j < 8; ++j) {
            punte[size_t(8 * i + j)] = q;
            q = naP3(tel(q, g));
        }
        for (int k = 0; k < 8; ++k)
            ry = naP3(dubbel(ry));
    }
    const Gekas twee = naGekas(naP3(dubbel(basis())));
    P3 q = basis();
    for (int j = 0; j < 8; ++j) {
        punte[size_t(256 + j)] = q;
        q = naP3(tel(q, twee));
    }

    // All to affine with one inversion: voor[i] = Z_0 ... Z_(i-1).
    std::array<Fe, n> voor{};
    Fe produk = feVan(1);
    for (int i = 0; i < n; ++i) {
        voor[size_t(i)] = produk;
        produk = mul(produk, punte[size_t(i)].Z);
    }
    Fe inv = inverteer(produk);
    std::array<Vooraf, n> affien{};
    for (int i = n - 1; i >= 0; --i) {
        const P3 &p = punte[size_t(i)];
        const Fe zi = mul(inv, voor[size_t(i)]);
        inv = mul(inv, p.Z);
        const Fe x = mul(p.X, zi);
        const Fe y = mul(p.Y, zi);
        affien[size_t(i)] = Vooraf{dra(plus(y, x)), dra(min(y, x)), mul(mul(x, y), d2)};
    }

    Tabelle t{};
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 8; ++j)
            t.basis[size_t(i)][size_t(j)] = affien[size_t(8 * i + j)];
    for (int j = 0; j < 8; ++j)
        t.onewe[size_t(j)] = affien[size_t(256 + j)];
    return t;
}

} // namespace

constinit const Tabelle tabelle = bouTabelle();

} // namespace kurwe

namespace {

using namespace kurwe;
using Bytes32 = std::array<uint8_t, 32>;
using Bytes64 = std::array<uint8_t, 64>;

// L = 2^252 + 27742317777372353535851937790883648493, little-endian bytes.
constexpr std::array<int64_t, 32> L = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                       0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                       0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};

QByteArray alsBytes(const Bytes32 &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), 32);
}

// 1 when b == c, else 0, without a branch.
uint64_t gelyk8(uint8_t b, uint8_t c)
{
    uint64_t y = uint8_t(b ^ c);
    y -= 1;
    return y >> 63;
}

// t = e 256^ry B for a digit e in [-8, 8]: every entry of the row is read, the wanted one kept
// by masking, and the sign applied by a masked swap and negation.
Vooraf kiesVooraf(int ry, int8_t e)
{
    const uint64_t teken = uint64_t(int64_t(e)) >> 63;
    const auto grootte = uint8_t(e - int8_t((-int8_t(teken) & e) * 2));
    Vooraf t = nulVooraf();
    const auto &rye = tabelle.basis[size_t(ry)];
    for (int j = 0; j < 8; ++j) {
        const uint64_t kry = gelyk8(grootte, uint8_t(j + 1));
        kies(t.yPlusX, rye[size_t(j)].yPlusX, kry);
        kies(t.yMinX, rye[size_t(j)].yMinX, kry);
        kies(t.xy2d, rye[size_t(j)].xy2d, kry);
    }
    const Vooraf minT{t.yMinX, t.yPlusX, neg(t.xy2d)};
    kies(t.yPlusX, minT.yPlusX, teken);
    kies(t.yMinX, minT.yMinX, teken);
    kies(t.xy2d, minT.xy2d, teken);
    return t;
}

// [a]B for a secret scalar a < 2^255, in constant time. a = sum e_i 16^i with digits e_i in
// [-8, 8]; the odd digits are summed first, the sum times 16, then the even digits.
P3 basisMaal(const uint8_t *a)
{
    std::array<int8_t, 64> e{};
    for (int i = 0; i < 32; ++i) {
        e[size_t(2 * i)] = int8_t(a[i] & 15);
        e[size_t(2 * i + 1)] = int8_t((a[i] >> 4) & 15);
    }
    int8_t oordrag = 0;
    for (int i = 0; i < 63; ++i) {
        e[size_t(i)] = int8_t(e[size_t(i)] + oordrag);
        oordrag = int8_t((e[size_t(i)] + 8) >> 4);
        e[size_t(i)] = int8_t(e[size_t(i)] - oordrag * 16);
    }
    e[63] = int8_t(e[63] + oordrag);

    P3 h = nulPunt();
    for (int i = 1; i < 64; i += 2)
        h = naP3(tel(h, kiesVooraf(i / 2, e[size_t(i)])));
    P1P1 r = dubbel(h);
    r = dubbel(naP2(r));
    r = dubbel(naP2(r));
    r = dubbel(naP2(r));
    h = naP3(r);
    for (int i = 0; i < 64; i += 2)
        h = naP3(tel(h, kiesVooraf(i / 2, e[size_t(i)])));
    return h;
}

// Sliding-window digits of a public scalar: odd values in [-15, 15] or 0, a = sum r_i 2^i.
std::array<int8_t, 256> skuif(const uint8_t *a)
{
    std::array<int8_t, 256> r{};
    for (int i = 0; i < 256; ++i)
        r[size_t(i)] = int8_t(1 & (a[i >> 3] >> (i & 7)));
    for (int i = 0; i < 256; ++i) {
        if (!r[size_t(i)])
            continue;
        for (int b = 1; b <= 6 && i + b < 256; ++b) {
            if (!r[size_t(i + b)])
                continue;
            const int hoog = r[size_t(i + b)] * (1 << b);
            if (r[size_t(i)] + hoog <= 15) {
                r[size_t(i)] = int8_t(r[size_t(i)] + hoog);
                r[size_t(i + b)] = 0;
            } else if (r[size_t(i)] - hoog >= -15) {
                r[size_t(i)] = int8_t(r[size_t(i)] - hoog);
                for (int k = i + b; k < 256; ++k) {
                    if (!r[size_t(k)]) {
                        r[size_t(k)] = 1;
                        break;
                    }
                    r[size_t(k)] = 0;
                }
            } else {
                break;
            }
        }
    }
    return r;
}

// [a]A + [b]B in variable time, for public a, A and b below 2^253.
P2 dubbelMaalVartime(const uint8_t *a, const P3 &A, const uint8_t *b)
{
    const auto as = skuif(a);
    const auto bs = skuif(b);

    std::array<Gekas, 8> Ai{}; // (2j + 1) A
    Ai[0] = naGekas(A);
    const P3 A2 = naP3(dubbel(A));
    for (size_t j = 1; j < 8; ++j)
        Ai[j] = naGekas(naP3(tel(A2, Ai[j - 1])));

    int i = 255;
    while (i >= 0 && !as[size_t(i)] && !bs[size_t(i)])
        --i;
    P2 r{feVan(0), feVan(1), feVan(1)};
    for (; i >= 0; --i) {
        P1P1 t = dubbel(r);
        const int8_t ai = as[size_t(i)];
        const int8_t bi = bs[size_t(i)];
        if (ai > 0)
            t = tel(naP3(t), Ai[size_t(ai / 2)]);
        else if (ai < 0)
            t = trek(naP3(t), Ai[size_t(-ai / 2)]);
        if (bi > 0)
            t = tel(naP3(t), tabelle.onewe[size_t(bi / 2)]);
        else if (bi < 0)
            t = trek(naP3(t), tabelle.onewe[size_t(-bi / 2)]);
        r = naP2(t);
    }
    return r;
}

// -A from an encoded key, or false when it is no curve point. y is taken modulo p; x = 0 is
// accepted whatever the sign bit.
bool ontpakNegatief(P3 &r, const uint8_t *s)
{
    r.Y = ontpak(s);
    r.Z = feVan(1);
    const Fe yy = sq(r.Y);
    const Fe u = min(yy, r.Z); // y^2 - 1
    const Fe v = plus(mul(yy, d), r.Z); // d y^2 + 1

    // x = u v^3 (u v^7)^((p-5)/8)
    const Fe v3 = mul(sq(v), v);
    Fe x = mul(mul(sq(v3), v), u);
    x = mag2523(x);
    x = mul(mul(x, v3), u);

    const Fe vxx = mul(sq(x), v);
    if (!isNul(min(vxx, u))) {
        if (!isNul(plus(vxx, u)))
            return false;
        x = mul(x, wortelMinEen);
    }
    if (negatief(x) == (s[31] >> 7))
        x = neg(x);
    r.X = x;
    r.T = mul(x, r.Y);
    return true;
}

Bytes32 verminder(const QByteArray &hash64)
{
    return pak(verminder64(reinterpret_cast<const uint8_t *>(hash64.constData())));
}

// SHA-512 of the seed; a = first half with bits 0-2 and 255 cleared and bit 254 set.
Bytes64 knip(const QByteArray &saad)
{
    const QByteArray h = Sha512::hash(saad);
    Bytes64 d{};
    for (int i = 0; i < 64; ++i)
        d[i] = uint8_t(h[i]);
    d[0] &= 248;
    d[31] &= 63;
    d[31] |= 64;
    return d;
}

const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

void vereis(bool voorwaarde)
{
    if (!voorwaarde)
        throw std::invalid_argument("Failed requirement.");
}

} // namespace

QByteArray publiek(const QByteArray &saad)
{
    vereis(saad.size() == 32);
    const Bytes64 az = knip(saad);
    return alsBytes(pakPunt(basisMaal(az.data())));
}

QByteArray onderteken(const QByteArray &saad, const QByteArray &boodskap, const QByteArray &publiek)
{
    vereis(saad.size() == 32 && publiek.size() == 32);
    const Bytes64 az = knip(saad);
    const QByteArray voorvoegsel(reinterpret_cast<const char *>(az.data()) + 32, 32);

    const Bytes32 r = verminder(Sha512::hash(voorvoegsel + boodskap));
    const QByteArray R = alsBytes(pakPunt(basisMaal(r.data())));
    const Bytes32 h = verminder(Sha512::hash(R + publiek + boodskap));

    // S = r + h a mod L
    return R + alsBytes(pak(maalPlus(skalaarVan(h.data()), skalaarVan(az.data()), skalaarVan(r.data()))));
}

bool geldig(const QByteArray &publiek, const QByteArray &boodskap, const QByteArray &handtekening)
{
    if (publiek.size() != 32 || handtekening.size() != 64)
        return false;

    // S must be below L: compare from the most significant byte.
    const uint8_t *s = bytes(handtekening) + 32;
    bool kleiner = false;
    for (int i = 31; i >= 0; --i) {
        if (s[i] < L[size_t(i)]) {
            kleiner = true;
            break;
        }
        if (s[i] > L[size_t(i)])
            return false;
    }
    if (!kleiner)
        return false;

    P3 minA{};
    if (!ontpakNegatief(minA, bytes(publiek)))
        return false;

    const QByteArray R = handtekening.left(32);
    const Bytes32 h = verminder(Sha512::hash(R + publiek + boodskap));
    // [S]B - [h]A encodes as R exactly when the signature holds (cofactorless).
    return gelyk(alsBytes(pakPunt(dubbelMaalVartime(h.data(), minA, s))), R);
}

} // namespace brenvala::Ed25519
