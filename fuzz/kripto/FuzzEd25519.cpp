// Ed25519 verification over arbitrary keys, signatures and messages: it must never crash or
// throw, and a signature made with a key's own seed must verify while a changed one must not.
#include "core/kripto/Ed25519.h"

#include <cstdint>
#include <cstdlib>

using namespace brenvala;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray invoer(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const uint8_t keuse = data[0];

    if (keuse & 0x80) {
        // Round trip: seed from the input, message the rest.
        if (invoer.size() < 32)
            return 0;
        const QByteArray saad = invoer.left(32);
        const QByteArray boodskap = invoer.mid(32);
        const QByteArray publiek = Ed25519::publiek(saad);
        QByteArray handtekening = Ed25519::onderteken(saad, boodskap, publiek);
        if (!Ed25519::geldig(publiek, boodskap, handtekening))
            std::abort();
        // One bit of the first 8 bytes of R (0-63) or of S (64-127).
        const int bis = keuse & 0x7f;
        const int greep = bis < 64 ? bis / 8 : 32 + (bis - 64) / 8;
        handtekening[greep] = char(handtekening[greep] ^ (1 << (bis % 8)));
        if (Ed25519::geldig(publiek, boodskap, handtekening))
            std::abort();
        return 0;
    }

    // Lengths mostly right, sometimes off by a few, so both checks and the maths get exercised.
    const qsizetype sleutelLengte = (keuse & 0x40) ? 32 + (keuse & 0x03) - 2 : 32;
    const qsizetype sigLengte = (keuse & 0x20) ? 64 + ((keuse >> 2) & 0x03) - 2 : 64;
    const QByteArray publiek = invoer.left(sleutelLengte);
    const QByteArray handtekening = invoer.mid(sleutelLengte, sigLengte);
    const QByteArray boodskap = invoer.mid(sleutelLengte + sigLengte);
    (void)Ed25519::geldig(publiek, boodskap, handtekening);
    return 0;
}
