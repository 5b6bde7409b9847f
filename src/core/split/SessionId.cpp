#include "core/split/SessionId.h"

#include "core/platform/VeiligeGrepe.h"

namespace brenvala {

QString newSessionId()
{
    // 32 characters: 256 is a multiple of 32, so every one is equally likely.
    static constexpr char ALFABET[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const QByteArray grepe = veiligeGrepe(6);
    QString id;
    id.reserve(6);
    for (const char g : grepe)
        id += QLatin1Char(ALFABET[static_cast<unsigned char>(g) % 32]);
    return id;
}

} // namespace brenvala
