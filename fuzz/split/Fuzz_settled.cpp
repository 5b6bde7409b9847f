/*
 * Decodes fuzzer bytes as a settled bill, checks the limits of what is accepted, then runs a name
 * lookup and the encoder over it.
 */
#include "FuzzInvoer.h"

#include "core/split/SettledCodec.h"

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInvoer in = fuzzInvoer(data, size, Codec::SETTLED_PREFIX);
    const auto b = SettledCodec::decode(in.teks, in.plaaslik);
    if (!b)
        return 0;
    FUZZ_EIS(b->tipBp >= 0 && b->tipBp <= 10000 && b->vatBp >= 0 && b->vatBp <= 5000);
    // With plaaslik set, the caps on people and lines and the sign checks on amounts are waived;
    // the others still hold.
    FUZZ_EIS(in.plaaslik || b->people.size() <= Codec::MAX_MENSE);
    for (const auto &p : b->people) {
        FUZZ_EIS(p.name.size() <= Codec::MAX_NAAM);
        FUZZ_EIS(in.plaaslik || (p.lines.size() <= Codec::MAX_ITEMS && p.totalCents >= 0 && p.vatCents >= 0));
        for (const auto &l : p.lines)
            FUZZ_EIS(l.sharedWith >= 1 && l.sharedWith <= 999);
    }
    (void)b->personNamed(u"anna");
    (void)SettledCodec::encode(*b);
    return 0;
}
