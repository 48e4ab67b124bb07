// The drawing passes as the window runs them: asked for on the user-interface thread, run on
// the pass worker's thread, and shown when they come back. A pass that takes long leaves the
// old picture in place with a busy cue over it.

#include "paint_box.h"
#include "qtgraph/fonts.h"
#include "value_table_panel.h"
#include "window/main_window.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <utility>

namespace {

// How long a pass may run before the busy cue shows, and how long the cue then stays at least,
// so that it does not blink while the animation runs passes of about that length.
constexpr int BusyCueDelayMs = 150;
constexpr int BusyCueLeastMs = 500;

} // namespace

void TFInter::StartPassWorker() {
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(BusyCueDelayMs);
    connect(busyTimer_, &QTimer::timeout, this, [this] { ShowBusy(PicturePending()); });
    busyHideTimer_ = new QTimer(this);
    busyHideTimer_->setSingleShot(true);
    connect(busyHideTimer_, &QTimer::timeout, this, &TFInter::UpdateBusyCue);
    passWorker_ = std::make_unique<TPassWorker>([this](TPassResult result) {
        passMailbox_.Put(std::move(result));
        // By name: a functor's storage would be shared with Qt's uninstrumented code.
        QMetaObject::invokeMethod(this, "ShowMailedPass", Qt::QueuedConnection);
    });
}

void TFInter::Darstellung() {
    ++requestedSerial_;
    // On a high-density screen the plot is drawn at the screen's resolution.
    passWorker_->Request({.Inputs = PassInputs(),
                          .Serial = requestedSerial_,
                          .Scale = PaintBox1->devicePixelRatioF(),
                          .TableAbscissas = valueTable_->Abscissas(RunState.TrackPos1)});
    if (!busy_ && !busyTimer_->isActive()) busyTimer_->start();
}

void TFInter::ShowMailedPass() {
    ShowPass(passMailbox_.Take());
}

// The result is the window's own from here on: the picture's steps move, not copied again.
void TFInter::ShowPass(TPassResult result) {
    OffscreenBitmap = std::move(result.Bitmap);
    ShownPicture = std::move(result.Picture);
    ShowDiagnosis(result.Report.Diagnosis);
    PlacePoints(RunState.Plot, result.Placement);
    valueTable_->ShowRows(result.TableRows);
    evaluator_.State = result.State;
    shownSerial_ = result.Serial;
    ++picturesShown_;
    PaintBox1->repaint();
    if (PicturePending()) busyTimer_->start(); // the wait for the next picture starts now
    if (animationStepDue_ && shownSerial_ >= animationSerial_) {
        animationStepDue_ = false;
        if (RunState.AnimationRunning) Timer1Timer();
    }
    UpdateBusyCue(); // after the animation's next step, which keeps the window waiting
    emit PictureShown();
}

// A formula the window could not read as written, or that fails where it is drawn, gets a red
// frame with what is wrong as its tooltip; a sound one looks as designed.
void TFInter::ShowDiagnosis(const std::string& diagnosis) {
    const QString text = QString::fromStdString(diagnosis);
    if (E1->toolTip() == text) return;
    E1->setToolTip(text);
    E1->setStyleSheet(text.isEmpty() ? QString()
                                     : QStringLiteral("QLineEdit { border: 2px solid #ff0000; "
                                                      "background: white; }"));
}

void TFInter::PaintPlot(QPainter& screen) const {
    screen.drawImage(0, 0, OffscreenBitmap);
    if (!busy_) return;
    const QString note = tr("zeichne …");
    screen.setFont(VerdanaFont(11));
    const QRect box = screen.fontMetrics().boundingRect(note).adjusted(-4, -2, 4, 2);
    const QRect corner = box.translated(PaintBox1->width() - box.right() - 6, 6 - box.top());
    screen.fillRect(corner, QColor(255, 255, 225));
    screen.setPen(Qt::black);
    screen.drawText(corner, Qt::AlignCenter, note);
}

void TFInter::ShowBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) busyShownFor_.start();
    UpdatePlotCursor();
    PaintBox1->update();
}

// While a picture is awaited the cue stays; once none is, it goes when it has been up long
// enough.
void TFInter::UpdateBusyCue() {
    if (PicturePending()) {
        busyHideTimer_->stop();
        return;
    }
    busyTimer_->stop();
    if (!busy_) return;
    const qint64 left = BusyCueLeastMs - busyShownFor_.elapsed();
    if (left <= 0) {
        ShowBusy(false);
    } else if (!busyHideTimer_->isActive()) {
        busyHideTimer_->start(static_cast<int>(left));
    }
}

void TFInter::UpdatePlotCursor() {
    if (busy_) {
        PaintBox1->setCursor(Qt::BusyCursor);
    } else if (handCursor_) {
        PaintBox1->setCursor(Qt::PointingHandCursor);
    } else {
        PaintBox1->unsetCursor();
    }
}
