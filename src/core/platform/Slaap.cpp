/*
 * Suspends a coroutine on a single-shot timer; expiry, a newer wait and destruction all end the
 * wait through wek.
 */
#include "core/platform/Slaap.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <utility>

namespace brenvala {

Slaap::Slaap(Tydbron &tyd) : m_wekker(tyd.wekker([this] { wek(true); })) {}

Slaap::~Slaap()
{
    // With the timer gone, wek has nothing to stop and only resumes the waiter.
    m_wekker.reset();
    wek(false);
}

void Slaap::Wag::await_suspend(std::coroutine_handle<> wagter)
{
    m_slaap->wek(false); // one wait at a time: the earlier one ends
    m_slaap->m_wagter = wagter;
    m_slaap->m_wag = this;
    m_slaap->m_wekker->begin(int(std::clamp<qint64>(m_duur.count(), 0, std::numeric_limits<int>::max())));
}

void Slaap::wek(bool wakker)
{
    if (!m_wagter)
        return;
    if (m_wekker)
        m_wekker->stop();
    // Cleared before resuming, since the coroutine may begin its next wait at once.
    const auto wagter = std::exchange(m_wagter, {});
    std::exchange(m_wag, nullptr)->m_wakker = wakker;
    wagter.resume();
}

} // namespace brenvala
