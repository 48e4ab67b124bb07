#pragma once
// The main window: its controls (named as in the window design), the run state, and the
// configuration that the built-in script applies at start and the resize handler renews.

#include "layers/pass_inputs.h"
#include "lesson/lesson.h"
#include "qtgraph/pass_worker.h"
#include "script/run_state.h"
#include "window/pass_mailbox.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TExtrasMenu;
class TIntervalTimer;
class TLessonCommands;
class TPictureCommands;
class TPaintBox;
class TPanel;
class TSpeedButton;
class TSpinButton;
class TSpinEdit;
class TStringGrid;
class TTrackBar;
class TViewCommands;

class TFInter : public QWidget {
    Q_OBJECT
  public:
    static constexpr int DesignWidth = 1001;
    static constexpr int DesignHeight = 701;

    explicit TFInter(QWidget* parent = nullptr);
    ~TFInter() override;

    TRunState RunState;
    int HelpContext = 101;
    // The picture on the screen, as drawn, and its description for drawing it elsewhere.
    QImage OffscreenBitmap;
    TPlotPicture ShownPicture;

    // The single entry that redraws the plot: asks the pass worker for a drawing pass, whose
    // picture becomes OffscreenBitmap and reaches PaintBox1 when it is done.
    void Darstellung();
    // Applies the configuration: on every run it stops the animation, renews ScaleFactor
    // and Points and redraws; the script section only on the first run.
    void Neuwert();
    int Scaled(int n) const { return RunState.Scaled(n); }
    // Drawing passes asked for, and the pictures of completed ones shown; a pass may be
    // cancelled by a later one, whose picture then stands for both.
    int DrawingPassCount() const { return static_cast<int>(requestedSerial_); }
    int PicturesShown() const { return picturesShown_; }
    // True while the picture of the last pass asked for has not been shown.
    bool PicturePending() const { return shownSerial_ < requestedSerial_; }
    // The evaluator as the last pass shown left it: what a value table goes on from.
    const TEvaluator& Evaluator() const { return evaluator_; }
    // The "zeichne ..." cue and the busy cursor over the plot, shown while a pass is long.
    bool BusyShown() const { return busy_; }
    // What the next drawing pass is made from: the controls and the run state.
    TPassInputs PassInputs() const;
    // Sets every text of the window, its own and those the script and the sliders made, in
    // the language in use.
    void ApplyTexts();
    // A step of a lesson: the window's state now, and the window set to one.
    TLessonStep LessonStepShown() const;
    void ShowLessonStep(const TLessonStep& step);
    // The script's title in P14, and the lesson and its step while one is open.
    void ShowTitle();
    // Opens a lesson at its first step; why not, with the window unchanged, if it cannot.
    QString OpenLesson(const QString& fileName);

    // Sliders: the position of each track bar into its TrackPos variable, then a pass.
    void TB1C();
    void TB2C();
    void TB3C();
    void TB4C();
    void TB6C();
    void TB7C();
    void TB8C();
    // Spin buttons: their track bar one step up (+1) or down (-1).
    void S13C(int step);
    void S15C(int step);
    void S17C(int step);
    void S22C(int step);
    void S24C(int step);
    void S26C(int step);
    void Rx8BC(int step);
    // Display switches: grid, graph paper (never both switched on by a button), axes.
    void S4C();
    void miC();
    void ksclick();
    void CB1Click();
    void r1Click();
    void CB7Click();
    // "Darstellung": a drawing pass.
    void B1C();
    void Button1Clickx();

    // Animation.
    void S2C();
    void Rx1C();
    void Rx2C();
    void Timer1Timer();
    void AnimationStep();

    // Mouse over PaintBox1, in its pixels.
    void PB1MD(Qt::MouseButton button, QPoint at);
    void PB1MM(QPoint at);
    void PB1MU(Qt::MouseButton button, QPoint at);

    // Containers.
    TPanel *P5, *P7, *P14, *P11, *P17, *P12, *P18;
    TPanel *P22, *P23, *P24, *P21, *P20, *P25, *P15, *P27, *P28, *P13, *P19, *P29, *P30;
    TPanel *P26, *P32, *P31, *P16, *P10, *P30Right;
    // Title bar, and the Extras menu at its left end.
    TSpeedButton *SpeedButton1, *S16, *S10, *S14;
    TExtrasMenu* ExtrasMenu;
    TPictureCommands* PictureCommands;
    TLessonCommands* LessonCommands = nullptr;
    TViewCommands* ViewCommands = nullptr;
    QListWidget* ListBox1;
    // Sliders.
    QLabel *L2, *L7, *L3, *L8, *L9, *L10, *L11, *L12, *L14, *L15, *L17, *L18, *tb8x, *tb8y;
    TTrackBar *TB1, *TB2, *TB3, *TB4, *TB6, *TB7, *TB8;
    TSpinButton *s13, *s15, *Rx3, *Rx4, *Rx5, *Rx6, *Rx8;
    // Formula and text rows.
    QLabel *L4, *L5, *L19, *L13;
    QLineEdit *E1, *E2, *E3, *E4;
    QCheckBox* CB7;
    QPushButton* D1;
    // Animation.
    TSpinEdit *Rx1, *rx2;
    QLabel* L6;
    QPushButton* D2;
    TIntervalTimer* Timer1;
    // Choices and options.
    QRadioButton *r1, *R2, *R3, *R4, *R5, *R6, *r7;
    QCheckBox *CB1, *CB2, *CB3, *CB4, *CB5, *CB6;
    // Results and description.
    QListWidget* LB2;
    QPlainTextEdit* M2;
    // Plot area.
    TPaintBox* PaintBox1;
    TStringGrid* SG1;
    QLabel* L20;
    QPushButton* D3;

  signals:
    // The picture of a completed pass has reached PaintBox1.
    void PictureShown();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildLayout();
    void BuildTitleBar();
    void BuildControlColumn();
    void BuildSliderPanels();
    void BuildTextRows();
    void BuildAnimationRow();
    void BuildChoiceAndOptions();
    void BuildResultsAndDescription();
    void BuildPlotArea();
    void FillScript();

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void ConnectHandlers();
    void ConnectSliders();
    void ConnectSwitches();
    void StopAnimation();
    void ShowAnimationButton();
    void StartPassWorker();
    // Takes the picture and the points of a completed pass, on the user-interface thread.
    Q_INVOKABLE void ShowMailedPass();
    void ShowPass(TPassResult result);
    void PaintPlot(QPainter& screen) const;
    void ShowBusy(bool busy);
    // What a screen reader says of each control, after a change of language or caption.
    void ApplyAccessibleTexts();
    struct TSliderRow {
        TTrackBar* Slider;
        QLabel* Caption;
        QLabel* Value;
        TSpinButton* Spin;
    };
    std::vector<TSliderRow> SliderRows() const;
    void NameSlider(const TSliderRow& row);
    // A key on the plot; false leaves it to the window.
    bool PlotKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void UpdateBusyCue();
    void ShowDiagnosis(const std::string& diagnosis);
    void UpdatePlotCursor();

    bool shown_ = false;
    std::uint64_t requestedSerial_ = 0;
    std::uint64_t shownSerial_ = 0;
    int picturesShown_ = 0;
    // The animation's next step waits for the picture of its last one.
    std::uint64_t animationSerial_ = 0;
    bool animationStepDue_ = false;
    bool busy_ = false;
    bool handCursor_ = false;
    QTimer* busyTimer_ = nullptr;     // shows the cue once a wait has lasted long enough
    QTimer* busyHideTimer_ = nullptr; // hides it once it has been up long enough
    QElapsedTimer busyShownFor_;
    TPassMailbox passMailbox_;
    TEvaluator evaluator_;
    std::unique_ptr<TPassWorker> passWorker_; // after the mailbox it fills

    // The value-table panel.
    class TValueTablePanel* valueTable_ = nullptr;
    // Shows the panel while its extra is on, the plot rescaled to the room left, and redraws.
    void ApplyExtras();
};
