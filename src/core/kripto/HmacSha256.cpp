#include "core/kripto/HmacSha256.h"

#include "core/kripto/Sha256.h"

#include <cstdint>

namespace brenvala::HmacSha256 {

QByteArray mac(const QByteArray &sleutel, const QByteArray &data)
{
    constexpr qsizetype blok = 64;
    QByteArray k = sleutel.size() > blok ? Sha256::hash(sleutel) : sleutel;
    k.append(blok - k.size(), '\0');

    QByteArray binne(blok, '\0');
    QByteArray buite(blok, '\0');
    for (qsizetype i = 0; i < blok; ++i) {
        binne[i] = char(uint8_t(k[i]) ^ 0x36);
        buite[i] = char(uint8_t(k[i]) ^ 0x5c);
    }
    return Sha256::hash(buite + Sha256::hash(binne + data));
}

} // namespace brenvala::HmacSha256
