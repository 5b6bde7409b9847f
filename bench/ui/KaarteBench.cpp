// Creating a screen of 200 cards and drawing its first frame, offscreen.
#include "ui/kit/Module.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// Pulls the statically linked QML plugin into the binary; without it import Brenvala in SKERM
// would not resolve.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

namespace {

QGuiApplication &app()
{
    static int argc = 1;
    static char naam[] = "bench_ui_kaarte";
    static char *argv[] = {naam, nullptr};
    // Read when QGuiApplication is constructed, so it must be set before the static below.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toepassing(argc, argv);
    return toepassing;
}

// index runs from 0 to 199, so the cards go from Tafel 1 with R 0,50 to Tafel 200 with R 2587,50.
const char *const SKERM = R"qml(
import QtQuick
import Brenvala
BrenvalaTheme { width: 393; height: 852
  SkermRaam { titel: "Geskiedenis"
    Repeater { model: 200
      Kaart { opvulling: 14
        Etiket { teks: "Tafel " + (index + 1) }
        NaamEnBedrag { width: parent.width
          naam: Text { text: "Thandi, Pieter en nog " + index; wrapMode: Text.Wrap; textFormat: Text.PlainText; color: Kleur.ink }
          bedrag: Text { text: "R " + (index * 13) + ",50"; font.family: Kit.mono; textFormat: Text.PlainText; color: Kleur.ink } }
        Knoppie { teks: "Deel weer"; styl: KnoppieStyl.Lyn; hoogte: 44 } } } } }
)qml";

void BM_TweeHonderdKaarte(benchmark::State &state)
{
    app();
    QQmlEngine engine;
    brenvala::ui::kit::voorberei(engine);
    QQmlComponent component(&engine);
    // Compiled once here, so the loop times creating the cards and not parsing the QML.
    component.setData(SKERM, QUrl(QStringLiteral("qrc:/bench/Skerm.qml")));
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QQuickWindow venster;
    venster.resize(393, 852);
    venster.show();
    for (auto _ : state) {
        // create() hands ownership to the caller, so each pass deletes its screen and the next
        // starts with an empty window.
        auto *item = qobject_cast<QQuickItem *>(component.create());
        item->setParentItem(venster.contentItem());
        const QImage raam = venster.grabWindow();
        benchmark::DoNotOptimize(raam.constBits());
        delete item;
        // Handles events queued during the pass, so they do not pile up over the iterations.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TweeHonderdKaarte)->Unit(benchmark::kMillisecond);

} // namespace
