/*
 * Computes the value table on a worker thread while the window's thread shows progress. The two
 * sides meet in the shared progress_: a poll timer reads its row counts, and Cancel tells the
 * worker to give up. When the watcher reports the end, the CSV is written on the window's thread,
 * Finished is emitted and the export deletes itself.
 */
#include "table_export.h"

#include "graph/picture_files.h"
#include "graph/value_table.h"

#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int ShowProgressAfterMs = 500;
constexpr int PollMs = 100;
// The bar counts in thousandths, whatever the number of rows.
constexpr int ProgressSteps = 1000;

// The CSV of the whole table, or nothing when it was cancelled.
std::optional<std::string> TableCsv(const TPassInputs& inputs, std::optional<double> step,
                                    TTableProgress& progress) {
    const auto rows = ValueTable(inputs, step, progress);
    if (!rows) return std::nullopt;
    return ValueTableCsv(*rows, inputs.DecimalMark);
}

} // namespace

TTableExport::TTableExport(QWidget& window, const TPassInputs& inputs, std::optional<double> step,
                           const QString& fileName)
    : QObject(&window), progress_(std::make_shared<TTableProgress>()),
      dialog_(new QProgressDialog(&window)), poll_(new QTimer(this)) {
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setWindowTitle(tr("Wertetabelle speichern"));
    dialog_->setLabelText(tr("Die Wertetabelle wird berechnet …"));
    dialog_->setCancelButtonText(tr("Abbrechen"));
    dialog_->setRange(0, ProgressSteps);
    dialog_->setMinimumDuration(ShowProgressAfterMs);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // deleteLater rather than delete, because the destructor deletes the dialog whose signal is
    // being handled here.
    connect(dialog_, &QProgressDialog::canceled, this, [this] {
        progress_->Cancel = true;
        deleteLater();
    });
    connect(poll_, &QTimer::timeout, this, &TTableExport::ShowProgress);
    poll_->start(PollMs);
    dialog_->setValue(0); // shows it once the minimum duration has passed

    using TWatcher = QFutureWatcher<std::optional<std::string>>;
    auto* watcher = new TWatcher(this);
    connect(watcher, &TWatcher::finished, this, [this, watcher, fileName] {
        const std::optional<std::string> csv = watcher->result();
        // A cancelled table has no CSV, so neither the file nor the Finished signal is touched.
        if (csv) emit Finished(SaveBytes(QByteArray::fromStdString(*csv), fileName));
        deleteLater();
    });
    // The worker holds copies of the inputs and its own share of the progress, so it can outlast
    // this object. The watcher is connected before it gets the future, so the end can't be missed.
    watcher->setFuture(QtConcurrent::run(
        [inputs, step, progress = progress_] { return TableCsv(inputs, step, *progress); }));
}

TTableExport::~TTableExport() {
    progress_->Cancel = true;
    delete dialog_.data();
}

void TTableExport::ShowProgress() {
    const std::size_t rows = progress_->Rows;
    // Without a row count there is nothing to divide by, and the bar stays as it is.
    if (rows == 0) return;
    const auto done = static_cast<double>(progress_->RowsDone) / static_cast<double>(rows);
    // Half the rows give 499 and all of them 999, so the bar isn't full while the CSV text is
    // still being made.
    dialog_->setValue(static_cast<int>(done * (ProgressSteps - 1)));
}
