// Preference apply into a large suite and of a large value, and inflate of a code at the
// received-code cap.
#include "core/platform/Zlib.h"
#include "platform/linux/voorkeure/LinuxVoorkeure.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using brenvala::linux_host::LinuxVoorkeure;

// Fills the suite through one edit of 10000 keys, then times a separate edit that writes a single
// int while all those keys are present. The counter rises on each pass, so no write repeats the
// value before it.
void ApplyEenSleutelIn10000(benchmark::State &state)
{
    QTemporaryDir gids;
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    auto vul = store.edit();
    for (int i = 0; i < 10000; ++i)
        vul.putString(QStringLiteral("split.sleutel%1").arg(i), QStringLiteral("waarde nommer %1").arg(i));
    // Without the filled store the loop would time writes into a small suite, so a failed fill
    // ends the benchmark before any timing.
    if (!vul.apply())
        return state.SkipWithError("the store was not filled");
    int n = 0;
    for (auto _ : state)
        if (!store.edit().putInt(QStringLiteral("tipBp"), ++n).apply())
            return state.SkipWithError("a write failed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ApplyEenSleutelIn10000)->Unit(benchmark::kMicrosecond);

// Same fill and same one-key write as ApplyEenSleutelIn10000, but each timed edit ends in commit()
// instead of apply(), so the two results can be set side by side.
void CommitEenSleutelIn10000(benchmark::State &state)
{
    QTemporaryDir gids;
    LinuxVoorkeure store(QStringLiteral("brenvala"), gids.path());
    auto vul = store.edit();
    for (int i = 0; i < 10000; ++i)
        vul.putString(QStringLiteral("split.sleutel%1").arg(i), QStringLiteral("waarde nommer %1").arg(i));
    if (!vul.apply())
        return state.SkipWithError("the store was not filled");
    int n = 0;
    for (auto _ : state)
        if (!store.edit().putInt(QStringLiteral("tipBp"), ++n).commit())
            return state.SkipWithError("a write failed");
}
BENCHMARK(CommitEenSleutelIn10000)->Unit(benchmark::kMicrosecond);

void ApplyEenMiBWaarde(benchmark::State &state)
{
    QTemporaryDir gids;
    LinuxVoorkeure store(QStringLiteral("brenvala_privaat"), gids.path());
    QString waarde(1 << 20, QLatin1Char('x'));
    int n = 0;
    for (auto _ : state) {
        // Changing the first character makes each value differ from the last: pass 1 writes 'b',
        // pass 25 'z', pass 26 'a' again.
        waarde[0] = QChar(u'a' + (++n % 26));
        if (!store.edit().putString(QStringLiteral("geskiedenis"), waarde).apply())
            return state.SkipWithError("a write failed");
    }
    // Counts one byte for each of the 1,048,576 ASCII characters, although QString holds them as
    // two bytes each in memory.
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(ApplyEenMiBWaarde)->Unit(benchmark::kMillisecond);

// Builds repeatable text from a fixed seed: a name, a number from 1 to 99998, and a count from 1
// to 8, since the upper bound of bounded() is exclusive. Changing the order of the draws changes
// the text and so the packed size.
QByteArray kodeTeks(int grepe)
{
    QRandomGenerator rng(42);
    const char *name[] = {"Burger", "Skyfies", "Bier", "Koeldrank", "Slaai", "Pizza", "Koffie", "Nagereg"};
    QByteArray teks;
    while (teks.size() < grepe) {
        teks += name[rng.bounded(8)];
        teks += ' ';
        teks += QByteArray::number(rng.bounded(1, 99999));
        teks += "\x1f";
        teks += QByteArray::number(rng.bounded(1, 9));
        teks += "\x1e";
    }
    // The last record usually runs past the target, so it is cut, even halfway, to give exactly
    // the requested number of bytes.
    teks.truncate(grepe);
    return teks;
}

void ZlibUitpak256KiB(benchmark::State &state)
{
    // Packed once, outside the loop, so that only inflating is timed. The text is exactly as long
    // as the 262144 passed to zlibUitpak.
    const QByteArray kode = brenvala::zlibPak(kodeTeks(262144));
    for (auto _ : state)
        benchmark::DoNotOptimize(brenvala::zlibUitpak(kode, 262144));
    state.SetBytesProcessed(state.iterations() * 262144);
    // The throughput above counts unpacked bytes; this counter gives the packed size to hold
    // against 262144.
    state.counters["gepak"] = static_cast<double>(kode.size());
}
BENCHMARK(ZlibUitpak256KiB)->Unit(benchmark::kMicrosecond);

void ZlibPak256KiB(benchmark::State &state)
{
    const QByteArray teks = kodeTeks(262144);
    for (auto _ : state)
        benchmark::DoNotOptimize(brenvala::zlibPak(teks));
    state.SetBytesProcessed(state.iterations() * 262144);
}
BENCHMARK(ZlibPak256KiB)->Unit(benchmark::kMicrosecond);

} // namespace
