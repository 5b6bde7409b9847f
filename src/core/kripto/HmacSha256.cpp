/*
 * Computes HMAC-SHA-256 from two hash states that have already absorbed the key's inner and outer
 * pad blocks. Each message continues from copies of these states, so one stream can authenticate
 * many messages without needing the key again.
 */
#include "core/kripto/HmacSha256.h"

#include <cstdint>
#include <cstring>

namespace brenvala::HmacSha256 {

Stroom::Stroom(const QByteArray &sleutel)
{
    constexpr size_t blok = 64;
    std::array<uint8_t, blok> k{};
    if (size_t(sleutel.size()) > blok) {
        const auto d = Sha256::Stroom().voegBy(sleutel).klaar();
        // A 65-byte key becomes its 32-byte digest; the other 32 bytes of k stay zero as padding.
        std::memcpy(k.data(), d.data(), d.size());
    } else if (!sleutel.isEmpty()) {
        std::memcpy(k.data(), sleutel.constData(), size_t(sleutel.size()));
    }
    std::array<uint8_t, blok> pad{};
    for (size_t i = 0; i < blok; ++i)
        pad[i] = k[i] ^ 0x36;
    m_binneBegin.voegBy(pad.data(), blok);
    for (size_t i = 0; i < blok; ++i)
        pad[i] = k[i] ^ 0x5c;
    m_buiteBegin.voegBy(pad.data(), blok);
    m_binne = m_binneBegin;
}

std::array<uint8_t, 32> Stroom::klaar()
{
    const auto binne = m_binne.klaar();
    Sha256::Stroom buite = m_buiteBegin;
    // The inner klaar() left an empty hash without the key pad, so the keyed state must return
    // before the next message.
    m_binne = m_binneBegin;
    return buite.voegBy(binne.data(), binne.size()).klaar();
}

QByteArray mac(const QByteArray &sleutel, const QByteArray &data)
{
    const auto m = Stroom(sleutel).voegBy(data).klaar();
    return QByteArray(reinterpret_cast<const char *>(m.data()), qsizetype(m.size()));
}

} // namespace brenvala::HmacSha256
