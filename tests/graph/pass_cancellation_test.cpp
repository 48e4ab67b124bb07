// A pass that is cancelled gives up soon and leaves the evaluator's state as it found it; one
// that is not is the plain pass to the last pixel.
#include "expr/fktint.h"
#include "pass/drawing_pass.h"
#include "pass_rendering.h"
#include "qtgraph/pass_worker.h"
#include "qtgraph/picture_painting.h"
#include "qtgraph/qt_text_metrics.h"
#include "slow_formula.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

TPassInputs SlowInputs(std::size_t length) {
    TPassInputs inputs = BuiltInInputs();
    inputs.Formula = SlowFormula(length);
    inputs.FullCurvatureShown = true;
    return inputs;
}

// A state that every evaluation of the slow formula changes.
TEvaluatorState StartingState() {
    TEvaluatorState state;
    state.ParamP = 0.25;
    state.RandomState = 7;
    state.EvalStatus = esStep;
    return state;
}

TEST(PassCancellation, AnUncancelledPassIsThePlainPass) {
    for (const char* formula : {"X*SIN(X+1)", "MCARLO(0)+X;2", "1/X"}) {
        SCOPED_TRACE(formula);
        TPassInputs inputs = BuiltInInputs();
        inputs.Formula = formula;
        inputs.ResultsShown = inputs.TangentShown = true;
        TPassSeries plainSeries;
        plainSeries.Evaluator.State = StartingState();
        QImage plain(inputs.Width, inputs.Height, QImage::Format_RGB32);
        const TPassPlacement plainPlacement = Darstellungx(plainSeries, plain, inputs);

        TPassSeries series;
        series.Evaluator.State = StartingState();
        TPassPlacement placement;
        TPlotPicture picture;
        const std::atomic<bool> never{false};
        EXPECT_TRUE(
            DarstellungxCancellable(series, picture, inputs, placement, never, QtTextMetrics()));
        EXPECT_EQ(PictureImage(picture), plain);
        EXPECT_EQ(placement.A.y, plainPlacement.A.y);
        EXPECT_TRUE(series.Evaluator.State == plainSeries.Evaluator.State);
    }
}

TEST(PassCancellation, ACancelledPassLeavesTheEvaluatorStateAsItFoundIt) {
    TPassSeries series;
    const TPassInputs inputs = SlowInputs(254);
    TPlotPicture picture;
    TPassPlacement placement;
    for (const auto delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(30)}) {
        SCOPED_TRACE(delay.count());
        const TEvaluatorState before = StartingState();
        series.Evaluator.State = before;
        std::atomic<bool> cancel{delay.count() == 0};
        std::thread canceller([&] {
            std::this_thread::sleep_for(delay);
            cancel = true;
        });
        EXPECT_FALSE(
            DarstellungxCancellable(series, picture, inputs, placement, cancel, QtTextMetrics()));
        canceller.join();
        EXPECT_TRUE(series.Evaluator.State == before);
    }
}

// The evaluator's costly steps give up while a raised flag is watched, so that a single
// evaluation of a long formula ends at once; unwatched, the same flag changes nothing.
TEST(PassCancellation, AWatchedFlagCutsCostlyStepsShort) {
    TEvaluator evaluator;
    const std::string formula = SlowFormula(4000) + "+SI(X)+CI(X)";
    std::atomic<bool> raised{true};
    const double full = evaluator.EvaluateFormula(formula, 0.5);
    evaluator.WatchCancelFlag(&raised);
    const double cut = evaluator.EvaluateFormula(formula, 0.5);
    evaluator.WatchCancelFlag(nullptr);
    EXPECT_NE(cut, full);
    evaluator.State = {};
    EXPECT_EQ(evaluator.EvaluateFormula(formula, 0.5), full);
}

// The worker runs what it is asked for, the latest request wins, and a pass that a later
// request cancels reports nothing.
class PassWorker : public testing::Test {
  protected:
    TPassRequest Request(const TPassInputs& inputs, std::uint64_t serial) const {
        return {.Inputs = inputs, .Serial = serial};
    }

    void AwaitSerial(std::uint64_t serial) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(60), [&] {
            return !results.empty() && results.back().Serial == serial;
        }));
    }

    std::mutex mutex;
    std::condition_variable done;
    std::vector<TPassResult> results;
    TPassWorker::TFinished Collect() {
        return [this](TPassResult result) {
            const std::lock_guard lock(mutex);
            results.push_back(std::move(result));
            done.notify_all();
        };
    }
};

TEST_F(PassWorker, TheLatestRequestWinsAndItsPictureIsTheFreshPass) {
    TPassWorker worker(Collect());
    worker.Request(Request(SlowInputs(254), 1));
    for (std::uint64_t serial = 2; serial <= 20; ++serial) {
        TPassInputs inputs = BuiltInInputs();
        inputs.TrackPos1 = static_cast<int>(serial) * 10;
        inputs.TangentShown = serial % 2 == 0;
        inputs.Width = 600 + static_cast<int>(serial);
        worker.Request(Request(inputs, serial));
    }
    AwaitSerial(20);
    const TPassResult last = results.back();
    EXPECT_LT(results.size(), 20u);
    for (const TPassResult& result : results)
        EXPECT_NE(result.Serial, 1u) << "the slow pass was cancelled";

    TPassInputs final = BuiltInInputs();
    final.TrackPos1 = 200;
    final.TangentShown = true;
    final.Width = 620;
    const TRenderedPass fresh = RenderPass(final);
    EXPECT_EQ(last.Bitmap, fresh.image);
    EXPECT_EQ(last.Placement.A.x, fresh.placement.A.x);
    EXPECT_EQ(last.Placement.A.y, fresh.placement.A.y);
}

// The pass of the long formula would take minutes; the worker ends without its result.
TEST_F(PassWorker, EndsWithoutFinishingASlowPass) {
    {
        TPassWorker worker(Collect());
        worker.Request(Request(SlowInputs(32766), 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(results.empty());
}

} // namespace
