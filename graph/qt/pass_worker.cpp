#include "qtgraph/pass_worker.h"

#include "pass/drawing_pass.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"

namespace {

// After the picture, so that the table never holds up the plot.
std::optional<std::vector<TPointRow>> TableRows(TPassSeries& series, const TPassRequest& request,
                                                const std::atomic<bool>& cancel) {
    if (request.TableAbscissas.empty()) return std::vector<TPointRow>{};
    series.Evaluator.WatchCancelFlag(&cancel);
    auto rows = PointTable(series, request.Inputs.Formula, request.Inputs.ScaleFactor,
                           request.TableAbscissas);
    series.Evaluator.WatchCancelFlag(nullptr);
    return rows;
}

} // namespace

TPassWorker::TPassWorker(TFinished finished)
    : finished_(std::move(finished)), thread_([this] { Run(); }) {}

TPassWorker::~TPassWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TPassWorker::Request(TPassRequest request) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(request);
        cancel_ = true;
    }
    wake_.notify_one();
}

// The cancel flag is lowered under the lock as the request is taken, so a request that comes
// later always cancels the pass that this one starts.
std::optional<TPassRequest> TPassWorker::NextRequest() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
    if (stopping_) return std::nullopt;
    cancel_ = false;
    return std::exchange(waiting_, std::nullopt);
}

// A pass or table cut short by a later request gives no result: the later one stands for it.
void TPassWorker::Run() {
    while (std::optional<TPassRequest> request = NextRequest()) {
        TPassResult result{.Serial = request->Serial};
        if (!DarstellungxCancellable(series_, result.Picture, request->Inputs, result.Placement,
                                     cancel_, QtTextMetrics(), &result.Report))
            continue;
        result.Bitmap = PictureImage(result.Picture, request->Scale);
        std::optional<std::vector<TPointRow>> rows = TableRows(series_, *request, cancel_);
        if (!rows) continue;
        result.TableRows = std::move(*rows);
        result.State = series_.Evaluator.State;
        finished_(std::move(result));
    }
}
