#include "core/kripto/Sha512.h"

#include <algorithm>
#include <cstring>

namespace brenvala::Sha512 {
namespace {

// First 64 bits of the fractional parts of the cube roots of the first 80 primes.
constexpr std::array<uint64_t, 80> K = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc,
    0x3956c25bf348b538, 0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118,
    0xd807aa98a3030242, 0x12835b0145706fbe, 0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2,
    0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235, 0xc19bf174cf692694,
    0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5,
    0x983e5152ee66dfab, 0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4,
    0xc6e00bf33da88fc2, 0xd5a79147930aa725, 0x06ca6351e003826f, 0x142929670a0e6e70,
    0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed, 0x53380d139d95b3df,
    0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30,
    0xd192e819d6ef5218, 0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8,
    0x19a4c116b8d2d0c8, 0x1e376c085141ab53, 0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8,
    0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373, 0x682e6ff3d6b2b8a3,
    0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b,
    0xca273eceea26619c, 0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178,
    0x06f067aa72176fba, 0x0a637dc5a2c898a6, 0x113f9804bef90dae, 0x1b710b35131c471b,
    0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc, 0x431d67c49c100d4c,
    0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817,
};

// First 64 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<uint64_t, 8> H0 = {
    0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
    0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179,
};

constexpr uint64_t rotr(uint64_t x, int n) { return (x >> n) | (x << (64 - n)); }

uint64_t laaiBe(const uint8_t *p)
{
    uint64_t w = 0;
    for (int i = 0; i < 8; ++i)
        w = (w << 8) | p[i];
    return w;
}

void stoorBe(uint8_t *p, uint64_t w)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = uint8_t(w);
        w >>= 8;
    }
}

// Round t: T1 = h + S1(e) + Ch(e,f,g) + K[t] + W[t]; d += T1; h = T1 + S0(a) + Maj(a,b,c). The
// eight variables stay in place and change roles from round to round.
#define BRENVALA_RONDE(a, b, c, d, e, f, g, h, t, w)                                               \
    do {                                                                                           \
        const uint64_t t1 = h + (rotr(e, 14) ^ rotr(e, 18) ^ rotr(e, 41)) + (g ^ (e & (f ^ g))) + K[t] + (w); \
        d += t1;                                                                                   \
        h = t1 + (rotr(a, 28) ^ rotr(a, 34) ^ rotr(a, 39)) + ((a & b) | (c & (a | b)));            \
    } while (0)

// W[t] for t >= 16 in a ring of 16: W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16].
#define BRENVALA_W(w, t)                                                                           \
    (w[(t) & 15] += (rotr(w[((t) - 2) & 15], 19) ^ rotr(w[((t) - 2) & 15], 61) ^ (w[((t) - 2) & 15] >> 6)) \
                    + w[((t) - 7) & 15]                                                            \
                    + (rotr(w[((t) - 15) & 15], 1) ^ rotr(w[((t) - 15) & 15], 8) ^ (w[((t) - 15) & 15] >> 7)))

#define BRENVALA_ACHT(t, W)                                                                        \
    BRENVALA_RONDE(a, b, c, d, e, f, g, h, (t) + 0, W((t) + 0));                                   \
    BRENVALA_RONDE(h, a, b, c, d, e, f, g, (t) + 1, W((t) + 1));                                   \
    BRENVALA_RONDE(g, h, a, b, c, d, e, f, (t) + 2, W((t) + 2));                                   \
    BRENVALA_RONDE(f, g, h, a, b, c, d, e, (t) + 3, W((t) + 3));                                   \
    BRENVALA_RONDE(e, f, g, h, a, b, c, d, (t) + 4, W((t) + 4));                                   \
    BRENVALA_RONDE(d, e, f, g, h, a, b, c, (t) + 5, W((t) + 5));                                   \
    BRENVALA_RONDE(c, d, e, f, g, h, a, b, (t) + 6, W((t) + 6));                                   \
    BRENVALA_RONDE(b, c, d, e, f, g, h, a, (t) + 7, W((t) + 7))

void pers(std::array<uint64_t, 8> &s, const uint8_t *blokke, size_t aantal)
{
    for (; aantal > 0; --aantal, blokke += 128) {
        uint64_t w[16];
        for (int t = 0; t < 16; ++t)
            w[t] = laaiBe(blokke + 8 * t);
        uint64_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
#define BRENVALA_LEES(t) w[t]
#define BRENVALA_REKEN(t) BRENVALA_W(w, t)
        BRENVALA_ACHT(0, BRENVALA_LEES);
        BRENVALA_ACHT(8, BRENVALA_LEES);
        BRENVALA_ACHT(16, BRENVALA_REKEN);
        BRENVALA_ACHT(24, BRENVALA_REKEN);
        BRENVALA_ACHT(32, BRENVALA_REKEN);
        BRENVALA_ACHT(40, BRENVALA_REKEN);
        BRENVALA_ACHT(48, BRENVALA_REKEN);
        BRENVALA_ACHT(56, BRENVALA_REKEN);
        BRENVALA_ACHT(64, BRENVALA_REKEN);
        BRENVALA_ACHT(72, BRENVALA_REKEN);
#undef BRENVALA_LEES
#undef BRENVALA_REKEN
        s[0] += a; s[1] += b; s[2] += c; s[3] += d;
        s[4] += e; s[5] += f; s[6] += g; s[7] += h;
    }
}

} // namespace

Stroom::Stroom() : m_h(H0), m_blok{} {}

Stroom &Stroom::voegBy(const void *data, size_t n)
{
    const auto *p = static_cast<const uint8_t *>(data);
    size_t gebruik = size_t(m_lengte % 128);
    m_lengte += n;
    if (gebruik > 0) {
        const size_t stuk = std::min(n, 128 - gebruik);
        std::memcpy(m_blok.data() + gebruik, p, stuk);
        p += stuk;
        n -= stuk;
        gebruik += stuk;
        if (gebruik < 128)
            return *this;
        pers(m_h, m_blok.data(), 1);
    }
    if (n >= 128) {
        pers(m_h, p, n / 128);
        p += n & ~size_t(127);
        n &= 127;
    }
    if (n > 0)
        std::memcpy(m_blok.data(), p, n);
    return *this;
}

std::array<uint8_t, 64> Stroom::klaar()
{
    // 0x80, zeros, and the 128-bit bit length (high half from the byte count's top bits) end
    // the last block (or one more).
    size_t gebruik = size_t(m_lengte % 128);
    m_blok[gebruik++] = 0x80;
    if (gebruik > 112) {
        std::memset(m_blok.data() + gebruik, 0, 128 - gebruik);
        pers(m_h, m_blok.data(), 1);
        gebruik = 0;
    }
    std::memset(m_blok.data() + gebruik, 0, 112 - gebruik);
    stoorBe(m_blok.data() + 112, m_lengte >> 61);
    stoorBe(m_blok.data() + 120, m_lengte << 3);
    pers(m_h, m_blok.data(), 1);

    std::array<uint8_t, 64> uit{};
    for (int i = 0; i < 8; ++i)
        stoorBe(uit.data() + 8 * i, m_h[size_t(i)]);
    *this = Stroom();
    return uit;
}

QByteArray hash(const QByteArray &data)
{
    const auto d = Stroom().voegBy(data).klaar();
    return QByteArray(reinterpret_cast<const char *>(d.data()), qsizetype(d.size()));
}

} // namespace brenvala::Sha512
