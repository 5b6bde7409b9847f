#pragma once

#include "HandTyd.h"

#include <QAnimationDriver>
#include <QTimer>
#include <QVariantAnimation>

#include <functional>
#include <utility>

namespace brenvala::test {

// The clock of every Qt animation on the GUI thread once installed: Behaviors, transitions,
// Animators, a StackView's pushes, popups' enter and exit, QML Timer items and
// QVariantAnimations all move only when the test moves this clock, never with the wall
// clock. `tyd()` is a timer source on the same clock, for the models that take one.
class AnimasieKlok final : public QAnimationDriver
{
    Q_OBJECT

public:
    // The process's clock, installed on first use (after the application object, on its thread).
    static AnimasieKlok &instance();

    // Moves the clock `ms` on: the timers of tyd() that fall due run at their own moment,
    // then every animation takes the new time.
    void vorentoe(int ms);
    // Moves one frame on and shows it: through what setRaam gave (the screen harness draws
    // its window), else by running the event loop.
    void raam();
    // Returns what showed a frame before.
    std::function<void()> setRaam(std::function<void()> wys) { return std::exchange(m_wys, std::move(wys)); }
    // The clock when a test installed it in this process, else null.
    static AnimasieKlok *geinstalleer() { return s_klok; }

    static constexpr int RAAM_MS = 16;

    // Milliseconds moved since the clock was installed.
    qint64 nou() const { return m_tyd.nou(); }
    Tydbron &tyd() { return m_tyd; }

    // Since the driver last started, as Qt's animation timer reads it.
    qint64 elapsed() const override;

protected:
    void start() override;

private:
    AnimasieKlok();

    static AnimasieKlok *s_klok;

    HandTyd m_tyd;
    qint64 m_begin = 0;
    std::function<void()> m_wys;
    // Runs for ever so that the driver never stops: with only QML Timer items left, Qt stops
    // the driver and times them on a wall-clock timer of its own.
    QVariantAnimation m_aan;
};

// While it lives, the animation clock moves a frame on at each frame of the wall clock: for
// the waits on a process of its own (a screen reader, Orca, keys pressed through the X
// server) that the screen must keep running for, as it would for its user. Those waits end
// on the event they wait for, or at their deadline.
class MetDieMuur
{
public:
    MetDieMuur();

private:
    QTimer m_tik;
};

} // namespace brenvala::test
