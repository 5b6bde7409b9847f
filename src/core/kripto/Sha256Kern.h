#pragma once

// SHA-256's compression with the processor's SHA instructions, in a file compiled for them.
// Only plain types cross this line, so no inline function is compiled for a wider set.
#include <cstddef>
#include <cstdint>

namespace brenvala::Sha256::kern {

// Compresses `aantal` whole 64-byte blocks into the state h[0..7] (a..h).
void shaNi(uint32_t *h, const uint8_t *blokke, size_t aantal);

} // namespace brenvala::Sha256::kern
