// What a key in the place picker costs with every city and zone listed: the search alone over all places, for texts
// a user types one key at a time, in Japanese and in English; and the whole answer to a key in an open picker (the
// search, the table's rows and its columns sized to their text), measured from the text's change to its return.
// The directory's first reading (the cities, their names in two languages, the zones' names) is printed first.
//
//   search_bench                     Google Benchmark, nanoseconds; the directory's reading and the picker's keys
//                                    printed first
#include "app/ClockApplication.h"
#include "model/DateTime.h"
#include "model/PlaceSearch.h"
#include "platform/PlaceDirectory.h"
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
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

const std::int64_t kNowMs = 1'704'618'330'000; // 2024-01-07 09:05:30 UTC

// The texts typed, one key at a time.
const std::vector<const char*> kTyped{"M", "Mu", "Mum", "Mumbai", "ム", "ムンバイ", "+5:30", "sao paulo", "xqzzq"};

std::optional<model::PlaceSearch>& search(const char* language)
{
    static std::optional<model::PlaceSearch> japanese;
    static std::optional<model::PlaceSearch> english;
    std::optional<model::PlaceSearch>& search = language[0] == 'j' ? japanese : english;
    if (!search) {
        platform::PlaceDirectory directory{QString::fromLatin1(language)};
        search.emplace(directory.places(kNowMs));
    }
    return search;
}

void BM_Find(benchmark::State& state)
{
    const model::PlaceSearch& places = *search(state.range(0) == 0 ? "ja" : "en");
    const QString text = QString::fromUtf8(kTyped[std::size_t(state.range(1))]);
    std::size_t found = 0;
    for (auto _ : state) {
        found = places.find(text).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(QStringLiteral("\"%1\", %2 found").arg(text).arg(found).toStdString());
}
BENCHMARK(BM_Find)
    ->ArgNames({"english", "text"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, int(kTyped.size()) - 1, 1)})
    ->Unit(benchmark::kMillisecond);

void timeDirectory()
{
    for (const char* language : {"ja", "en"}) {
        QElapsedTimer reading;
        reading.start();
        platform::PlaceDirectory directory{QString::fromLatin1(language)};
        const std::size_t count = directory.places(kNowMs).size();
        std::printf("directory in %s: %zu places read in %.1f ms\n", language, count,
                    double(reading.nsecsElapsed()) / 1e6);
    }
}

// Each text typed into an open picker key by key; the slowest key and the median of all, over rounds.
void timePickerKeys()
{
    QDir::setCurrent(QStringLiteral(SEKAIDOKEI_SKIN_DIR));
    platform::setClock([] { return model::encodeDateTime(2024, 1, 7, 9, 5, 30, 0); });
    app::ClockApplication program{model::Settings{}};
    program.findChild<QTimer*>(QStringLiteral("tickTimer"))->stop();
    program.faces().faces().front()->show();
    program.places().openPlacePicker(1);
    ui::PlacePicker* picker = program.places().placePicker();
    auto* edit = picker->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    const auto* table = picker->findChild<QTableView*>(QStringLiteral("placeList"));
    std::vector<double> keys;
    double slowest = 0;
    QString slowestText;
    int slowestRows = 0;
    for (int round = 0; round < 5; ++round) {
        for (const char* typed : kTyped) {
            const QString text = QString::fromUtf8(typed);
            edit->clear();
            QCoreApplication::processEvents();
            for (qsizetype n = 1; n <= text.size(); ++n) {
                QElapsedTimer key;
                key.start();
                edit->setText(text.left(n));
                QCoreApplication::processEvents(); // the table's layout and painting of the new rows
                const double ms = double(key.nsecsElapsed()) / 1e6;
                keys.push_back(ms);
                if (ms > slowest) {
                    slowest = ms;
                    slowestText = text.left(n);
                    slowestRows = table->model()->rowCount();
                }
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    std::printf("picker, a key with every place listed: median %.1f ms, slowest %.1f ms (\"%s\", %d rows), %zu keys\n",
                keys[keys.size() / 2], slowest, slowestText.toUtf8().constData(), slowestRows, keys.size());
    picker->reject();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    timeDirectory();
    timePickerKeys();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
