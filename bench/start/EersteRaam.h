#pragma once

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace brenvala::bench {

// Without a display of its own the program draws offscreen, so that scripts/bench.sh
// can start it anywhere.
inline void kiesPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Ends the process right after the window's first frame is swapped; exit code 1 when
// no frame comes within 30 s.
inline void eindigNaEersteRaam(QQuickWindow *venster)
{
    QObject::connect(venster, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    QTimer::singleShot(30000, qApp, [] {
        std::fputs("no frame within 30 s\n", stderr);
        QCoreApplication::exit(1);
    });
}

} // namespace brenvala::bench
