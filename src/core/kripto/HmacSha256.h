#pragma once

#include <QByteArray>

namespace brenvala::HmacSha256 {

// RFC 2104 HMAC over SHA-256 (64-byte block); 32 bytes. Keys over 64 bytes are hashed first.
QByteArray mac(const QByteArray &sleutel, const QByteArray &data);

} // namespace brenvala::HmacSha256
