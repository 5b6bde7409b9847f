#pragma once

// The vector kernels of ChaCha20, each in a file compiled for its instruction set. Only plain
// types cross this line, so no inline function is compiled for a wider set than its callers.
#include <cstddef>
#include <cstdint>

namespace brenvala::ChaCha20::kern {

// XOR the key stream into `n` bytes of `in`, written to `uit`, in whole groups of 16 (AVX-512)
// or 8 (AVX2) blocks; the state's word 12 is the first block's counter and moves past the
// blocks done (wrapping modulo 2^32). Returns the bytes done: a multiple of the group, at most n.
size_t avx512(uint32_t *toestand, const uint8_t *in, uint8_t *uit, size_t n);
size_t avx2(uint32_t *toestand, const uint8_t *in, uint8_t *uit, size_t n);

} // namespace brenvala::ChaCha20::kern
