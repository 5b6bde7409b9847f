/*
 * Converts roles to and from their stored names and derives an entry's id and the user's own
 * person from its fields.
 */
#include "stores/HistoryEntry.h"

namespace brenvala {

QString rolNaam(Rol r)
{
    return r == Rol::GASHEER ? QStringLiteral("GASHEER") : QStringLiteral("GAS");
}

std::optional<Rol> rolVanNaam(const QString &naam)
{
    if (naam == QLatin1String("GASHEER"))
        return Rol::GASHEER;
    if (naam == QLatin1String("GAS"))
        return Rol::GAS;
    return std::nullopt;
}

QString HistoryEntry::id() const
{
    // HistoryStore builds the same text itself for lookups, so both must change together.
    return rolNaam(rol) + u':' + sessionId;
}

std::optional<SettledPerson> HistoryEntry::me() const
{
    if (!settled)
        return std::nullopt;
    return settled->personNamed(myName);
}

} // namespace brenvala
