// A step of a lesson is the window's state: what the teacher set, shown again as it was.

#include "caption_sources.h"
#include "extras_menu.h"
#include "lesson_commands.h"
#include "lesson_files.h"
#include "panel.h"
#include "qtgraph/text_encoding.h"
#include "script/config_script.h"
#include "spin_edit.h"
#include "track_bar.h"
#include "view_commands.h"
#include "window/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>

TLessonStep TFInter::LessonStepShown() const {
    const TExtras& extras = ExtrasMenu->Extras();
    return {.Formula = E1->text().toStdString(),
            .TrackPos1 = TB1->Position(),
            .CurvatureShown = CB1->isChecked(),
            .FullCurvatureShown = CB2->isChecked(),
            .ResultsShown = CB3->isChecked(),
            .TangentShown = CB4->isChecked(),
            .Delay = Rx1->value(),
            .StepWidth = rx2->value(),
            .GridShown = RunState.GridShown,
            .GraphPaperShown = RunState.GraphPaperShown,
            .AxesShown = RunState.AxesShown,
            .OsculatingCircle = extras.OsculatingCircle,
            .Normal = extras.Normal,
            .CurvaturePoints = extras.CurvaturePoints,
            .Gaps = extras.Gaps,
            .Presentation = extras.Presentation,
            .ZoomAndPan = extras.ZoomAndPan,
            .ValueTable = extras.ValueTable,
            .View = LessonViewOf(ViewCommands->View())};
}

// The controls' own handlers stay quiet; one pass shows the whole step.
void TFInter::ShowLessonStep(const TLessonStep& step) {
    StopAnimation();
    RunState.Updating = true;
    // As the formula box makes of what is typed.
    E1->setText(UpperCasedFormula(QString::fromStdString(step.Formula)));
    CB1->setChecked(step.CurvatureShown);
    CB2->setChecked(step.FullCurvatureShown);
    CB3->setChecked(step.ResultsShown);
    CB4->setChecked(step.TangentShown);
    Rx1->setValue(step.Delay);
    rx2->setValue(step.StepWidth);
    RunState.GridShown = step.GridShown;
    RunState.GraphPaperShown = step.GraphPaperShown;
    RunState.AxesShown = step.AxesShown;
    ExtrasMenu->SetExtras({.OsculatingCircle = step.OsculatingCircle,
                           .Normal = step.Normal,
                           .CurvaturePoints = step.CurvaturePoints,
                           .Gaps = step.Gaps,
                           .Presentation = step.Presentation,
                           .ZoomAndPan = step.ZoomAndPan,
                           .ValueTable = step.ValueTable});
    // After the switches, which return to the design's view when zooming goes off.
    ViewCommands->SetView(PlotViewOf(step));
    TB1->SetPosition(step.TrackPos1);
    RunState.Updating = false;
    RunState.TrackPos1 = TB1->Position();
    ShowValueCaption(L7, RunState.TrackPos1 / 50.0);
    NameSlider(SliderRows().front());
    Darstellung();
}

void TFInter::ShowTitle() {
    ShowScriptCaption(P14, CurrentTitle(RunState));
    if (LessonCommands != nullptr && LessonCommands->IsOpen())
        P14->SetCaption(P14->Caption() + LessonCommands->TitleSuffix());
}

QString TFInter::OpenLesson(const QString& fileName) {
    return LessonCommands->Open(fileName);
}

// Unsaved steps of a lesson are not lost with the window: the user saves them, lets them go or
// keeps the window open.
void TFInter::closeEvent(QCloseEvent* event) {
    if (LessonCommands != nullptr && !LessonCommands->MayLeaveLesson()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
