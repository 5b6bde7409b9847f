// The floor: a minimal Qt Quick window of 390 × 844 with one rectangle, ended after its
// first frame.
#include "EersteRaam.h"

#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    brenvala::bench::kiesPlatform();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BrenvalaVloer/Vloer.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *venster = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!venster)
        return 1;
    brenvala::bench::eindigNaEersteRaam(venster);
    return app.exec();
}
