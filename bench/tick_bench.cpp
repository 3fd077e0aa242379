// What one tick of the clock costs: composing the face (two colon squares, thirteen glyph copies) and presenting
// it, beside the floor of the same rectangles copied with plain row memcpy on the image bits.
#include "Unit1.h"
#include "core/DateTime.h"
#include "platform/BmpLoader.h"
#include "platform/Clock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <array>
#include <cstdlib>
#include <cstring>

struct TForm1Access {
    static void composeFace(TForm1& f, const core::DecodedDateTime& t) { f.composeFace(t); }
};

namespace {

TForm1* clock()
{
    static TForm1* form = [] {
        QDir::setCurrent(QStringLiteral(SEKAIDOKEI_SKIN_DIR));
        platform::setClock([] { return core::encodeDateTime(2024, 1, 7, 9, 5, 0, 0); });
        auto* f = new TForm1;
        f->Timer1->stop(); // ticks are driven by the benchmark alone
        f->show();
        return f;
    }();
    return form;
}

core::DecodedDateTime moment(int i)
{
    return core::decodeDateTime(core::encodeDateTime(2024, 1, 7, 9, i % 60, 0, 0));
}

void BM_ComposeFace(benchmark::State& state)
{
    TForm1& f = *clock();
    int i = 0;
    for (auto _ : state)
        TForm1Access::composeFace(f, moment(i++));
}
BENCHMARK(BM_ComposeFace);

void BM_PresentFace(benchmark::State& state)
{
    TForm1& f = *clock();
    for (auto _ : state)
        f.presentFace();
}
BENCHMARK(BM_PresentFace);

void BM_WholeTick(benchmark::State& state)
{
    TForm1& f = *clock();
    for (auto _ : state)
        f.Timer1Timer();
}
BENCHMARK(BM_WholeTick);

// The floor: the same thirteen rectangles and two squares as bare row copies and stores.
struct Copy {
    int sx, sy, dx, dy, w, h;
    const QImage* sheet;
};

void BM_RowCopyFloor(benchmark::State& state)
{
    TForm1& f = *clock();
    if (!f.FaceBitmap || !f.WeekdayStrip || !f.SmallDigits || !f.LargeDigits) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    QImage face = *f.FaceBitmap;
    std::array<Copy, 13> copies{};
    copies[0] = {1, 1, 152, 29, 26, 26, f.WeekdayStrip.get()};
    const int dateX[8] = {70, 82, 94, 106, 124, 136, 154, 166};
    for (int i = 0; i < 8; ++i)
        copies[1 + i] = {1 + 12 * (i % 10), 1, dateX[i], 7, 11, 18, f.SmallDigits.get()};
    const int timeX[4] = {78, 94, 116, 132};
    for (int i = 0; i < 4; ++i)
        copies[9 + i] = {1 + 16 * i, 1, timeX[i], 30, 15, 24, f.LargeDigits.get()};
    uchar* bits = face.bits();
    const qsizetype stride = face.bytesPerLine();
    QRgb colour = 0xFF0000FF;
    for (auto _ : state) {
        for (int top : {37, 45})
            for (int y = 0; y < 4; ++y) {
                auto* line = reinterpret_cast<QRgb*>(bits + (top + y) * stride) + 111;
                for (int x = 0; x < 4; ++x)
                    line[x] = (y == 0 || y == 3 || x == 0 || x == 3) ? 0xFF000000 : colour;
            }
        colour ^= 0x0000FFFF ^ 0x0000FF00;
        for (const Copy& c : copies) {
            const uchar* src = c.sheet->constBits();
            const qsizetype srcStride = c.sheet->bytesPerLine();
            for (int y = 0; y < c.h; ++y)
                std::memcpy(bits + (c.dy + y) * stride + c.dx * 4, src + (c.sy + y) * srcStride + c.sx * 4,
                            std::size_t(c.w) * 4);
        }
        benchmark::DoNotOptimize(bits);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RowCopyFloor);

} // namespace

// Loops that callgrind measures alone (--toggle-collect=runLoop*): instructions per call = total / n.
extern "C" __attribute__((noinline)) void runLoopCompose(TForm1& f, int n)
{
    for (int i = 0; i < n; ++i)
        TForm1Access::composeFace(f, moment(i));
}

extern "C" __attribute__((noinline)) void runLoopPresent(TForm1& f, int n)
{
    for (int i = 0; i < n; ++i)
        f.presentFace();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clock(); // the window and its sheets, made before anything is measured
    // tick_bench --loop compose|present N: run one loop N times for callgrind, without Google Benchmark.
    if (argc == 4 && std::strcmp(argv[1], "--loop") == 0) {
        const int n = std::atoi(argv[3]);
        if (std::strcmp(argv[2], "compose") == 0)
            runLoopCompose(*clock(), n);
        else
            runLoopPresent(*clock(), n);
        delete clock();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete clock();
    return 0;
}
