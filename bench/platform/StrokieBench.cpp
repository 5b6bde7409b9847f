// The tallest receipt picture (9000 pixels) drawn and encoded as PNG, offscreen; the
// fitting steps measured.
#include "platform/linux/strokie/LinuxStrokiePrent.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using brenvala::linux_host::LinuxStrokiePrent;

// Creates the application on the first call and hands back the same one afterwards, because Qt
// allows only one per process. The arguments are static since Qt keeps referring to argc and argv
// for as long as the application lives.
QGuiApplication &app()
{
    static int argc = 1;
    static char naam[] = "bench_platform_strokie";
    static char *argv[] = {naam, nullptr};
    // Must come before the constructor, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toepassing(argc, argv);
    return toepassing;
}

// A full table of 200 people with 12 items each and 10 payment lines: the item rows go,
// then people, until the picture is exactly 9000 high.
brenvala::Strokie hoogste()
{
    brenvala::Strokie s{QStringLiteral("Thandi se tafel"),
                        QStringLiteral("7 Maart 2025 · 19:05"),
                        {{"Rekening", "R 61 200,00"},
                         {"BTW", "R 7 980,00"},
                         {"Brenvala 12,5%", "R 7 650,00"},
                         {"Nog nie gekies nie", "R 320,00"}},
                        {"Totaal", "R 76 830,00"},
                        {},
                        {}};
    for (int i = 0; i < 10; ++i)
        s.betaal << QStringLiteral("FNB · 6281234567%1 · Tak 250655").arg(i);
    for (int i = 0; i < 200; ++i) {
        brenvala::StrokiePersoon p{
            QStringLiteral("Persoon %1 met 'n lang naam").arg(i + 1), "R 384,15", i % 2 == 0, {}};
        // The share runs from ÷2 to ÷13, so the twelve rows of a person all differ in text.
        for (int k = 0; k < 12; ++k)
            p.items << QPair<QString, QString>{QStringLiteral("Castle Lite 440ml ÷%1").arg(k + 2), "R 32,00"};
        s.mense << p;
    }
    return s;
}

// Times drawing and PNG encoding together; set against TekenHoogste, the difference is roughly the
// cost of the encoding.
void TekenEnKodeerHoogste(benchmark::State &state)
{
    // Drawing text needs a live QGuiApplication, so this comes before any work on the picture.
    app();
    const brenvala::Strokie s = hoogste();
    // If a change in the layout makes this receipt shorter than the limit, the benchmark reports
    // an error instead of a time for a smaller picture. A range-for entered after SkipWithError
    // runs no iterations.
    if (LinuxStrokiePrent::meet(s).hoogte != LinuxStrokiePrent::MAKS_HOOGTE)
        state.SkipWithError("not the tallest picture");
    for (auto _ : state) {
        auto png = LinuxStrokiePrent::png(s, brenvala::Taal::AF);
        if (!png)
            state.SkipWithError("no picture");
        benchmark::DoNotOptimize(png);
    }
}
// One picture is slow to make, so at least two seconds of running gives a steadier average.
BENCHMARK(TekenEnKodeerHoogste)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Drawing alone, without the PNG.
void TekenHoogste(benchmark::State &state)
{
    app();
    const brenvala::Strokie s = hoogste();
    for (auto _ : state)
        benchmark::DoNotOptimize(LinuxStrokiePrent::prent(s, brenvala::Taal::AF));
}
BENCHMARK(TekenHoogste)->Unit(benchmark::kMillisecond);

// Runs only meet(), the call that TekenEnKodeerHoogste uses to check the height, with the receipt
// built outside the loop.
void MeetHoogste(benchmark::State &state)
{
    const brenvala::Strokie s = hoogste();
    for (auto _ : state)
        benchmark::DoNotOptimize(LinuxStrokiePrent::meet(s));
}
BENCHMARK(MeetHoogste)->Unit(benchmark::kMicrosecond);

} // namespace
