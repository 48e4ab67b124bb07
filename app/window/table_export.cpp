/*
 * Computes a value table on its own thread and saves it on the window's thread. The worker leaves
 * the CSV in csv_ under the mutex and queues WriteTable, while a timer polls progress_ for the
 * bar. Cancelling and finishing both end in deleteLater, and the destructor joins the thread.
 */
#include "table_export.h"

#include "qtgraph/picture_files.h"

#include <QTimer>

namespace {

constexpr int ShowProgressAfterMs = 500;
constexpr int PollMs = 100;
// The bar counts in thousandths, whatever the number of rows.
constexpr int ProgressSteps = 1000;

// The CSV of the whole table, or nothing when it was cancelled.
std::optional<std::string> TableCsv(const TEvaluator& evaluator, const TPassInputs& inputs,
                                    std::optional<double> step, TTableProgress& progress) {
    // Empty when the table was cancelled.
    const auto rows = ValueTable(evaluator, inputs, step, progress);
    if (!rows) return std::nullopt;
    return ValueTableCsv(*rows, inputs.DecimalMark);
}

} // namespace

TTableExport::TTableExport(QWidget& window, const TEvaluator& evaluator, const TPassInputs& inputs,
                           std::optional<double> step, const QString& fileName)
    : QObject(&window), fileName_(fileName), dialog_(new QProgressDialog(&window)),
      thread_([this, evaluator = TEvaluator(evaluator.State), inputs, step] {
          std::optional<std::string> csv = TableCsv(evaluator, inputs, step, progress_);
          {
              // Held only for the move, not while the table is computed.
              const std::lock_guard lock(csvMutex_);
              csv_ = std::move(csv);
          }
          // Queued, so it runs from the event loop; `this` is still there because the destructor
          // joins this thread first.
          QMetaObject::invokeMethod(this, "WriteTable", Qt::QueuedConnection);
      }) {
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setWindowTitle(tr("Wertetabelle speichern"));
    dialog_->setLabelText(tr("Die Wertetabelle wird berechnet …"));
    dialog_->setCancelButtonText(tr("Abbrechen"));
    dialog_->setRange(0, ProgressSteps);
    dialog_->setMinimumDuration(ShowProgressAfterMs);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0); // shows it once the minimum duration has passed
    connect(dialog_, &QProgressDialog::canceled, this, &QObject::deleteLater);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &TTableExport::ShowProgress);
    poll->start(PollMs);
}

TTableExport::~TTableExport() {
    // Set before the join, which would otherwise wait for the whole table. The join in turn comes
    // before the members the thread uses are destroyed.
    progress_.Cancel = true;
    thread_.join();
    delete dialog_.data();
}

void TTableExport::WriteTable() {
    std::optional<std::string> csv;
    {
        const std::lock_guard lock(csvMutex_);
        csv = std::move(csv_);
    }
    if (csv) emit Finished(SaveBytes(QByteArray::fromStdString(*csv), fileName_));
    deleteLater();
}

void TTableExport::ShowProgress() {
    const std::size_t rows = progress_.Rows;
    // No row count is known yet, and it is the divisor below.
    if (rows == 0) return;
    const auto done = static_cast<double>(progress_.RowsDone) / static_cast<double>(rows);
    // Stops at 999 of 1000, so the bar is not full before the file is written: 50 of 200 rows give
    // 249.
    dialog_->setValue(static_cast<int>(done * (ProgressSteps - 1)));
}
