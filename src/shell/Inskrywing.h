#pragma once

#include <QString>

// The history ids of a table's entries, by role.
namespace brenvala::inskrywing {

inline QString gasheer(const QString &sessionId)
{
    return QStringLiteral("GASHEER:") + sessionId;
}

inline QString gas(const QString &sessionId)
{
    return QStringLiteral("GAS:") + sessionId;
}

} // namespace brenvala::inskrywing
