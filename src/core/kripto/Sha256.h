#pragma once

#include <QByteArray>

namespace brenvala::Sha256 {

// FIPS 180-4 SHA-256 of the whole message; 32 bytes.
QByteArray hash(const QByteArray &data);

} // namespace brenvala::Sha256
