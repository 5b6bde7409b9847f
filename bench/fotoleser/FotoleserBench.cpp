// Photos of restaurant bills read end to end: JPEG decode, grey, the print found,
// levelled, straightened, cut and scaled, light and zeros cleaned, Tesseract, parser:
// 12-megapixel phone photos, a small blurred one that yields nothing, and the real
// receipts beside the project, each within the reader's budget of 3 s of one core.
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include "TekenBon.h"
#include "rekeninge/Stel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <time.h>

using namespace brenvala;
using namespace brenvala::linux_host;

namespace {

QGuiApplication &app()
{
    static int argc = 1;
    static char naam[] = "bench_fotoleser";
    static char *argv[] = {naam, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication a(argc, argv);
    return a;
}

void BM_TwaalfMegapixelFoto(benchmark::State &state)
{
    app();
    QTemporaryDir gids;
    // 4000 × 3000, the bill filling most of the frame, turned a little, a bit soft and grainy.
    test::Opname o;
    o.breedte = 2000;
    o.letter = 56;
    o.draai = 1.2;
    o.vaag = 1;
    o.geraas = 10;
    o.foto = QSize(3000, 4000);
    const QImage beeld = test::tekenBon(test::restaurantBon(), o);
    const QString pad = gids.filePath(QStringLiteral("foto.jpg"));
    if (!beeld.save(pad, "JPEG", 92))
        return state.SkipWithError("the photo could not be written");

    TesseractHerkenner herkenner;
    // The models are loaded once per process, at the first picture.
    benchmark::DoNotOptimize(fotoleser::leesFoto(Foto(pad), herkenner));
    qint64 items = 0;
    for (auto _ : state) {
        const LeesUitslag u = fotoleser::leesFoto(Foto(pad), herkenner);
        if (const auto *r = std::get_if<ParsedReceipt>(&u))
            items = r->items.size();
        benchmark::DoNotOptimize(u);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_TwaalfMegapixelFoto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Photographs `r` as `o` into a temporary file and reads it once a pass; the items of the
// last reading are the "items" counter.
void leesFotoVan(benchmark::State &state, const test::rekeninge::Rekening &r, const test::rekeninge::Opname &o)
{
    namespace rekeninge = test::rekeninge;
    QTemporaryDir gids;
    const QString pad = gids.filePath(QStringLiteral("foto.jpg"));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(rekeninge::fotografeer(rekeninge::druk(r), o)) < 0) {
        state.SkipWithError("the photo could not be written");
        return;
    }
    f.close();

    TesseractHerkenner herkenner;
    benchmark::DoNotOptimize(fotoleser::leesFoto(Foto(pad), herkenner));
    qint64 items = 0;
    for (auto _ : state) {
        const LeesUitslag u = fotoleser::leesFoto(Foto(pad), herkenner);
        if (const auto *p = std::get_if<ParsedReceipt>(&u))
            items = p->items.size();
        benchmark::DoNotOptimize(u);
    }
    state.counters["items"] = double(items);
}

// A bill of the generated set's kind at 3000 × 4000: 48 columns, turned 4°, the camera
// tilted, a little soft, in uneven light; the reference figure for the 1.5 s goal.
void BM_TwaalfMegapixelRekening(benchmark::State &state)
{
    app();
    namespace rekeninge = test::rekeninge;
    rekeninge::Rekening r;
    for (quint32 saad = 1;; ++saad) {
        r = rekeninge::maakRekening(saad);
        if (r.items.size() >= 10 && r.drukker.kolomme() == 48)
            break;
    }
    rekeninge::Opname o;
    o.foto = QSize(3000, 4000);
    o.draai = 4;
    o.kantel = 0.4;
    o.naby = 0.6;
    o.lig = 0.5;
    o.vaag = 1.2;
    o.geraas = 6;
    o.kwaliteit = 85;
    leesFotoVan(state, r, o);
    state.counters["known"] = double(r.items.size());
}
BENCHMARK(BM_TwaalfMegapixelRekening)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The reading thread's processor time, ms.
double draadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A small photo so blurred that nothing on it reads: upright and turned it reads as
// noise, which the reader once tried four ways whatever it cost.
void BM_VaagFotoSonderTeks(benchmark::State &state)
{
    app();
    namespace rekeninge = test::rekeninge;
    const rekeninge::Rekening r = rekeninge::maakRekening(7);
    rekeninge::Opname o;
    o.foto = QSize(1200, 1600);
    o.vaag = 7;
    o.geraas = 8;
    o.kwaliteit = 70;
    o.draai = 3;
    leesFotoVan(state, r, o);
}
BENCHMARK(BM_VaagFotoSonderTeks)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Every real receipt beside the project (../shared/receipts and its sroie folder), each
// read once a pass: the slowest and the median photo, in the reading thread's time.
void BM_EgteBonne(benchmark::State &state)
{
    app();
    QStringList paaie;
    const QString gedeel = QString::fromLocal8Bit(qgetenv("BRENVALA_SHARED"));
    for (const QString &onder : {QStringLiteral("/receipts"), QStringLiteral("/receipts/sroie")}) {
        const QDir gids(gedeel + onder);
        for (const QString &naam : gids.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files))
            paaie << gids.filePath(naam);
    }
    if (gedeel.isEmpty() || paaie.isEmpty()) {
        state.SkipWithError("set BRENVALA_SHARED to the shared folder beside the project");
        return;
    }
    TesseractHerkenner herkenner;
    benchmark::DoNotOptimize(fotoleser::leesFoto(Foto(paaie[0]), herkenner));
    std::vector<double> tye;
    for (auto _ : state) {
        tye.clear();
        for (const QString &pad : paaie) {
            const double begin = draadMs();
            benchmark::DoNotOptimize(fotoleser::leesFoto(Foto(pad), herkenner));
            tye.push_back(draadMs() - begin);
        }
    }
    std::sort(tye.begin(), tye.end());
    state.counters["photos"] = double(tye.size());
    state.counters["slowest_ms"] = tye.back();
    state.counters["median_ms"] = tye[tye.size() / 2];
}
BENCHMARK(BM_EgteBonne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
