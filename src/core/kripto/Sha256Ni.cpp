// SHA-256 compression with the SHA extensions: sha256rnds2 does two rounds on the state held as
// ABEF and CDGH, sha256msg1/msg2 extend the message schedule four words at a time.
// Compiled with -msha -msse4.1 and called only where the processor has them.
#include "core/kripto/Sha256Kern.h"
#include "core/kripto/Sha256Konst.h"

#include <immintrin.h>

namespace brenvala::Sha256::kern {
namespace {

// Four rounds 4i..4i+3 with message words m (already in the schedule).
#define BRENVALA_RONDES(i, m)                                                                                          \
    do {                                                                                                               \
        __m128i wk = _mm_add_epi32(m, _mm_load_si128(reinterpret_cast<const __m128i *>(K + 4 * (i))));                 \
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);                                                                  \
        wk = _mm_shuffle_epi32(wk, 0x0e);                                                                              \
        abef = _mm_sha256rnds2_epu32(abef, cdgh, wk);                                                                  \
    } while (0)

// W[4(i+1)..] from the partial sum in `volgende`, W[4(i-1)..] (`vorige`) and W[4i..] (`nou`).
#define BRENVALA_MSG2(volgende, vorige, nou)                                                                           \
    volgende = _mm_sha256msg2_epu32(_mm_add_epi32(volgende, _mm_alignr_epi8(nou, vorige, 4)), nou)

} // namespace

void shaNi(uint32_t *h, const uint8_t *blokke, size_t aantal)
{
    const __m128i bswap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h)); // a b c d
    __m128i cdgh = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + 4)); // e f g h
    t = _mm_shuffle_epi32(t, 0xb1);
    cdgh = _mm_shuffle_epi32(cdgh, 0x1b);
    __m128i abef = _mm_alignr_epi8(t, cdgh, 8);
    cdgh = _mm_blend_epi16(cdgh, t, 0xf0);

    for (; aantal > 0; --aantal, blokke += 64) {
        const __m128i abefVoor = abef;
        const __m128i cdghVoor = cdgh;
        const auto *p = reinterpret_cast<const __m128i *>(blokke);
        __m128i m0 = _mm_shuffle_epi8(_mm_loadu_si128(p), bswap);
        __m128i m1 = _mm_shuffle_epi8(_mm_loadu_si128(p + 1), bswap);
        __m128i m2 = _mm_shuffle_epi8(_mm_loadu_si128(p + 2), bswap);
        __m128i m3 = _mm_shuffle_epi8(_mm_loadu_si128(p + 3), bswap);

        // Group i uses slot i % 4; msg2 finishes slot (i + 1) % 4 for groups 3..14 and msg1
        // starts slot (i - 1) % 4 for groups 1..12.
        BRENVALA_RONDES(0, m0);
        BRENVALA_RONDES(1, m1);
        m0 = _mm_sha256msg1_epu32(m0, m1);
        BRENVALA_RONDES(2, m2);
        m1 = _mm_sha256msg1_epu32(m1, m2);
        BRENVALA_RONDES(3, m3);
        BRENVALA_MSG2(m0, m2, m3);
        m2 = _mm_sha256msg1_epu32(m2, m3);
        BRENVALA_RONDES(4, m0);
        BRENVALA_MSG2(m1, m3, m0);
        m3 = _mm_sha256msg1_epu32(m3, m0);
        BRENVALA_RONDES(5, m1);
        BRENVALA_MSG2(m2, m0, m1);
        m0 = _mm_sha256msg1_epu32(m0, m1);
        BRENVALA_RONDES(6, m2);
        BRENVALA_MSG2(m3, m1, m2);
        m1 = _mm_sha256msg1_epu32(m1, m2);
        BRENVALA_RONDES(7, m3);
        BRENVALA_MSG2(m0, m2, m3);
        m2 = _mm_sha256msg1_epu32(m2, m3);
        BRENVALA_RONDES(8, m0);
        BRENVALA_MSG2(m1, m3, m0);
        m3 = _mm_sha256msg1_epu32(m3, m0);
        BRENVALA_RONDES(9, m1);
        BRENVALA_MSG2(m2, m0, m1);
        m0 = _mm_sha256msg1_epu32(m0, m1);
        BRENVALA_RONDES(10, m2);
        BRENVALA_MSG2(m3, m1, m2);
        m1 = _mm_sha256msg1_epu32(m1, m2);
        BRENVALA_RONDES(11, m3);
        BRENVALA_MSG2(m0, m2, m3);
        m2 = _mm_sha256msg1_epu32(m2, m3);
        BRENVALA_RONDES(12, m0);
        BRENVALA_MSG2(m1, m3, m0);
        m3 = _mm_sha256msg1_epu32(m3, m0);
        BRENVALA_RONDES(13, m1);
        BRENVALA_MSG2(m2, m0, m1);
        BRENVALA_RONDES(14, m2);
        BRENVALA_MSG2(m3, m1, m2);
        BRENVALA_RONDES(15, m3);

        abef = _mm_add_epi32(abef, abefVoor);
        cdgh = _mm_add_epi32(cdgh, cdghVoor);
    }

    t = _mm_shuffle_epi32(abef, 0x1b); // f e b a
    cdgh = _mm_shuffle_epi32(cdgh, 0xb1); // d c h g
    _mm_storeu_si128(reinterpret_cast<__m128i *>(h), _mm_blend_epi16(t, cdgh, 0xf0)); // a b c d
    _mm_storeu_si128(reinterpret_cast<__m128i *>(h + 4), _mm_alignr_epi8(cdgh, t, 8)); // e f g h
}

} // namespace brenvala::Sha256::kern
