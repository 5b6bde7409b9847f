/*
 * Measures the time a photo reading uses as the distance of one clock from its start.
 */
#include "platform/linux/fotoleser/Begroting.h"

#include <algorithm>

#include <time.h>

namespace brenvala::linux_host::fotoleser {

qint64 draadTyd()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A short budget keeps back a tenth: 1000 ms leaves 900 for reading.
Begroting::Begroting(qint64 ms, Klok klok)
    : m_ms(ms), m_afronding(std::min(AFRONDING_MS, ms / 10)), m_klok(klok ? std::move(klok) : Klok(draadTyd)),
      m_begin(m_klok())
{
}

qint64 Begroting::gebruik() const
{
    return m_klok() - m_begin;
}

} // namespace brenvala::linux_host::fotoleser
