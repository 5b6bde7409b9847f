/*
 * Converts bytes to base64url text and back. Both directions rest on one alphabet string: encoding
 * indexes it, and decoding uses a reverse table built from it at compile time. Encoding takes
 * three bytes at a time, while decoding collects six bits per character and emits a byte once
 * eight are waiting.
 */
#include "core/split/B64.h"

#include <array>
#include <stdexcept>

namespace brenvala::B64 {

namespace {

constexpr char ALFABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<signed char, 128> omgekeer()
{
    std::array<signed char, 128> t{};
    // 0 is the value of 'A', so characters outside the alphabet need -1 to be told apart.
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(ALFABET[i])] = static_cast<signed char>(i);
    return t;
}

constexpr auto WAARDE = omgekeer();

} // namespace

QString encode(const QByteArray &data)
{
    const auto n = data.size();
    QString uit;
    // 4n/3 rounded up, the exact unpadded length: 4 bytes give (16 + 2) / 3 = 6 characters.
    uit.reserve((n * 4 + 2) / 3);
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const unsigned v = (unsigned(p[i]) << 16) | (unsigned(p[i + 1]) << 8) | p[i + 2];
        uit += QLatin1Char(ALFABET[(v >> 18) & 63]);
        uit += QLatin1Char(ALFABET[(v >> 12) & 63]);
        uit += QLatin1Char(ALFABET[(v >> 6) & 63]);
        uit += QLatin1Char(ALFABET[v & 63]);
    }
    // Two bytes left are 16 bits and need three characters, one byte left needs two; the unused
    // low bits are zero.
    if (n - i == 2) {
        const unsigned v = (unsigned(p[i]) << 16) | (unsigned(p[i + 1]) << 8);
        uit += QLatin1Char(ALFABET[(v >> 18) & 63]);
        uit += QLatin1Char(ALFABET[(v >> 12) & 63]);
        uit += QLatin1Char(ALFABET[(v >> 6) & 63]);
    } else if (n - i == 1) {
        const unsigned v = unsigned(p[i]) << 16;
        uit += QLatin1Char(ALFABET[(v >> 18) & 63]);
        uit += QLatin1Char(ALFABET[(v >> 12) & 63]);
    }
    return uit;
}

QByteArray decode(QStringView s)
{
    QByteArray uit;
    uit.reserve(s.size() * 6 / 8);
    unsigned bisse = 0;
    int aantal = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const int w = u < 128 ? WAARDE[u] : -1;
        if (w < 0)
            throw std::invalid_argument("ongeldige karakter");
        // At most 12 bits are pending, so the mask drops only bits already emitted. "QUI" has
        // values 16, 20, 8: aantal goes 6, 12 to 4, 10 to 2, giving the bytes "AB" with two bits
        // left over.
        bisse = ((bisse << 6) | unsigned(w)) & 0xFFFFFFu;
        aantal += 6;
        if (aantal >= 8) {
            aantal -= 8;
            uit += char((bisse >> aantal) & 0xFF);
        }
    }
    return uit;
}

} // namespace brenvala::B64
