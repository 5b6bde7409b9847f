#pragma once

#include "core/kripto/Sha256.h"

#include <QByteArray>

namespace brenvala::HmacSha256 {

// RFC 2104 HMAC over SHA-256 fed in pieces; the key's two padded blocks are hashed once, when
// the stream is made. Keys over 64 bytes are hashed first.
class Stroom
{
public:
    explicit Stroom(const QByteArray &sleutel);
    Stroom &voegBy(const void *data, size_t n)
    {
        m_binne.voegBy(data, n);
        return *this;
    }
    Stroom &voegBy(const QByteArray &data) { return voegBy(data.constData(), size_t(data.size())); }
    // The 32-byte MAC of everything added; the stream then starts over with the same key.
    std::array<uint8_t, 32> klaar();

private:
    Sha256::Stroom m_binne;
    Sha256::Stroom m_binneBegin;
    Sha256::Stroom m_buiteBegin;
};

// RFC 2104 HMAC over SHA-256 (64-byte block); 32 bytes. Keys over 64 bytes are hashed first.
QByteArray mac(const QByteArray &sleutel, const QByteArray &data);

} // namespace brenvala::HmacSha256
