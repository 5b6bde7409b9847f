#include "core/kripto/Sha512.h"

#include "core/kripto/Verwerker.h"

#if defined(BRENVALA_KRIPTO_X86)
#include "core/kripto/Sha512Kern.h"
#endif

#include <algorithm>
#include <cstring>

namespace brenvala::Sha512 {
namespace {

// First 64 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<uint64_t, 8> H0 = {
    0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
    0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179,
};

} // namespace

#include "core/kripto/Sha512Pers.inc"

namespace {

void stoorBe(uint8_t *p, uint64_t w)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = uint8_t(w);
        w >>= 8;
    }
}

using Pers = void (*)(uint64_t *, const uint8_t *, size_t);

void pers(std::array<uint64_t, 8> &h, const uint8_t *blokke, size_t aantal)
{
#if defined(BRENVALA_KRIPTO_X86)
    static const Pers gekies = kripto::verwerker().bmi2 ? kern::bmi2 : persBlokke;
#else
    static const Pers gekies = persBlokke;
#endif
    gekies(h.data(), blokke, aantal);
}

} // namespace

Stroom::Stroom() : m_h(H0), m_blok{} {}

Stroom &Stroom::voegBy(const void *data, size_t n)
{
    if (n == 0)
        return *this;
    const auto *p = static_cast<const uint8_t *>(data);
    size_t gebruik = size_t(m_lengte % 128);
    m_lengte += n;
    if (gebruik > 0) {
        const size_t stuk = std::min(n, 128 - gebruik);
        std::memcpy(m_blok.data() + gebruik, p, stuk);
        p += stuk;
        n -= stuk;
        gebruik += stuk;
        if (gebruik < 128)
            return *this;
        pers(m_h, m_blok.data(), 1);
    }
    if (n >= 128) {
        pers(m_h, p, n / 128);
        p += n & ~size_t(127);
        n &= 127;
    }
    if (n > 0)
        std::memcpy(m_blok.data(), p, n);
    return *this;
}

std::array<uint8_t, 64> Stroom::klaar()
{
    // 0x80, zeros, and the 128-bit bit length (high half from the byte count's top bits) end
    // the last block (or one more).
    size_t gebruik = size_t(m_lengte % 128);
    m_blok[gebruik++] = 0x80;
    if (gebruik > 112) {
        std::memset(m_blok.data() + gebruik, 0, 128 - gebruik);
        pers(m_h, m_blok.data(), 1);
        gebruik = 0;
    }
    std::memset(m_blok.data() + gebruik, 0, 112 - gebruik);
    stoorBe(m_blok.data() + 112, m_lengte >> 61);
    stoorBe(m_blok.data() + 120, m_lengte << 3);
    pers(m_h, m_blok.data(), 1);

    std::array<uint8_t, 64> uit{};
    for (int i = 0; i < 8; ++i)
        stoorBe(uit.data() + 8 * i, m_h[size_t(i)]);
    *this = Stroom();
    return uit;
}

QByteArray hash(const QByteArray &data)
{
    const auto d = Stroom().voegBy(data).klaar();
    return QByteArray(reinterpret_cast<const char *>(d.data()), qsizetype(d.size()));
}

const char *pad()
{
#if defined(BRENVALA_KRIPTO_X86)
    if (kripto::verwerker().bmi2)
        return "bmi2";
#endif
    return "draagbaar";
}

} // namespace brenvala::Sha512
