#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

namespace brenvala::Sha256 {

// FIPS 180-4 SHA-256 fed in pieces: the message is never copied, only a partial block is kept.
class Stroom
{
public:
    Stroom();
    Stroom &voegBy(const void *data, size_t n);
    Stroom &voegBy(const QByteArray &data) { return voegBy(data.constData(), size_t(data.size())); }
    // The 32-byte digest of everything added; the stream then starts over empty.
    std::array<uint8_t, 32> klaar();

private:
    std::array<uint32_t, 8> m_h;
    std::array<uint8_t, 64> m_blok;
    uint64_t m_lengte = 0; // bytes added
};

// FIPS 180-4 SHA-256 of the whole message; 32 bytes.
QByteArray hash(const QByteArray &data);

// The compression this process uses: "shani" (the processor's SHA instructions) or "draagbaar"
// (portable).
const char *pad();

} // namespace brenvala::Sha256
