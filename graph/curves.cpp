/*
 * Turns samples of f and of its curvature into pen moves and strokes, column by column. Both
 * curves run through one trace, which maps a value to a row and chooses between joining and
 * moving; its state is whether the pen is lost. Start comes before Continue because it gives the
 * pen its first place. The loops ask for cancellation before each further column.
 */
#include "curves.h"

#include "coordinates.h"

#include <cmath>

namespace {

// Joins samples of one curve: a sample inside the margin is joined to the pen, one
// outside it moves the pen there, and a value that is not a number loses the pen, so
// the next sample inside the margin starts afresh.
class CurveTrace {
  public:
    explicit CurveTrace(TPlotContext& context) : context_(context) {}

    void Start(int column, double value) {
        const TSampleRow sample = SampleRow(context_.OriginRow, context_.H, value);
        penLost_ = !sample.defined;
        if (sample.defined) context_.Canvas.MoveTo({column, sample.row});
    }

    void Continue(int column, double value) {
        const TSampleRow sample = SampleRow(context_.OriginRow, context_.H, value);
        if (!sample.defined) {
            penLost_ = true;
            return;
        }
        // A sample outside the margin still places the pen, so the next one inside is joined to
        // it.
        if (sample.insideMargin && !penLost_)
            context_.Canvas.LineTo({column, sample.row});
        else
            context_.Canvas.MoveTo({column, sample.row});
        penLost_ = false;
    }

  private:
    TPlotContext& context_;
    bool penLost_ = false;
};

double Rounded(long double value) {
    return static_cast<double>(value);
}

} // namespace

void DrawGraph(TPlotContext& context) {
    const std::string_view formula = context.Inputs.Formula;
    const auto f = [&](int column) {
        return context.EvaluateCurve(formula, WorldX(column, context.OriginColumn));
    };
    context.Canvas.SetPen(QColor(0, 0, 255));
    CurveTrace trace(context);
    trace.Start(-1, f(-1));
    // Column -1 is taken a second time, so a formula with side effects is evaluated twice there.
    for (int c = -1; c <= context.W && !context.Cancelled(); ++c)
        trace.Continue(c, f(c));
}

void DrawCurvature(TPlotContext& context) {
    if (!context.CB1 && !context.CB2) return;
    const std::string_view formula = context.Inputs.Formula;
    const int lastColumn = context.CB2 ? context.W : context.OriginColumn + context.TrackPos1;
    context.Canvas.SetPen(QColor(255, 0, 0));
    CurveTrace trace(context);
    trace.Start(-1, CurvatureAt(context, formula, -1));
    for (int c = -1; c <= lastColumn && !context.Cancelled(); ++c)
        trace.Continue(c, CurvatureAt(context, formula, c));
}

// Each quotient is computed in long double and rounded to double before the next step uses it. For
// x^2 at x = 0, the values 0, 0.0004 and 0.0016 give d1 = 0.02 and d2 = 0.06; then 0.04 / 0.02 =
// 2, divided by w3 = 1.0006, is about 1.9988.
double CurvatureAt(const TPlotContext& context, std::string_view formula, int column) {
    const auto f = [&](double x) { return context.EvaluateCurve(formula, x); };
    const long double h = StepH;
    const double x = WorldX(column, context.OriginColumn);
    const double xPlusH = Rounded(x + h);
    const double xPlus2H = Rounded(x + 2 * h);
    const double f1 = f(xPlusH);
    const double f0 = f(x);
    const double d1 = Rounded((static_cast<long double>(f1) - f0) / h);
    const double f2 = f(xPlus2H);
    const double f1Again = f(xPlusH);
    const double d2 = Rounded((static_cast<long double>(f2) - f1Again) / h);
    const double w = Rounded(std::sqrt(static_cast<long double>(d1) * d1 + 1));
    const double w3 = Rounded(static_cast<long double>(w) * w * w);
    return Rounded(((static_cast<long double>(d2) - d1) / h) / w3);
}
