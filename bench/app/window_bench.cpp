// The real window on the offscreen platform while its passes run: how long the user-interface
// event loop is ever held up (the longest gap between the firings of a 1 ms probe timer), and
// how many pictures reach the screen per second, during the animation at delay 1 and during
// a drag of A (a mouse move every 16 ms). The formulas run from the default one to the
// slowest a user can type; the window runs at its design size and enlarged so that the plot
// is 1920 x 1080. Each run takes a few seconds of the real event loop.
#include "await_picture.h"
#include "headless_run.h"
#include "interval_timer.h"
#include "paint_box.h"
#include "panel.h"
#include "slow_formula.h"
#include "spin_edit.h"
#include "window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> Formulas = {"X*SIN(X+1)", SlowFormula(254), SlowFormula(32766)};

constexpr int RunMs = 3000;
constexpr int ProbeMs = 1;
constexpr int MouseEveryMs = 16;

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
    AwaitPicture(*window, 60000);
    return window;
}

// The longest time the event loop let the probe wait beyond its interval.
class TLoopProbe {
  public:
    TLoopProbe() {
        timer_.setInterval(ProbeMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longestGapMs_ = std::max(longestGapMs_, since_.restart()); });
        since_.start();
        timer_.start();
    }
    double LongestGapMs() const { return static_cast<double>(longestGapMs_); }

  private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longestGapMs_ = 0;
};

void RunEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void SendMouse(TPaintBox* box, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, box->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

void Report(benchmark::State& state, const TFInter& window, const TLoopProbe& probe,
            int picturesBefore) {
    state.SetIterationTime(RunMs / 1000.0);
    state.counters["plot_w"] = window.P12->width();
    state.counters["longest_gap_ms"] = probe.LongestGapMs();
    state.counters["pictures_per_s"] = (window.PicturesShown() - picturesBefore) * 1000.0 / RunMs;
}

// Arguments: formula, plot width, plot height.
void BM_Animation(benchmark::State& state) {
    const auto window = ShownWindow(int(state.range(1)), int(state.range(2)));
    window->E1->setText(QString::fromStdString(Formulas[std::size_t(state.range(0))]));
    window->Rx1->setValue(1);
    for (auto _ : state) {
        const int before = window->PicturesShown();
        window->D1->click();
        window->D2->click();
        const TLoopProbe probe;
        RunEventLoopFor(RunMs);
        window->D2->click();
        Report(state, *window, probe, before);
    }
}

// A is grabbed and dragged to and fro across the plot, a few columns per move.
void BM_DragOfA(benchmark::State& state) {
    const auto window = ShownWindow(int(state.range(1)), int(state.range(2)));
    TPaintBox* const box = window->PaintBox1;
    const TPlotRunState& run = window->RunState.Plot;
    const QPoint a(run.Points[1].x + run.PlotOffsetX, run.Points[1].y);
    window->E1->setText(QString::fromStdString(Formulas[std::size_t(state.range(0))]));
    for (auto _ : state) {
        const int before = window->PicturesShown();
        window->D1->click();
        SendMouse(box, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        int column = a.x();
        int step = 3;
        QTimer mouse;
        QObject::connect(&mouse, &QTimer::timeout, [&] {
            if (column + step < 0 || column + step >= box->width()) step = -step;
            column += step;
            SendMouse(box, QEvent::MouseMove, {column, a.y()}, Qt::NoButton, Qt::LeftButton);
        });
        mouse.start(MouseEveryMs);
        const TLoopProbe probe;
        RunEventLoopFor(RunMs);
        mouse.stop();
        SendMouse(box, QEvent::MouseButtonRelease, {column, a.y()}, Qt::LeftButton, Qt::NoButton);
        Report(state, *window, probe, before);
    }
}

// Every formula at both sizes, one run of a few seconds each.
void EveryFormulaAtBothSizes(benchmark::internal::Benchmark* b) {
    for (int formula = 0; formula < int(Formulas.size()); ++formula) {
        b->Args({formula, 0, 0});
        b->Args({formula, 1920, 1080});
    }
    b->ArgNames({"formula", "w", "h"})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Animation)->Apply(EveryFormulaAtBothSizes);
BENCHMARK(BM_DragOfA)->Apply(EveryFormulaAtBothSizes);

} // namespace

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    const TFirstStartSettings settings;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
