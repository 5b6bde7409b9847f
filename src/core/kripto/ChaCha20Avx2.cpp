// ChaCha20, 8 blocks at once: vector lane j holds block j's word, so a round is the scalar
// round on 8 blocks; a transpose of the words puts the blocks back in byte order.
// Compiled with -mavx2 and called only where the processor has it.
#include "core/kripto/ChaCha20Kern.h"

#include <immintrin.h>

namespace brenvala::ChaCha20::kern {
namespace {

// Rotations by whole bytes are byte shuffles; the others shift twice.
#define BRENVALA_ROL(v, n) _mm256_or_si256(_mm256_slli_epi32(v, n), _mm256_srli_epi32(v, 32 - (n)))
// Uses rot16 and rot8 by name, so both must be in scope wherever it is expanded. The steps are
// those of the scalar quarter round, applied to eight lanes.
#define BRENVALA_QR(a, b, c, d)                                                                                        \
    a = _mm256_add_epi32(a, b);                                                                                        \
    d = _mm256_shuffle_epi8(_mm256_xor_si256(d, a), rot16);                                                            \
    c = _mm256_add_epi32(c, d);                                                                                        \
    b = _mm256_xor_si256(b, c);                                                                                        \
    b = BRENVALA_ROL(b, 12);                                                                                           \
    a = _mm256_add_epi32(a, b);                                                                                        \
    d = _mm256_shuffle_epi8(_mm256_xor_si256(d, a), rot8);                                                             \
    c = _mm256_add_epi32(c, d);                                                                                        \
    b = _mm256_xor_si256(b, c);                                                                                        \
    b = BRENVALA_ROL(b, 7)

} // namespace

// With fewer than 512 bytes it returns 0 and leaves the state as it was. Of the state only word 12
// is written. Loads and stores are unaligned, so the buffers need no alignment, and in may equal
// uit because each 32-byte piece is read before the same offset is written.
size_t avx2(uint32_t *toestand, const uint8_t *in, uint8_t *uit, size_t n)
{
    // Each index names the source byte for its position. Taking bytes 2, 3, 0, 1 of a
    // little-endian word swaps its halves: 0x44332211 becomes 0x22114433. The shuffle works inside
    // 128-bit lanes, so the 16 indices appear twice.
    const __m256i rot16 = _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13, 2, 3, 0, 1, 6, 7, 4, 5,
                                           10, 11, 8, 9, 14, 15, 12, 13);
    // Bytes 3, 0, 1, 2 move the top byte to the bottom: 0x44332211 becomes 0x33221144.
    const __m256i rot8 = _mm256_setr_epi8(3, 0, 1, 2, 7, 4, 5, 6, 11, 8, 9, 10, 15, 12, 13, 14, 3, 0, 1, 2, 7, 4, 5, 6,
                                          11, 8, 9, 10, 15, 12, 13, 14);
    const __m256i tel = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i s[16];
    // All eight lanes get the same word; s[12] is replaced at the start of each group, because
    // there the lanes must differ.
    for (int i = 0; i < 16; ++i)
        s[i] = _mm256_set1_epi32(int(toestand[i]));
    size_t klaar = 0;
    // klaar grows by 512 only when that much remains, so the unsigned subtraction cannot go below
    // zero.
    for (; n - klaar >= 512; klaar += 512) {
        // Lane j gets counter + j, and each lane wraps on its own: from 0xfffffffe the lanes hold
        // 0xfffffffe, 0xffffffff, 0, 1 and so on up to 5.
        s[12] = _mm256_add_epi32(_mm256_set1_epi32(int(toestand[12])), tel);
        __m256i x0 = s[0], x1 = s[1], x2 = s[2], x3 = s[3], x4 = s[4], x5 = s[5], x6 = s[6], x7 = s[7];
        __m256i x8 = s[8], x9 = s[9], x10 = s[10], x11 = s[11], x12 = s[12], x13 = s[13], x14 = s[14], x15 = s[15];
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
        __m256i x[16] = {x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15};
        // s[12] still holds the per-lane counters here, so each block adds its own counter and not
        // the first block's.
        for (int i = 0; i < 16; ++i)
            x[i] = _mm256_add_epi32(x[i], s[i]);

        // Within each 128-bit lane L, group g (words 4g..4g+3) ends as u[g][k] = those words
        // of block 4L + k.
        __m256i u[4][4];
        // For g = 0 in the low lane, t0 holds words 0 and 1 of block 0, then of block 1, and t2
        // holds words 2 and 3 likewise. Joining their low halves gives words 0..3 of block 0, and
        // joining their high halves gives those of block 1.
        for (int g = 0; g < 4; ++g) {
            const __m256i t0 = _mm256_unpacklo_epi32(x[4 * g], x[4 * g + 1]);
            const __m256i t1 = _mm256_unpackhi_epi32(x[4 * g], x[4 * g + 1]);
            const __m256i t2 = _mm256_unpacklo_epi32(x[4 * g + 2], x[4 * g + 3]);
            const __m256i t3 = _mm256_unpackhi_epi32(x[4 * g + 2], x[4 * g + 3]);
            u[g][0] = _mm256_unpacklo_epi64(t0, t2);
            u[g][1] = _mm256_unpackhi_epi64(t0, t2);
            u[g][2] = _mm256_unpacklo_epi64(t1, t3);
            u[g][3] = _mm256_unpackhi_epi64(t1, t3);
        }
        const uint8_t *bron = in + klaar;
        uint8_t *doel = uit + klaar;
        for (int k = 0; k < 4; ++k) {
            // Block k: low lanes of u[0..3][k]; block 4 + k: the high lanes.
            const __m256i stuk[4] = {
                _mm256_permute2x128_si256(u[0][k], u[1][k], 0x20), _mm256_permute2x128_si256(u[2][k], u[3][k], 0x20),
                _mm256_permute2x128_si256(u[0][k], u[1][k], 0x31), _mm256_permute2x128_si256(u[2][k], u[3][k], 0x31)};
            // Byte offsets matching the order of stuk, two 32-byte halves per block. For k = 1
            // they are 64 and 96 for block 1, then 320 and 352 for block 5.
            const size_t af[4] = {size_t(64 * k), size_t(64 * k + 32), size_t(64 * (4 + k)), size_t(64 * (4 + k) + 32)};
            for (int i = 0; i < 4; ++i) {
                const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bron + af[i]));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(doel + af[i]), _mm256_xor_si256(m, stuk[i]));
            }
        }
        // Done once the group is written: the next pass rebuilds s[12] from this word, and after
        // the last pass the caller's portable loop continues from it.
        toestand[12] += 8;
    }
    return klaar;
}

} // namespace brenvala::ChaCha20::kern
