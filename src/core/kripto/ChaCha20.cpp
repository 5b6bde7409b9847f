#include "core/kripto/ChaCha20.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace brenvala::ChaCha20 {
namespace {

using Toestand = std::array<uint32_t, 16>;

constexpr uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t laaiLe(const char *p)
{
    const auto *b = reinterpret_cast<const uint8_t *>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void qr(Toestand &x, int a, int b, int c, int d)
{
    x[a] += x[b]; x[d] ^= x[a]; x[d] = rotl(x[d], 16);
    x[c] += x[d]; x[b] ^= x[c]; x[b] = rotl(x[b], 12);
    x[a] += x[b]; x[d] ^= x[a]; x[d] = rotl(x[d], 8);
    x[c] += x[d]; x[b] ^= x[c]; x[b] = rotl(x[b], 7);
}

void vereis(const QByteArray &sleutel, const QByteArray &nonce)
{
    if (sleutel.size() != 32 || nonce.size() != 12)
        throw std::invalid_argument("Failed requirement.");
}

// The 64 key-stream bytes for one counter value; key and nonce already checked.
std::array<uint8_t, 64> sleutelStroom(const QByteArray &sleutel, uint32_t teller, const QByteArray &nonce)
{
    Toestand begin{};
    // "expand 32-byte k"
    begin[0] = 0x61707865;
    begin[1] = 0x3320646e;
    begin[2] = 0x79622d32;
    begin[3] = 0x6b206574;
    for (int i = 0; i < 8; ++i)
        begin[4 + i] = laaiLe(sleutel.constData() + 4 * i);
    begin[12] = teller;
    for (int i = 0; i < 3; ++i)
        begin[13 + i] = laaiLe(nonce.constData() + 4 * i);

    Toestand x = begin;
    for (int ronde = 0; ronde < 10; ++ronde) {
        qr(x, 0, 4, 8, 12);
        qr(x, 1, 5, 9, 13);
        qr(x, 2, 6, 10, 14);
        qr(x, 3, 7, 11, 15);
        qr(x, 0, 5, 10, 15);
        qr(x, 1, 6, 11, 12);
        qr(x, 2, 7, 8, 13);
        qr(x, 3, 4, 9, 14);
    }

    std::array<uint8_t, 64> uit{};
    for (int i = 0; i < 16; ++i) {
        const uint32_t w = x[i] + begin[i];
        uit[4 * i] = uint8_t(w);
        uit[4 * i + 1] = uint8_t(w >> 8);
        uit[4 * i + 2] = uint8_t(w >> 16);
        uit[4 * i + 3] = uint8_t(w >> 24);
    }
    return uit;
}

} // namespace

QByteArray blok(const QByteArray &sleutel, int32_t teller, const QByteArray &nonce)
{
    vereis(sleutel, nonce);
    const auto s = sleutelStroom(sleutel, static_cast<uint32_t>(teller), nonce);
    return QByteArray(reinterpret_cast<const char *>(s.data()), qsizetype(s.size()));
}

QByteArray xor_(const QByteArray &sleutel, const QByteArray &nonce, const QByteArray &data, int32_t teller)
{
    if (data.isEmpty())
        return {};
    vereis(sleutel, nonce);
    QByteArray uit(data.size(), '\0');
    uint32_t t = static_cast<uint32_t>(teller); // grows per block, wrapping modulo 2^32
    for (qsizetype begin = 0; begin < data.size(); begin += 64, ++t) {
        const auto s = sleutelStroom(sleutel, t, nonce);
        const qsizetype einde = std::min<qsizetype>(begin + 64, data.size());
        for (qsizetype i = begin; i < einde; ++i)
            uit[i] = char(uint8_t(data[i]) ^ s[size_t(i - begin)]);
    }
    return uit;
}

} // namespace brenvala::ChaCha20
