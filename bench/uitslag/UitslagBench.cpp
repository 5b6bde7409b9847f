#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "stores/SplitStore.h"
#include "ui/uitslag/UitslagModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// A hosted table of 200 items and 50 people, each with picks spread over the bill, some
// by the unit, a discount among the lines.
struct Tafel {
    GeheueVoorkeure algemeen, privaat;
    NulToestel toestel{algemeen};
    SplitStore split{algemeen, privaat};

    Tafel()
    {
        QList<BillItem> items;
        for (int i = 0; i < 199; ++i)
            items << BillItem{QStringLiteral("Item %1").arg(i), 1000 + 37 * i, 1 + i % 4, i % 25 == 0};
        items << BillItem{QStringLiteral("Afslag"), -5000, 1, false};
        split.setScanned(items, std::nullopt);
        split.sendToTable(BtwInstelling{1500, true}, {});
        for (int p = 0; p < 50; ++p) {
            std::set<qint32> ids;
            std::map<qint32, qint32> aantal;
            for (int i = p; i < 199; i += 13)
                ids.insert(i);
            if (p % 3 == 0)
                aantal[*ids.begin()] = 1;
            split.setLocalClaim(QStringLiteral("Persoon %1").arg(p), ids, std::nullopt, aantal);
        }
    }
};

// A result option tapped: the bill is settled again and every card, total and text of the
// result screen is built anew. A 60 Hz frame is 16.7 ms.
void BM_UitslagOpsie(benchmark::State &state)
{
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    Tafel t;
    ui::uitslag::UitslagModel model(t.split, t.toestel, {});
    bool aan = false;
    for (auto _ : state) {
        model.kiesTip((aan = !aan) ? 1500 : 1000);
        benchmark::DoNotOptimize(model.totaalRye());
        benchmark::DoNotOptimize(model.herinnerTeks());
        benchmark::DoNotOptimize(model.afhandelTeks());
    }
    state.counters["berekeninge"] = double(model.berekeninge());
}
BENCHMARK(BM_UitslagOpsie)->Unit(benchmark::kMillisecond);

// A paid mark: no settling, only the cards' marks and the counts.
void BM_UitslagBetaalMerk(benchmark::State &state)
{
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    Tafel t;
    ui::uitslag::UitslagModel model(t.split, t.toestel, {});
    for (auto _ : state) {
        model.wisselBetaal(7);
        benchmark::DoNotOptimize(model.herinnerTeks());
    }
    state.counters["berekeninge"] = double(model.berekeninge());
}
BENCHMARK(BM_UitslagBetaalMerk)->Unit(benchmark::kMillisecond);

// The share text of the whole table.
void BM_UitslagTeks(benchmark::State &state)
{
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    Tafel t;
    ui::uitslag::UitslagModel model(t.split, t.toestel, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(model.uitslagTeks());
}
BENCHMARK(BM_UitslagTeks)->Unit(benchmark::kMillisecond);

} // namespace
