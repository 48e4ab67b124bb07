/*
 * Picks the inflection points and vertices out of the findings of the curve analysis and marks
 * them on the plot with a symbol and, where there is room, a letter; removable gaps become small
 * circles over the curve. World coordinates go through context.Map to a column and a row, and a
 * position that cannot be placed is skipped. The marks are thinned first, then each one left
 * passes through symbol, letter and report in that order. The rooms of the letters already written
 * are the state the marks share, and it lasts for one call of DrawCurveMarks.
 */
#include "curve_marks.h"

#include "format/pixel_clamp.h"
#include "format/translation_mark.h"
#include "layers/coordinates.h"
#include "layers/presentation.h"
#include "layers/translated_text.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr TColour PointsColour{255, 128, 0};

// Where a letter goes beside its mark, and the room it takes in the plot's 8-point font.
constexpr TPoint LetterOffset{5, -17};
// With the offset above, an unenlarged letter takes the rows from 17 above the mark's centre up
// to, but not including, 3 above it, which is where the square of a vertex begins.
constexpr TSize LetterRoom{10, 14};

// The pixels a letter takes: Size from TopLeft on.
struct TRoom {
    TPoint TopLeft;
    TSize Size;

    // The strict comparisons let rooms touch: of two letters 10 wide in the same rows, lefts at 0
    // and 9 overlap, lefts at 0 and 10 do not.
    bool Overlaps(const TRoom& other) const {
        return TopLeft.X < other.TopLeft.X + other.Size.Width &&
               other.TopLeft.X < TopLeft.X + Size.Width &&
               TopLeft.Y < other.TopLeft.Y + other.Size.Height &&
               other.TopLeft.Y < TopLeft.Y + Size.Height;
    }
};

constexpr TCommentedText InflectionLetter = QT_TRANSLATE_NOOP3("Plot", "W", "inflection point");
constexpr TCommentedText VertexLetter = QT_TRANSLATE_NOOP3("Plot", "S", "vertex");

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
    // There are more than MostMarks marks here, so the stride exceeds 1 and no rounded index comes
    // twice; the first and the last mark are both kept. 99 marks give 98 / 49 = 2 and the indices
    // 0, 2, ... 98.
    const double stride = static_cast<double>(marks.size() - 1) / (MostMarks - 1);
    for (std::size_t i = 0; i < MostMarks; ++i)
        kept.push_back(
            marks[static_cast<std::size_t>(std::lround(static_cast<double>(i) * stride))]);
    return kept;
}

// A circle of radius 4 as a twelve-cornered outline, which the canvas draws far faster than
// an ellipse.
std::array<TPoint, 12> SmallCircle(const TPassInputs& inputs, TPoint centre) {
    constexpr std::array<TPoint, 12> corners = {
        TPoint{4, 0},  TPoint{3, 2},   TPoint{2, 3},   TPoint{0, 4},  TPoint{-2, 3}, TPoint{-3, 2},
        TPoint{-4, 0}, TPoint{-3, -2}, TPoint{-2, -3}, TPoint{0, -4}, TPoint{2, -3}, TPoint{3, -2}};
    std::array<TPoint, 12> circle{};
    // The corners are enlarged before the centre is added, so the circle grows with the picture
    // while its centre, already in pixels, stays put.
    for (std::size_t i = 0; i < corners.size(); ++i)
        circle[i] = TPoint{Enlarged(inputs, corners[i].X), Enlarged(inputs, corners[i].Y)} + centre;
    return circle;
}

void DrawSymbol(TPlotContext& context, const TFinding& mark, TPoint at) {
    TPictureRecorder& canvas = context.Canvas;
    canvas.SetPen(PointsColour);
    if (mark.Kind == TFindingKind::Inflection) {
        canvas.ClearBrush();
        canvas.Polygon(SmallCircle(context.Inputs, at));
    } else {
        const int half = Enlarged(context.Inputs, 3);
        canvas.SetBrush(PointsColour);
        canvas.Rectangle(at.X - half, at.Y - half, at.X + half + 1, at.Y + half + 1);
    }
}

class TLetters {
  public:
    explicit TLetters(TPlotContext& context)
        : canvas_(context.Canvas), offset_{Enlarged(context.Inputs, LetterOffset.X),
                                           Enlarged(context.Inputs, LetterOffset.Y)},
          size_{Enlarged(context.Inputs, LetterRoom.Width),
                Enlarged(context.Inputs, LetterRoom.Height)} {}

    void Write(const TFinding& mark, TPoint at) {
        const TRoom room{at + offset_, size_};
        // The mark that comes first keeps its letter; a later one whose room overlaps goes
        // without, but its symbol is already drawn and it is still reported.
        for (const TRoom& taken : taken_)
            if (taken.Overlaps(room)) return;
        taken_.push_back(room);
        // A vertex symbol leaves the brush filled with PointsColour, so it is cleared before the
        // text.
        canvas_.ClearBrush();
        const TCommentedText& letter =
            mark.Kind == TFindingKind::Inflection ? InflectionLetter : VertexLetter;
        canvas_.TextOut(room.TopLeft, TranslatedTemplate("Plot", letter.Text, letter.Comment));
    }

  private:
    TPictureRecorder& canvas_;
    TPoint offset_;
    TSize size_;
    std::vector<TRoom> taken_;
};

void Report(TPlotContext& context, const TFinding& mark) {
    // Called for drawn marks alone, so the report leaves out those that were thinned away or could
    // not be placed.
    if (context.Report == nullptr) return;
    auto& found = mark.Kind == TFindingKind::Inflection ? context.Report->InflectionX
                                                        : context.Report->VertexX;
    found.push_back(mark.X);
}

// A single abscissa where f has no value between two defined sides: a removable gap.
bool IsRemovableGap(const TFinding& from, const TFinding& to) {
    // An undefined stretch from 1 to 2 fails the test on X; only a stretch that begins and ends at
    // the same double passes.
    return from.Kind == TFindingKind::UndefinedFrom && to.Kind == TFindingKind::UndefinedTo &&
           from.X == to.X;
}

} // namespace

void DrawRemovableGaps(TPlotContext& context, const TCurveAnalysis& analysis,
                       const TColour& colour) {
    const std::vector<TFinding>& findings = analysis.Findings;
    // Written as i + 1 < size because size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < findings.size(); ++i) {
        if (!IsRemovableGap(findings[i], findings[i + 1])) continue;
        const double position = context.Map.Column(findings[i].X);
        const TSampleRow row = context.Map.Sample(findings[i].F, context.H);
        // The negated comparison turns away a position that is NaN as well as one that is too
        // large, before it is rounded and cast to int.
        if (!row.defined || !(std::fabs(position) < PixelLimit)) continue;
        const TPoint at{static_cast<int>(std::lround(position)), row.row};
        context.Canvas.SetPen(colour);
        // The white filling covers the curve inside the circle, so this has to be drawn after the
        // graph.
        context.Canvas.SetBrush(TColour{255, 255, 255});
        context.Canvas.Polygon(SmallCircle(context.Inputs, at));
    }
}

void DrawCurveMarks(TPlotContext& context, const TCurveAnalysis& analysis) {
    TLetters letters(context);
    // Thinning comes before the test of the position, so fewer than MostMarks may appear: a
    // skipped mark is not replaced by another.
    for (const TFinding& mark : MarksToDraw(analysis)) {
        const double position = context.Map.Column(mark.X);
        const TSampleRow row = context.Map.Sample(mark.F, context.H);
        if (!row.defined || !(std::fabs(position) < PixelLimit)) continue;
        const long column = std::lround(position);
        const TPoint at{static_cast<int>(column), row.row};
        DrawSymbol(context, mark, at);
        letters.Write(mark, at);
        Report(context, mark);
    }
}
