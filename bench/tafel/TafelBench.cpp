#include "../GroteTafel.h"
#include "shell/AppToestand.h"
#include "ui/tafel/TafelModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// One pick arrives: the store's claims change, and the table model and the list models it
// shows (people, items not picked, shared items) all follow, preview settlement included.
void BM_TafelEenKeuse(benchmark::State &state)
{
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    bench::GroteTafel t;
    AppToestand toestand;
    ui::tafel::TafelModel model(t.split, t.toestel, toestand);
    const Claim eerste = t.split.claims().first();
    bool aan = false;
    for (auto _ : state) {
        auto ids = eerste.itemIds;
        if ((aan = !aan))
            ids.insert(199);
        t.split.setLocalClaim(eerste.person, ids, eerste.person, eerste.aantal);
        benchmark::DoNotOptimize(model.tellerTeks());
    }
    state.counters["berekeninge"] = double(model.berekeninge());
}
BENCHMARK(BM_TafelEenKeuse)->Unit(benchmark::kMillisecond);

} // namespace
