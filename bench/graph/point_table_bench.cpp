// What the value-table panel adds to a pass of the window: the worker's pass (the picture and
// its bitmap) against the rows computed after it, for the panel's first five rows and for the
// most it holds, 200. Both alternate within one benchmark, so that they see the same load on
// the machine; the counters give their medians and the share the table adds, which is to stay
// within 5 % of the pass for the default formula at the design size. Warm, A moves from pass to
// pass and the other rows stay, as while A is dragged; cold, every row is computed afresh (the
// formula's text alternates with the same text and a blank, which the table keeps apart).
#include "bench_timing.h"
#include "full_pass.h"
#include "headless_run.h"
#include "pass/drawing_pass.h"
#include "pass/point_table.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"

#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = BenchClock;

// A's abscissa first, then abscissas a teacher might type, spread over the plot.
std::vector<double> Abscissas(const TPassInputs& inputs, int rows) {
    std::vector<double> xs{inputs.TrackPos1 / 50.0};
    for (int row = 1; row < rows; ++row)
        xs.push_back(-7 + 0.075 * row);
    return xs;
}

// Iteration time is the pass's and the table's together, as the window waits for both.
void BM_TableAfterPass(benchmark::State& state, const std::string& formula, bool cold) {
    TPassInputs inputs = FullPass(formula, int(state.range(1)), int(state.range(2)));
    std::vector<double> xs = Abscissas(inputs, int(state.range(0)));
    TPassSeries series;
    const std::string spellings[] = {formula, formula + " "};
    const std::atomic<bool> never{false};
    std::vector<double> passTimes;
    std::vector<double> tableTimes;
    for (auto _ : state) {
        const std::size_t iteration = passTimes.size();
        if (cold) inputs.Formula = spellings[iteration % 2];
        inputs.TrackPos1 = static_cast<int>(iteration % 100);
        xs[0] = inputs.TrackPos1 / 50.0;
        const Clock::time_point passStart = Clock::now();
        TPlotPicture picture;
        TPassPlacement placement;
        DarstellungxCancellable(series, picture, inputs, placement, never, QtTextMetrics());
        const QImage bitmap = PictureImage(picture, 1);
        benchmark::DoNotOptimize(bitmap.constBits());
        const Clock::time_point tableStart = Clock::now();
        const auto rows = PointTable(series, inputs.Formula, inputs.ScaleFactor, xs);
        benchmark::DoNotOptimize(rows->data());
        const Clock::time_point tableEnd = Clock::now();
        passTimes.push_back(Milliseconds(tableStart - passStart));
        tableTimes.push_back(Milliseconds(tableEnd - tableStart));
        state.SetIterationTime(std::chrono::duration<double>(tableEnd - passStart).count());
    }
    const double pass = Median(passTimes);
    const double table = Median(tableTimes);
    state.counters["pass_ms"] = pass;
    state.counters["table_ms"] = table;
    state.counters["table_share_percent"] = 100 * table / pass;
}

} // namespace

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    for (const char* formula : {"X*SIN(X+1)", "X*SIN(X+1);0"}) {
        for (const bool cold : {false, true}) {
            const std::string name =
                std::string("TableAfterPass/") + (cold ? "Cold/" : "Warm/") + formula;
            benchmark::RegisterBenchmark(name.c_str(), BM_TableAfterPass, std::string(formula),
                                         cold)
                ->ArgNames({"rows", "width", "height"})
                ->Args({5, 826, 672})
                ->Args({200, 826, 672})
                ->Args({5, 826, 554})
                ->UseManualTime()
                ->MinTime(1.0)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
