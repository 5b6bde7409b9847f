#pragma once

#include "core/platform/Tydbron.h"

#include <chrono>
#include <coroutine>
#include <memory>

namespace brenvala {

// A pause for one owner's coroutines: `if (!co_await slaap.wag(ms)) co_return;`.
// The wait ends with true when its time is up, and with false at once when the Slaap
// is destroyed (with its owner) or another wait begins, so that no coroutine is left
// suspended on a timer of an object that is gone. Declare it as the owner's last
// member: it goes first, while what the coroutine may still touch is there.
class Slaap
{
public:
    explicit Slaap(Tydbron &tyd = Tydbron::stelsel());
    Slaap(const Slaap &) = delete;
    Slaap &operator=(const Slaap &) = delete;
    ~Slaap();

    class Wag
    {
    public:
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> wagter);
        bool await_resume() const noexcept { return m_wakker; }

    private:
        friend class Slaap;
        Wag(Slaap &slaap, std::chrono::milliseconds duur) : m_slaap(&slaap), m_duur(duur) {}
        Slaap *m_slaap;
        std::chrono::milliseconds m_duur;
        bool m_wakker = false;
    };

    [[nodiscard]] Wag wag(std::chrono::milliseconds duur) { return Wag(*this, duur); }

private:
    // Resumes the coroutine waiting now, if any, with `wakker`.
    void wek(bool wakker);

    std::unique_ptr<Tydbron::Wekker> m_wekker;
    std::coroutine_handle<> m_wagter;
    Wag *m_wag = nullptr;
};

} // namespace brenvala
