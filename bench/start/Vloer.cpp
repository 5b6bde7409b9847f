// The floor: a minimal Qt Quick window of 390 × 844 with one rectangle (and, built as
// bench_start_vloer_teks, one line of text), ended after its first frame.
#include "EersteRaam.h"

#include <QQmlApplicationEngine>

#ifndef VLOER_URL
#define VLOER_URL "qrc:/BrenvalaVloer/Vloer.qml"
#endif

int main(int argc, char **argv)
{
    brenvala::bench::kiesPlatform();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral(VLOER_URL)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *venster = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!venster)
        return 1;
    brenvala::bench::eindigNaEersteRaam(venster);
    return app.exec();
}
