/*
 * Queues preference changes on an editor and hands them to the store as one batch. The put methods
 * and remove only append, returning the editor for chaining; nothing reaches the store until apply
 * or commit.
 */
#include "core/platform/Voorkeure.h"

#include <utility>

namespace brenvala {

using Verandering = Voorkeure::Verandering;

Voorkeure::Redigeerder &Voorkeure::Redigeerder::putString(const QString &sleutel, const std::optional<QString> &waarde)
{
    // The value starts as monostate and stays so without a string, which queues an entry without
    // value, not a removal.
    Verandering v{Verandering::Soort::Stel, sleutel, {}};
    if (waarde)
        v.waarde = *waarde;
    m_tou.append(std::move(v));
    return *this;
}

Voorkeure::Redigeerder &Voorkeure::Redigeerder::putBoolean(const QString &sleutel, bool waarde)
{
    m_tou.append({Verandering::Soort::Stel, sleutel, waarde});
    return *this;
}

Voorkeure::Redigeerder &Voorkeure::Redigeerder::putInt(const QString &sleutel, qint32 waarde)
{
    m_tou.append({Verandering::Soort::Stel, sleutel, waarde});
    return *this;
}

Voorkeure::Redigeerder &Voorkeure::Redigeerder::putLong(const QString &sleutel, qint64 waarde)
{
    m_tou.append({Verandering::Soort::Stel, sleutel, waarde});
    return *this;
}

Voorkeure::Redigeerder &Voorkeure::Redigeerder::remove(const QString &sleutel)
{
    m_tou.append({Verandering::Soort::Verwyder, sleutel, {}});
    return *this;
}

bool Voorkeure::Redigeerder::apply()
{
    if (m_tou.isEmpty())
        return true;
    // The queue is emptied before the store is called, so a failed batch is not kept for a retry.
    const QList<Verandering> tou = std::exchange(m_tou, {});
    return m_store->voerUit(tou);
}

bool Voorkeure::Redigeerder::commit()
{
    const QList<Verandering> tou = std::exchange(m_tou, {});
    const bool gestoor = tou.isEmpty() || m_store->voerUit(tou);
    // Runs even when the queue was empty or storing failed, so commit can also flush what earlier
    // apply calls stored.
    const bool gespoel = m_store->spoel();
    return gestoor && gespoel;
}

} // namespace brenvala
