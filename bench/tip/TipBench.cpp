/*
 * Times the text and model work of the tip screen without drawing it. One benchmark runs bill
 * texts through the filter, the model and the receipt builder; the other times only the text
 * deelTeks builds from a result calculated beforehand.
 */
#include "core/platform/GeheueVoorkeure.h"
#include "core/platform/NulToestel.h"
#include "shell/AppToestand.h"
#include "shell/TafelStatus.h"
#include "shell/WortelInstellings.h"
#include "ui/tip/TipModel.h"
#include "ui/tip/TipTeks.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// One keystroke in the bill field: filter the proposed text, update the model (which
// recomputes the result) and build the receipt texts the screen shows.
void BM_TipSleutelslag(benchmark::State &state)
{
    // QCoreApplication keeps references to argc and argv, so they are locals that outlive it.
    int argc = 1;
    char naam[] = "bench";
    char *argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    GeheueVoorkeure voorkeure;
    NulToestel toestel(voorkeure);
    AppToestand toestand;
    WortelInstellings instellings(toestel, toestand);
    TafelStatusHouer tafel;
    ui::tip::TipModel model(toestel, AlgemeneInstellings(voorkeure), instellings, tafel, {QString(), 3, RoundTo::R5});
    const QString tekste[] = {QStringLiteral("3"),    QStringLiteral("35"),    QStringLiteral("350"),
                              QStringLiteral("350,"), QStringLiteral("350,5"), QStringLiteral("350,55")};
    size_t i = 0;
    for (auto _ : state) {
        // The six texts grow from 3 to 350,55 as if typed, and the seventh pass starts at 3 again.
        const QString &voorgestel = tekste[i++ % std::size(tekste)];
        const auto gefiltreer = ui::tip::filtreerRekening(voorgestel, int(voorgestel.size()));
        // The filter's result is dereferenced here, so the list may hold only texts it accepts.
        model.setRekening(gefiltreer->teks);
        const ui::tip::StrokieTeks s = ui::tip::strokie(model.uitslag(), model.tip());
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_TipSleutelslag);

void BM_TipDeelTeks(benchmark::State &state)
{
    const TipResult r = TipCalculator::calculate({35000, 1500, 3, RoundTo::R5, 1500, true});
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::tip::deelTeks(r));
}
BENCHMARK(BM_TipDeelTeks);

} // namespace
