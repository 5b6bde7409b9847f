/*
 * Returns the stored settlement while the input equals the last one, and otherwise runs the engine
 * and replaces both.
 */
#include "core/split/SettleMemo.h"

#include "core/split/Settle.h"

namespace brenvala {

const Settlement &SettleMemo::settle(const Invoer &invoer)
{
    if (m_invoer && *m_invoer == invoer)
        return m_uitslag;
    m_uitslag = Settle::settle(invoer.bill, invoer.claims, invoer.tipBp, invoer.roundTo, invoer.splitUnclaimed,
                               invoer.vatBp, invoer.vatInclusive, invoer.gelyk, invoer.taal);
    // Stored after the engine returns, so a throw there leaves the old input with its own result.
    m_invoer = invoer;
    ++m_berekeninge;
    return m_uitslag;
}

} // namespace brenvala
