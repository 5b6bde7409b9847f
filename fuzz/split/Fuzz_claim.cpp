/*
 * Feeds fuzzer bytes to the claim decoder and checks that every claim it accepts keeps its bounds
 * and survives being encoded and decoded again.
 */
#include "FuzzInvoer.h"

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzInvoer in = fuzzInvoer(data, size, Codec::CLAIM_PREFIX);
    const auto c = Codec::decodeClaim(in.teks);
    if (!c)
        return 0;
    FUZZ_EIS(!c->person.isEmpty() && c->person.size() <= Codec::MAX_NAAM && c->van.size() <= 16);
    FUZZ_EIS(!c->sessionId.isEmpty() && c->sessionId.size() <= 16);
    for (const qint32 id : c->itemIds)
        FUZZ_EIS(id >= 0 && id < Codec::MAX_ITEMS);
    // Counts may exist only for picked items: 1 and 999 pass, 0 fails.
    for (const auto &[id, n] : c->aantal)
        FUZZ_EIS(c->itemIds.contains(id) && n >= 1 && n <= 999);
    // What the encoder writes of a decoded claim reads back as the same picks.
    const auto weer = Codec::decodeClaim(Codec::encodeClaim(*c));
    // The name and session id are left out of this comparison.
    FUZZ_EIS(weer && weer->itemIds == c->itemIds && weer->aantal == c->aantal);
    return 0;
}
