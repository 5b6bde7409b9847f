// The intake runs on the main thread: how long a pasted or shared text holds the UI.
#include "ShellToets.h"

#include "shell/Boodskap.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;
using namespace brenvala::test;

namespace {

QString beskadig(int grepe)
{
    // No prefix until the very end: every search runs over the whole text.
    return QString(grepe, u'Q') + QStringLiteral(" QZA:! QZ1:! QZK:!");
}

void BM_VerwerkBeskadig(benchmark::State &state)
{
    Foon f;
    f.maak(std::nullopt);
    const QString t = beskadig(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.app->inname().verwerk(t));
    // A QString character takes two bytes, so an argument of 65536 counts as 131072 bytes a pass;
    // the 18 characters of the tail are left out.
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_VerwerkBeskadig)->Arg(1 << 16)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

// Encodes the bill into the link once, outside the loop, so only beskryfBoodskap on the finished
// text is timed.
void BM_BeskryfRekening(benchmark::State &state)
{
    TableBill b = rekening(QStringLiteral("ABC234"), QStringLiteral("Thandi"), int(state.range(0)));
    const QString t = QStringLiteral("Sluit aan: https://brenvala.example/t#") + Codec::encodeBill(b);
    for (auto _ : state)
        benchmark::DoNotOptimize(beskryfBoodskap(t));
}
BENCHMARK(BM_BeskryfRekening)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

// Times only voorstelNieNou, called after a clipboard proposal is set and a row of live messages
// is handed in. The argument is the number of messages.
void BM_DreineerRy(benchmark::State &state)
{
    Foon f;
    f.maak();
    f.stelNaam(QStringLiteral("Thandi"));
    const TableBill b = f.gasheer();
    // Built once so that encoding the claims stays out of the loop. The claims share the hosted
    // session but carry different names, "Gas 0", "Gas 1" and so on.
    const QList<LewendigeBoodskap> ry = [&] {
        QList<LewendigeBoodskap> l;
        for (int i = 0; i < state.range(0); ++i)
            l << LewendigeBoodskap{b.sessionId, false,
                                   Codec::encodeClaim(keuse(b.sessionId, QStringLiteral("Gas %1").arg(i)))};
        return l;
    }();
    for (auto _ : state) {
        // The proposal and the messages are put back before every pass, with the clock stopped, so
        // each timed call meets the same preparation. The proposal is set before the messages go
        // in.
        state.PauseTiming();
        f.toestand.setKnipbordVoorstel(Codec::encodeBill(rekening()));
        for (const auto &m : ry)
            f.app->inname().hanteerLewendig(m);
        state.ResumeTiming();
        f.app->antwoorde().voorstelNieNou();
    }
}
BENCHMARK(BM_DreineerRy)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

// Written out instead of using BENCHMARK_MAIN so that a QCoreApplication exists before any
// benchmark runs and outlives them all.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
