// The page's side of the plot, as the window's handlers have it: the inputs its controls set,
// the drawing pass painted on the canvas, and the mouse's rules for grabbing and dragging A.
// The page's script calls these through the module's `Plot` functions.

#include "canvas/canvas_painting.h"
#include "format/number_text.h"
#include "format/pixel_clamp.h"
#include "format/utf8_decoding.h"
#include "format/utf8_text.h"
#include "format/windows1252.h"
#include "layers/translated_text.h"
#include "page_language.h"
#include "pass/drawing_pass.h"
#include "pass/plot_scale.h"
#include "pass/point_drag.h"

#include <atomic>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

// The window as its built-in script leaves it: the curvature up to A, graph paper and axes.
struct TPage {
    TPassInputs Inputs{.CurvatureShown = true, .GraphPaperShown = true, .AxesShown = true};
    TPlotRunState Plot;
    TDragState Drag;
    TPassSeries Passes; // the page's own evaluator and what a pass keeps for the next
};

TPage& Page() {
    static TPage page;
    return page;
}

// The box's text as Qt holds it, one UTF-16 unit after the other: a character beyond the basic
// plane is two units, and two "?" in the formula, as on the desktop.
std::u16string Utf16Units(const std::string& utf8) {
    std::u16string units;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> decoded = DecodeUtf8(utf8, at);
        if (!decoded) ++at; // past a malformed byte, which the browser never hands over
        const char32_t c = decoded.value_or(U'\uFFFD');
        if (c > 0xFFFF) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    return units;
}

std::string Utf8FromUnits(const std::u16string& units) {
    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        utf8 += Utf8(c);
    }
    return utf8;
}

// Capitals for the letters Windows-1252 has them for, any other character as typed.
std::u16string UpperCasedUnits(std::u16string units) {
    for (char16_t& c : units) {
        const char byte = Windows1252Byte(c);
        if (byte == '?' && c != u'?') continue; // outside the code page
        c = Windows1252Character(static_cast<unsigned char>(UpperCaseWindows1252(byte)));
    }
    return units;
}

// The formula box upper-cases as it is typed into, as the desktop's does.
std::string UpperCased(const std::string& text) {
    return Utf8FromUnits(UpperCasedUnits(Utf16Units(text)));
}

// What a pass reads of the box: its Windows-1252 bytes, and the characters as typed.
void SetFormula(const std::string& text) {
    const std::u16string units = UpperCasedUnits(Utf16Units(text));
    TPassInputs& inputs = Page().Inputs;
    inputs.Formula.clear();
    inputs.Typed.clear();
    for (const char16_t c : units) {
        inputs.Formula.push_back(Windows1252Byte(c));
        inputs.Typed.push_back(c);
    }
}

void SetPosition(int trackPosition) {
    Page().Inputs.TrackPos1 = trackPosition;
}

// x of A as the label beside the slider shows it.
std::string PositionText() {
    const TPassInputs& inputs = Page().Inputs;
    return FormatFixed(1, 2, inputs.TrackPos1 / 50.0, inputs.DecimalMark);
}

// By the names `vellorind --show` knows them.
void SetShown(const std::string& name, bool shown) {
    TPassInputs& inputs = Page().Inputs;
    const std::pair<const char*, bool TPassInputs::*> switches[] = {
        {"curvature", &TPassInputs::CurvatureShown},
        {"fullcurvature", &TPassInputs::FullCurvatureShown},
        {"results", &TPassInputs::ResultsShown},
        {"tangent", &TPassInputs::TangentShown},
        {"circle", &TPassInputs::OsculatingCircleShown},
        {"normal", &TPassInputs::NormalShown},
        {"inflections", &TPassInputs::CurvaturePointsShown}};
    for (const auto& [switchName, member] : switches)
        if (name == switchName) inputs.*member = shown;
}

void SetEnglish(bool english) {
    UseEnglish(english);
    Page().Inputs.DecimalMark = english ? '.' : ',';
}

// A new size scales the plot and puts the origin back where the design has it, as the window
// does after a resize.
void SetPlotSize(int width, int height) {
    TPage& page = Page();
    page.Inputs.Width = width;
    page.Inputs.Height = height;
    page.Inputs.ScaleFactor = ScaleFactorFor(width, height);
    const int origin = ScaledLength(200, page.Inputs.ScaleFactor);
    page.Plot.LastPointIndex = 0;
    page.Plot.Points.fill(TPlotPoint{});
    page.Plot.Points[0] = TPlotPoint{origin, origin};
}

// One pass painted on the canvas; what is wrong with the formula, in UTF-8, or "".
std::string Draw(const std::string& canvasId) {
    TPage& page = Page();
    TPlotPicture picture;
    TPassPlacement placement;
    TPassReport report;
    const std::atomic<bool> never{false};
    const TCanvasTextMetrics metrics;
    DarstellungxCancellable(page.Passes, picture, page.Inputs, placement, never, metrics, &report);
    PlacePoints(page.Plot, placement);
    PaintPictureOnCanvas(picture, canvasId, DevicePixelRatio());
    return report.Diagnosis;
}

// Where A stands on the canvas, in CSS pixels.
emscripten::val PointA() {
    const TPage& page = Page();
    emscripten::val at = emscripten::val::object();
    at.set("x", page.Plot.Points[1].x + page.Plot.PlotOffsetX);
    at.set("y", page.Plot.Points[1].y);
    return at;
}

// `button` as a pointer event numbers it: 0 the main button, 2 the secondary one.
bool Press(int x, int y, int button) {
    const TMouseButton which = button == 0   ? TMouseButton::Left
                               : button == 2 ? TMouseButton::Right
                                             : TMouseButton::Other;
    TPage& page = Page();
    return PressOnPlot(page.Drag, page.Plot, which, x, y);
}

// {track: the slider's new position or null, requestPass, handCursor}
emscripten::val Move(int x, int y) {
    TPage& page = Page();
    const TPlotMove move = MoveOnPlot(page.Drag, page.Plot, page.Inputs.ScaleFactor, x, y);
    emscripten::val answer = emscripten::val::object();
    answer.set("track",
               move.trackPosition ? emscripten::val(*move.trackPosition) : emscripten::val::null());
    answer.set("requestPass", move.requestPass);
    answer.set("handCursor", move.handCursor);
    return answer;
}

void Release() {
    ReleaseOnPlot(Page().Drag);
}

std::string Text(const std::string& context, const std::string& source) {
    return TranslatedTemplate(context.c_str(), source.c_str());
}

} // namespace

EMSCRIPTEN_BINDINGS(vellorind_page) {
    emscripten::function("upperCased", &UpperCased);
    emscripten::function("setFormula", &SetFormula);
    emscripten::function("setPosition", &SetPosition);
    emscripten::function("positionText", &PositionText);
    emscripten::function("setShown", &SetShown);
    emscripten::function("setEnglish", &SetEnglish);
    emscripten::function("setPlotSize", &SetPlotSize);
    emscripten::function("draw", &Draw);
    emscripten::function("pointA", &PointA);
    emscripten::function("press", &Press);
    emscripten::function("move", &Move);
    emscripten::function("release", &Release);
    emscripten::function("text", &Text);
}
