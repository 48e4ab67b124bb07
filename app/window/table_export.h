#pragma once
// A value table made on a thread of its own and then written to a file. It shows a progress
// bar with "Abbrechen" once it has run half a second; the window stays usable meanwhile, and
// its passes go on beside the table, which evaluates on a copy of the window's evaluator. Deleting
// the export (closing the window) cancels it and waits the few milliseconds its thread takes to
// give up.

#include "layers/pass_inputs.h"
#include "pass/value_table.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QWidget;

class TTableExport : public QObject {
    Q_OBJECT
  public:
    // Starts the table of the plot `inputs` describe, at every column or in steps, bound for
    // `fileName`, on a copy of `evaluator` on a thread of its own; `window` holds the progress
    // bar.
    TTableExport(QWidget& window, const TEvaluator& evaluator, const TPassInputs& inputs,
                 std::optional<double> step, const QString& fileName);
    ~TTableExport() override;

  signals:
    // The table is written (empty `error`) or could not be (why not). A cancelled table is
    // neither: it writes nothing, leaves the file as it was, and says nothing.
    void Finished(const QString& error);

  private:
    void ShowProgress();
    // On the window's thread once the table's thread is done. By name, so that no functor is
    // shared with Qt's code (ThreadSanitizer sees our own lock instead).
    Q_INVOKABLE void WriteTable();

    QString fileName_;
    TTableProgress progress_;
    std::mutex csvMutex_;
    std::optional<std::string> csv_;   // the finished table; nothing when cancelled
    QPointer<QProgressDialog> dialog_; // the window may have deleted it first
    std::thread thread_;               // last, so that it starts once everything it uses is there
};
