// Builds the window's controls with their design names, positions, sizes, colours and fonts.

#include "extras_menu.h"
#include "interval_timer.h"
#include "lesson/lesson.h"
#include "paint_box.h"
#include "panel.h"
#include "qtgraph/fonts.h"
#include "qtgraph/text_encoding.h"
#include "script/builtin_script.h"
#include "speed_button.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "track_bar.h"
#include "upper_case_validator.h"
#include "value_table_panel.h"
#include "window/main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Default background of the docked panels; M2 takes it as well, to match the panels around it.
const QColor ButtonFace(240, 240, 240);
const QColor Navy(0, 0, 128);

// The one size serves as height for a panel at the top or bottom and as width for one at a side,
// so both are set. Calls on the same parent must keep their order, because each panel docks after
// the earlier ones.
TPanel* DockedPanel(TPanel* parent, const char* name, TAlign align, int size,
                    const QColor& color = ButtonFace) {
    auto* panel = new TPanel(parent, name, color);
    panel->resize(size, size);
    parent->Dock(panel, align);
    return panel;
}

// For controls whose constructor already takes the object name. Returning the control's own type
// lets the result go straight into a member without a cast.
template <typename TControl>
TControl* At(TControl* control, QRect geometry) {
    control->setGeometry(geometry);
    return control;
}

template <typename TControl>
TControl* Placed(TControl* control, const char* name, QRect geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top,
                  const QString& caption = {}) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(left, top);
    // Fits the caption given here; a label outside a layout does not grow by itself when a longer
    // text is set later.
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry) {
    auto* edit = Placed(new QLineEdit(parent), name, geometry);
    QPalette palette = edit->palette();
    // Without a Base of its own the field would take the inherited one, which need not be white.
    palette.setColor(QPalette::Base, Qt::white);
    edit->setPalette(palette);
    return edit;
}

struct TSliderNames {
    const char* Caption;
    const char* Value;
    const char* TrackBar;
    const char* Spin;
};

// Caption label, value label, track bar and spin button of one slider, `top` the label row.
void BuildSliderRow(TPanel* panel, int top, const TSliderNames& names, QLabel*& caption,
                    QLabel*& value, TTrackBar*& trackBar, TSpinButton*& spin) {
    caption = MakeLabel(panel, names.Caption, 16, top);
    value = MakeLabel(panel, names.Value, 112, top);
    // The track bar ends 44 below `top`: with top 2 that is 46, inside a panel 48 high.
    trackBar = At(new TTrackBar(panel, names.TrackBar), {12, top + 14, 128, 30});
    spin = At(new TSpinButton(panel, names.Spin), {140, top + 16, 20, 20});
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // WindowText is the role TPanel's paintEvent draws its caption with, and child labels without
    // a colour of their own inherit it.
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace

// Builds from the outside in, since a panel must exist before anything is docked in it. P7 is
// divided into the title bar, a thin strip at the bottom, the control column and the plot area.
void TFInter::BuildLayout() {
    setObjectName("FInter");
    setFont(VerdanaFont(12));
    SetTextColor(this, Qt::black);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* docking = new TAlignLayout(this);
    P5 = new TPanel(this, "P5", Qt::white);
    docking->AddAligned(P5, TAlign::alClient);
    P7 = DockedPanel(P5, "P7", TAlign::alClient, 0, Qt::white);
    BuildTitleBar();
    P11 = DockedPanel(P7, "P11", TAlign::alBottom, 2, Qt::white);
    P17 = DockedPanel(P7, "P17", TAlign::alRight, 175);
    BuildControlColumn();
    P12 = DockedPanel(P7, "P12", TAlign::alClient, 0, Qt::white);
    // Has to follow the title bar and the control column: it reads ExtrasMenu and hands TB1 to the
    // value table.
    BuildPlotArea();
    Timer1 = new TIntervalTimer(this, "Timer1");
    FillScript();
    // Runs once the controls exist; the push buttons, check boxes and radio buttons were made
    // without a text.
    ApplyTexts();
}

void TFInter::BuildTitleBar() {
    P14 = DockedPanel(P7, "P14", TAlign::alTop, 27);
    P14->setFont(VerdanaFont(16, true, true));
    SetTextColor(P14, Navy);
    SpeedButton1 = At(new TSpeedButton(P14, "SpeedButton1", AxesGlyph()), {929, 2, 24, 24});
    S16 = At(new TSpeedButton(P14, "S16", GraphPaperGlyph()), {952, 2, 24, 24});
    S10 = At(new TSpeedButton(P14, "S10", GridGlyph()), {976, 2, 25, 24});
    S14 = At(new TSpeedButton(P14, "S14", AxesGlyph()), {1001, 2, 24, 24});
    ExtrasMenu = new TExtrasMenu(this, P14);
    ListBox1 = new QListWidget(P14);
    ListBox1->setObjectName("ListBox1");
    ListBox1->hide();
}

// The calls follow the panels from top to bottom of the column. BuildResultsAndDescription must
// stay last, since its P30 takes the height left over.
void TFInter::BuildControlColumn() {
    P22 = DockedPanel(P17, "P22", TAlign::alTop, 8);
    BuildSliderPanels();
    BuildTextRows();
    BuildAnimationRow();
    BuildChoiceAndOptions();
    BuildResultsAndDescription();
}

void TFInter::BuildSliderPanels() {
    P23 = DockedPanel(P17, "P23", TAlign::alTop, 48);
    BuildSliderRow(P23, 2, {"L2", "L7", "TB1", "s13"}, L2, L7, TB1, s13);
    P24 = DockedPanel(P17, "P24", TAlign::alTop, 48);
    BuildSliderRow(P24, 2, {"L3", "L8", "TB2", "s15"}, L3, L8, TB2, s15);
    P21 = DockedPanel(P17, "P21", TAlign::alTop, 48);
    BuildSliderRow(P21, 2, {"L9", "L10", "TB3", "Rx3"}, L9, L10, TB3, Rx3);
    // Holds four rows 48 apart, at 2, 50, 98 and 146; the last track bar ends at 146 + 44 = 190.
    P20 = DockedPanel(P17, "P20", TAlign::alTop, 201);
    BuildSliderRow(P20, 2, {"L11", "L12", "TB4", "Rx4"}, L11, L12, TB4, Rx4);
    BuildSliderRow(P20, 50, {"L14", "L15", "TB6", "Rx5"}, L14, L15, TB6, Rx5);
    BuildSliderRow(P20, 98, {"L17", "L18", "TB7", "Rx6"}, L17, L18, TB7, Rx6);
    BuildSliderRow(P20, 146, {"tb8x", "tb8y", "TB8", "Rx8"}, tb8x, tb8y, TB8, Rx8);
}

void TFInter::BuildTextRows() {
    // At this height only E1's row, from 5 to 27, shows in full; the rows below it are clipped
    // until the panel is made taller.
    P25 = DockedPanel(P17, "P25", TAlign::alTop, 41);
    L4 = MakeLabel(P25, "L4", 12, 8);
    E1 = MakeEdit(P25, "E1", {48, 5, 116, 22});
    // Given E1 as its parent, the validator is deleted with it; setValidator alone takes no
    // ownership.
    E1->setValidator(new TUpperCaseValidator(E1));
    E1->setMaxLength(MostFormulaCharacters); // as a lesson's formula may be
    L5 = MakeLabel(P25, "L5", 12, 32);
    E2 = MakeEdit(P25, "E2", {64, 29, 100, 22});
    L19 = MakeLabel(P25, "L19", 12, 56, ".");
    E3 = MakeEdit(P25, "E3", {64, 53, 100, 22});
    L13 = MakeLabel(P25, "L13", 12, 80, ".");
    E4 = MakeEdit(P25, "E4", {122, 77, 42, 22});

    P15 = DockedPanel(P17, "P15", TAlign::alTop, 26);
    CB7 = Placed(new QCheckBox(P15), "CB7", {16, 6, 153, 17});
    // An explicit hide outlasts the showing of the window, so P15 stays out of sight until it is
    // shown itself.
    P15->hide();
    P27 = DockedPanel(P17, "P27", TAlign::alTop, 31);
    D1 = Placed(new QPushButton(P27), "D1", {34, 3, 105, 25});
}

void TFInter::BuildAnimationRow() {
    P28 = DockedPanel(P17, "P28", TAlign::alTop, 80);
    // The ranges a lesson's step holds as well.
    Rx1 = At(new TSpinEdit(P28, "Rx1", LeastDelay, MostDelay, 1), {24, 8, 40, 19});
    rx2 = At(new TSpinEdit(P28, "rx2", LeastStepWidth, MostStepWidth, 1), {104, 8, 40, 19});
    L6 = MakeLabel(P28, "L6", 8, 32);
    L6->setFont(VerdanaFont(11));
    D2 = Placed(new QPushButton(P28), "D2", {34, 50, 105, 25});
}

void TFInter::BuildChoiceAndOptions() {
    P13 = DockedPanel(P17, "P13", TAlign::alTop, 39);
    // Sharing the parent P13 makes the seven buttons one group, in which Qt lets one at a time be
    // checked.
    r1 = Placed(new QRadioButton(P13), "r1", {12, 8, 150, 17});
    R2 = Placed(new QRadioButton(P13), "R2", {12, 24, 150, 17});
    R3 = Placed(new QRadioButton(P13), "R3", {12, 40, 150, 17});
    R4 = Placed(new QRadioButton(P13), "R4", {12, 56, 150, 17});
    R5 = Placed(new QRadioButton(P13), "R5", {12, 72, 150, 17});
    R6 = Placed(new QRadioButton(P13), "R6", {12, 88, 150, 17});
    r7 = Placed(new QRadioButton(P13), "r7", {12, 104, 130, 17});
    P13->hide();

    // A height of 63 cuts through CB4, which runs from 58 to 75, and leaves CB5 and CB6 out of
    // view until the panel grows.
    P19 = DockedPanel(P17, "P19", TAlign::alTop, 63);
    CB1 = Placed(new QCheckBox(P19), "CB1", {16, 1, 153, 17});
    CB2 = Placed(new QCheckBox(P19), "CB2", {16, 20, 153, 17});
    CB3 = Placed(new QCheckBox(P19), "CB3", {16, 39, 153, 17});
    CB4 = Placed(new QCheckBox(P19), "CB4", {16, 58, 161, 17});
    CB5 = Placed(new QCheckBox(P19), "CB5", {16, 77, 161, 17});
    CB6 = Placed(new QCheckBox(P19), "CB6", {16, 96, 153, 17});
}

void TFInter::BuildResultsAndDescription() {
    // P26 alone fills these 20 pixels, so LB2 gets room only once P29 is made taller.
    P29 = DockedPanel(P17, "P29", TAlign::alTop, 20);
    P26 = DockedPanel(P29, "P26", TAlign::alTop, 20);
    P32 = DockedPanel(P29, "P32", TAlign::alLeft, 8);
    P31 = DockedPanel(P29, "P31", TAlign::alRight, 8);
    LB2 = new QListWidget(P29);
    LB2->setObjectName("LB2");
    LB2->setFrameShape(QFrame::NoFrame);
    // Qt then measures one item and takes the rest as equal, so items of differing height must not
    // be added.
    LB2->setUniformItemSizes(true);
    P29->Dock(LB2, TAlign::alClient);

    P30 = DockedPanel(P17, "P30", TAlign::alClient, 0, Qt::white);
    P16 = DockedPanel(P30, "P16", TAlign::alTop, 24);
    P16->setFont(VerdanaFont(12));
    SetTextColor(P16, Navy);
    P10 = DockedPanel(P30, "P10", TAlign::alLeft, 7);
    P30Right = DockedPanel(P30, "", TAlign::alRight, 8);
    M2 = new QPlainTextEdit(P30);
    M2->setObjectName("M2");
    M2->setReadOnly(true);
    M2->setFrameShape(QFrame::NoFrame);
    // Neither a click nor Tab moves the focus here, so keys keep going to the control that had it.
    M2->setFocusPolicy(Qt::NoFocus);
    M2->setFont(VerdanaFont(11));
    M2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = M2->palette();
    palette.setColor(QPalette::Base, ButtonFace);
    M2->setPalette(palette);
    P30->Dock(M2, TAlign::alClient);
}

void TFInter::BuildPlotArea() {
    PaintBox1 = new TPaintBox(P12, "PaintBox1");
    P12->Dock(PaintBox1, TAlign::alClient);
    P18 = DockedPanel(P12, "P18", TAlign::alBottom, 118);
    SG1 = At(new TStringGrid(P18, "SG1", 9, 6), {12, 6, 661, 105});
    L20 = MakeLabel(P18, "L20", 678, 8);
    L20->setFont(VerdanaFont(11)); // its two lines fit beside the grid
    D3 = Placed(new QPushButton(P18), "D3", {678, 48, 121, 25});
    valueTable_ = new TValueTablePanel(SG1, D3, TB1, this);
    // Read once for both calls below, so the table's activity and the panel's visibility start out
    // equal.
    const bool tableShown = ExtrasMenu->Extras().ValueTable;
    valueTable_->SetActive(tableShown);
    P18->setVisible(tableShown);
}

// Appends the script's lines in their order. They are bytes in code page 1252, and reading them as
// UTF-8 would garble characters beyond ASCII, hence the conversion.
void TFInter::FillScript() {
    for (const std::string& line : BuiltInScript())
        ListBox1->addItem(FromCp1252(line));
}
