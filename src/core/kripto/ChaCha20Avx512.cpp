// ChaCha20, 16 blocks at once: vector lane j holds block j's word, so a round is the scalar
// round on 16 blocks; a 16 x 16 transpose of the words puts the blocks back in byte order.
// Compiled with -mavx512f and called only where the processor has it.
#include "core/kripto/ChaCha20Kern.h"

#include <immintrin.h>

// GCC 12 takes the deliberately undefined pass-through of _mm512_rol_epi32 for an uninitialised
// read once the intrinsic is inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace brenvala::ChaCha20::kern {
namespace {

#define BRENVALA_QR(a, b, c, d)                                                                                        \
    a = _mm512_add_epi32(a, b);                                                                                        \
    d = _mm512_rol_epi32(_mm512_xor_si512(d, a), 16);                                                                  \
    c = _mm512_add_epi32(c, d);                                                                                        \
    b = _mm512_rol_epi32(_mm512_xor_si512(b, c), 12);                                                                  \
    a = _mm512_add_epi32(a, b);                                                                                        \
    d = _mm512_rol_epi32(_mm512_xor_si512(d, a), 8);                                                                   \
    c = _mm512_add_epi32(c, d);                                                                                        \
    b = _mm512_rol_epi32(_mm512_xor_si512(b, c), 7)

} // namespace

size_t avx512(uint32_t *toestand, const uint8_t *in, uint8_t *uit, size_t n)
{
    const __m512i tel = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m512i s[16];
    for (int i = 0; i < 16; ++i)
        s[i] = _mm512_set1_epi32(int(toestand[i]));
    size_t klaar = 0;
    for (; n - klaar >= 1024; klaar += 1024) {
        s[12] = _mm512_add_epi32(_mm512_set1_epi32(int(toestand[12])), tel);
        __m512i x0 = s[0], x1 = s[1], x2 = s[2], x3 = s[3], x4 = s[4], x5 = s[5], x6 = s[6], x7 = s[7];
        __m512i x8 = s[8], x9 = s[9], x10 = s[10], x11 = s[11], x12 = s[12], x13 = s[13], x14 = s[14], x15 = s[15];
        for (int ronde = 0; ronde < 10; ++ronde) {
            BRENVALA_QR(x0, x4, x8, x12);
            BRENVALA_QR(x1, x5, x9, x13);
            BRENVALA_QR(x2, x6, x10, x14);
            BRENVALA_QR(x3, x7, x11, x15);
            BRENVALA_QR(x0, x5, x10, x15);
            BRENVALA_QR(x1, x6, x11, x12);
            BRENVALA_QR(x2, x7, x8, x13);
            BRENVALA_QR(x3, x4, x9, x14);
        }
        __m512i x[16] = {x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15};
        for (int i = 0; i < 16; ++i)
            x[i] = _mm512_add_epi32(x[i], s[i]);

        // Within each 128-bit lane L, group g (words 4g..4g+3) ends as u[g][k] = those words
        // of block 4L + k.
        __m512i u[4][4];
        for (int g = 0; g < 4; ++g) {
            const __m512i t0 = _mm512_unpacklo_epi32(x[4 * g], x[4 * g + 1]);
            const __m512i t1 = _mm512_unpackhi_epi32(x[4 * g], x[4 * g + 1]);
            const __m512i t2 = _mm512_unpacklo_epi32(x[4 * g + 2], x[4 * g + 3]);
            const __m512i t3 = _mm512_unpackhi_epi32(x[4 * g + 2], x[4 * g + 3]);
            u[g][0] = _mm512_unpacklo_epi64(t0, t2);
            u[g][1] = _mm512_unpackhi_epi64(t0, t2);
            u[g][2] = _mm512_unpacklo_epi64(t1, t3);
            u[g][3] = _mm512_unpackhi_epi64(t1, t3);
        }
        // Block 4L + k is lane L of u[0][k], u[1][k], u[2][k], u[3][k].
        const uint8_t *bron = in + klaar;
        uint8_t *doel = uit + klaar;
        for (int k = 0; k < 4; ++k) {
            const __m512i a0 = _mm512_shuffle_i32x4(u[0][k], u[1][k], 0x44);
            const __m512i a1 = _mm512_shuffle_i32x4(u[0][k], u[1][k], 0xee);
            const __m512i a2 = _mm512_shuffle_i32x4(u[2][k], u[3][k], 0x44);
            const __m512i a3 = _mm512_shuffle_i32x4(u[2][k], u[3][k], 0xee);
            const __m512i blok[4] = {_mm512_shuffle_i32x4(a0, a2, 0x88), _mm512_shuffle_i32x4(a0, a2, 0xdd),
                                     _mm512_shuffle_i32x4(a1, a3, 0x88), _mm512_shuffle_i32x4(a1, a3, 0xdd)};
            for (int l = 0; l < 4; ++l) {
                const size_t af = size_t(64 * (4 * l + k));
                const __m512i m = _mm512_loadu_si512(bron + af);
                _mm512_storeu_si512(doel + af, _mm512_xor_si512(m, blok[l]));
            }
        }
        toestand[12] += 16;
    }
    return klaar;
}

} // namespace brenvala::ChaCha20::kern
