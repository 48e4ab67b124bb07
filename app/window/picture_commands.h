#pragma once
// The commands of the Extras menu that take the plot out of the window: the picture as a file,
// on the clipboard or on paper, and the value table as a file. Each part works without its
// dialog, so that tests and scripts drive it.

#include "picture/plot_picture.h"
#include "qtgraph/picture_files.h"

#include <QObject>
#include <QString>
#include <optional>

class QPrinter;
class TFInter;

// The plot on one page, as large as it fits while keeping its proportions, centred.
void PrintPicture(const TPlotPicture& picture, QPrinter& printer);

class TPictureCommands : public QObject {
    Q_OBJECT
  public:
    explicit TPictureCommands(TFInter& window);

    // The picture on the screen as a file; an empty result when it is written, else why not.
    QString SavePictureAs(const QString& fileName, TPictureFormat format, double scale) const;
    // The picture on the screen as an image and as SVG.
    void CopyPicture() const;
    // Starts the value table of the formula on the screen, at every column or in steps; it
    // is made away from the window and written when done (TableSaved tells), unless the user
    // cancels it or the window closes first.
    void SaveValueTableAs(const QString& fileName, std::optional<double> step);

  signals:
    void TableSaved(const QString& error);

  private:
    void AskAndSavePicture();
    void AskAndPrint();
    void AskAndSaveValueTable();
    QString AskFileName(const QString& title, const QString& filters, QString* chosen);
    void Complain(const QString& title, const QString& error) const;

    TFInter& window_;
};
