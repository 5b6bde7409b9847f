#include "../GroteTafel.h"
#include "stores/ProfielStore.h"
#include "ui/uitslag/UitslagModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// The result screen's model over the large table, inside an application object.
struct Uitslag {
    int argc = 1;
    char naam[6] = "bench";
    char *argv[2] = {naam, nullptr};
    QCoreApplication app{argc, argv};
    bench::GroteTafel t{true};
    GeheueVoorkeure bank;
    ProfielStore profiel{t.algemeen, bank};
    ui::uitslag::UitslagModel model{t.split, profiel, t.toestel};
};

// A result option tapped: the bill is settled again and every card, total and text of the
// result screen is built anew. A 60 Hz frame is 16.7 ms.
void BM_UitslagOpsie(benchmark::State &state)
{
    Uitslag u;
    auto &model = u.model;
    bool aan = false;
    for (auto _ : state) {
        model.kiesTip((aan = !aan) ? 1500 : 1000);
        benchmark::DoNotOptimize(model.totaalRye()->rowCount());
        benchmark::DoNotOptimize(model.herinnerTeks());
        benchmark::DoNotOptimize(model.afhandelTeks());
    }
    state.counters["berekeninge"] = double(model.berekeninge());
}
BENCHMARK(BM_UitslagOpsie)->Unit(benchmark::kMillisecond);

// A paid mark: no settling, only the cards' marks and the counts.
void BM_UitslagBetaalMerk(benchmark::State &state)
{
    Uitslag u;
    auto &model = u.model;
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
    Uitslag u;
    auto &model = u.model;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.uitslagTeks());
}
BENCHMARK(BM_UitslagTeks)->Unit(benchmark::kMillisecond);

} // namespace
