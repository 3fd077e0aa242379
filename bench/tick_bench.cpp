// What one tick of the clock costs: composing the face (two colon squares, thirteen glyph copies) and presenting
// it, beside the floor: the same rectangles copied with plain row memcpy on the image bits.
//
//   tick_bench                       Google Benchmark, nanoseconds
//   tick_bench --loop NAME N [SIZE]  runs one loop (compose, present, floor, tick: the program's whole tick,
//                                    tick-alarms: the same with ten alarms and five timers set) N times, the face at
//                                    SIZE per cent (100 where not given), for callgrind:
//                                    valgrind --tool=callgrind --toggle-collect='runLoop*' tick_bench --loop compose N
#include "app/ClockApplication.h"
#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "platform/WallClock.h"
#include "ui/AlarmClock.h"
#include "ui/AlarmsController.h"
#include "ui/ClockFace.h"
#include "ui/FaceView.h"
#include "ui/FacesController.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

app::ClockApplication* clockProgram()
{
    static app::ClockApplication* program = [] {
        QDir::setCurrent(QStringLiteral(SEKAIDOKEI_SKIN_DIR));
        platform::setClock([] { return model::encodeDateTime(2024, 1, 7, 9, 5, 30, 0); });
        auto* p = new app::ClockApplication;
        p->findChild<QTimer*>(QStringLiteral("tickTimer"))->stop(); // ticks are driven by the benchmark alone
        return p;
    }();
    return program;
}

ui::ClockFace* clockWindow()
{
    static ui::ClockFace* form = [] {
        ui::ClockFace* f = clockProgram()->faces().faces().front();
        f->show();
        for (int i = 0; i < 10; ++i) // let the window be exposed, so that presents really paint
            QCoreApplication::processEvents();
        return f;
    }();
    return form;
}

model::DecodedDateTime moment(int i)
{
    return model::decodeDateTime(model::encodeDateTime(2024, 1, 7, 9, i % 60, 30, 0));
}

// A composer of its own, on the default skin: the clock's is not to be drawn on from outside.
face::FaceComposer& composer()
{
    static face::FaceComposer* c = [] {
        QDir::setCurrent(QStringLiteral(SEKAIDOKEI_SKIN_DIR));
        auto* made = new face::FaceComposer;
        made->load();
        return made;
    }();
    return *c;
}

// The whole face repainted through Qt, as after a corner placement.
void repaintFace(ui::ClockFace& f)
{
    f.findChild<ui::FaceView*>()->repaint();
}

// The floor: the tick's thirteen rectangles and two squares as bare row copies and stores on the image bits.
struct RowCopies {
    struct Copy {
        int sx, sy, dx, dy, w, h;
        const QImage* sheet;
    };
    std::array<Copy, 13> copies{};
    QImage face;
    QRgb colour = 0xFF0000FF;

    QImage weekdays, dateDigits, timeDigits;

    RowCopies()
        : face(composer().face()),
          weekdays(QStringLiteral("yo.bmp")),
          dateDigits(QStringLiteral("ns.bmp")),
          timeDigits(QStringLiteral("nl.bmp"))
    {
        namespace layout = model::face_layout;
        weekdays.convertTo(QImage::Format_RGB32);
        dateDigits.convertTo(QImage::Format_RGB32);
        timeDigits.convertTo(QImage::Format_RGB32);
        copies[0] = {1, 1, 152, 29, 26, 26, &weekdays};
        for (int i = 0; i < 8; ++i)
            copies[1 + i] = {1 + 12 * i, 1, layout::kDateDigitX[i], 7, 11, 18, &dateDigits};
        for (int i = 0; i < 4; ++i)
            copies[9 + i] = {1 + 16 * i, 1, layout::kTimeDigitX[i], 30, 15, 24, &timeDigits};
    }

    void run()
    {
        uchar* bits = face.bits();
        const qsizetype stride = face.bytesPerLine();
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
};

std::array<model::DecodedDateTime, 60> moments()
{
    std::array<model::DecodedDateTime, 60> m{};
    for (int i = 0; i < 60; ++i)
        m[i] = moment(i);
    return m;
}

void BM_ComposeFace(benchmark::State& state)
{
    face::FaceComposer& c = composer();
    const auto m = moments();
    int i = 0;
    for (auto _ : state)
        c.compose(m[i++ % 60]);
}
BENCHMARK(BM_ComposeFace);

void BM_RowCopyFloor(benchmark::State& state)
{
    RowCopies floor;
    for (auto _ : state)
        floor.run();
}
BENCHMARK(BM_RowCopyFloor);

void BM_PresentFace(benchmark::State& state)
{
    ui::ClockFace& f = *clockWindow();
    for (auto _ : state)
        repaintFace(f);
}
BENCHMARK(BM_PresentFace);

void BM_WholeTick(benchmark::State& state)
{
    clockWindow();
    app::ClockApplication& program = *clockProgram();
    for (auto _ : state)
        program.tick();
}
BENCHMARK(BM_WholeTick);

// Ten alarms (four at the machine's own time, six in places; none due) and five running timers.
void setAlarmsAndTimers(app::ClockApplication& program)
{
    ui::AlarmClock& alarms = program.alarms().clock();
    if (!alarms.alarms().empty())
        return;
    const std::int64_t now = platform::utcNowMs();
    const char* places[] = {"local",          "local",
                            "local",          "local",
                            "Asia/Tokyo",     "America/New_York",
                            "Europe/London",  "Australia/Sydney",
                            "Asia/Kathmandu", "America/Los_Angeles"};
    for (int i = 0; i < 10; ++i) {
        model::Alarm alarm;
        alarm.time = QTime(6 + i, 30);
        alarm.place = QString::fromLatin1(places[i]);
        alarm.days = i % 2 ? model::kEveryDay : 0x1f;
        alarms.addAlarm(alarm, now);
    }
    for (int i = 0; i < 5; ++i)
        alarms.addTimer((i + 1) * 3600 * 1000, QStringLiteral("timer %1").arg(i), now);
}

void BM_WholeTickWithAlarms(benchmark::State& state)
{
    app::ClockApplication& program = *clockProgram();
    clockWindow();
    setAlarmsAndTimers(program);
    for (auto _ : state)
        program.tick();
}
BENCHMARK(BM_WholeTickWithAlarms);

} // namespace

// The loops that callgrind measures (--toggle-collect='runLoop*'): plain C names, never inlined.
extern "C" {
void runLoopCompose(face::FaceComposer& c, const model::DecodedDateTime* moments, int n);
void runLoopPresent(ui::ClockFace& f, int n);
void runLoopFloor(RowCopies& floor, int n);
void runLoopTick(app::ClockApplication& program, int n);
}

extern "C" __attribute__((noinline)) void runLoopCompose(face::FaceComposer& c, const model::DecodedDateTime* moments,
                                                         int n)
{
    for (int i = 0; i < n; ++i)
        c.compose(moments[i % 60]);
}

extern "C" __attribute__((noinline)) void runLoopPresent(ui::ClockFace& f, int n)
{
    for (int i = 0; i < n; ++i)
        repaintFace(f);
}

extern "C" __attribute__((noinline)) void runLoopFloor(RowCopies& floor, int n)
{
    for (int i = 0; i < n; ++i)
        floor.run();
}

extern "C" __attribute__((noinline)) void runLoopTick(app::ClockApplication& program, int n)
{
    for (int i = 0; i < n; ++i)
        program.tick();
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ClockFace& f = *clockWindow(); // the window and its sheets, made before anything is measured
    if (f.faceImage().isNull() || composer().face().isNull()) {
        std::fprintf(stderr, "the default skin did not load from %s\n", SEKAIDOKEI_SKIN_DIR);
        return 1;
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--loop") == 0) {
        const int n = std::atoi(argv[3]);
        if (argc == 5) {
            f.setSizePercent(std::atoi(argv[4]));
            for (int i = 0; i < 10; ++i) // the grown window exposed
                QCoreApplication::processEvents();
        }
        RowCopies floor;
        const auto m = moments();
        if (std::strcmp(argv[2], "compose") == 0)
            runLoopCompose(composer(), m.data(), n);
        else if (std::strcmp(argv[2], "present") == 0)
            runLoopPresent(f, n);
        else if (std::strcmp(argv[2], "tick") == 0)
            runLoopTick(*clockProgram(), n);
        else if (std::strcmp(argv[2], "tick-alarms") == 0) {
            setAlarmsAndTimers(*clockProgram());
            runLoopTick(*clockProgram(), n);
        } else
            runLoopFloor(floor, n);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    delete &f;
    return 0;
}
