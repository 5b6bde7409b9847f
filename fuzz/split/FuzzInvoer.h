#pragma once

#include "core/split/Codec.h"
#include "core/split/Utf8.h"

#include <cstddef>
#include <cstdint>

// The first byte chooses how the rest is read: bit 0 the plaaslik flag, bit 1 whether the
// rest is a message text that is framed first (reaching the field readers) or pasted text.
struct FuzzInvoer {
    bool plaaslik = false;
    QString teks;
};

inline FuzzInvoer fuzzInvoer(const uint8_t *data, size_t size, QLatin1String prefix)
{
    FuzzInvoer in;
    if (size == 0)
        return in;
    in.plaaslik = data[0] & 1;
    const QString rou = brenvala::vanUtf8(QByteArrayView(data + 1, qsizetype(size - 1)));
    in.teks = (data[0] & 2) ? brenvala::Codec::omraam(prefix, rou) : rou;
    return in;
}

#define FUZZ_EIS(x)                                                                                                    \
    do {                                                                                                               \
        if (!(x))                                                                                                      \
            __builtin_trap();                                                                                          \
    } while (0)
