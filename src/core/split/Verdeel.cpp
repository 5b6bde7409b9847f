/*
 * Divides amounts in whole cents without losing any. verdeel floors each proportional share
 * through mulDiv, then hands out the cents left over one at a time.
 */
#include "core/split/Verdeel.h"

#include "core/split/Wrap.h"

#include <stdexcept>

namespace brenvala {

qint64 mulDiv(qint64 a, qint64 b, qint64 c)
{
    if (a < 0 || b < 0 || c <= 0)
        throw std::invalid_argument("Failed requirement.");
    qint64 produk = 0;
    if (!__builtin_mul_overflow(a, b, &produk))
        return produk / c;
    // The exact 128-bit product as hoog:laag, from 32-bit halves.
    const quint64 a0 = quint64(a) & 0xFFFFFFFFu, a1 = quint64(a) >> 32;
    const quint64 b0 = quint64(b) & 0xFFFFFFFFu, b1 = quint64(b) >> 32;
    const quint64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Each of the three terms is below 2^32, so the sum fits; its upper half is the carry into
    // hoog.
    const quint64 middel = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    const quint64 laag = (middel << 32) | (p00 & 0xFFFFFFFFu);
    const quint64 hoog = p11 + (p01 >> 32) + (p10 >> 32) + (middel >> 32);

    // Long division, one bit at a time; the remainder stays below c, so it never overflows.
    const quint64 deler = quint64(c);
    quint64 rest = 0;
    quint64 kwosient = 0;
    for (int bis = 127; bis >= 0; --bis) {
        const quint64 volgende = bis >= 64 ? (hoog >> (bis - 64)) & 1u : (laag >> bis) & 1u;
        rest = (rest << 1) | volgende;
        if (rest >= deler) {
            rest -= deler;
            // A quotient bit at 63 or above would not fit a signed 64-bit result.
            if (bis >= 63)
                throw std::invalid_argument("antwoord te groot");
            kwosient |= quint64(1) << bis;
        }
    }
    return qint64(kwosient);
}

namespace Settle {

QList<qint64> verdeel(qint64 total, const QList<qint64> &gewigte, qint32 draai)
{
    const qsizetype n = gewigte.size();
    qint64 som = 0;
    for (const qint64 g : gewigte)
        som = wrap::plus(som, g);
    QList<qint64> dele(n, 0);
    // Also catches an empty list, which would otherwise reach the modulo below with n at 0.
    if (som <= 0)
        return dele;
    qint64 verdeel = 0;
    for (qsizetype i = 0; i < n; ++i) {
        dele[i] = mulDiv(total, gewigte[i], som);
        verdeel += dele[i];
    }
    // Total 100 over weights 1, 1, 1 floors to 33 each and leaves 1; draai 1 gives 33, 34, 33. A
    // draai of -1 starts at position 2.
    qint64 rest = total - verdeel;
    // Non-negative modulo: C++ % truncates toward zero.
    qsizetype i = qsizetype(((qint64(draai) % n) + n) % n);
    // Ends because mulDiv has refused negative weights, so a positive sum means some weight is at
    // least 1.
    while (rest > 0) {
        if (gewigte[i] >= 1) {
            ++dele[i];
            --rest;
        }
        if (++i == n)
            i = 0;
    }
    return dele;
}

} // namespace Settle
} // namespace brenvala
