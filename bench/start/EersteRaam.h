#pragma once

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace brenvala::bench {

// Without a display of its own the program draws offscreen, so that scripts/bench.sh
// can start it anywhere.
inline void kiesPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Ends the process right after the window's first frame is swapped, and prints the
// monotonic clock at that moment ("eerste-raam <ns>") for scripts/start.sh; exit code 1
// when no frame comes within 30 s.
inline void eindigNaEersteRaam(QQuickWindow *venster)
{
    // Timed where the frame is swapped (the render thread, when there is one).
    QObject::connect(
        venster, &QQuickWindow::frameSwapped, venster,
        [] {
            static bool gemeet = false;
            if (std::exchange(gemeet, true))
                return;
            timespec nou{};
            clock_gettime(CLOCK_MONOTONIC, &nou);
            std::printf("eerste-raam %lld\n", static_cast<long long>(nou.tv_sec) * 1000000000LL + nou.tv_nsec);
            std::fflush(stdout);
        },
        Qt::DirectConnection);
    QObject::connect(
        venster, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QTimer::singleShot(std::chrono::seconds(30), qApp, [] {
        std::fputs("no frame within 30 s\n", stderr);
        QCoreApplication::exit(1);
    });
}

} // namespace brenvala::bench
