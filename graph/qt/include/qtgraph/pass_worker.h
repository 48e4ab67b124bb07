#pragma once
// Drawing passes on a thread of their own, so that a slow formula never holds up the window.
// The latest request wins: it replaces a waiting one and cancels the running one, so at most
// one pass runs and one waits, and passes run in the order they were asked for. The passes are
// one series: each goes on from the evaluator's state the last completed one left.

#include "layers/pass_inputs.h"
#include "pass/pass_series.h"
#include "pass/point_table.h"
#include "picture/plot_picture.h"

#include <QImage>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A pass to run: what it draws, the scale of its bitmap (the screen's device pixel ratio) and
// the abscissas of the value table's rows to compute after the picture (NaN for an empty row).
struct TPassRequest {
    TPassInputs Inputs;
    std::uint64_t Serial = 0;
    double Scale = 1;
    std::vector<double> TableAbscissas;
};

// A completed pass: its picture, the bitmap of it at the requested scale, where it put the
// plot, A and B, the value table's rows, one for each abscissa asked for, and the evaluator's
// state it left, which the next pass goes on from.
struct TPassResult {
    TPlotPicture Picture;
    TPassReport Report;
    QImage Bitmap;
    TPassPlacement Placement;
    std::uint64_t Serial = 0;
    std::vector<TPointRow> TableRows;
    TEvaluatorState State;
};

class TPassWorker {
  public:
    using TFinished = std::function<void(TPassResult)>;

    // `finished` runs on the worker's thread after every completed pass.
    explicit TPassWorker(TFinished finished);
    // Cancels the running pass and waits for the thread to end.
    ~TPassWorker();
    TPassWorker(const TPassWorker&) = delete;
    TPassWorker& operator=(const TPassWorker&) = delete;

    void Request(TPassRequest request);

  private:
    void Run();
    std::optional<TPassRequest> NextRequest();

    TFinished finished_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TPassRequest> waiting_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    TPassSeries series_; // the worker's thread alone uses it
    std::thread thread_; // last, so that it starts once everything it uses is there
};
