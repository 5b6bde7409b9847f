#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "stores/SplitStore.h"
#include "ui/tafel/TafelModel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// A hosted table of 200 items and 50 people, each with picks spread over the bill, some
// by the unit.
struct Tafel {
    GeheueVoorkeure algemeen, privaat;
    NulToestel toestel{algemeen};
    SplitStore split{algemeen, privaat};

    Tafel()
    {
        QList<BillItem> items;
        for (int i = 0; i < 200; ++i)
            items << BillItem{QStringLiteral("Item %1").arg(i), 1000 + 37 * i, 1 + i % 4, i % 25 == 0};
        split.setScanned(items, std::nullopt);
        split.sendToTable(BtwInstelling{1500, true}, {});
        for (int p = 0; p < 50; ++p) {
            std::set<qint32> ids;
            std::map<qint32, qint32> aantal;
            for (int i = p; i < 200; i += 13)
                ids.insert(i);
            if (p % 3 == 0)
                aantal[*ids.begin()] = 1;
            split.setLocalClaim(QStringLiteral("Persoon %1").arg(p), ids, std::nullopt, aantal);
        }
    }
};

// One pick arrives: the store's claims change, and the table model and the list models it
// shows (people, items not picked, shared items) all follow, preview settlement included.
void BM_TafelEenKeuse(benchmark::State &state)
{
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    Tafel t;
    ui::tafel::TafelModel model(t.split, t.toestel);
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
