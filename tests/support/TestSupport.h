#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

namespace brenvala::test {

// The read-only shared folder beside the project (test vectors); empty when absent.
QString gedeeldeGids();

// Runs a task on the Qt event loop until it finishes or the deadline passes, so a
// coroutine that never resumes fails the test instead of hanging it. The deadline catches
// a hang, it does not time the code: a minute, so that a busy machine passes.
template <typename T>
T wagVir(QCoro::Task<T> task, std::chrono::milliseconds deadline = std::chrono::seconds(60))
{
    QEventLoop loop;
    bool klaar = false;
    bool uitgetel = false;
    std::optional<T> uitslag;
    std::exception_ptr fout;
    auto wrapper = [&](QCoro::Task<T> t) -> QCoro::Task<void> {
        try {
            uitslag.emplace(co_await std::move(t));
        } catch (...) {
            fout = std::current_exception();
        }
        klaar = true;
        loop.quit();
    };
    QTimer::singleShot(deadline, &loop, [&] {
        uitgetel = true;
        loop.quit();
    });
    auto running = wrapper(std::move(task));
    if (!klaar)
        loop.exec();
    if (uitgetel && !klaar)
        throw std::runtime_error("coroutine did not finish before the deadline");
    if (fout)
        std::rethrow_exception(fout);
    return std::move(*uitslag);
}

inline void wagVir(QCoro::Task<void> task, std::chrono::milliseconds deadline = std::chrono::seconds(60))
{
    auto wrapped = [](QCoro::Task<void> t) -> QCoro::Task<int> {
        co_await std::move(t);
        co_return 0;
    };
    wagVir<int>(wrapped(std::move(task)), deadline);
}

} // namespace brenvala::test
