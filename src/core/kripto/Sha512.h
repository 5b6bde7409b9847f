#pragma once

#include <QByteArray>

namespace brenvala::Sha512 {

// FIPS 180-4 SHA-512 of the whole message; 64 bytes.
QByteArray hash(const QByteArray &data);

} // namespace brenvala::Sha512
