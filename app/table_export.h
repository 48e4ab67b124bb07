#pragma once
// A value table made away from the window and then written to a file. It shows a progress bar
// with "Abbrechen" once it has run half a second; the window stays usable meanwhile, and its
// passes go on between the table's turns. Deleting the export (closing the window) cancels it.

#include "graph/pass_inputs.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <memory>
#include <optional>

class QTimer;
class QWidget;
struct TTableProgress;

class TTableExport : public QObject {
    Q_OBJECT
  public:
    // Starts the table of the plot `inputs` describe, at every column or in steps, bound for
    // `fileName`; `window` holds the progress bar.
    TTableExport(QWidget& window, const TPassInputs& inputs, std::optional<double> step,
                 const QString& fileName);
    ~TTableExport() override;

  signals:
    // The table is written (empty `error`) or could not be (why not). A cancelled table is
    // neither: it writes nothing, leaves the file as it was, and says nothing.
    void Finished(const QString& error);

  private:
    void ShowProgress();

    std::shared_ptr<TTableProgress> progress_; // shared with the thread that makes the table
    QPointer<QProgressDialog> dialog_;         // the window may have deleted it first
    QTimer* poll_;
};
