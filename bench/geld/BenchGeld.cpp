// Money text and calculator figures: a 200-key expression, and 1,000,000 amounts written and read.
#include "core/geld/Money.h"
#include "core/geld/Sakrekenaar.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace brenvala;
using namespace brenvala::Sakrekenaar;

namespace {

constexpr int MILJOEN = 1000000;

// 200 characters of numbers, brackets, percentages and all four operators.
QString uitdrukking200()
{
    // The piece ends in a plus so that copies can follow each other. With one-character operators
    // it is 24 long: eight copies give 192, the next would pass 199, and eight 1s bring the text
    // to exactly 200, ending in a digit and not an operator.
    const QString stuk = QStringLiteral("12,5") + MAAL + QStringLiteral("(3+4%)") + MINUS + QStringLiteral("7") + DEEL
        + QStringLiteral("3+200") + MINUS + QStringLiteral("10%+");
    QString u;
    while (u.size() + stuk.size() < 199)
        u += stuk;
    while (u.size() < 199)
        u += u'1';
    return u + u'1';
}

void BM_Bereken200(benchmark::State &state)
{
    const QString u = uitdrukking200();
    // Checked once before the timing, so that a rejected expression is not measured as a fast one.
    // After SkipWithError the loop below runs no passes, so no return is needed.
    if (!bereken(u).getal())
        state.SkipWithError("expression does not evaluate");
    for (auto _ : state)
        benchmark::DoNotOptimize(bereken(u));
    state.counters["chars"] = static_cast<double>(u.size());
}
BENCHMARK(BM_Bereken200);

// 200 keypad presses, each followed by an evaluation of the running answer, as the layout does.
void BM_Druk200SleutelsMetAntwoord(benchmark::State &state)
{
    const QString sleutels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(","), QStringLiteral("5"),
                                QString(MAAL),       QStringLiteral("("), QStringLiteral("3"), QString(PLUS),
                                QStringLiteral("4"), QStringLiteral("%"), QStringLiteral(")"), QString(MINUS),
                                QStringLiteral("7"), QString(DEEL),       QStringLiteral("3"), QString(PLUS)};
    for (auto _ : state) {
        QString u;
        for (int i = 0; i < 200; ++i) {
            // Within 20 characters of MAKS_LENGTE the text gets an AC, then the key at hand in the
            // same step, so each of the 200 steps still ends in one evaluation.
            if (u.size() > MAKS_LENGTE - 20)
                u = druk(u, QStringLiteral("AC"));
            u = druk(u, sleutels[i % 16]);
            benchmark::DoNotOptimize(bereken(u));
        }
    }
}
BENCHMARK(BM_Druk200SleutelsMetAntwoord);

void BM_Format1M(benchmark::State &state)
{
    for (auto _ : state) {
        // A million steps of 10007 run from -5,000,000,000 to 5,006,989,993, so about half the
        // amounts are negative. The step's last two digits, 07, take the cents through all hundred
        // endings.
        qint64 c = -5000000000;
        for (int i = 0; i < MILJOEN; ++i) {
            benchmark::DoNotOptimize(Money::format(c, true));
            c += 10007;
        }
    }
    state.SetItemsProcessed(state.iterations() * MILJOEN);
}
BENCHMARK(BM_Format1M)->Unit(benchmark::kMillisecond);

void BM_ParseToCents1M(benchmark::State &state)
{
    const QStringList tekste = {QStringLiteral("R 1 234,50"), QStringLiteral("12,5"),
                                QStringLiteral("1.234.567"),  QStringLiteral("  -99,99"),
                                QStringLiteral("0012,30"),    QStringLiteral("1,234.56"),
                                QStringLiteral("450"),        QStringLiteral("R\u00A012\u00A0345,67")};
    for (auto _ : state) {
        qint64 som = 0;
        // The eight spellings take turns, 125,000 readings each; the sum keeps every result in
        // use.
        for (int i = 0; i < MILJOEN; ++i)
            som += Money::parseToCents(tekste[i % tekste.size()]);
        benchmark::DoNotOptimize(som);
    }
    state.SetItemsProcessed(state.iterations() * MILJOEN);
}
BENCHMARK(BM_ParseToCents1M)->Unit(benchmark::kMillisecond);

} // namespace
