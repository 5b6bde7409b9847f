// One camera frame of 1280 × 720 read as the scanner reads it: grey, then ZXing.
#include "platform/linux/qr/QrLees.h"
#include "platform/linux/qr/QrRaam.h"
#include "platform/linux/qr/ZxingQr.h"

#include <QPainter>
#include <QVideoFrameFormat>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace brenvala::linux_host;

namespace {

// A bill code of a typical table (about 600 characters), 5 pixels a module, on grey.
QImage toneel(bool metKode)
{
    QImage uit(1280, 720, QImage::Format_Grayscale8);
    uit.fill(150);
    if (metKode) {
        const QString kode = u"QZ1:"_qs + QString(600, u'x');
        const QImage qr = ZxingQr().qrBeeld(kode);
        // The default scaling repeats pixels without blending, so the module edges stay sharp.
        const QImage groot = qr.scaled(qr.size() * 5);
        // Centres the code: one 600 pixels square would start at x 340, y 60. The temporary
        // painter ends with this statement, so nothing is still painting on the image when it is
        // returned.
        QPainter(&uit).drawImage((1280 - groot.width()) / 2, (720 - groot.height()) / 2, groot);
    }
    return uit;
}

// Turns the grey picture into a video frame of the given format. Anything other than NV12 or YUYV
// is written as four bytes a pixel, so a new format of another size needs its own branch.
QVideoFrame raam(const QImage &grys, QVideoFrameFormat::PixelFormat vorm)
{
    QVideoFrame uit(QVideoFrameFormat(grys.size(), vorm));
    uit.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < grys.height(); ++y) {
        // Rows are found through bytesPerLine, since a frame may pad its rows beyond the picture
        // width.
        uchar *doel = uit.bits(0) + y * uit.bytesPerLine(0);
        const uchar *bron = grys.constScanLine(y);
        for (int x = 0; x < grys.width(); ++x) {
            if (vorm == QVideoFrameFormat::Format_NV12) {
                doel[x] = bron[x];
            } else if (vorm == QVideoFrameFormat::Format_YUYV) {
                // YUYV alternates brightness and colour bytes: pixel 3 has its brightness in byte
                // 6 and colour in byte 7, where 128 means no colour.
                doel[2 * x] = bron[x];
                doel[2 * x + 1] = 128;
            } else {
                // Equal blue, green and red bytes give the same grey; the fourth byte takes that
                // value too.
                std::memset(doel + 4 * x, bron[x], 4);
            }
        }
    }
    // NV12 keeps its colour in a second plane, filled here with neutral 128. YUYV and BGRA have a
    // single plane, so the loop does nothing for them.
    for (int vlak = 1; vlak < uit.planeCount(); ++vlak)
        std::memset(uit.bits(vlak), 128, size_t(uit.mappedBytes(vlak)));
    uit.unmap();
    return uit;
}

// Shared body of the whole-frame benchmarks. It first reads the frame once and stops if finding a
// code does not match metKode, so a failed read is never timed as a good one. The frame is built
// once; grey conversion and reading are both timed.
void lees(benchmark::State &state, QVideoFrameFormat::PixelFormat vorm, bool metKode)
{
    const QVideoFrame r = raam(toneel(metKode), vorm);
    if (QrLees::lees(QrLees::grys(r), false).has_value() != metKode) {
        state.SkipWithError("the frame does not read as expected");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(QrLees::lees(QrLees::grys(r), false));
}

void BM_Raam720pNv12MetKode(benchmark::State &state)
{
    lees(state, QVideoFrameFormat::Format_NV12, true);
}
void BM_Raam720pNv12SonderKode(benchmark::State &state)
{
    lees(state, QVideoFrameFormat::Format_NV12, false);
}
void BM_Raam720pYuyvMetKode(benchmark::State &state)
{
    lees(state, QVideoFrameFormat::Format_YUYV, true);
}
void BM_Raam720pBgraMetKode(benchmark::State &state)
{
    lees(state, QVideoFrameFormat::Format_BGRA8888, true);
}

// Times the grey conversion alone; BM_Raam720pNv12MetKode less this is about what the reading
// costs.
void BM_Raam720pGrysNv12(benchmark::State &state)
{
    const QVideoFrame r = raam(toneel(true), QVideoFrameFormat::Format_NV12);
    for (auto _ : state)
        benchmark::DoNotOptimize(QrLees::grys(r));
}

// The same conversion from four bytes a pixel, to compare with the NV12 frame.
void BM_Raam720pGrysBgra(benchmark::State &state)
{
    const QVideoFrame r = raam(toneel(true), QVideoFrameFormat::Format_BGRA8888);
    for (auto _ : state)
        benchmark::DoNotOptimize(QrLees::grys(r));
}

} // namespace

BENCHMARK(BM_Raam720pNv12MetKode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raam720pNv12SonderKode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raam720pYuyvMetKode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raam720pBgraMetKode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raam720pGrysNv12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raam720pGrysBgra)->Unit(benchmark::kMicrosecond);
