/*
 * Backs the timer interface with QTimer: one shared source makes the timers, and each caller owns
 * the one it gets.
 */
#include "core/platform/Tydbron.h"

#include <QTimer>

namespace brenvala {

namespace {

class QtWekker final : public Tydbron::Wekker
{
public:
    explicit QtWekker(std::function<void()> aksie)
    {
        m_tyd.setSingleShot(true);
        // The timer is its own context object, so destroying it breaks the connection and the
        // action can no longer run.
        QObject::connect(&m_tyd, &QTimer::timeout, &m_tyd, std::move(aksie));
    }

    void begin(int ms) override { m_tyd.start(ms); }
    void stop() override { m_tyd.stop(); }
    bool aktief() const override { return m_tyd.isActive(); }

private:
    QTimer m_tyd;
};

class QtTydbron final : public Tydbron
{
public:
    std::unique_ptr<Wekker> wekker(std::function<void()> aksie) override
    {
        return std::make_unique<QtWekker>(std::move(aksie));
    }
};

} // namespace

Tydbron &Tydbron::stelsel()
{
    static QtTydbron bron;
    return bron;
}

} // namespace brenvala
