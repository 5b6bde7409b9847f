#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

namespace brenvala::Sha512 {

// FIPS 180-4 SHA-512 fed in pieces: the message is never copied, only a partial block is kept.
class Stroom
{
public:
    Stroom();
    Stroom &voegBy(const void *data, size_t n);
    Stroom &voegBy(const QByteArray &data) { return voegBy(data.constData(), size_t(data.size())); }
    // The 64-byte digest of everything added; the stream then starts over empty.
    std::array<uint8_t, 64> klaar();

private:
    std::array<uint64_t, 8> m_h;
    std::array<uint8_t, 128> m_blok;
    uint64_t m_lengte = 0; // bytes added
};

// FIPS 180-4 SHA-512 of the whole message; 64 bytes.
QByteArray hash(const QByteArray &data);

// The compression this process uses: "bmi2" (the portable code compiled for BMI2's rotations)
// or "draagbaar" (portable).
const char *pad();

} // namespace brenvala::Sha512
