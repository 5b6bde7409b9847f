#include "AnimasieKlok.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

namespace brenvala::test {

AnimasieKlok *AnimasieKlok::s_klok = nullptr;

AnimasieKlok &AnimasieKlok::instance()
{
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != QCoreApplication::instance()->thread())
        ADD_FAILURE() << "the animation clock belongs to the application's thread";
    static AnimasieKlok *const klok = [] {
        auto *k = new AnimasieKlok; // lives for the whole process, as the driver it replaces
        k->install();
        k->m_aan.start();
        s_klok = k;
        return k;
    }();
    return *klok;
}

AnimasieKlok::AnimasieKlok()
{
    m_aan.setStartValue(0);
    m_aan.setEndValue(1);
    m_aan.setDuration(1000);
    m_aan.setLoopCount(-1);
}

void AnimasieKlok::vorentoe(int ms)
{
    m_tyd.verloop(ms);
    if (isRunning())
        advance();
}

void AnimasieKlok::raam()
{
    vorentoe(RAAM_MS);
    if (m_wys)
        m_wys();
    else
        QCoreApplication::processEvents();
}

qint64 AnimasieKlok::elapsed() const
{
    return isRunning() ? m_tyd.nou() - m_begin : 0;
}

void AnimasieKlok::start()
{
    m_begin = m_tyd.nou();
    QAnimationDriver::start();
}

MetDieMuur::MetDieMuur()
{
    m_tik.setTimerType(Qt::PreciseTimer);
    // The window draws the frames itself, as it does for its user: a grab at each tick
    // would hold up the answers the other process waits for.
    m_tik.callOnTimeout([] { AnimasieKlok::instance().vorentoe(AnimasieKlok::RAAM_MS); });
    m_tik.start(AnimasieKlok::RAAM_MS);
}

} // namespace brenvala::test
