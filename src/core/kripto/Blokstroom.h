#pragma once

// The block buffer that SHA-256 and SHA-512 share: whole blocks are compressed straight from
// the caller's memory and only a partial block is kept. Included only by files compiled
// without extra instruction flags.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brenvala::kripto {

// Adds `n` bytes to a stream of `lengte` bytes whose partial block is in `blok`; `pers(blokke,
// aantal)` compresses whole blocks. Adding nothing reads nothing.
template <size_t B, class Pers>
void voegBlokkeBy(std::array<uint8_t, B> &blok, uint64_t &lengte, const void *data, size_t n, Pers pers)
{
    if (n == 0)
        return;
    const auto *p = static_cast<const uint8_t *>(data);
    size_t gebruik = size_t(lengte % B);
    lengte += n;
    if (gebruik > 0) {
        const size_t stuk = std::min(n, B - gebruik);
        std::memcpy(blok.data() + gebruik, p, stuk);
        p += stuk;
        n -= stuk;
        gebruik += stuk;
        if (gebruik < B)
            return;
        pers(blok.data(), size_t(1));
    }
    if (n >= B) {
        pers(p, n / B);
        p += n - n % B;
        n %= B;
    }
    if (n > 0)
        std::memcpy(blok.data(), p, n);
}

// Ends a stream of `lengte` bytes: 0x80, zeros, and the bit length big-endian in the last `L`
// bytes of the last block (or of one more); past 64 bits the length is the byte count's top bits.
template <size_t L, size_t B, class Pers>
void sluitBlokkeAf(std::array<uint8_t, B> &blok, uint64_t lengte, Pers pers)
{
    static_assert(L == 8 || L == 16);
    const auto stoor = [](uint8_t *p, uint64_t w) {
        for (int i = 7; i >= 0; --i) {
            p[i] = uint8_t(w);
            w >>= 8;
        }
    };
    size_t gebruik = size_t(lengte % B);
    blok[gebruik++] = 0x80;
    if (gebruik > B - L) {
        std::memset(blok.data() + gebruik, 0, B - gebruik);
        pers(blok.data(), size_t(1));
        gebruik = 0;
    }
    std::memset(blok.data() + gebruik, 0, B - L - gebruik);
    if constexpr (L == 16)
        stoor(blok.data() + B - 16, lengte >> 61);
    stoor(blok.data() + B - 8, lengte << 3);
    pers(blok.data(), size_t(1));
}

} // namespace brenvala::kripto
