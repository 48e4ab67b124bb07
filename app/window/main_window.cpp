/*
 * Sets up the main window, renews its state when the plot's size changes, and gathers the inputs
 * of a drawing pass. The constructor builds the controls, then the worker and the commands, and
 * only then lets FormCreate load the script and draw for the first time. RunState is shared by
 * these steps; its Updating flag is raised while the program itself sets the controls. Neuwert
 * rebuilds what depends on size and title and ends in Darstellung.
 */
#include "window/main_window.h"

#include "about.h"
#include "align_layout.h"
#include "caption_sources.h"
#include "extras_menu.h"
#include "focus_order.h"
#include "focus_ring.h"
#include "interval_timer.h"
#include "language_menu.h"
#include "lesson_commands.h"
#include "paint_box.h"
#include "panel.h"
#include "pass/drawing_pass.h"
#include "pass/plot_scale.h"
#include "picture_commands.h"
#include "qtgraph/text_encoding.h"
#include "script/config_script.h"
#include "track_bar.h"
#include "view_commands.h"
#include "window/translator.h"
#include "window_frame_hints.h"
#include "window_script_target.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

TFInter::TFInter(QWidget* parent) : QWidget(parent) {
    // Maximize and close only; the platform decides whether it honours the missing
    // minimize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    KeepDesignFrame(this, {DesignWidth, DesignHeight});
    BuildLayout();
    resize(DesignWidth, DesignHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Needs the size set above. On a free area of 1920 by 1080 at the origin, a window of 800
        // by 600 goes to (959 - 399, 539 - 299) = (560, 240).
        move(screen->availableGeometry().center() - rect().center());
    }
    ActivateDocking(this);
    PaintBox1->SetPaintHandler([this](QPainter& screen) { PaintPlot(screen); });
    StartPassWorker();
    PictureCommands = new TPictureCommands(*this);
    // Made before FormCreate, whose Neuwert reaches ShowTitle, which asks the lesson commands for
    // their part of the title.
    LessonCommands = new TLessonCommands(*this);
    ViewCommands = new TViewCommands(*this);
    AddLanguageMenu(*ExtrasMenu);
    AddAboutCommand(*ExtrasMenu, this);
    FormCreate();
    // Connected only after FormCreate, so that a resize during construction cannot run Neuwert
    // before the script lines are loaded.
    connect(P12, &TPanel::Resized, this, &TFInter::Neuwert);
    ConnectHandlers();
    KeepFocusOnShownControls(this);
    ShowKeyboardFocus(this);
    // The keys move A from the start; Tab goes on down the column.
    TB1->setFocus(Qt::OtherFocusReason);
}

TFInter::~TFInter() {
    // The worker goes first: it cancels the running pass and ends its thread, so nothing
    // reports to this window any more while it is taken apart.
    passWorker_.reset();
    FormDestroy();
}

void TFInter::FormCreate() {
    OffscreenBitmap = QImage(P12->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    OffscreenBitmap.fill(Qt::white);
    RunState.TitleList.clear();
    RunState.Updating = true;
    // Empty, so that the first Neuwert sees the current title as new and applies its section.
    RunState.AppliedTitle.clear();
    RunState.ScriptLines.clear();
    for (int row = 0; row < ListBox1->count(); ++row) {
        // The script is kept in code page 1252, as the formula for a pass is, not in Qt's UTF-16.
        RunState.ScriptLines.push_back(ToCp1252(ListBox1->item(row)->text()));
    }
    listeerstellen(RunState);
    RunState.StepWidth = 1;
    RunState.ProgramNumber = 3;
    // Comes after the script lines and the program number, since title and section are looked up
    // in RunState. It lowers Updating when it returns, so the Darstellung below runs with the flag
    // down.
    Neuwert();
    Darstellung();
    RunState.Updating = false;
}

// Qt calls this at each showing, not just the first, so a window hidden and shown again is drawn
// anew.
void TFInter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFInter::FormShow() {
    Darstellung();
    RunState.Updating = false;
}

void TFInter::FormDestroy() {
    RunState.TitleList.clear();
    RunState.ScriptLines.clear();
    OffscreenBitmap = QImage();
    RunState.AppliedTitle.clear();
}

void TFInter::Neuwert() {
    RunState.Updating = true;
    StopAnimation();
    // PassInputs hands this factor on together with the paint box's size, so the two have to be
    // renewed together.
    RunState.ScaleFactor = ScaleFactorFor(PaintBox1->width(), PaintBox1->height());
    const int origin = Scaled(200);
    const std::string title = CurrentTitle(RunState);
    ShowTitle();
    // Points computed for the former size no longer fit, so the plot starts again with the origin
    // as its single point.
    RunState.Plot.LastPointIndex = 0;
    RunState.Plot.Points.fill(TPlotPoint{});
    RunState.Plot.Points[0] = TPlotPoint{origin, origin};
    // A script without a section for this program leaves the window as designed.
    if (const auto mask = FindSectionMask(RunState); mask && title != RunState.AppliedTitle) {
        TWindowScriptTarget target(*this);
        // Skipped while the title is the one already applied, so a mere resize does not set the
        // controls again.
        ApplySection(RunState, *mask, target);
    }
    ApplyAccessibleTexts();
    Darstellung();
    // A plain flag, not a count: a caller that had raised it finds it lowered.
    RunState.Updating = false;
}

// Copies the state of controls, menu and RunState into one value, so that a pass need not touch
// widgets, which belong to the user-interface thread. The formula goes in twice, from the same
// text: in code page 1252 and as typed. The slider's position comes from RunState, so whoever
// moves the slider quietly must update it there as well, as ShowLessonStep does.
TPassInputs TFInter::PassInputs() const {
    return TPassInputs{.Formula = ToCp1252(E1->text()),
                       .Typed = TypedCharacters(E1->text()),
                       .TrackPos1 = RunState.TrackPos1,
                       .CurvatureShown = CB1->isChecked(),
                       .FullCurvatureShown = CB2->isChecked(),
                       .ResultsShown = CB3->isChecked(),
                       .TangentShown = CB4->isChecked(),
                       .GridShown = RunState.GridShown,
                       .GraphPaperShown = RunState.GraphPaperShown,
                       .AxesShown = RunState.AxesShown,
                       .OsculatingCircleShown = ExtrasMenu->Extras().OsculatingCircle,
                       .NormalShown = ExtrasMenu->Extras().Normal,
                       .CurvaturePointsShown = ExtrasMenu->Extras().CurvaturePoints,
                       .GapsShown = ExtrasMenu->Extras().Gaps,
                       .Presentation = ExtrasMenu->Extras().Presentation,
                       .Width = PaintBox1->width(),
                       .Height = PaintBox1->height(),
                       .ScaleFactor = RunState.ScaleFactor,
                       .View = ViewCommands != nullptr ? ViewCommands->View() : std::nullopt,
                       .DecimalMark = DecimalMarkOf(CurrentLanguage())};
}
