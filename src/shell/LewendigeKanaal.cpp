/*
 * Puts the live-table store behind one check, aan(), made afresh on each query or send.
 */
#include "shell/LewendigeKanaal.h"

#include "core/lewendig/LewendigStore.h"
#include "core/platform/Klok.h"
#include "shell/WortelInstellings.h"

namespace brenvala {

LewendigeKanaal::LewendigeKanaal(LewendigStore *store, const WortelInstellings &instellings)
    : m_store(store), m_instellings(instellings)
{
}

bool LewendigeKanaal::aan() const
{
    // The QPointer turns null when the store is destroyed, so this then goes false by itself.
    return m_instellings.lewendig() && m_store;
}

bool LewendigeKanaal::isLewendig(const std::optional<QString> &sessionId) const
{
    return aan() && sessionId && m_store->isLewendig(*sessionId, nouMillis());
}

void LewendigeKanaal::stuur(const QString &sessionId, const QString &kode) const
{
    if (aan())
        m_store->stuur(sessionId, kode);
}

} // namespace brenvala
