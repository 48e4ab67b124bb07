// vellorind --render and --table: the picture without a window is the window's own picture for
// the same inputs, the table is the one the window saves, and what the command line says is in
// one language.
#include "command_line/command_line.h"
#include "extras_menu.h"
#include "locale_environment.h"
#include "panel.h"
#include "speed_button.h"
#include "track_bar.h"
#include "window/render_command.h"
#include "window/start_language.h"
#include "window/translator.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// The texts of a test in English, German again after it.
class InEnglish : public testing::Test {
  protected:
    // The language holds for the whole process, not for one test. A failed switch is fatal here,
    // so the body does not run and compare against texts in the wrong language.
    void SetUp() override { ASSERT_TRUE(UseLanguage(TLanguage::English)); }
    // Tests in this file without this fixture expect German messages, so the language has to be
    // put back.
    void TearDown() override { UseLanguage(TLanguage::German); }
};

// Reads one long command line and checks the request field by field, including the fields that
// options change indirectly.
TEST(RenderCommandLine, ReadsWhatToDraw) {
    // The value -120 begins with a dash and must still be taken as the value of --position, not as
    // another option.
    const std::vector<std::string> args = {
        "--render",   "a.svg",    "--formula", "x^2",
        "--position", "-120",     "--size",    "300x200",
        "--scale",    "2.5",      "--show",    "fullcurvature,tangent,circle,gaps,presentation",
        "--grid",     "--no-axes"};
    const TCommandLine line = ParseCommandLine(args);
    // On failure the complaint is printed, which tells which option was refused. The checks below
    // would mean little on a refused line, hence the ASSERT.
    ASSERT_EQ(line.Action, TAction::Render) << GermanText(line.Complaint);
    const TRenderRequest& r = line.Render;
    EXPECT_EQ(r.File, "a.svg");
    EXPECT_EQ(r.Formula, "x^2");
    EXPECT_EQ(r.Plot.TrackPos1, -120);
    EXPECT_EQ(r.Plot.Width, 300);
    EXPECT_EQ(r.Plot.Height, 200);
    EXPECT_EQ(r.Scale, 2.5);
    // --show replaces the set of shown parts instead of adding to it: curvature is not in the
    // list, so it is off.
    EXPECT_FALSE(r.Plot.CurvatureShown);
    EXPECT_TRUE(r.Plot.FullCurvatureShown && r.Plot.TangentShown && r.Plot.OsculatingCircleShown &&
                r.Plot.GapsShown && r.Plot.Presentation);
    EXPECT_FALSE(r.Plot.ResultsShown || r.Plot.NormalShown || r.Plot.CurvaturePointsShown);
    // --grid also takes the graph paper away, as the grid button does in the window.
    EXPECT_TRUE(r.Plot.GridShown && !r.Plot.GraphPaperShown);
    EXPECT_FALSE(r.Plot.AxesShown);

    const TCommandLine table =
        ParseCommandLine(std::vector<std::string>{"--table", "t.csv", "--step", "0.5"});
    EXPECT_EQ(table.Action, TAction::Table);
    EXPECT_EQ(table.Render.Step, 0.5);
}

TEST_F(InEnglish, RefusesBadValuesWithTheReason) {
    // Several values sit right at a limit: 501 is one past the slider's end, 0x10 has a width
    // below 1, and a scale of 0 is just outside "above 0". The unknown name made of control
    // characters must come back escaped, so that the message cannot send them to the terminal. The
    // last rows cover options that are given twice or do not fit the action.
    const struct {
        std::vector<std::string> args;
        std::string complaint;
    } cases[] = {
        {{"--render"}, "--render needs a value"},
        {{"--render", "a.png", "--position", "501"},
         "--position takes a whole number from -500 to 500"},
        {{"--render", "a.png", "--position", "1.5"},
         "--position takes a whole number from -500 to 500"},
        {{"--render", "a.png", "--size", "300"}, "--size takes WIDTHxHEIGHT, each from 1 to 10000"},
        {{"--render", "a.png", "--size", "0x10"},
         "--size takes WIDTHxHEIGHT, each from 1 to 10000"},
        {{"--render", "a.png", "--scale", "0"}, "--scale takes a number above 0 up to 16"},
        {{"--render", "a.png", "--scale", "nan"}, "--scale takes a number above 0 up to 16"},
        {{"--render", "a.png", "--show", "curvature,rainbow"}, "--show does not know 'rainbow'"},
        {{"--render", "a.png", "--show", "\x1B[2J"}, "--show does not know '\\x1B[2J'"},
        {{"--table", "t.csv", "--step", "-1"}, "--step takes a number above 0 up to 1000000000"},
        {{"--render", "a.png", "--lesson", "l.vellorind", "--lesson-step", "0"},
         "--lesson-step takes a whole number from 1 to 1000000"},
        {{"--render", "a.png", "--render", "b.png"}, "--render is given twice"},
        {{"--render", "a.png", "--step", "1"}, "--step works only with --table"},
        {{"--table", "t.csv", "--grid"}, "--grid works only with --render"},
        {{"--formula", "X"}, "the options of a picture need --render or --table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const TCommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.Action, TAction::Refuse);
        // The complaint is kept apart from its wording and put into words here, in the language in
        // use. That is why the test needs the English fixture.
        EXPECT_EQ(TranslatedMessage(line.Complaint), c.complaint);
    }
}

// The real window set up as a render request describes it.
class RenderedAsTheWindow : public WindowTest {
  protected:
    // A fresh window, as it starts, changed to the request.
    void SetUpWindowAs(const TRenderRequest& r) {
        // Starts from a new window for every request, because the clicks below toggle and would
        // otherwise act on what the previous request left.
        window = std::make_unique<TFInter>();
        window->show();
        AwaitPicture();
        // The window is resized by the difference between the wanted and the present plot size,
        // because the request gives the size of the plot and not of the window. For 700 x 600 from
        // 826 x 672 that is -126 and -72.
        const QSize grow(r.Plot.Width - window->P12->width(),
                         r.Plot.Height - window->P12->height());
        window->resize(window->size() + grow);
        QApplication::processEvents();
        window->E1->setText(QString::fromStdString(r.Formula));
        window->CB1->setChecked(r.Plot.CurvatureShown);
        window->CB2->setChecked(r.Plot.FullCurvatureShown);
        window->CB3->setChecked(r.Plot.ResultsShown);
        window->CB4->setChecked(r.Plot.TangentShown);
        // A new window shows graph paper and axes but no grid. One click on S10 therefore gives
        // the grid without the paper, S16 is clicked only when neither is wanted, and SpeedButton1
        // only to hide the axes.
        if (r.Plot.GridShown) window->S10->click();
        if (!r.Plot.GridShown && !r.Plot.GraphPaperShown) window->S16->click();
        if (!r.Plot.AxesShown) window->SpeedButton1->click();
        TExtras extras;
        extras.OsculatingCircle = r.Plot.OsculatingCircleShown;
        extras.Normal = r.Plot.NormalShown;
        extras.CurvaturePoints = r.Plot.CurvaturePointsShown;
        extras.Gaps = r.Plot.GapsShown;
        window->ExtrasMenu->SetExtras(extras);
        window->TB1->SetPosition(r.Plot.TrackPos1);
        // Setting the formula's text starts no pass, so the button has to hand it over. It comes
        // last, after the other inputs are in place.
        window->D1->click();
        AwaitPicture();
    }
    // Switches the extras off through the menu of the window set up last, so that window must
    // still exist at this point.
    void TearDown() override { window->ExtrasMenu->SetExtras({}); }

    QTemporaryDir folder;
};

// Each request goes two ways, through RunRender into a PNG and through the controls of a real
// window, and the two pictures must agree pixel for pixel.
TEST_F(RenderedAsTheWindow, APngAtScaleOneIsTheWindowsPicture) {
    TRenderRequest tangent;
    tangent.Formula = "x^3-x";
    tangent.Plot.TrackPos1 = 40;
    tangent.Plot.ResultsShown = tangent.Plot.TangentShown = true;
    TRenderRequest extras;
    extras.Formula = "LN(X)";
    // With 50 slider steps to one unit of x, 75 puts A at x = 1.5, where LN(X) is defined.
    extras.Plot.TrackPos1 = 75;
    extras.Plot.CurvatureShown = false;
    extras.Plot.FullCurvatureShown = extras.Plot.OsculatingCircleShown = extras.Plot.NormalShown =
        extras.Plot.CurvaturePointsShown = extras.Plot.GapsShown = true;
    // The two fields are independent in the request, so the paper is switched off by hand here;
    // --grid does that on the command line.
    extras.Plot.GridShown = true;
    extras.Plot.GraphPaperShown = false;
    // Neither grid nor paper nor axes, and a plot size other than the default: this request covers
    // the S16 branch and the resizing above.
    TRenderRequest plain;
    plain.Formula = "2X";
    plain.Plot.GraphPaperShown = false;
    plain.Plot.AxesShown = false;
    plain.Plot.Width = 700;
    plain.Plot.Height = 600;
    // The loop takes copies, so the file name can be filled in. The default request stands for the
    // built-in picture.
    for (TRenderRequest request : {TRenderRequest{}, tangent, extras, plain}) {
        SCOPED_TRACE(request.Formula);
        request.File = folder.filePath("picture.png").toStdString();
        std::ostringstream err;
        ASSERT_EQ(RunRender({TAction::Render, {}, request}, err), 0) << err.str();
        SetUpWindowAs(request);
        // Compared before the pictures: if this fails, the inputs were filled differently; if only
        // the next check fails, the painting differs.
        EXPECT_TRUE(window->PassInputs() == RenderInputs(request))
            << "the same record, filled alike";
        // PNG loses nothing, so exact equality can be asked for, but the loaded image may have
        // another pixel format and is converted first.
        EXPECT_EQ(
            QImage(QString::fromStdString(request.File)).convertToFormat(QImage::Format_RGB32),
            window->OffscreenBitmap);
    }
}

// Status 2 means the request itself was refused, status 1 that writing the file failed.
TEST(RenderCommand, SaysWhenItCannotWriteOrKnowsNoSuchPicture) {
    QTemporaryDir folder;
    // The range in the texts follows from the default plot, 826 columns wide with the origin at
    // column 386 and 50 pixels to a unit: (0 - 386) / 50 = -7.72 and (825 - 386) / 50 = 8.78. A
    // step of 1e-5 over these 16.5 units makes about 1.65 million rows. A step of 1e-300 added to
    // -7.72 gives the same double again, so x would never advance.
    const struct {
        TAction action;
        std::string file;
        int status;
        std::string said;
        std::optional<double> step;
    } cases[] = {
        {TAction::Render, "picture.jpg", 2, "nenne die Datei *.png, *.svg oder *.pdf"},
        {TAction::Render, "no/folder/picture.png", 1, "kann nicht geschrieben werden"},
        {TAction::Table, "no/folder/table.csv", 1, "kann nicht geschrieben werden"},
        // Too many rows, or a step too small to move x: refused before anything is written.
        {TAction::Table, "table.csv", 2,
         "Die Schrittweite 1e-05 ergibt mehr als 1000000 Zeilen von x = -7,72 bis 8,78", 1e-5},
        {TAction::Table, "table.csv", 2,
         "Die Schrittweite 1e-300 ist zu klein, um x von x = -7,72 bis 8,78 zu bewegen", 1e-300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        TRenderRequest request;
        request.File = folder.filePath(QString::fromStdString(c.file)).toStdString();
        // Rows without a step leave it empty, which is different from a step of 0.
        request.Step = c.step;
        std::ostringstream err;
        EXPECT_EQ(RunRender({c.action, {}, request}, err), c.status);
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        // Holds for refusals and failed writes alike: no file may be left behind.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(request.File)));
    }
}

// --view draws the view at one scale that holds both ranges, once the plot's size is known.
TEST(RenderCommand, DrawsTheViewThatHoldsTheRanges) {
    QTemporaryDir folder;
    // Works on a copy of the command line and only swaps the file name, so one line can be drawn
    // into several files in the temporary folder.
    const auto render = [&](const TCommandLine& line, const char* name) {
        TCommandLine named = line;
        named.Render.File = folder.filePath(QString::fromUtf8(name)).toStdString();
        std::ostringstream err;
        EXPECT_EQ(RunRender(named, err), 0) << err.str();
        return QImage(QString::fromStdString(named.Render.File));
    };
    const TCommandLine viewed = ParseCommandLine(
        std::vector<std::string>{"--render", "x.png", "--view", "-1", "1", "-1", "1"});
    ASSERT_EQ(viewed.Action, TAction::Render) << GermanText(viewed.Complaint);
    // The expected request carries the finished view, worked out for the default plot size of 826
    // x 672. The parsed one has only the ranges, and RenderInputs must arrive at the same view
    // from them.
    TRenderRequest held;
    held.Plot.View = ViewHolding({-1, 1, -1, 1}, 826, 672);
    ASSERT_TRUE(held.Plot.View.has_value());
    EXPECT_TRUE(RenderInputs(viewed.Render) == RenderInputs(held));

    const QImage picture = render(viewed, "viewed.png");
    ASSERT_FALSE(picture.isNull());
    // Guards against a view that is read but ignored: in that case the picture would equal the one
    // drawn without --view.
    EXPECT_NE(picture, render({TAction::Render}, "designed.png"));
    EXPECT_EQ(picture, render({TAction::Render, {}, held}, "held.png"));
}

// A PNG beyond the pixel limit, or one without a pixel, is refused in one line before anything
// is painted.
TEST_F(InEnglish, RefusesAPngBeyondThePixelLimits) {
    QTemporaryDir folder;
    // 10000 at scale 2 gives 20000 pixels each way, 400 million in all against the limit of 64
    // million. 1 at scale 0.01 comes to 0 pixels. Size and scale are each within their own
    // option's range, so only their product can be refused.
    const struct {
        int size;
        double scale;
        const char* said;
    } cases[] = {
        {10000, 2,
         "vellorind: a PNG of 20000 x 20000 pixels is more than the 64 million pixels a picture "
         "may have: take a smaller --size or --scale\n"},
        {1, 0.01,
         "vellorind: a PNG of 0 x 0 pixels is no picture: take a larger --size or --scale\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        TRenderRequest request;
        request.File = folder.filePath("poster.png").toStdString();
        request.Plot.Width = request.Plot.Height = c.size;
        request.Scale = c.scale;
        std::ostringstream err;
        EXPECT_EQ(RunRender({TAction::Render, {}, request}, err), 2);
        // Compared as a whole, line end included, so a second message would fail the test.
        EXPECT_EQ(err.str(), c.said);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(request.File)));
    }
}

// The rows of the table take the decimal mark and the status words of the language in use.
TEST(RenderCommand, WritesTheTableInTheLanguageInUse) {
    QTemporaryDir folder;
    // INT(X) jumps at x = 1, so that row carries a status word and leaves two fields empty. No
    // step is set, and the row before is 0.02 lower, the width of one pixel at 50 to a unit. The
    // decimal comma in German goes with semicolons between the fields, the point in English with
    // commas. The line ends on both sides make sure that whole rows are matched.
    const struct {
        TLanguage language;
        const char* rows;
    } cases[] = {
        {TLanguage::German, "\r\n0,98;0;0;0;\r\n1;1;;;Sprungstelle\r\n"},
        {TLanguage::English, "\r\n0.98,0,0,0,\r\n1,1,,,jump\r\n"},
    };
    for (const auto& [language, rows] : cases) {
        SCOPED_TRACE(rows);
        ASSERT_TRUE(UseLanguage(language));
        TRenderRequest request;
        request.Formula = "INT(X)";
        request.File = folder.filePath("table.csv").toStdString();
        std::ostringstream err;
        EXPECT_EQ(RunRender({TAction::Table, {}, request}, err), 0) << err.str();
        // Opened without text mode, so that the carriage returns the expected rows contain are not
        // translated away.
        QFile file(QString::fromStdString(request.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(rows));
    }
    UseLanguage(TLanguage::German);
}

// A refused command line and a file that cannot be written, each in its own run of the
// program: both speak the language the run starts in, from --lang or else the environment.
TEST(CommandLineLanguage, RefusesAndFailsToWriteInTheSameLanguage) {
    QTemporaryDir folder;
    // The folder does not exist, so the write is bound to fail. The messages name the file without
    // its path.
    const std::string file = folder.filePath("no/folder/picture.png").toStdString();
    // The first two rows take the language from the environment; in the last two --lang overrules
    // it, once in each direction. Those two stop at the colon and leave out the reason that
    // follows.
    const struct {
        const char* lang;                 // LANG, the only variable of the locale set
        std::vector<std::string> options; // after --render FILE
        const char* refused;
        const char* notWritten;
    } cases[] = {
        {"de_DE.UTF-8",
         {},
         "vellorind: unbekannte Option '-x'\n\u201Evellorind --help\u201C",
         "vellorind: Die Datei \u201Epicture.png\u201C kann nicht geschrieben werden: Die Datei "
         "oder der Ordner existiert nicht\n"},
        {"en_US.UTF-8",
         {},
         "vellorind: unknown option '-x'\nTry 'vellorind --help'",
         "vellorind: The file \u201Cpicture.png\u201D cannot be written: No such file or "
         "directory\n"},
        {"en_US.UTF-8",
         {"--lang", "de"},
         "vellorind: unbekannte Option '-x'",
         "vellorind: Die Datei \u201Epicture.png\u201C kann nicht geschrieben werden: "},
        {"C.UTF-8",
         {"--lang", "en"},
         "vellorind: unknown option '-x'",
         "vellorind: The file \u201Cpicture.png\u201D cannot be written: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANG=") + c.lang + " " + testing::PrintToString(c.options));
        // Has to be in place before StartLanguage is asked below, and lasts until the end of this
        // round of the loop.
        const TLocaleEnvironment environment(c.lang);
        std::vector<std::string> args = {"--render", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const TCommandLine render = ParseCommandLine(args);
        // The second command line is the first plus an unknown option. It is refused, yet the
        // language from --lang must survive in the result, since StartLanguage reads it from
        // there.
        args.push_back("-x");
        const TCommandLine refused = ParseCommandLine(args);

        ASSERT_TRUE(UseLanguage(StartLanguage(refused)));
        std::ostringstream out;
        std::ostringstream refusal;
        EXPECT_EQ(AnswerCommandLine(refused, out, refusal, TranslatedMessage), 2);
        // The language is chosen anew from the other command line, as a separate run of the
        // program would do at its start.
        ASSERT_TRUE(UseLanguage(StartLanguage(render)));
        std::ostringstream failure;
        EXPECT_EQ(RunRender(render, failure), 1);

        EXPECT_TRUE(refusal.str().starts_with(c.refused)) << refusal.str();
        EXPECT_TRUE(failure.str().starts_with(c.notWritten)) << failure.str();
    }
    UseLanguage(TLanguage::German);
}

} // namespace
