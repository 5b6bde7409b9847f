/*
 * Computes SHA-512 over a message fed in pieces. voegBy passes the bytes to the block helper,
 * which hands whole blocks to pers; klaar closes the message through the same helper, writes the
 * eight state words out big-endian and resets the stream. hash runs both on a single message. pers
 * and pad look at the same processor flag, so pad names the compression that pers runs.
 */
#include "core/kripto/Sha512.h"

#include "core/kripto/Blokstroom.h"
#include "core/kripto/Verwerker.h"

#if defined(BRENVALA_KRIPTO_X86)
#include "core/kripto/Sha512Kern.h"
#endif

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

// Most significant byte first, as SHA-512 lays out its digest: the low byte goes to p[7] and each
// shift brings down the next.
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
    // Chosen by the first call, under C++'s thread-safe initialisation of statics; later calls
    // only go through the pointer.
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
    kripto::voegBlokkeBy(m_blok, m_lengte, data, n,
                         [this](const uint8_t *blokke, size_t aantal) { pers(m_h, blokke, aantal); });
    return *this;
}

std::array<uint8_t, 64> Stroom::klaar()
{
    kripto::sluitBlokkeAf<16>(m_blok, m_lengte,
                              [this](const uint8_t *blokke, size_t aantal) { pers(m_h, blokke, aantal); });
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
