#pragma once

#include <QStringView>

namespace brenvala::Qr {

// The longest code, in UTF-16 units, that is drawn as a QR code.
inline constexpr int MAX_TEKS = 1800;

inline bool pas(QStringView text)
{
    return text.size() <= MAX_TEKS;
}

} // namespace brenvala::Qr
