// Live table: sealing, host signatures and a sync pass against the loopback relay.
#include "RelayProses.h"
#include "ShellToets.h"
#include "VertraagProxy.h"

#include "core/kripto/Ed25519.h"
#include "core/lewendig/GeheimeStoor.h"
#include "core/lewendig/LewendigStore.h"
#include "core/lewendig/Omslag.h"
#include "core/platform/GeheueVoorkeure.h"
#include "shell/LewendigeLus.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace brenvala;

namespace {

// The event loops and sockets below need an application object; it is made on the first call and
// kept until the process ends.
QCoreApplication &app()
{
    static int argc = 1;
    static char naam[] = "bench_lewendig";
    static char *argv[] = {naam, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// Runs a coroutine to its end from ordinary code by turning a local event loop until the result is
// there.
template <typename T>
T wag(QCoro::Task<T> taak)
{
    QEventLoop lus;
    std::optional<T> uit;
    auto omhul = [&](QCoro::Task<T> t) -> QCoro::Task<void> {
        uit.emplace(co_await std::move(t));
        lus.quit();
    };
    // The wrapper starts running at once and may finish within this call. A quit() before exec()
    // has no effect, so exec() is entered only while there is no result; otherwise it would wait
    // for ever. The lambda keeps its name because the suspended coroutine still reaches the
    // captures through it.
    auto loop = omhul(std::move(taak));
    if (!uit)
        lus.exec();
    return std::move(*uit);
}

void BM_SeelEnMaakOop2KiB(benchmark::State &state)
{
    const TafelSleutels s(QByteArray(32, 'k'), QStringLiteral("00112233445566778899aabbccddeeff"));
    // The prefix is 23 characters long, so the whole text is exactly 2048.
    const QString kode = QStringLiteral("QZV1:1700000000000:QZA:") + QString(2048 - 23, QLatin1Char('x'));
    const QByteArray nonce(12, 'n');
    for (auto _ : state) {
        const QString v = s.seel(kode, u"h", nonce);
        benchmark::DoNotOptimize(s.maakOop(v, u"h"));
    }
    // Each pass seals and opens the text, but its 2048 bytes are counted once.
    state.SetBytesProcessed(state.iterations() * 2048);
}
BENCHMARK(BM_SeelEnMaakOop2KiB);

void BM_TekenEnNagaan(benchmark::State &state)
{
    const QByteArray saad(32, 's');
    // Seed and public key are prepared outside the loop; a pass is one signing and one check of a
    // 423-character envelope.
    const QByteArray publiek = Ed25519::publiek(saad);
    const QString id = QStringLiteral("00112233445566778899aabbccddeeff");
    const QString omslag = QStringLiteral("QZV1:1700000000000:QZA:") + QString(400, QLatin1Char('x'));
    for (auto _ : state) {
        const QString geteken = Omslag::teken(saad, publiek, id, omslag);
        benchmark::DoNotOptimize(Omslag::nagaan(publiek, id, geteken));
    }
}
BENCHMARK(BM_TekenEnNagaan);

// One pass over 20 guest tables, each posting one message and fetching, against the
// relay executable on loopback.
void BM_SinkPas20Tafels(benchmark::State &state)
{
    app();
    // The relay's limits are raised to a million so that they do not shape the measurement.
    relay::RelayProses relay{{QStringLiteral("--per-minuut"), QStringLiteral("1000000"),
                              QStringLiteral("--maks-boodskappe"), QStringLiteral("1000000")}};
    if (!relay.begin()) {
        state.SkipWithError("relay did not start");
        return;
    }
    const LewendigKlient klient(relay.basis());
    // Declared before the stores that are constructed with them, and so destroyed after them.
    GeheueVoorkeure gasheerPrefs, gasPrefs;
    GeheueGeheimeStoor gasheerGeheime, gasGeheime;
    LewendigStore gasheer(gasheerPrefs, klient, gasheerGeheime);
    LewendigStore gas(gasPrefs, klient, gasGeheime);
    QStringList sessies;
    for (int i = 0; i < 20; ++i) {
        const QString s = QStringLiteral("T%1").arg(i);
        const QString kode = gasheer.nuweGasheerTafel();
        gasheer.begin(s, kode, true);
        // The host syncs once before the guest begins with the same code, so that the relay knows
        // the table by then.
        wag(gasheer.sinkroniseer(s));
        gas.begin(s, kode, false);
        sessies << s;
    }
    for (auto _ : state) {
        for (const QString &s : sessies) {
            gas.stuur(s, QStringLiteral("QZK:keuse"));
            benchmark::DoNotOptimize(wag(gas.sinkroniseer(s)));
        }
    }
    // An item is one guest table's post and sync, not a whole pass.
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_SinkPas20Tafels)->Unit(benchmark::kMillisecond);

// Twenty idle host tables of one phone, registered with a relay that a forwarder makes
// answer one round trip of `ms` milliseconds later than it would.
struct TwintigTafels {
    // The order of the members matters: they are destroyed from last to first, so the phone goes
    // before the proxy it talks to, and the proxy before the relay.
    relay::RelayProses relay{{QStringLiteral("--per-minuut"), QStringLiteral("1000000")}};
    std::unique_ptr<bench::VertraagProxy> proxy;
    test::Foon foon;
    QStringList sessies;

    // Returns false when the relay does not start or a table is not registered after its first
    // sync; a port the proxy cannot open is an exception instead. With ms = 0 the proxy still
    // stands in between, so both arguments measure the same path.
    bool begin(int ms)
    {
        app();
        if (!relay.begin())
            return false;
        proxy = std::make_unique<bench::VertraagProxy>(static_cast<quint16>(relay.poort()),
                                                       std::chrono::milliseconds(ms));
        // The phone starts in the background; BM_LusDeurloop20Tafels sets off a pass by bringing
        // it to the front.
        foon.toestand.setVoorgrond(false);
        // No second pass within a measurement: the loop's clock stands still.
        foon.maak(proxy->basis());
        for (int i = 0; i < 20; ++i) {
            const QString s = QStringLiteral("T%1").arg(i);
            foon.lewendig->begin(s, foon.lewendig->nuweGasheerTafel(), true);
            wag(foon.lewendig->sinkroniseer(s));
            if (!foon.lewendig->get(s) || !foon.lewendig->get(s)->geregistreer)
                return false;
            sessies << s;
        }
        return true;
    }
};

// The twenty syncs one after the other, as a pass ran them before they went side by side.
void BM_SinkEenNaDieAnder20Tafels(benchmark::State &state)
{
    TwintigTafels t;
    if (!t.begin(static_cast<int>(state.range(0)))) {
        state.SkipWithError("relay did not start");
        return;
    }
    for (auto _ : state)
        for (const QString &s : t.sessies)
            benchmark::DoNotOptimize(wag(t.foon.lewendig->sinkroniseer(s)));
}
// The argument is the added round trip in ms. Real time is used because the waiting costs no
// processor time: with one request per sync, 10 ms adds at least 200 ms to a pass here.
BENCHMARK(BM_SinkEenNaDieAnder20Tafels)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pass of the live-table loop over the twenty tables (a restart makes every table due).
void BM_LusDeurloop20Tafels(benchmark::State &state)
{
    TwintigTafels t;
    if (!t.begin(static_cast<int>(state.range(0)))) {
        state.SkipWithError("relay did not start");
        return;
    }
    QEventLoop lus;
    // Connected before the first pass. The pass has to end after exec() has begun, as an earlier
    // quit would be lost.
    QObject::connect(&t.foon.app->lus(), &LewendigeLus::lusDeurlopeKlaar, &lus, &QEventLoop::quit);
    for (auto _ : state) {
        t.foon.toestand.setVoorgrond(true);
        lus.exec();
        // Back to the background, so that the next setVoorgrond(true) is a change again.
        t.foon.toestand.setVoorgrond(false);
    }
}
BENCHMARK(BM_LusDeurloop20Tafels)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
