#pragma once

// SHA-512's compression compiled for BMI2, in a file of its own. Only plain types cross this
// line, so no inline function is compiled for a wider set than its callers.
#include <cstddef>
#include <cstdint>

namespace brenvala::Sha512::kern {

// Compresses `aantal` whole 128-byte blocks into the state h[0..7] (a..h).
void bmi2(uint64_t *h, const uint8_t *blokke, size_t aantal);

} // namespace brenvala::Sha512::kern
