// SHA-512's compression compiled with -mbmi2 (rorx rotates into a new register, so the round's
// six rotations need no copies); called only where the processor has BMI2.
#include "core/kripto/Sha512Kern.h"

namespace brenvala::Sha512::kern {

#include "core/kripto/Sha512Pers.inc"

void bmi2(uint64_t *h, const uint8_t *blokke, size_t aantal)
{
    persBlokke(h, blokke, aantal);
}

} // namespace brenvala::Sha512::kern
