// A soak of the real window on the offscreen platform: the animation runs for many steps,
// each one a drawing pass, while the formula, the display switches and a drag of A change
// now and then. Resident memory is read after a warm-up and at the end; it must stay flat.
//
// With --edits, the formula is edited instead: each edit types a formula not seen before and
// draws it, as a class does all day.
//
// Usage: vellorind-soak [steps]          (default 100000)
//        vellorind-soak --edits [edits]  (default 10000)

#include "await_picture.h"
#include "headless_run.h"
#include "interval_timer.h"
#include "paint_box.h"
#include "speed_button.h"
#include "spin_edit.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int WarmUpSteps = 2000;
constexpr int ReportEvery = 10000;
constexpr int ChangeEvery = 997;

const char* const Formulas[] = {"X^2",           "SIN(X)*X", "GAMMA(X)",     "1/X",
                                "LN(X)+SQRT(X)", "((X",      "F1(X)",        "MCARLO(X)",
                                "BESSJ0(X)",     "X^X",      "TAN(X)",       "EULERPHI(X*50)",
                                "GSUMME(X)",     "AI(X)",    "SIN(1E300*X)", "0/0"};

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Lets the window handle posted events and show its last picture, without the animation's
// real ticks, which the loop calls itself.
void Settle(TFInter& window) {
    {
        const QSignalBlocker quietTimer(window.Timer1);
        QApplication::processEvents();
    }
    if (!AwaitPicture(window, 60000)) std::fprintf(stderr, "no picture within a minute\n");
}

void SendMouse(TFInter& window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(window.PaintBox1, &event);
}

// Grabs A and drags it a few columns, then lets it go: the animation continues from there.
void DragA(TFInter& window, int columns) {
    const TPlotRunState& state = window.RunState.Plot;
    const QPoint a(state.Points[1].x + state.PlotOffsetX, state.Points[1].y);
    SendMouse(window, QEvent::MouseButtonPress, a, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, a + QPoint(columns, 0), Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, a + QPoint(columns, 0), Qt::LeftButton);
}

// Every so often something else changes, so that the passes take their other paths too.
void Vary(TFInter& window, int round) {
    window.E1->setText(Formulas[round % std::size(Formulas)]);
    window.D1->click();
    if (round % 3 == 0) window.S10->click();
    if (round % 5 == 0) window.S16->click();
    if (round % 7 == 0) window.S14->click();
    if (round % 2 == 0) window.CB3->click();
    if (round % 4 == 1) window.CB4->click();
    window.rx2->setValue(1 + round % 7);
    DragA(window, round % 2 ? 17 : -23);
}

// A formula not typed before, of the kinds a class types.
QString EditedFormula(long edit) {
    static const char* const shapes[] = {"X^2+%1", "SIN(%1*X)", "%1/(X-1)", "LN(X+%1)*X",
                                         "EXP(-X^2/%1)"};
    const QString number = QString::number(static_cast<double>(edit) / 7, 'g', 10);
    return QString::fromLatin1(shapes[edit % std::size(shapes)]).arg(number);
}

int SoakEdits(TFInter& window, long edits) {
    long startKb = 0;
    for (long edit = 1; edit <= WarmUpSteps + edits; ++edit) {
        window.E1->setText(EditedFormula(edit));
        window.D1->click();
        Settle(window);
        if (edit == WarmUpSteps) {
            startKb = ResidentKilobytes();
            std::printf("after %d warm-up edits: RSS %ld kB\n", WarmUpSteps, startKb);
        } else if (edit > WarmUpSteps && (edit - WarmUpSteps) % 1000 == 0) {
            std::printf("edit %ld: RSS %ld kB\n", edit - WarmUpSteps, ResidentKilobytes());
        }
        std::fflush(stdout);
    }
    const long endKb = ResidentKilobytes();
    std::printf("RSS start %ld kB, end %ld kB, growth %ld kB over %ld edits\n", startKb, endKb,
                endKb - startKb, edits);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    const TFirstStartSettings settings;
    const bool edits = argc > 1 && std::strcmp(argv[1], "--edits") == 0;
    const int countAt = edits ? 2 : 1;
    const long steps =
        argc > countAt ? std::strtol(argv[countAt], nullptr, 10) : (edits ? 10000 : 100000);

    TFInter window;
    window.show();
    Settle(window);
    if (edits) return SoakEdits(window, steps);
    window.D2->click();

    long startKb = 0;
    int startPasses = 0;
    auto start = std::chrono::steady_clock::now();
    for (long step = 1; step <= WarmUpSteps + steps; ++step) {
        window.Timer1Timer();
        if (step % ChangeEvery == 0) Vary(window, int(step / ChangeEvery));
        Settle(window); // the next step waits for this one's picture
        if (step == WarmUpSteps) {
            startKb = ResidentKilobytes();
            startPasses = window.PicturesShown();
            start = std::chrono::steady_clock::now();
            std::printf("after %d warm-up steps: RSS %ld kB\n", WarmUpSteps, startKb);
        } else if (step > WarmUpSteps && (step - WarmUpSteps) % ReportEvery == 0) {
            std::printf("step %ld: RSS %ld kB\n", step - WarmUpSteps, ResidentKilobytes());
        }
        std::fflush(stdout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int passes = window.PicturesShown() - startPasses;
    const long endKb = ResidentKilobytes();
    std::printf("%ld steps, %d passes in %.1f s: %.0f passes/s\n", steps, passes, seconds,
                passes / seconds);
    std::printf("RSS start %ld kB, end %ld kB, growth %ld kB\n", startKb, endKb, endKb - startKb);
    return 0;
}
