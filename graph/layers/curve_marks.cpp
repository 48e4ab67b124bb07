#include "curve_marks.h"

#include "format/pixel_clamp.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"

#include <QCoreApplication>
#include <QRect>
#include <array>
#include <cmath>
#include <vector>

namespace {

const QColor PointsColour(255, 128, 0);

// Where a letter goes beside its mark, and the room it takes in the plot's 8-point font.
constexpr QPoint LetterOffset(5, -17);
constexpr QSize LetterRoom(10, 14);

bool IsMark(const TFinding& finding) {
    return finding.Kind == TFindingKind::Inflection || finding.Kind == TFindingKind::Vertex;
}

// Every mark when there are few; else MostMarks of them, evenly by their order along x.
std::vector<TFinding> MarksToDraw(const TCurveAnalysis& analysis) {
    std::vector<TFinding> marks;
    for (const TFinding& finding : analysis.Findings)
        if (IsMark(finding)) marks.push_back(finding);
    if (marks.size() <= MostMarks) return marks;
    std::vector<TFinding> kept;
    kept.reserve(MostMarks);
    const double stride = static_cast<double>(marks.size() - 1) / (MostMarks - 1);
    for (std::size_t i = 0; i < MostMarks; ++i)
        kept.push_back(
            marks[static_cast<std::size_t>(std::lround(static_cast<double>(i) * stride))]);
    return kept;
}

// A circle of radius 4 as a twelve-cornered outline, which the canvas draws far faster than
// an ellipse.
std::array<QPoint, 12> SmallCircle(const TPassInputs& inputs, QPoint centre) {
    constexpr std::array<QPoint, 12> corners = {
        QPoint{4, 0},  QPoint{3, 2},   QPoint{2, 3},   QPoint{0, 4},  QPoint{-2, 3}, QPoint{-3, 2},
        QPoint{-4, 0}, QPoint{-3, -2}, QPoint{-2, -3}, QPoint{0, -4}, QPoint{2, -3}, QPoint{3, -2}};
    std::array<QPoint, 12> circle{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        circle[i] =
            QPoint(Enlarged(inputs, corners[i].x()), Enlarged(inputs, corners[i].y())) + centre;
    return circle;
}

void DrawSymbol(TPlotContext& context, const TFinding& mark, QPoint at) {
    TPictureRecorder& canvas = context.Canvas;
    canvas.SetPen(PointsColour);
    if (mark.Kind == TFindingKind::Inflection) {
        canvas.ClearBrush();
        canvas.Polygon(SmallCircle(context.Inputs, at));
    } else {
        const int half = Enlarged(context.Inputs, 3);
        canvas.SetBrush(PointsColour);
        canvas.Rectangle(at.x() - half, at.y() - half, at.x() + half + 1, at.y() + half + 1);
    }
}

class TLetters {
  public:
    explicit TLetters(TPlotContext& context)
        : canvas_(context.Canvas), offset_(Enlarged(context.Inputs, LetterOffset.x()),
                                           Enlarged(context.Inputs, LetterOffset.y())),
          size_(Enlarged(context.Inputs, LetterRoom.width()),
                Enlarged(context.Inputs, LetterRoom.height())) {}

    void Write(const TFinding& mark, QPoint at) {
        const QRect room(at + offset_, size_);
        for (const QRect& taken : taken_)
            if (taken.intersects(room)) return;
        taken_.push_back(room);
        canvas_.ClearBrush();
        canvas_.TextOut(room.topLeft(),
                        mark.Kind == TFindingKind::Inflection
                            ? QCoreApplication::translate("Plot", "W", "inflection point")
                            : QCoreApplication::translate("Plot", "S", "vertex"));
    }

  private:
    TPictureRecorder& canvas_;
    QPoint offset_;
    QSize size_;
    std::vector<QRect> taken_;
};

void Report(TPlotContext& context, const TFinding& mark) {
    if (context.Report == nullptr) return;
    auto& found = mark.Kind == TFindingKind::Inflection ? context.Report->InflectionX
                                                        : context.Report->VertexX;
    found.push_back(mark.X);
}

} // namespace

void DrawCurveMarks(TPlotContext& context, const TCurveAnalysis& analysis) {
    TLetters letters(context);
    for (const TFinding& mark : MarksToDraw(analysis)) {
        const double position = context.Map.Column(mark.X);
        const TSampleRow row = context.Map.Sample(mark.F, context.H);
        if (!row.defined || !(std::fabs(position) < PixelLimit)) continue;
        const long column = std::lround(position);
        const QPoint at(static_cast<int>(column), row.row);
        DrawSymbol(context, mark, at);
        letters.Write(mark, at);
        Report(context, mark);
    }
}
