// A 12-megapixel phone photo of a restaurant bill read end to end: JPEG decode, grey,
// measure, cut and scale, Tesseract, parser.
#include "platform/linux/fotoleser/Lees.h"
#include "platform/linux/fotoleser/TesseractHerkenner.h"

#include "TekenBon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace
