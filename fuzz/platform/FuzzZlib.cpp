// Inflates arbitrary bytes under the received-code cap, and round-trips them through
// zlibPak: the only failures allowed are the documented error words.
#include "core/platform/Zlib.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const QByteArray uit = brenvala::zlibUitpak(in, 262144);
        if (uit.size() > 262144)
            std::abort();
    } catch (const std::invalid_argument &e) {
        const char *w = e.what();
        if (std::strcmp(w, "leeg") != 0 && std::strcmp(w, "te groot") != 0 && std::strcmp(w, "afgekap") != 0
            && std::strcmp(w, "afgekap of beskadig") != 0)
            std::abort();
    }
    if (brenvala::zlibUitpak(brenvala::zlibPak(in), static_cast<qint32>(size)) != in)
        std::abort();
    return 0;
}
