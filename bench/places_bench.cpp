// What places of one's own cost: the whole tick of one face (zone time, composing, presenting) on a mark with a
// place of its own beside one without, in both modes, with the wall clock moving 450 ms a tick; and how long the
// place picker takes to open with every place listed, the first time (the names read from ICU) and again.
//
//   places_bench                     Google Benchmark, nanoseconds; the picker's times printed first
//   places_bench --loop own|plain N  N ticks of a face on a mark with or without a place of its own, for callgrind:
//                                    valgrind --tool=callgrind --toggle-collect='runTicks*' places_bench --loop own N
#include "app/ClockApplication.h"
#include "model/DateTime.h"
#include "platform/WallClock.h"
#include "ui/ClockFace.h"
#include "ui/FacesController.h"
#include "ui/PlacePicker.h"
#include "ui/PlacesController.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

double wallClock = model::encodeDateTime(2024, 1, 7, 9, 5, 30, 0);

std::unique_ptr<app::ClockApplication> makeProgram(bool ownPlace, model::ZoneMode mode)
{
    QDir::setCurrent(QStringLiteral(SEKAIDOKEI_SKIN_DIR));
    platform::setClock([] { return wallClock; });
    model::Settings settings;
    settings.zoneMode = mode;
    if (ownPlace)
        settings.marks[0].place = QStringLiteral("Asia/Kolkata");
    auto program = std::make_unique<app::ClockApplication>(settings);
    program->findChild<QTimer*>(QStringLiteral("tickTimer"))->stop(); // ticks are driven by the benchmark alone
    ui::ClockFace* face = program->faces().faces().front();
    face->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    return program;
}

void tick(app::ClockApplication& program)
{
    wallClock += 0.45 / 86400.0;
    program.tick();
}

void BM_Tick(benchmark::State& state)
{
    const auto program = makeProgram(state.range(0) != 0, model::ZoneMode(state.range(1)));
    for (auto _ : state)
        tick(*program);
}
BENCHMARK(BM_Tick)->ArgNames({"own", "mode"})->ArgsProduct({{0, 1}, {0, 1}});

__attribute__((noinline)) void runTicks(app::ClockApplication& program, long n)
{
    for (long i = 0; i < n; ++i)
        tick(program);
}

void timePicker()
{
    const auto program = makeProgram(false, model::ZoneMode::FixedOffsets);
    for (const char* which : {"first", "again"}) {
        QElapsedTimer opening;
        opening.start();
        program->places().openPlacePicker(1);
        const qint64 ns = opening.nsecsElapsed();
        ui::PlacePicker* picker = program->places().placePicker();
        std::printf("place picker, %s opening: %.1f ms, %d places listed\n", which, double(ns) / 1e6,
                    picker->findChild<QTableView*>(QStringLiteral("placeList"))->model()->rowCount());
        picker->reject();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--loop") == 0) {
        const auto program = makeProgram(std::strcmp(argv[2], "own") == 0, model::ZoneMode::FixedOffsets);
        runTicks(*program, std::atol(argv[3]));
        return 0;
    }
    timePicker();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
