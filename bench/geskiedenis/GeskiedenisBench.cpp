// The history list with 2,000 bills: its model built and its first cards read, and the
// list screen's first frame drawn, offscreen.
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "stores/HistoryStore.h"
#include "ui/geskiedenis/GeskiedenisModel.h"
#include "ui/kit/Module.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

// Links in the statically built QML plugin, which nothing else here refers to; the `import
// Brenvala` below depends on it.
Q_IMPORT_QML_PLUGIN(BrenvalaPlugin)

using namespace brenvala;

namespace {

QGuiApplication &app()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so all of
    // them are static.
    static int argc = 1;
    static char naam[] = "bench_geskiedenis";
    static char *argv[] = {naam, nullptr};
    // Set before the application is constructed, because the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toepassing(argc, argv);
    return toepassing;
}

// 2,000 bills over about eight months, hosted and joined, six people each.
GeheueVoorkeure &tweeDuisend()
{
    static GeheueVoorkeure p;
    // The static initialiser fills `p` on the first call only, so both benchmarks read the same
    // bills and neither times the filling.
    static const bool gevul = [] {
        QList<HistoryEntry> lys;
        for (int i = 0; i < 2000; ++i) {
            SettledBill b;
            b.sessionId = QString("T%1").arg(i, 5, 10, QLatin1Char('0'));
            b.hostName = i % 3 == 0 ? QStringLiteral("Lerato") : QStringLiteral("Ann");
            // Three hours between bills makes 2,000 of them span 250 days, newest first. The
            // qint64 cast comes before the multiplication, as the largest offset, about 21.6
            // billion ms, does not fit an int.
            b.dateMillis = 1'797'336'000'000 - qint64(i) * 3 * 3'600'000;
            b.tipBp = 1000;
            for (int k = 0; k < 6; ++k) {
                SettledPerson m{QString("Person %1").arg(k), 25000 + k, 20000, 2600, 2400, k % 2 == 0, {}};
                b.people << m;
                b.billCents += m.totalCents;
            }
            HistoryEntry e;
            e.rol = i % 3 == 0 ? Rol::GAS : Rol::GASHEER;
            e.sessionId = b.sessionId;
            e.hostName = b.hostName;
            e.dateMillis = b.dateMillis;
            e.myName = QStringLiteral("Person 1");
            e.myTotalCents = 25001;
            e.billCents = b.billCents;
            // Every seventh bill, from i = 0, stays open and carries no settled bill: 286 open
            // against 1,714 settled.
            e.afgehandel = i % 7 != 0;
            if (e.afgehandel)
                e.settled = b;
            lys << e;
        }
        return Voorkeure::Redigeerder(p).putString(HistoryStore::SLEUTEL, HistoryStore::enkodeer(lys)).apply();
    }();
    (void)gevul;
    return p;
}

void BM_HistoryListModel2000(benchmark::State &state)
{
    app();
    GeheueVoorkeure &prefs = tweeDuisend();
    // Store and device are built once outside the loop; each pass times a new model over them.
    HistoryStore store(prefs, prefs);
    NulToestel toestel(prefs);
    for (auto _ : state) {
        ui::geskiedenis::GeskiedenisModel m(store, toestel);
        QAbstractItemModel *k = m.kaarte();
        const auto rolle = k->roleNames().keys();
        // What the first screenful of cards reads.
        for (int r = 0; r < 12; ++r)
            for (int rol : rolle)
                benchmark::DoNotOptimize(k->index(r, 0).data(rol));
        benchmark::DoNotOptimize(m.maandBedrag());
    }
}
BENCHMARK(BM_HistoryListModel2000)->Unit(benchmark::kMillisecond);

void BM_HistoryListFirstFrame2000(benchmark::State &state)
{
    app();
    GeheueVoorkeure &prefs = tweeDuisend();
    HistoryStore store(prefs, prefs);
    NulToestel toestel(prefs);
    QQmlEngine engine;
    ui::kit::voorberei(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Brenvala\nHistoryListScreen { width: 393; height: 852 }\n",
                      QUrl(QStringLiteral("qrc:/bench/Lys.qml")));
    // A QML error or a module that cannot be found ends the benchmark here with its message.
    if (!component.isReady()) {
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    QQuickWindow venster;
    venster.resize(393, 852);
    venster.show();
    for (auto _ : state) {
        // The route's work: the model, the screen and its first frame.
        auto *m = new ui::geskiedenis::GeskiedenisModel(store, toestel);
        auto *item = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(m)}}));
        // Only the visual parent: without it the item is not drawn, and it does not take
        // ownership, hence the delete below.
        item->setParentItem(venster.contentItem());
        // Renders the scene and returns its pixels at once, so the frame is finished within the
        // pass.
        const QImage raam = venster.grabWindow();
        benchmark::DoNotOptimize(raam.constBits());
        // The screen goes before the model its bindings read.
        delete item;
        delete m;
        // Events left in the queue are handled within the pass that caused them, not carried over
        // to the next.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryListFirstFrame2000)->Unit(benchmark::kMillisecond);

} // namespace
