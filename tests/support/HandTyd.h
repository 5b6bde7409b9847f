/*
 * Gives tests timers that fire without waiting. The clock and its timers share one state object: a
 * timer enters itself there with a due time when it begins, and moving the clock repeatedly picks
 * the earliest due timer, sets the time to its moment and runs its action. Actions may start, stop
 * or destroy timers, as the choice is made afresh after each one.
 */
#pragma once

#include "core/platform/Tydbron.h"

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace brenvala::test {

// Timers on a clock that moves only when the test says so: `verloop(ms)` runs every
// timer that falls due in that time, in the order they fall due, at its own moment.
class HandTyd final : public Tydbron
{
public:
    std::unique_ptr<Wekker> wekker(std::function<void()> aksie) override
    {
        auto w = std::make_unique<HandWekker>(m_staat, std::move(aksie));
        // The list holds plain pointers and the caller owns the timer, which takes itself off the
        // list when destroyed.
        m_staat->wekkers.push_back(w.get());
        return w;
    }

    // Milliseconds since the clock was made.
    qint64 nou() const { return m_staat->nou; }

    void verloop(qint64 ms)
    {
        const qint64 einde = m_staat->nou + ms;
        while (HandWekker *w = m_staat->volgende(einde)) {
            m_staat->nou = w->m_wanneer;
            // Cleared before the action runs, so that the action can begin the same timer again. A
            // 100 ms timer that does so runs at 100 and 200 in verloop(250), and the clock ends at
            // 250.
            w->m_aktief = false;
            auto aksie = w->m_aksie; // the action may destroy its timer
            aksie();
        }
        m_staat->nou = einde;
    }

    // Timers running now.
    int aktief() const
    {
        return int(std::count_if(m_staat->wekkers.begin(), m_staat->wekkers.end(),
                                 [](const HandWekker *w) { return w->m_aktief; }));
    }

private:
    class HandWekker;
    struct Staat {
        qint64 nou = 0;
        quint64 volgorde = 0;
        std::vector<HandWekker *> wekkers;

        HandWekker *volgende(qint64 einde) const
        {
            HandWekker *eerste = nullptr;
            for (HandWekker *w : wekkers) {
                if (!w->m_aktief || w->m_wanneer > einde)
                    continue;
                if (!eerste || w->m_wanneer < eerste->m_wanneer
                    || (w->m_wanneer == eerste->m_wanneer && w->m_volgorde < eerste->m_volgorde))
                    eerste = w;
            }
            return eerste;
        }
    };

    class HandWekker final : public Wekker
    {
    public:
        HandWekker(std::shared_ptr<Staat> staat, std::function<void()> aksie)
            : m_staat(std::move(staat)), m_aksie(std::move(aksie))
        {
        }
        ~HandWekker() override { std::erase(m_staat->wekkers, this); }

        void begin(int ms) override
        {
            m_aktief = true;
            m_wanneer = m_staat->nou + std::max(ms, 0);
            // Numbers each start, so timers due at the same moment run in the order they were
            // started.
            m_volgorde = ++m_staat->volgorde;
        }
        void stop() override { m_aktief = false; }
        bool aktief() const override { return m_aktief; }

        std::shared_ptr<Staat> m_staat;
        std::function<void()> m_aksie;
        bool m_aktief = false;
        qint64 m_wanneer = 0;
        quint64 m_volgorde = 0;
    };

    std::shared_ptr<Staat> m_staat = std::make_shared<Staat>();
};

} // namespace brenvala::test
