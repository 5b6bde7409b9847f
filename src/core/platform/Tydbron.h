#pragma once

#include <functional>
#include <memory>

namespace brenvala {

// Where timers come from: the event loop's timers in the app, a clock the test moves by
// hand in tests, so that nothing waits on the wall clock to see a timer fire.
class Tydbron
{
public:
    // A single-shot timer; its action never runs after the timer is destroyed.
    class Wekker
    {
    public:
        Wekker() = default;
        Wekker(const Wekker &) = delete;
        Wekker &operator=(const Wekker &) = delete;
        virtual ~Wekker() = default;

        // Runs the action once `ms` from now; starting a running timer starts its wait anew.
        virtual void begin(int ms) = 0;
        virtual void stop() = 0;
        virtual bool aktief() const = 0;
    };

    Tydbron() = default;
    Tydbron(const Tydbron &) = delete;
    Tydbron &operator=(const Tydbron &) = delete;
    virtual ~Tydbron() = default;

    virtual std::unique_ptr<Wekker> wekker(std::function<void()> aksie) = 0;

    // Qt's timers, on the event loop of the thread that makes each timer.
    static Tydbron &stelsel();
};

} // namespace brenvala
