// Drawing passes per second in the real window on the offscreen platform: the animation at
// delay 1, its timer's tick called in a loop, and a drag of A, mouse moves sent to the paint
// box with the left button held. Each pass includes the copy onto the paint box. The window
// runs at its design size and enlarged so that the plot is 1920 x 1080. Passes are counted
// per second of the benchmark's CPU time and per second of wall-clock time, which a loaded
// machine stretches.
#include "interval_timer.h"
#include "main_window.h"
#include "paint_box.h"
#include "panel.h"
#include "spin_edit.h"
#include "track_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// The shown window; a plot width of 0 keeps the design size, another one enlarges the
// window by the difference of the plot's size.
std::unique_ptr<TFInter> ShownWindow(int plotWidth, int plotHeight) {
    auto window = std::make_unique<TFInter>();
    window->show();
    QApplication::processEvents();
    if (plotWidth > 0) {
        const QSize grow(plotWidth - window->P12->width(), plotHeight - window->P12->height());
        window->resize(window->size() + grow);
        QApplication::processEvents();
    }
    return window;
}

using Clock = std::chrono::steady_clock;

void ReportPasses(benchmark::State& state, const TFInter& window, int passesBefore,
                  Clock::time_point start) {
    const double passes = window.DrawingPassCount() - passesBefore;
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["plot_w"] = window.P12->width();
    state.counters["plot_h"] = window.P12->height();
    state.counters["passes_per_s"] = benchmark::Counter(passes, benchmark::Counter::kIsRate);
    state.counters["passes_per_wall_s"] = passes / wallSeconds;
}

void BM_AnimationAtDelay1(benchmark::State& state) {
    const auto window = ShownWindow(int(state.range(0)), int(state.range(1)));
    window->Rx1->setValue(1);
    window->rx2->setValue(1);
    window->D2->click();
    const int before = window->DrawingPassCount();
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        window->Timer1Timer();
    ReportPasses(state, *window, before, start);
    window->D2->click();
}

void SendMouse(TPaintBox* box, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

// A is grabbed at the origin and dragged to and fro across the plot, one column per move.
void BM_DragOfA(benchmark::State& state) {
    const auto window = ShownWindow(int(state.range(0)), int(state.range(1)));
    TPaintBox* const box = window->PaintBox1;
    const TRunState& run = window->RunState;
    const QPoint a(run.Points[1].x + run.PlotOffsetX, run.Points[1].y);
    SendMouse(box, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    const int before = window->DrawingPassCount();
    int column = a.x();
    int step = 1;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        if (column + step < 0 || column + step >= box->width()) step = -step;
        column += step;
        SendMouse(box, QEvent::MouseMove, {column, a.y()}, Qt::NoButton, Qt::LeftButton);
    }
    ReportPasses(state, *window, before, start);
    SendMouse(box, QEvent::MouseButtonRelease, {column, a.y()}, Qt::LeftButton, Qt::NoButton);
}

// Both window sizes, five medians of at least a second each.
void AtBothSizes(benchmark::internal::Benchmark* b) {
    b->Args({0, 0})
        ->Args({1920, 1080})
        ->MinTime(1.0)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AnimationAtDelay1)->Apply(AtBothSizes);
BENCHMARK(BM_DragOfA)->Apply(AtBothSizes);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
