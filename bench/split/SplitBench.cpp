#include "core/split/Codec.h"
#include "core/split/ReceiptParser.h"
#include "core/split/Settle.h"
#include "core/split/SettledCodec.h"

#include <benchmark/benchmark.h>

using namespace brenvala;

namespace {

// `items` items (every seventh shared by all, some with units, two discounts) and `mense`
// people who each pick a fifth of the items, half of them by the unit.
struct Tafel {
    TableBill bill;
    QList<Claim> claims;
};

Tafel groteTafel(int items = 500, int mense = 200)
{
    Tafel t;
    t.bill.sessionId = QStringLiteral("ABC234");
    t.bill.hostName = QStringLiteral("Gasheer");
    for (int i = 0; i < items; ++i) {
        const bool afslag = i == items / 2 || i == items - 1;
        t.bill.items.append(BillItem{QStringLiteral("Item %1").arg(i), afslag ? -5000 : 1000 + i * 37, 1 + i % 6,
                                     !afslag && i % 7 == 0});
    }
    for (int p = 0; p < mense; ++p) {
        Claim c{QStringLiteral("ABC234"), QStringLiteral("Persoon %1").arg(p), {}, {}, {}};
        for (int i = p % 5; i < items; i += 5) {
            c.itemIds.insert(i);
            if ((i + p) % 2)
                c.aantal[i] = 1;
        }
        t.claims.append(c);
    }
    return t;
}

// Settling is meant to cost in proportion to the lines it produces: "per_line" should stay
// about the same from the smaller table to the larger.
void BM_Settle(benchmark::State &state)
{
    const Tafel t = groteTafel(int(state.range(0)), int(state.range(1)));
    qsizetype lyne = 0;
    for (auto _ : state) {
        const Settlement s = Settle::settle(t.bill, t.claims, 1500, RoundTo::R5, true, 1500, true, false);
        lyne = 0;
        for (const auto &p : s.people)
            lyne += p.lines.size();
        benchmark::DoNotOptimize(s.paidCents);
    }
    state.counters["lines"] = double(lyne);
    // Seconds of CPU per line produced (printed with an SI prefix: "90n" is 90 ns).
    state.counters["per_line"] = benchmark::Counter(
        double(lyne), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Settle)->ArgNames({"items", "people"})->Args({500, 200})->Args({2000, 500})->Unit(benchmark::kMillisecond);

// The same for 500 people and more and more items: the cost per line against the size of the
// lines made (lines_MB), with the people (and so the number of lists written in turn) fixed.
void BM_SettleGrootte(benchmark::State &state)
{
    BM_Settle(state);
    state.counters["lines_MB"] = state.counters["lines"] * double(sizeof(PersonLine)) / 1e6;
}
BENCHMARK(BM_SettleGrootte)
    ->ArgNames({"items", "people"})
    ->ArgsProduct({{125, 250, 500, 1000, 2000, 4000}, {500}})
    ->Unit(benchmark::kMillisecond);

// Only the walk over every claim's picks (the flat sets and maps of the table above) that settling
// starts with: its cost per pick shows what the larger table's memory adds by itself.
void BM_ClaimWalk(benchmark::State &state)
{
    const Tafel t = groteTafel(int(state.range(0)), int(state.range(1)));
    qsizetype keuses = 0;
    for (auto _ : state) {
        qint64 som = 0;
        keuses = 0;
        for (const Claim &c : t.claims) {
            for (const qint32 id : c.itemIds)
                som += id;
            for (const auto &[id, n] : c.aantal)
                som += n;
            keuses += qsizetype(c.itemIds.size() + c.aantal.size());
        }
        benchmark::DoNotOptimize(som);
    }
    state.counters["per_entry"] = benchmark::Counter(
        double(keuses), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClaimWalk)
    ->ArgNames({"items", "people"})
    ->Args({500, 200})
    ->Args({2000, 500})
    ->Unit(benchmark::kMillisecond);

TableBill maksimaleRekening()
{
    TableBill b;
    b.sessionId = QString(16, QLatin1Char('S'));
    b.hostName = QString(80, QChar(0x00EB));
    b.tipBp = 10000;
    b.vatBp = 5000;
    for (int i = 0; i < 10; ++i)
        b.betaalInfo << QString(200, QLatin1Char(char('a' + i)));
    b.lewendig = QString(43, QLatin1Char('k')) + QStringLiteral("0123456789abcdef0123456789abcdef")
        + QString(43, QLatin1Char('_'));
    for (int i = 0; i < Codec::MAX_ITEMS; ++i)
        b.items.append(BillItem{QStringLiteral("Item %1 ").arg(i) + QString(70, QChar(0x4E00 + i)),
                                Codec::MAX_CENTS / 1000 - i, 999, i % 3 == 0});
    return b;
}

void BM_EncodeMaximalBill(benchmark::State &state)
{
    const TableBill b = maksimaleRekening();
    qsizetype lengte = 0;
    for (auto _ : state) {
        const QString kode = Codec::encodeBill(b);
        lengte = kode.size();
        benchmark::DoNotOptimize(kode.constData());
    }
    state.counters["code_chars"] = double(lengte);
}
BENCHMARK(BM_EncodeMaximalBill)->Unit(benchmark::kMillisecond);

void BM_DecodeMaximalBill(benchmark::State &state)
{
    const QString kode = Codec::encodeBill(maksimaleRekening());
    for (auto _ : state) {
        const auto b = Codec::decodeBill(kode, false);
        if (!b)
            state.SkipWithError("did not decode");
        benchmark::DoNotOptimize(b->items.size());
    }
}
BENCHMARK(BM_DecodeMaximalBill)->Unit(benchmark::kMillisecond);

void BM_SettledRoundTrip200People(benchmark::State &state)
{
    const Tafel t = groteTafel();
    const SettledBill b = toSettled(Settle::settle(t.bill, t.claims, 1500, RoundTo::R5, true, 1500, true, false),
                                    t.bill, 1500, 1500, {}, 0);
    for (auto _ : state) {
        const auto d = SettledCodec::decode(SettledCodec::encode(b), true);
        benchmark::DoNotOptimize(d->people.size());
    }
}
BENCHMARK(BM_SettledRoundTrip200People)->Unit(benchmark::kMillisecond);

void BM_ReceiptParser200Lines(benchmark::State &state)
{
    const QStringList soorte{QStringLiteral("Burger x2 150,00"),
                             QStringLiteral("Steak 2 150,00"),
                             QStringLiteral("2 x Coffee @ 25,00  50,00"),
                             QStringLiteral("Korting R 50,00-"),
                             QStringLiteral("Wine 1.234,50"),
                             QStringLiteral("Subtotal 230,00"),
                             QStringLiteral("TOTAL: R1 250,00"),
                             QStringLiteral("Tafel 12  Kelner: Sipho"),
                             QStringLiteral("3 course meal 450,00"),
                             QStringLiteral("Melktert 45,00 *")};
    QList<OcrLine> boxes;
    for (int i = 0; i < 200; ++i) {
        const qint32 top = i * 30;
        boxes.append(OcrLine{soorte[i % soorte.size()], 10, top, 400, top + 20});
    }
    for (auto _ : state) {
        const ParsedReceipt r = ReceiptParser::parse(boxes);
        benchmark::DoNotOptimize(r.items.size());
    }
}
BENCHMARK(BM_ReceiptParser200Lines)->Unit(benchmark::kMillisecond);

} // namespace
