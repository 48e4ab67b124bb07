// One drawing pass with every layer on, against the floor of clearing a bitmap of the same
// size and copying it once, as the window does with each picture.
#include "drawing_pass.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

TPassInputs FullPass(int width, int height) {
    TPassInputs inputs;
    inputs.Formula = "X*SIN(X+1)";
    inputs.TrackPos1 = 25;
    inputs.CB1Checked = inputs.CB2Checked = inputs.CB3Checked = inputs.CB4Checked = true;
    inputs.GraphPaperShown = true;
    inputs.AxesShown = true;
    inputs.Width = width;
    inputs.Height = height;
    inputs.ScaleFactor = std::min(width, height) / 400.0;
    return inputs;
}

void BM_Pass(benchmark::State& state) {
    const TPassInputs inputs = FullPass(int(state.range(0)), int(state.range(1)));
    QImage bitmap(inputs.Width, inputs.Height, QImage::Format_RGB32);
    TPlotRunState runState;
    for (auto _ : state) {
        Darstellungx(bitmap, inputs, runState);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}

void BM_ClearAndCopy(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QImage bitmap(width, height, QImage::Format_RGB32);
    QImage screen(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        bitmap.fill(Qt::white);
        QPainter painter(&screen);
        painter.drawImage(0, 0, bitmap);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}

BENCHMARK(BM_Pass)->Args({826, 672})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClearAndCopy)->Args({826, 672})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
