/*
 * Times loading, rewriting and exporting a history of 1000 generated bills. The benchmarks share
 * one fixture, built on first use and kept for the rest of the process, so filling it stays
 * outside the timed loops. Loading opens a fresh store over the fixture's preferences, while
 * saving and export work on the fixture's own store.
 */
#include "core/platform/GeheueVoorkeure.h"
#include "stores/GeskiedenisCsv.h"
#include "stores/HistoryStore.h"

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// A history of n settled bills of six people with four lines each, as a host would keep.
void vul(HistoryStore &s, int n)
{
    for (int i = 0; i < n; ++i) {
        SettledBill b;
        b.sessionId = QString("T%1").arg(i, 5, 10, QLatin1Char('0'));
        b.hostName = "Ann";
        // Bills lie one hour apart. The widening to qint64 is needed because 597 * 3600000 no
        // longer fits in a 32-bit int.
        b.dateMillis = 1700000000000 + qint64(i) * 3600000;
        b.tipBp = 1000;
        b.vatBp = 1500;
        b.vatInclusive = true;
        for (int p = 0; p < 6; ++p) {
            SettledPerson m{QString("Person %1").arg(p), 25000 + p, 20000, 2600, 2400, p % 2 == 0, {}};
            for (int l = 0; l < 4; ++l)
                m.lines << SettledLine{QString("Item %1 of the bill").arg(l), 5000 + l, 1 + l % 3};
            b.people << m;
            b.billCents += m.totalCents;
        }
        b.betaalInfo = {"Pay Ann Botha", "FNB · Acc 62123456789 · Branch 250655",
                        "Reference: your name + " + b.sessionId};
        // Every third bill, from i = 0, is stored as GAS: 334 of the 1000.
        s.settle(b, i % 3 == 0 ? Rol::GAS : Rol::GASHEER, "Person 1", false, false);
    }
}

struct Geskiedenis {
    // Declared before the store, which is built on it, so that it is destroyed after it.
    GeheueVoorkeure prefs;
    std::unique_ptr<HistoryStore> store;
    Geskiedenis()
    {
        store = std::make_unique<HistoryStore>(prefs, prefs);
        vul(*store, 1000);
    }
};

Geskiedenis &duisend()
{
    static Geskiedenis g;
    return g;
}

void BM_HistoryLoad1000(benchmark::State &state)
{
    Geskiedenis &g = duisend();
    for (auto _ : state) {
        HistoryStore s(g.prefs, g.prefs);
        benchmark::DoNotOptimize(s.entries().size());
    }
    state.counters["stored_bytes"] = double(g.prefs.getString(HistoryStore::SLEUTEL, {})->size());
}
BENCHMARK(BM_HistoryLoad1000)->Unit(benchmark::kMillisecond);

void BM_HistorySave1000(benchmark::State &state)
{
    Geskiedenis &g = duisend();
    const QString id = g.store->entries().first().id();
    // Flips on each pass, so setPaid gets true, false, true and never the same value twice in a
    // row.
    bool betaal = false;
    for (auto _ : state) {
        // Every change writes the whole history.
        g.store->setPaid(id, betaal = !betaal);
    }
}
BENCHMARK(BM_HistorySave1000)->Unit(benchmark::kMillisecond);

void BM_HistoryCsv1000(benchmark::State &state)
{
    Geskiedenis &g = duisend();
    for (auto _ : state) {
        const QByteArray csv = GeskiedenisCsv::bytes(
            GeskiedenisCsv::maak(g.store->entries(), QString("Africa/Johannesburg")));
        benchmark::DoNotOptimize(csv.size());
    }
}
BENCHMARK(BM_HistoryCsv1000)->Unit(benchmark::kMillisecond);

} // namespace
