// One drawing pass with every layer on, against the floor of any redraw: clearing a bitmap
// of the same size and copying it once, as the window does with each picture. The pass and
// the floor alternate within one benchmark, so that both see the same load on the machine;
// the counters give their medians over the iterations and the ratio of the two. Every formula
// of the evaluation benchmarks is drawn at the design size, once evaluated per abscissa and
// once in order; the default formula also at 1920 x 1080, with every extra on and zoomed. What the
// extras add to a pass, in plain evaluations per column. Last, how soon a pass of the slowest
// formula ends once it is cancelled.
#include "bench_formulas.h"
#include "bench_timing.h"
#include "bitmap_pass.h"
#include "expr/fktint.h"
#include "full_pass.h"
#include "headless_run.h"
#include "pass/drawing_pass.h"
#include "qtgraph/qt_text_metrics.h"
#include "slow_formula.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = BenchClock;

void ClearAndCopy(QImage& bitmap, QImage& screen) {
    bitmap.fill(Qt::white);
    QPainter painter(&screen);
    painter.drawImage(0, 0, bitmap);
}

// Iteration time is the pass's; the floor runs between passes on its own bitmaps. A zoom other
// than 1 draws the view the wheel gives, zoomed by it about the plot's middle.
void PassAgainstFloor(benchmark::State& state, const std::string& formula, bool everyExtra,
                      double zoom) {
    TPassInputs inputs = FullPass(formula, int(state.range(0)), int(state.range(1)));
    TPassSeries series;
    if (everyExtra) ShowEveryExtra(inputs);
    if (zoom != 1) {
        const TPlotView designed = DesignedView(inputs.Width, inputs.Height, inputs.ScaleFactor);
        inputs.View = ZoomedAbout(designed, inputs.Width, inputs.Height, inputs.Width / 2.0,
                                  inputs.Height / 2.0, zoom);
    }
    QImage bitmap(inputs.Width, inputs.Height, QImage::Format_RGB32);
    QImage floorBitmap(inputs.Width, inputs.Height, QImage::Format_RGB32);
    QImage screen(inputs.Width, inputs.Height, QImage::Format_RGB32);
    std::vector<double> passTimes;
    std::vector<double> floorTimes;
    for (auto _ : state) {
        const Clock::time_point passStart = Clock::now();
        Darstellungx(series, bitmap, inputs);
        benchmark::DoNotOptimize(bitmap.constBits());
        const Clock::time_point floorStart = Clock::now();
        ClearAndCopy(floorBitmap, screen);
        benchmark::DoNotOptimize(screen.constBits());
        const Clock::time_point floorEnd = Clock::now();
        passTimes.push_back(Milliseconds(floorStart - passStart));
        floorTimes.push_back(Milliseconds(floorEnd - floorStart));
        state.SetIterationTime(std::chrono::duration<double>(floorStart - passStart).count());
    }
    const double pass = Median(passTimes);
    const double floor = Median(floorTimes);
    state.counters["pass_ms"] = pass;
    state.counters["floor_ms"] = floor;
    state.counters["pass_over_floor"] = pass / floor;
}

benchmark::internal::Benchmark* RegisterPass(const std::string& name, const std::string& formula,
                                             bool everyExtra = false, double zoom = 1) {
    return benchmark::RegisterBenchmark(name.c_str(), PassAgainstFloor, formula, everyExtra, zoom)
        ->Args({826, 672})
        ->UseManualTime()
        ->MinTime(1.0)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

// The window's start (CB1 checked, A at 0) at the given size.
TPassInputs BuiltInPass(const std::string& formula, int width, int height) {
    TPassInputs inputs = FullPass(formula, width, height);
    inputs.FullCurvatureShown = inputs.ResultsShown = inputs.TangentShown = false;
    inputs.TrackPos1 = 0;
    return inputs;
}

// What the extras add to a pass, counted in plain evaluations of the formula per column: the
// pass with every extra on against the same pass with none, alternating, and the time of one
// evaluation at every column. Cold, every pass analyses the curve afresh (the formula's text
// alternates with the same text and a blank, which the analysis keeps apart); warm, the passes
// redraw one formula, as while A is dragged, and reuse its analysis.
void BM_ExtrasCost(benchmark::State& state, const std::string& formula, bool cold) {
    const int width = int(state.range(0));
    TPassInputs plain = BuiltInPass(formula, width, int(state.range(1)));
    TPassSeries series;
    TPassInputs extras = plain;
    ShowEveryExtra(extras);
    extras.GapsShown = true;
    const std::string spellings[] = {formula, formula + " "};
    QImage bitmap(width, plain.Height, QImage::Format_RGB32);
    std::vector<double> none;
    std::vector<double> every;
    std::vector<double> evaluations;
    std::size_t iteration = 0;
    for (auto _ : state) {
        if (cold) plain.Formula = extras.Formula = spellings[iteration++ % 2];
        const Clock::time_point start = Clock::now();
        Darstellungx(series, bitmap, plain);
        const Clock::time_point between = Clock::now();
        Darstellungx(series, bitmap, extras);
        const Clock::time_point passesEnd = Clock::now();
        double sum = 0;
        for (int column = 0; column < width; ++column)
            sum += series.Evaluator.EvaluateFormula(formula, (column - 386) / 50.0);
        benchmark::DoNotOptimize(sum);
        const Clock::time_point end = Clock::now();
        none.push_back(Milliseconds(between - start));
        every.push_back(Milliseconds(passesEnd - between));
        evaluations.push_back(Milliseconds(end - passesEnd));
        state.SetIterationTime(std::chrono::duration<double>(passesEnd - between).count());
    }
    const double evaluationsPerMs = width / Median(evaluations);
    state.counters["none_ms"] = Median(none);
    state.counters["every_ms"] = Median(every);
    state.counters["extra_evaluations_per_column"] =
        (Median(every) - Median(none)) * evaluationsPerMs / width;
}

// How long a pass of the slowest formula runs on after it is cancelled at a random moment of
// its first 100 ms: the time from raising the flag to the pass's return.
void BM_CancelLatency(benchmark::State& state) {
    TPassInputs inputs = FullPass(SlowFormula(32766), 826, 672);
    TPassSeries series;
    TPlotPicture picture;
    std::mt19937 random(20261216);
    std::vector<double> latencies;
    for (auto _ : state) {
        std::atomic<bool> cancel{false};
        TPassPlacement placement;
        Clock::time_point returned;
        std::thread pass([&] {
            DarstellungxCancellable(series, picture, inputs, placement, cancel, QtTextMetrics());
            returned = Clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 100));
        const Clock::time_point raised = Clock::now();
        cancel = true;
        pass.join();
        latencies.push_back(Milliseconds(returned - raised));
        state.SetIterationTime(std::chrono::duration<double>(returned - raised).count());
    }
    state.counters["median_ms"] = Median(latencies);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
}

BENCHMARK(BM_CancelLatency)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    for (const auto& f : bench_formulas::Formulas) {
        const auto pass = RegisterPass(std::string("PassAgainstFloor/") + f.name, f.formula);
        if (std::string_view(f.name) == "Default") {
            pass->Args({1920, 1080});
            RegisterPass(std::string("PassWithEveryExtra/") + f.name, f.formula, true);
            // A wheel step in, and the deepest and widest views the wheel reaches.
            for (const double zoom : {1.25, MaxZoom, MinZoom})
                RegisterPass("PassAtZoom/" + std::to_string(zoom) + "/" + f.name, f.formula, false,
                             zoom)
                    ->Args({1920, 1080});
        }
        RegisterPass(std::string("PassInOrder/") + f.name, f.formula + std::string(InOrderSuffix));
    }
    for (const auto& f : bench_formulas::Formulas) {
        for (const bool cold : {true, false}) {
            const std::string name =
                std::string("ExtrasCost/") + (cold ? "Cold/" : "Warm/") + f.name;
            benchmark::RegisterBenchmark(name.c_str(), BM_ExtrasCost, std::string(f.formula), cold)
                ->Args({826, 672})
                ->Args({1920, 1080})
                ->UseManualTime()
                ->MinTime(0.5)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
