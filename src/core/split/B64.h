#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// base64url without padding (RFC 4648 section 5).
namespace brenvala::B64 {

QString encode(const QByteArray &data);

// Throws std::invalid_argument("ongeldige karakter") for any character outside the
// alphabet ("=", "+", "/", blanks included). Leftover bits at the end are dropped.
QByteArray decode(QStringView s);

} // namespace brenvala::B64
