/*
 * Hashes a byte stream with SHA-256: voegBy passes data on to pers in 64-byte blocks, which
 * updates the eight-word state, and klaar closes the message, writes the state out big-endian and
 * resets the stream. The compression is the portable code here or, in builds with
 * BRENVALA_KRIPTO_X86, the SHA-instruction kernel, picked once per process at the first block.
 * Both take the state as a..h in order, so the rest of the code does not depend on the choice.
 */
#include "core/kripto/Sha256.h"

#include "core/kripto/Blokstroom.h"
#include "core/kripto/Sha256Konst.h"
#include "core/kripto/Verwerker.h"

#if defined(BRENVALA_KRIPTO_X86)
#include "core/kripto/Sha256Kern.h"
#endif

namespace brenvala::Sha256 {
namespace {

using kern::K;

// First 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<uint32_t, 8> H0 = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// n must lie in 1..31, since n = 0 would shift left by 32, which is undefined for a 32-bit value.
// The callers here use 2 to 25.
constexpr uint32_t rotr(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// Built from single bytes, so neither the alignment of p nor the host's byte order matters: 61 62
// 63 80 gives 0x61626380.
uint32_t laaiBe(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void stoorBe(uint8_t *p, uint32_t w)
{
    p[0] = uint8_t(w >> 24);
    p[1] = uint8_t(w >> 16);
    p[2] = uint8_t(w >> 8);
    p[3] = uint8_t(w);
}

// Round t: T1 = h + S1(e) + Ch(e,f,g) + K[t] + W[t]; d += T1; h = T1 + S0(a) + Maj(a,b,c). The
// eight variables stay in place and change roles from round to round.
#define BRENVALA_RONDE(a, b, c, d, e, f, g, h, t, w)                                                                   \
    do {                                                                                                               \
        const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + (g ^ (e & (f ^ g))) + K[t] + (w);           \
        d += t1;                                                                                                       \
        h = t1 + (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) | (c & (a | b)));                                 \
    } while (0)

// W[t] for t >= 16 in a ring of 16: W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16].
#define BRENVALA_W(w, t)                                                                                               \
    (w[(t)&15] += (rotr(w[((t)-2) & 15], 17) ^ rotr(w[((t)-2) & 15], 19) ^ (w[((t)-2) & 15] >> 10)) + w[((t)-7) & 15]  \
         + (rotr(w[((t)-15) & 15], 7) ^ rotr(w[((t)-15) & 15], 18) ^ (w[((t)-15) & 15] >> 3)))

// Each round writes its new a into the variable named h, so the next call lists that one first;
// after eight rounds the names are back in place and the next group can start alike. W must be
// expanded once per round, because BRENVALA_W changes the ring.
#define BRENVALA_ACHT(t, W)                                                                                            \
    BRENVALA_RONDE(a, b, c, d, e, f, g, h, (t) + 0, W((t) + 0));                                                       \
    BRENVALA_RONDE(h, a, b, c, d, e, f, g, (t) + 1, W((t) + 1));                                                       \
    BRENVALA_RONDE(g, h, a, b, c, d, e, f, (t) + 2, W((t) + 2));                                                       \
    BRENVALA_RONDE(f, g, h, a, b, c, d, e, (t) + 3, W((t) + 3));                                                       \
    BRENVALA_RONDE(e, f, g, h, a, b, c, d, (t) + 4, W((t) + 4));                                                       \
    BRENVALA_RONDE(d, e, f, g, h, a, b, c, (t) + 5, W((t) + 5));                                                       \
    BRENVALA_RONDE(c, d, e, f, g, h, a, b, (t) + 6, W((t) + 6));                                                       \
    BRENVALA_RONDE(b, c, d, e, f, g, h, a, (t) + 7, W((t) + 7))

void draagbaar(uint32_t *s, const uint8_t *blokke, size_t aantal)
{
    for (; aantal > 0; --aantal, blokke += 64) {
        uint32_t w[16];
        for (int t = 0; t < 16; ++t)
            w[t] = laaiBe(blokke + 4 * t);
        uint32_t a = s[0], b = s[1], c = s[2], d = s[3], e = s[4], f = s[5], g = s[6], h = s[7];
#define BRENVALA_LEES(t) w[t]
#define BRENVALA_REKEN(t) BRENVALA_W(w, t)
        BRENVALA_ACHT(0, BRENVALA_LEES);
        BRENVALA_ACHT(8, BRENVALA_LEES);
        // From here each new word overwrites the one 16 rounds older, at that word's last use, so
        // the rounds must run in order. W[16] goes into w[0], computed from w[14], w[9], w[1] and
        // the old w[0].
        BRENVALA_ACHT(16, BRENVALA_REKEN);
        BRENVALA_ACHT(24, BRENVALA_REKEN);
        BRENVALA_ACHT(32, BRENVALA_REKEN);
        BRENVALA_ACHT(40, BRENVALA_REKEN);
        BRENVALA_ACHT(48, BRENVALA_REKEN);
        BRENVALA_ACHT(56, BRENVALA_REKEN);
#undef BRENVALA_LEES
#undef BRENVALA_REKEN
        // The sums wrap modulo 2^32 and are the starting values for the next block.
        s[0] += a;
        s[1] += b;
        s[2] += c;
        s[3] += d;
        s[4] += e;
        s[5] += f;
        s[6] += g;
        s[7] += h;
    }
}

using Pers = void (*)(uint32_t *, const uint8_t *, size_t);

Pers kies()
{
#if defined(BRENVALA_KRIPTO_X86)
    if (kripto::verwerker().shaNi)
        return kern::shaNi;
#endif
    return draagbaar;
}

void pers(std::array<uint32_t, 8> &h, const uint8_t *blokke, size_t aantal)
{
    // A local static is initialised once even when several threads hash at the same time, so they
    // all get the same function.
    static const Pers gekies = kies();
    gekies(h.data(), blokke, aantal);
}

} // namespace

Stroom::Stroom() : m_h(H0), m_blok{} {}

Stroom &Stroom::voegBy(const void *data, size_t n)
{
    kripto::voegBlokkeBy(m_blok, m_lengte, data, n,
                         [this](const uint8_t *blokke, size_t aantal) { pers(m_h, blokke, aantal); });
    return *this;
}

std::array<uint8_t, 32> Stroom::klaar()
{
    // Padding still compresses one or two blocks, so m_h is the digest only after this call. With
    // 55 bytes pending, the 0x80 byte and the 8-byte length just fill one block; with 56 a second
    // is needed.
    kripto::sluitBlokkeAf<8>(m_blok, m_lengte,
                             [this](const uint8_t *blokke, size_t aantal) { pers(m_h, blokke, aantal); });
    std::array<uint8_t, 32> uit{};
    for (int i = 0; i < 8; ++i)
        stoorBe(uit.data() + 4 * i, m_h[size_t(i)]);
    *this = Stroom();
    return uit;
}

QByteArray hash(const QByteArray &data)
{
    const auto d = Stroom().voegBy(data).klaar();
    return QByteArray(reinterpret_cast<const char *>(d.data()), qsizetype(d.size()));
}

// Repeats the test in kies, so the two must change together for the name to match the compression
// in use.
const char *pad()
{
#if defined(BRENVALA_KRIPTO_X86)
    if (kripto::verwerker().shaNi)
        return "shani";
#endif
    return "draagbaar";
}

} // namespace brenvala::Sha256
