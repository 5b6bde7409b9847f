#include "core/kripto/Gelyk.h"

#include <cstdint>

namespace brenvala {

bool gelyk(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false; // lengths are not secret
    const auto *x = reinterpret_cast<const uint8_t *>(a.constData());
    const auto *y = reinterpret_cast<const uint8_t *>(b.constData());
    uint8_t verskil = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        verskil |= uint8_t(x[i] ^ y[i]);
    // volatile keeps the compiler from turning the loop into an early exit.
    volatile uint8_t v = verskil;
    return v == 0;
}

} // namespace brenvala
