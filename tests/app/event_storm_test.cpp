// Seeded random storms of user events on the real window: track-bar moves, spin buttons,
// presses, drags and releases on the plot with every button, every check box, radio and
// speed button, formula edits of every kind followed by "Darstellung", the animation with its
// ticks, delay and step width, and resizes. After every event the window's invariants must
// hold. A failure names the seed, the step and the events that led to it.

#include "format/number_text.h"
#include "interval_timer.h"
#include "keywords.h"
#include "paint_box.h"
#include "panel.h"
#include "qtgraph/text_encoding.h"
#include "speed_button.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The values index the names table in Describe, so a new kind needs its name at the same place
// there, as well as a case in Apply.
enum class TKind {
    TrackSet,     // A: track bar index, B: position
    TrackKey,     // A: key on TB1
    TrackClick,   // A: column clicked on TB1
    Spin,         // A: spin button index, B: 1 upper part, 0 lower part
    MousePress,   // A, B: point on the paint box, C: button
    MouseMove,    // A, B: point, C: buttons held
    MouseRelease, // A, B: point, C: button
    Click,        // A: button index (speed buttons, check boxes, radio buttons, D3)
    Formula,      // Text into E1; B: 0 click D1, 1 Return in E1, 2 typed and Return, 3 no pass
    Simulation,   // click D2
    Ticks,        // A: number of timer ticks
    Delay,        // A: value of Rx1 (B = 0), or B: 1 arrow up, 2 arrow down
    Step,         // A: value of rx2 (B = 0), or B: 1 arrow up, 2 arrow down
    Resize,       // A x B
    Maximize,
    Restore,
};

// Plain data: A, B and C change their meaning with Kind, and widgets are named by index, not by
// pointer. The defaults let DrawEvent leave out trailing values in its braces.
struct TEvent {
    TKind Kind;
    int A = 0;
    int B = 0;
    int C = 0;
    QString Text = {};
};

// Gives one line for the report. A formula appears with its full length but only its first 40
// characters, since deep and huge texts run to tens of thousands. A zero byte in the text ends the
// printed part early; the length still counts what follows it.
std::string Describe(const TEvent& event) {
    static const char* const names[] = {"TrackSet",   "TrackKey",   "TrackClick",   "Spin",
                                        "MousePress", "MouseMove",  "MouseRelease", "Click",
                                        "Formula",    "Simulation", "Ticks",        "Delay",
                                        "Step",       "Resize",     "Maximize",     "Restore"};
    std::ostringstream text;
    text << names[static_cast<int>(event.Kind)] << "(" << event.A << ", " << event.B << ", "
         << event.C;
    if (event.Kind == TKind::Formula) {
        text << ", " << event.Text.size() << " chars \"" << ToCp1252(event.Text.left(40)).c_str()
             << (event.Text.size() > 40 ? "..." : "") << "\"";
    }
    text << ")";
    return text.str();
}

constexpr Qt::Key TrackKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// The left button must stay at index 0: DrawEvent draws 0 for 60 percent of the presses and 1 to 5
// for the others.
constexpr Qt::MouseButton MouseButtons[] = {Qt::LeftButton, Qt::RightButton,   Qt::MiddleButton,
                                            Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton4};
// Beside the ends of int, where adding or subtracting a little overflows, stand values just beyond
// 16 bits and some in between.
constexpr int HugeCoordinates[] = {INT_MIN, INT_MIN + 1, -1000000000, -70000,
                                   70000,   1000000000,  INT_MAX - 1, INT_MAX};

// Reproducible draws from a seed.
class TDraw {
  public:
    explicit TDraw(std::uint32_t seed) : engine_(seed) {}
    int Between(int low, int high) {
        // The span is taken in 64 bits, since INT_MIN to INT_MAX holds 2^32 values. Between(1,
        // 100) has span 100; a remainder of 0 to 99 added to 1 gives 1 to 100. `high` must not lie
        // below `low`: one below makes the span 0, and the remainder undefined.
        const std::uint64_t span = std::uint64_t(std::int64_t{high} - low) + 1;
        return static_cast<int>(low + static_cast<std::int64_t>(engine_() % span));
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // An index into `weights`, each drawn in proportion to its weight.
    template <std::size_t N>
    int Pick(const int (&weights)[N]) {
        // The roll runs from 1 to the sum of the weights, and each weight passed is taken off it.
        // With DrawFormula's weights (sum 31) a roll of 14 becomes 8, then 2, which fits into the
        // 3 at index 2. As the roll never exceeds the sum, the loop stops inside the array; a
        // weight of 0 is never picked.
        int roll = Between(1, std::accumulate(weights, weights + N, 0));
        int index = 0;
        while (roll > weights[index])
            roll -= weights[index++];
        return index;
    }
    template <typename T, std::size_t N>
    T From(const T (&items)[N]) {
        return items[Between(0, int(N) - 1)];
    }

  private:
    // Each draw advances this one state, so adding, removing or reordering a draw changes
    // everything a seed yields after it.
    std::mt19937_64 engine_;
};

// Splits the list at white space, so runs of blanks or line breaks yield no empty words.
std::vector<std::string> Keywords() {
    std::vector<std::string> words;
    std::istringstream list{std::string(KeywordList)};
    for (std::string word; list >> word;)
        words.push_back(word);
    return words;
}

// clang-format off
constexpr const char* PlainFormulas[] = {
    "X^2", "SIN(X)", "X^3-2*X", "1/X", "SQRT(X)", "LN(X)", "EXP(X)", "TAN(X)", "X", "0", "0/0",
    "1E308*1E308", "X^1E9", "(-8)^(1/3)", "GAMMA(1E9)", "EULERPHI(1E300)", "GSUMME(1E9)",
    "INT(1E300)", "F1(X)+F5(X)", "MCARLO(X)", "X^X^X^X", "-X", "--X", "2^-1074*X", "SIN(1E300*X)",
    "P*X+Q*R", "K0+K6*X", "1/(X-0.02)", "ABS(X)^0.5", "(X", ")", "X)", "", " ", "*", "SINX",
    "ARCSIN(X*X)", "BESSJ0(X)*AI(X)", "TIME", "E"};
// clang-format on

// Formulas of every kind a classroom may type.
QString DrawFormula(TDraw& draw) {
    // Split once, at the first call, and shared by later ones.
    static const std::vector<std::string> keywords = Keywords();
    // Some texts are split in two literals because a hex escape takes every hex digit that
    // follows: without the split, the 2 after \xF7 would become part of the escape.
    static const char* const windows1252[] = {
        "X\xB2",
        "\x80",
        "\xC4\xD6\xDC(X)",
        "\xB5*X",
        "X\xF7"
        "2",
        "X\xD7"
        "2",
        "\xB0",
        "\xA7(X)",
        "\x81\x8D\x8F\x90\x9D",
        "X\xA0+\xA0"
        "1",
    };
    static const char16_t* const outside[] = {u"\u6F22\u5B57", u"X\U0001F600", u"\u2212X",
                                              u"\uFFFD", u"X\u00001"}; // \u takes four digits
    // Plain, keyword, lower case, garbage, Windows-1252, outside it, deep, huge. Deep and
    // huge texts are rare: each pass over them evaluates the long text thousands of times.
    const int weights[] = {6, 6, 3, 6, 4, 4, 1, 1};
    // The cases stand in the order of the weights: deep and huge texts come up once each in 31
    // draws on average.
    switch (draw.Pick(weights)) {
    case 0: return QString::fromLatin1(draw.From(PlainFormulas));
    case 1: {
        // Needs at least one keyword, or Between would get a range that ends before it starts.
        const std::string& word = keywords[draw.Between(0, int(keywords.size()) - 1)];
        // arg() replaces every %1 at once, so the fourth form nests a word in itself: W gives
        // W(W(X)).
        const char* const forms[] = {"%1(X)", "%1(X^2-1)/X", "%1", "%1(%1(X))", "X*%1(1E300)"};
        return QString::fromLatin1(draw.From(forms)).arg(QString::fromStdString(word));
    }
    case 2: { // lower case, as typed; the edit box makes it upper case
        const char* const lower[] = {"sin(x)*x^2", "sqrt(abs(x))", "gamma(x)",
                                     "x^2-1",      "wurzel(x)",    "ln(x)"};
        return QString::fromLatin1(draw.From(lower));
    }
    case 3: {
        // Bytes of any value, zero and control characters included. Texts that Typable turns down
        // are set into E1 as a whole by ApplyFormula.
        std::string bytes(std::size_t(draw.Between(1, 80)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(draw.Between(0, 255));
        return FromCp1252(bytes);
    }
    case 4: return FromCp1252(draw.From(windows1252));
    case 5: return QString::fromUtf16(draw.From(outside));
    case 6: { // deep nesting
        // The depth is a budget of opening characters, not always the number of levels. With
        // 30000, the brackets around X go 15000 deep and SIN( goes 7500 deep, as it takes four
        // characters a level. The first shape is never closed.
        const int depth = draw.Chance(50) ? 30000 : draw.Between(100, 16000);
        switch (draw.Between(0, 3)) {
        case 0: return QString("(").repeated(depth);
        case 1: return QString("(").repeated(depth / 2) + "X" + QString(")").repeated(depth / 2);
        case 2: return QString("SIN(").repeated(depth / 4) + "X" + QString(")").repeated(depth / 4);
        default: return QString("-").repeated(depth) + "X";
        }
    }
    default: { // huge texts, up to the edit box's limit
        const char* const pieces[] = {"X+", "9", "X^", "SIN(X)*", "1E999", ")"};
        // From 1000 characters ("9" a thousand times) to 140000 ("SIN(X)*" 20000 times), before
        // the edit box applies its limit.
        return QString::fromLatin1(draw.From(pieces)).repeated(draw.Between(1000, 20000));
    }
    }
}

// The test's keyboard knows printable ASCII only; other texts are pasted.
bool Typable(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

// The window's buttons in the order the Click event names them.
std::vector<QAbstractButton*> ClickTargets(TFInter& w) {
    // CheckSwitches relies on the first four places: 0 switches the grid, 1 the graph paper, 2 and
    // 3 both the axes. Append new buttons behind them.
    return {w.S10, w.S16, w.S14, w.SpeedButton1, w.CB1, w.CB2, w.CB3, w.CB4, w.CB5, w.CB6,
            w.CB7, w.r1,  w.R2,  w.R3,           w.R4,  w.R5,  w.R6,  w.r7,  w.D3};
}

// With both ends given, std::equal also compares the lengths, so a point added or lost counts as a
// difference.
bool SamePoints(const TPlotPoints& a, const TPlotPoints& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](TPlotPoint p, TPlotPoint q) { return p.x == q.x && p.y == q.y; });
}

// Entry i moves entry i of TrackBars; ApplySpin uses one index for both lists, so they must keep
// the same order and length.
std::vector<TSpinButton*> SpinTargets(TFInter& w) {
    return {w.s13, w.s15, w.Rx3, w.Rx4, w.Rx5, w.Rx6, w.Rx8};
}

// TB1 must stay first: DrawEvent prefers index 0. TrackPositions lists the stored positions in the
// same order, and CheckInvariants compares the two entry by entry.
std::vector<TTrackBar*> TrackBars(TFInter& w) {
    return {w.TB1, w.TB2, w.TB3, w.TB4, w.TB6, w.TB7, w.TB8};
}

std::vector<int> TrackPositions(const TRunState& s) {
    return {s.TrackPos1, s.TrackPos2, s.TrackPos3, s.TrackPos4,
            s.TrackPos6, s.TrackPos7, s.TrackPos8};
}

// A point for the mouse: mostly on or near A (so that drags happen), also on the origin,
// anywhere in the plot, outside it and at the ends of the integer range.
QPoint DrawPoint(TDraw& draw, const TFInter& window) {
    const TPlotRunState& state = window.RunState.Plot;
    const int roll = draw.Between(1, 100);
    // A dragged origin may sit at the ends of the integer range.
    auto jitter = [&](std::int64_t at) {
        // Added in 64 bits and then clamped: INT_MAX plus 3 stays INT_MAX instead of overflowing.
        return int(std::clamp<std::int64_t>(at + draw.Between(-6, 6), INT_MIN, INT_MAX));
    };
    // Mouse events carry the paint box's coordinates, so the plot's horizontal offset is added to
    // the point's x; y needs no shift.
    auto near = [&](const TPlotPoint& p) {
        return QPoint(jitter(std::int64_t{p.x} + state.PlotOffsetX), jitter(p.y));
    };
    // Shares of the roll: 50 percent near A, 10 near the origin, 20 in the plot, 10 around it, 10
    // at huge coordinates.
    if (roll <= 50) return near(state.Points[1]);
    if (roll <= 60) return near(state.Points[0]);
    const QSize box = window.PaintBox1->size();
    // The upper bounds are included, so a point may lie one pixel past the last column or row.
    if (roll <= 80) return {draw.Between(0, box.width()), draw.Between(0, box.height())};
    if (roll <= 90)
        return {draw.Between(-3 * box.width(), 3 * box.width()), draw.Between(-500, 2000)};
    return {draw.From(HugeCoordinates), draw.From(HugeCoordinates)};
}

int DrawTrackPosition(TDraw& draw, const TTrackBar& bar) {
    // Three draws in ten go to the ends, one step inside or outside them, or the limits of int.
    // CheckInvariants then demands a position within the range whatever was asked for.
    const int ends[] = {bar.Min(),     bar.Max(),     bar.Min() - 1, bar.Max() + 1,
                        bar.Min() + 1, bar.Max() - 1, INT_MIN,       INT_MAX};
    if (draw.Chance(30)) return draw.From(ends);
    return draw.Between(bar.Min(), bar.Max());
}

// Reads the window as it stands (formula length, drag, animation, points), so an event can only be
// drawn after the one before it has been applied.
TEvent DrawEvent(TDraw& draw, TFInter& window) {
    // A long formula meets a few events, then a plain one takes its place again.
    const bool longFormula = window.E1->text().size() > 300;
    if (longFormula && draw.Chance(60)) {
        // B is 0 or 1, so the plain formula is also drawn at once by D1 or Return. The braces
        // evaluate from left to right, which fixes the order of the two draws.
        return {TKind::Formula, 0, draw.Between(0, 1), 0,
                QString::fromLatin1(draw.From(PlainFormulas))};
    }
    // Each test takes the rolls above the previous limit, so the limits must rise and a kind's
    // share is the difference: a roll of 13 passes 7 and 12 and clicks the track bar, which has 2
    // percent.
    const int roll = draw.Between(1, 100);
    if (roll <= 7) {
        const int bar = draw.Chance(70) ? 0 : draw.Between(1, 6);
        return {TKind::TrackSet, bar, DrawTrackPosition(draw, *TrackBars(window)[bar])};
    }
    if (roll <= 12) return {TKind::TrackKey, draw.Between(0, int(std::size(TrackKeys)) - 1)};
    // Up to five pixels beyond either end of the track bar.
    if (roll <= 14) return {TKind::TrackClick, draw.Between(-5, window.TB1->width() + 5)};
    if (roll <= 24)
        return {TKind::Spin, draw.Chance(70) ? 0 : draw.Between(1, 6), draw.Between(0, 1)};
    if (roll <= 34) {
        const QPoint at = DrawPoint(draw, window);
        return {TKind::MousePress, at.x(), at.y(), draw.Chance(60) ? 0 : draw.Between(1, 5)};
    }
    if (roll <= 50) {
        const QPoint at = DrawPoint(draw, window);
        // A move reports the left button as held only while the window is dragging; otherwise it
        // is a plain hover.
        return {TKind::MouseMove, at.x(), at.y(), window.RunState.Drag.Dragging ? 1 : 0};
    }
    if (roll <= 55) {
        const QPoint at = DrawPoint(draw, window);
        // The button is drawn without regard to the one pressed, and a release may come without a
        // press. CheckInvariants still expects no drag after it.
        return {TKind::MouseRelease, at.x(), at.y(), draw.Between(0, 5)};
    }
    if (roll <= 66) return {TKind::Click, draw.Between(0, int(ClickTargets(window).size()) - 1)};
    if (roll <= 72) return {TKind::Formula, 0, draw.Between(0, 3), 0, DrawFormula(draw)};
    if (roll <= 76) return {TKind::Simulation};
    if (roll <= 88) {
        // Ticks make sense only while the animation runs, so this share of the rolls starts it
        // first.
        if (!window.RunState.AnimationRunning) return {TKind::Simulation};
        // Each tick waits for its picture, and a long formula makes a picture slow, hence a single
        // tick.
        if (longFormula) return {TKind::Ticks, 1};
        return {TKind::Ticks, draw.Chance(80) ? draw.Between(1, 10) : draw.Between(20, 120)};
    }
    // A is drawn even when B picks an arrow key, which ignores it.
    if (roll <= 91)
        return {TKind::Delay, draw.Between(-3, 55), draw.Chance(50) ? 0 : draw.Between(1, 2)};
    if (roll <= 95)
        return {TKind::Step, draw.Between(-3, 25), draw.Chance(50) ? 0 : draw.Between(1, 2)};
    if (roll <= 97) {
        // One resize in five asks for a tiny window, down to 0 x 0.
        if (draw.Chance(20)) return {TKind::Resize, draw.Between(0, 120), draw.Between(0, 80)};
        return {TKind::Resize, draw.Between(300, 1400), draw.Between(200, 900)};
    }
    return {draw.Chance(50) ? TKind::Maximize : TKind::Restore};
}

// Storm draws an event from the window's present state and hands it to Step, which takes a
// snapshot, applies the event, lets the window settle and compares the result with the snapshot.
// Checks collect their complaints in errors_ instead of failing at once, so one report holds every
// rule the event broke along with the events before it.
class EventStorm : public WindowTest, public testing::WithParamInterface<std::uint32_t> {
  protected:
    void Storm(std::uint32_t seed, int count) {
        TDraw draw(seed);
        const std::string origin = "seed " + std::to_string(seed);
        for (int step = 0; step < count; ++step) {
            // The first failing event ends the storm, since later checks would start from a window
            // already in a wrong state.
            if (!Step(DrawEvent(draw, *window), origin, std::size_t(step))) return;
        }
    }

  private:
    // Copies, not references: RunState changes in place while the event is applied, and the checks
    // need the values from before.
    struct TSnapshot {
        int Passes;
        TPlotPoints Points;
        int LastPointIndex;
        QSize Plot;
        bool Forward;
        bool Grid, GraphPaper, Axes;
    };

    TSnapshot Snapshot() const {
        const TRunState& s = window->RunState;
        // The braces fill TSnapshot by position. The bools at the end could change places without
        // a compiler error, so keep both orders alike.
        return {window->DrawingPassCount(), s.Plot.Points,      s.Plot.LastPointIndex,
                window->P12->size(),        s.AnimationForward, s.GridShown,
                s.GraphPaperShown,          s.AxesShown};
    }

    bool Step(const TEvent& event, const std::string& origin, std::size_t step) {
        // Recorded before the event is applied, so the failing event is the last of the up to 12
        // lines in the report.
        history_.push_back(Describe(event));
        if (history_.size() > 12) history_.pop_front();
        const TSnapshot before = Snapshot();
        errors_.clear();
        Apply(event, before);
        CheckInvariants(event, before);
        if (errors_.empty()) return true;
        std::ostringstream report;
        report << origin << ", step " << step << ": " << Describe(event) << "\n";
        for (const std::string& error : errors_)
            report << "  " << error << "\n";
        report << "  last events:\n";
        for (const std::string& line : history_)
            report << "    " << line << "\n";
        // A non-fatal failure, which leaves it to the returned false to end the storm.
        ADD_FAILURE() << report.str();
        return false;
    }

    void Expect(bool holds, const std::string& what) {
        if (!holds) errors_.push_back(what);
    }

    // sendEvent runs the handlers before it returns, so the event can live on the stack. The same
    // point serves as local and global position, and nothing limits it to the widget.
    void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                   Qt::MouseButtons held) {
        QMouseEvent mouse(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &mouse);
    }

    // Lets the window handle what the platform queued (resizes, repaints) and show the picture
    // of its last pass; the animation's real ticks are held back so that a seed replays the
    // same way.
    void Settle() {
        {
            // Signals of a blocked object are dropped, not kept for later. The inner scope lifts
            // the block before AwaitPicture.
            const QSignalBlocker quietTimer(window->Timer1);
            QApplication::processEvents();
        }
        AwaitPicture();
    }

    void Apply(const TEvent& e, const TSnapshot& before) {
        TFInter& w = *window;
        switch (e.Kind) {
        case TKind::TrackSet: TrackBars(w)[e.A]->SetPosition(e.B); break;
        case TKind::TrackKey: QTest::keyClick(w.TB1, TrackKeys[e.A]); break;
        case TKind::TrackClick:
            QTest::mouseClick(w.TB1, Qt::LeftButton, {}, QPoint(e.A, w.TB1->height() / 2));
            break;
        case TKind::Spin: ApplySpin(e); break;
        case TKind::MousePress:
            // As in Qt's own events, a press counts its button among those held, while a release
            // no longer does.
            SendMouse(w.PaintBox1, QEvent::MouseButtonPress, {e.A, e.B}, MouseButtons[e.C],
                      MouseButtons[e.C]);
            break;
        case TKind::MouseMove:
            SendMouse(w.PaintBox1, QEvent::MouseMove, {e.A, e.B}, Qt::NoButton,
                      e.C ? Qt::LeftButton : Qt::NoButton);
            break;
        case TKind::MouseRelease:
            SendMouse(w.PaintBox1, QEvent::MouseButtonRelease, {e.A, e.B}, MouseButtons[e.C],
                      Qt::NoButton);
            break;
        case TKind::Click: ClickTargets(w)[e.A]->click(); break;
        case TKind::Formula: ApplyFormula(e); break;
        case TKind::Simulation: w.D2->click(); break;
        case TKind::Ticks: ApplyTicks(e.A, before); break;
        case TKind::Delay: ApplySpinEdit(w.Rx1, e); break;
        case TKind::Step: ApplySpinEdit(w.rx2, e); break;
        case TKind::Resize: w.resize(e.A, e.B); break;
        case TKind::Maximize: w.showMaximized(); break;
        case TKind::Restore: w.showNormal(); break;
        }
        // Runs after every kind of event, so the checks see the window after its queued work and
        // with its picture done.
        Settle();
    }

    void ApplySpin(const TEvent& e) {
        TSpinButton* spin = SpinTargets(*window)[e.A];
        const QPoint at = e.B ? QPoint(1, 1) : QPoint(spin->width() - 2, spin->height() - 2);
        TTrackBar* bar = TrackBars(*window)[e.A];
        // Read before the press, and in 64 bits so that one step past a limit cannot overflow
        // before the clamp.
        const std::int64_t wanted = std::int64_t{bar->Position()} + (e.B ? 1 : -1);
        // No event loop runs between press and release, so no timer can add a further step.
        SendMouse(spin, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(spin, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        // The point is fixed near a corner; if the button's present size puts it in the other
        // part, the expected direction would be wrong and the check is left out.
        if (spin->InUpperPart(at) == bool(e.B)) {
            Expect(bar->Position() == std::clamp<std::int64_t>(wanted, bar->Min(), bar->Max()),
                   "the spin button moves its track bar by one within the range");
        }
    }

    void ApplyFormula(const TEvent& e) {
        TFInter& w = *window;
        // Typing goes key by key, so it is kept to short printable texts. Others are set as a
        // whole, and for B = 2 still get their Return.
        if (e.B == 2 && e.Text.size() <= 40 && Typable(e.Text)) {
            w.E1->clear();
            QTest::keyClicks(w.E1, e.Text);
        } else {
            w.E1->setText(e.Text);
        }
        const int passes = w.DrawingPassCount();
        if (e.B == 0) w.D1->click();
        if (e.B == 1 || e.B == 2) QTest::keyClick(w.E1, Qt::Key_Return);
        // Converting a text that is already in upper case must change nothing, so the check works
        // however the text got into E1.
        Expect(w.E1->text() == UpperCasedFormula(w.E1->text()), "E1 holds upper case only");
        Expect((w.DrawingPassCount() > passes) == (e.B != 3),
               "Darstellung draws, typing alone does not");
    }

    // The timer's tick, called directly; each tick is checked against the step it must take.
    void ApplyTicks(int count, const TSnapshot& before) {
        TFInter& w = *window;
        // The expected direction is tracked here, apart from the window's own flag, starting from
        // the one before the event.
        bool forward = before.Forward;
        for (int tick = 0; tick < count; ++tick) {
            // With a maximum of 100, position 95 and step width 10, next is 105: TB1 must stop at
            // 100 and the direction must turn, so the following tick goes to 90. Landing exactly
            // on an end turns as well.
            const std::int64_t next =
                std::int64_t{w.TB1->Position()} + (forward ? 1 : -1) * w.RunState.StepWidth;
            if (next >= w.TB1->Max() || next <= w.TB1->Min()) forward = !forward;
            w.Timer1Timer();
            Settle(); // the next step waits for this one's picture
            Expect(w.TB1->Position() == std::clamp<std::int64_t>(next, w.TB1->Min(), w.TB1->Max()),
                   "tick " + std::to_string(tick) + " moves TB1 by StepWidth within the range");
            Expect(w.RunState.AnimationForward == forward,
                   "tick " + std::to_string(tick) + " turns on the step that reaches an end");
            // A wrong tick would make the following ones fail too, so the first one ends the run.
            if (!errors_.empty()) return;
        }
    }

    void ApplySpinEdit(TSpinEdit* edit, const TEvent& e) {
        if (e.B == 0) {
            edit->setValue(e.A);
        } else {
            QTest::keyClick(edit, e.B == 1 ? Qt::Key_Up : Qt::Key_Down);
        }
    }

    void CheckInvariants(const TEvent& e, const TSnapshot& before) {
        const TFInter& w = *window;
        const TRunState& s = w.RunState;
        Expect(!s.Updating, "Updating is clear between events");
        const std::vector<TTrackBar*> bars = TrackBars(*window);
        const std::vector<int> positions = TrackPositions(s);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            Expect(positions[i] >= bars[i]->Min() && positions[i] <= bars[i]->Max(),
                   "TrackPos within its track bar's range (" + std::to_string(i) + ")");
            Expect(positions[i] == bars[i]->Position(),
                   "TrackPos follows its track bar (" + std::to_string(i) + ")");
        }
        // L7 carries the script's caption until TB1's handler first shows a position.
        l7Shown_ = l7Shown_ || s.TrackPos1 != startTrackPos1_;
        if (l7Shown_) {
            // The divisor is a double, so fractions survive: 125 gives 2.5, not 2.
            Expect(w.L7->text() == FromCp1252(FormatFixed(1, 2, s.TrackPos1 / 50.0)),
                   "L7 shows TrackPos1 / 50, it shows \"" + w.L7->text().toStdString() + "\"");
        }
        CheckAnimation(e, before);
        CheckSwitches(e, before);
        CheckPoints(before);
        if (e.Kind == TKind::MouseRelease) Expect(!s.Drag.Dragging, "a release ends the drag");
    }

    void CheckAnimation(const TEvent& e, const TSnapshot& before) {
        const TFInter& w = *window;
        const bool running = w.RunState.AnimationRunning;
        Expect(running == (w.Timer1->Interval() != 0), "AnimationRunning mirrors the timer");
        Expect(w.D2->text() == (running ? "Stopp" : "Simulation"), "D2's caption");
        // Compared with the value the box holds, not the one the event asked for, so the box may
        // refuse or limit a value.
        if (running)
            Expect(w.Timer1->Interval() == w.Rx1->value(), "the timer runs at Rx1's delay");
        Expect(w.RunState.StepWidth == w.rx2->value(), "StepWidth follows rx2");
        if (w.P12->size() != before.Plot)
            Expect(!running, "a resize of the plot stops the animation");
        // If the plot changed its size during the same event, the resize stops the animation by
        // itself and the click proves nothing.
        if (e.Kind == TKind::Simulation && w.P12->size() == before.Plot) {
            Expect(running != animationWasRunning_, "D2 starts or stops");
        }
        // Stored last, since the check above needs the state left by the previous event.
        animationWasRunning_ = running;
    }

    void CheckSwitches(const TEvent& e, const TSnapshot& before) {
        const TRunState& s = window->RunState;
        Expect(!(s.GridShown && s.GraphPaperShown), "grid and graph paper are never both on");
        // The expected state starts as a copy of the old one and only the four speed buttons alter
        // it, so a change caused by any other event fails the comparison.
        bool grid = before.Grid, paper = before.GraphPaper, axes = before.Axes;
        if (e.Kind == TKind::Click && e.A == 0) {
            grid = !grid;
            // Uses the new value of grid. With the paper on, the first click turns the grid on and
            // the paper off; a second turns the grid off and does not bring the paper back.
            paper = paper && !grid;
        } else if (e.Kind == TKind::Click && e.A == 1) {
            paper = !paper;
            grid = grid && !paper;
        } else if (e.Kind == TKind::Click && (e.A == 2 || e.A == 3)) {
            axes = !axes;
        }
        Expect(s.GridShown == grid && s.GraphPaperShown == paper && s.AxesShown == axes,
               "only the speed buttons switch grid, graph paper and axes");
    }

    void CheckPoints(const TSnapshot& before) {
        const TFInter& w = *window;
        const TRunState& s = w.RunState;
        // Points may change only together with a drawing pass, so an equal count demands equal
        // points.
        if (w.DrawingPassCount() == before.Passes) {
            Expect(SamePoints(s.Plot.Points, before.Points) &&
                       s.Plot.LastPointIndex == before.LastPointIndex,
                   "without a pass the points stay");
            return;
        }
        Expect(s.Plot.LastPointIndex == 1, "after a pass A is the last point");
        // A's column follows from the track bar alone: position 30 puts it at 30 + Scaled(200).
        Expect(s.Plot.Points[1].x == s.TrackPos1 + w.Scaled(200),
               "after a pass A stands on TrackPos1's column: " +
                   std::to_string(s.Plot.Points[1].x) + " for " + std::to_string(s.TrackPos1));
        // B is kept at index 2, behind the index that LastPointIndex names.
        Expect(s.Plot.Points[2].x == s.Plot.Points[1].x + 1, "B stands one column right of A");
    }

  public:
    void SetUp() override {
        WindowTest::SetUp();
        // Must be read after the base class has set up the window and before the first event can
        // move TB1.
        startTrackPos1_ = window->RunState.TrackPos1;
    }

  private:
    std::deque<std::string> history_;
    std::vector<std::string> errors_;
    int startTrackPos1_ = 0;
    bool l7Shown_ = false;
    bool animationWasRunning_ = false;
};

TEST_P(EventStorm, InvariantsHoldAfterEveryEvent) {
    // Every seed gives a test of its own with 2000 events. To reach a failing step again, run its
    // seed from the start, since each event depends on those before it.
    Storm(GetParam(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventStorm, testing::Values(1u, 8u, 2718u, 31415u));

} // namespace
