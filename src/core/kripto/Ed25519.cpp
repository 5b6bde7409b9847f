#include "core/kripto/Ed25519.h"

#include "core/kripto/Gelyk.h"
#include "core/kripto/Sha512.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace brenvala::Ed25519 {
namespace {

// Field GF(p), p = 2^255 - 19: sixteen 16-bit limbs, lowest first, in signed 64-bit words
// so sums and differences may run over between carry passes.
using Fe = std::array<int64_t, 16>;
// Extended twisted-Edwards point (X, Y, Z, T) on -x^2 + y^2 = 1 + d x^2 y^2, x = X/Z, y = Y/Z, xy = T/Z.
using Punt = std::array<Fe, 4>;
using Bytes32 = std::array<uint8_t, 32>;
using Bytes64 = std::array<uint8_t, 64>;

Fe gf(std::initializer_list<int64_t> limbs)
{
    Fe o{};
    size_t i = 0;
    for (int64_t l : limbs)
        o[i++] = l;
    return o;
}

Punt punt() { return Punt{}; }

struct Konstantes
{
    Fe nul = gf({});
    Fe een = gf({1});
    // d = -121665/121666
    Fe d = gf({0x78a3, 0x1359, 0x4dca, 0x75eb, 0xd8ab, 0x4141, 0x0a4d, 0x0070,
               0xe898, 0x7779, 0x4079, 0x8cc7, 0xfe73, 0x2b6f, 0x6cee, 0x5203});
    Fe d2 = gf({0xf159, 0x26b2, 0x9b94, 0xebd6, 0xb156, 0x8283, 0x149a, 0x00e0,
                0xd130, 0xeef3, 0x80f2, 0x198e, 0xfce7, 0x56df, 0xd9dc, 0x2406});
    // Base point B: y = 4/5, x positive (even).
    Fe bx = gf({0xd51a, 0x8f25, 0x2d60, 0xc956, 0xa7b2, 0x9525, 0xc760, 0x692c,
                0xdc5c, 0xfdd6, 0xe231, 0xc0a4, 0x53fe, 0xcd6e, 0x36d3, 0x2169});
    Fe by = gf({0x6658, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666,
                0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666});
    // sqrt(-1) = 2^((p-1)/4)
    Fe wortelMinEen = gf({0xa0b0, 0x4a0e, 0x1b27, 0xc4ee, 0xe478, 0xad2f, 0x1806, 0x2f43,
                          0xd7a7, 0x3dfb, 0x0099, 0x2b4d, 0xdf0b, 0x4fc1, 0x2480, 0x2b83});
    // L = 2^252 + 27742317777372353535851937790883648493, little-endian bytes.
    std::array<int64_t, 32> L = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58,
                                 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
                                 0,    0,    0,    0,    0,    0,    0,    0,
                                 0,    0,    0,    0,    0,    0,    0,    0x10};
};

const Konstantes &k()
{
    static const Konstantes konstantes; // built once, thread-safe
    return konstantes;
}

// One carry pass: limbs back to 16 bits, the carry out of limb 15 folded in as 38 (2^256 = 38 mod p).
void dra(Fe &o)
{
    for (int i = 0; i < 16; ++i) {
        o[i] += int64_t(1) << 16;
        const int64_t c = o[i] >> 16;
        if (i < 15)
            o[i + 1] += c - 1;
        else
            o[0] += 38 * (c - 1);
        o[i] -= c * 65536;
    }
}

// Swaps p and q when b is 1, by masking.
void kies(Fe &p, Fe &q, int64_t b)
{
    const int64_t masker = -b;
    for (int i = 0; i < 16; ++i) {
        const int64_t t = masker & (p[i] ^ q[i]);
        p[i] ^= t;
        q[i] ^= t;
    }
}

// The unique value below p, as 32 little-endian bytes.
Bytes32 pak(const Fe &n)
{
    Fe t = n;
    dra(t);
    dra(t);
    dra(t);
    for (int ronde = 0; ronde < 2; ++ronde) {
        // m = t - p with borrows; keep m unless it went negative.
        Fe m{};
        m[0] = t[0] - 0xffed;
        for (int i = 1; i < 15; ++i) {
            m[i] = t[i] - 0xffff - ((m[i - 1] >> 16) & 1);
            m[i - 1] &= 0xffff;
        }
        m[15] = t[15] - 0x7fff - ((m[14] >> 16) & 1);
        const int64_t negatief = (m[15] >> 16) & 1;
        m[14] &= 0xffff;
        kies(t, m, 1 - negatief);
    }
    Bytes32 o{};
    for (int i = 0; i < 16; ++i) {
        o[2 * i] = uint8_t(t[i] & 0xff);
        o[2 * i + 1] = uint8_t((t[i] >> 8) & 0xff);
    }
    return o;
}

QByteArray alsBytes(const Bytes32 &b) { return QByteArray(reinterpret_cast<const char *>(b.data()), 32); }

bool verskil(const Fe &a, const Fe &b) { return !gelyk(alsBytes(pak(a)), alsBytes(pak(b))); }

uint8_t pariteit(const Fe &a) { return pak(a)[0] & 1; }

// y from 255 bits; a value of p or more is taken as is (reduced later).
Fe ontpak(const uint8_t *n)
{
    Fe o{};
    for (int i = 0; i < 16; ++i)
        o[i] = int64_t(n[2 * i]) + (int64_t(n[2 * i + 1]) << 8);
    o[15] &= 0x7fff;
    return o;
}

Fe A(const Fe &a, const Fe &b)
{
    Fe o{};
    for (int i = 0; i < 16; ++i)
        o[i] = a[i] + b[i];
    return o;
}

Fe Z(const Fe &a, const Fe &b)
{
    Fe o{};
    for (int i = 0; i < 16; ++i)
        o[i] = a[i] - b[i];
    return o;
}

// Schoolbook product into 31 limbs, limbs 16..30 folded back times 38.
Fe M(const Fe &a, const Fe &b)
{
    std::array<int64_t, 31> t{};
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            t[i + j] += a[i] * b[j];
    for (int i = 0; i < 15; ++i)
        t[i] += 38 * t[i + 16];
    Fe o{};
    for (int i = 0; i < 16; ++i)
        o[i] = t[i];
    dra(o);
    dra(o);
    return o;
}

Fe S(const Fe &a) { return M(a, a); }

// a^(p-2) = 1/a
Fe inverteer(const Fe &a)
{
    Fe c = a;
    for (int i = 253; i >= 0; --i) {
        c = S(c);
        if (i != 2 && i != 4)
            c = M(c, a);
    }
    return c;
}

// a^((p-5)/8), the core of the square root
Fe mag2523(const Fe &a)
{
    Fe c = a;
    for (int i = 250; i >= 0; --i) {
        c = S(c);
        if (i != 1)
            c = M(c, a);
    }
    return c;
}

// p += q in extended coordinates (complete, so it also doubles), with 2d.
void tel(Punt &p, const Punt &q)
{
    const Fe a = M(Z(p[1], p[0]), Z(q[1], q[0]));
    const Fe b = M(A(p[0], p[1]), A(q[0], q[1]));
    const Fe c = M(M(p[3], q[3]), k().d2);
    Fe d = M(p[2], q[2]);
    d = A(d, d);
    const Fe e = Z(b, a);
    const Fe f = Z(d, c);
    const Fe g = A(d, c);
    const Fe h = A(b, a);
    p[0] = M(e, f);
    p[1] = M(h, g);
    p[2] = M(g, f);
    p[3] = M(e, h);
}

void ruil(Punt &p, Punt &q, uint8_t bit)
{
    for (int i = 0; i < 4; ++i)
        kies(p[i], q[i], bit);
}

// [s]q by a ladder over bits 255..0: the same additions whatever the bits.
Punt skalaarMaal(Punt q, const uint8_t *s)
{
    Punt p = punt();
    p[1] = k().een;
    p[2] = k().een;
    for (int i = 255; i >= 0; --i) {
        const auto bit = uint8_t((s[i / 8] >> (i & 7)) & 1);
        ruil(p, q, bit);
        tel(q, p);
        tel(p, p);
        ruil(p, q, bit);
    }
    return p;
}

Punt skalaarBasis(const uint8_t *s)
{
    Punt b = punt();
    b[0] = k().bx;
    b[1] = k().by;
    b[2] = k().een;
    b[3] = M(k().bx, k().by);
    return skalaarMaal(b, s);
}

Bytes32 pakPunt(const Punt &p)
{
    const Fe zi = inverteer(p[2]);
    const Fe x = M(p[0], zi);
    const Fe y = M(p[1], zi);
    Bytes32 r = pak(y);
    r[31] ^= uint8_t(pariteit(x) << 7);
    return r;
}

// x mod L for a 64-limb number in radix 2^8, written as 32 bytes.
Bytes32 modL(std::array<int64_t, 64> &x)
{
    const auto &L = k().L;
    for (int i = 63; i >= 32; --i) {
        int64_t carry = 0;
        int j = i - 32;
        for (; j < i - 12; ++j) {
            x[j] += carry - 16 * x[i] * L[j - (i - 32)];
            carry = (x[j] + 128) >> 8;
            x[j] -= carry * 256;
        }
        x[j] += carry;
        x[i] = 0;
    }
    int64_t carry = 0;
    for (int j = 0; j < 32; ++j) {
        x[j] += carry - (x[31] >> 4) * L[j];
        carry = x[j] >> 8;
        x[j] &= 255;
    }
    for (int j = 0; j < 32; ++j)
        x[j] -= carry * L[j];
    Bytes32 r{};
    for (int i = 0; i < 32; ++i) {
        x[i + 1] += x[i] >> 8;
        r[i] = uint8_t(x[i] & 255);
    }
    return r;
}

Bytes32 verminder(const QByteArray &hash64)
{
    std::array<int64_t, 64> x{};
    for (int i = 0; i < 64; ++i)
        x[i] = uint8_t(hash64[i]);
    return modL(x);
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

// -A from an encoded key, or false when it is no curve point.
bool ontpakNegatief(Punt &r, const uint8_t *p)
{
    const auto &c = k();
    r[2] = c.een;
    r[1] = ontpak(p);
    Fe num = S(r[1]);
    Fe den = M(num, c.d);
    num = Z(num, r[2]);  // y^2 - 1
    den = A(r[2], den);  // d y^2 + 1

    // x = num * den^3 * (num * den^7)^((p-5)/8)
    const Fe den2 = S(den);
    const Fe den4 = S(den2);
    const Fe den6 = M(den4, den2);
    Fe t = M(M(den6, num), den);
    t = mag2523(t);
    t = M(M(M(t, num), den), den);
    r[0] = M(t, den);

    if (verskil(M(S(r[0]), den), num))
        r[0] = M(r[0], c.wortelMinEen);
    if (verskil(M(S(r[0]), den), num))
        return false;

    if (pariteit(r[0]) == (p[31] >> 7))
        r[0] = Z(c.nul, r[0]);
    r[3] = M(r[0], r[1]);
    return true;
}

const uint8_t *bytes(const QByteArray &a) { return reinterpret_cast<const uint8_t *>(a.constData()); }

void vereis(bool voorwaarde)
{
    if (!voorwaarde)
        throw std::invalid_argument("Failed requirement.");
}

} // namespace

QByteArray publiek(const QByteArray &saad)
{
    vereis(saad.size() == 32);
    const Bytes64 d = knip(saad);
    return alsBytes(pakPunt(skalaarBasis(d.data())));
}

QByteArray onderteken(const QByteArray &saad, const QByteArray &boodskap, const QByteArray &publiek)
{
    vereis(saad.size() == 32 && publiek.size() == 32);
    const Bytes64 d = knip(saad);
    const QByteArray voorvoegsel(reinterpret_cast<const char *>(d.data()) + 32, 32);

    const Bytes32 r = verminder(Sha512::hash(voorvoegsel + boodskap));
    const QByteArray R = alsBytes(pakPunt(skalaarBasis(r.data())));
    const Bytes32 h = verminder(Sha512::hash(R + publiek + boodskap));

    // S = r + h * a mod L
    std::array<int64_t, 64> x{};
    for (int i = 0; i < 32; ++i)
        x[i] = r[i];
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            x[i + j] += int64_t(d[i]) * int64_t(h[j]);
    return R + alsBytes(modL(x));
}

bool geldig(const QByteArray &publiek, const QByteArray &boodskap, const QByteArray &handtekening)
{
    if (publiek.size() != 32 || handtekening.size() != 64)
        return false;

    // S must be below L: compare from the most significant byte.
    const uint8_t *s = bytes(handtekening) + 32;
    const auto &L = k().L;
    bool kleiner = false;
    for (int i = 31; i >= 0; --i) {
        if (s[i] < L[i]) {
            kleiner = true;
            break;
        }
        if (s[i] > L[i])
            return false;
    }
    if (!kleiner)
        return false;

    Punt minA = punt();
    if (!ontpakNegatief(minA, bytes(publiek)))
        return false;

    const QByteArray R = handtekening.left(32);
    const Bytes32 h = verminder(Sha512::hash(R + publiek + boodskap));
    Punt p = skalaarMaal(minA, h.data());
    tel(p, skalaarBasis(s));
    return gelyk(alsBytes(pakPunt(p)), R);
}

} // namespace brenvala::Ed25519
