#include "main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The layout is given in device pixels and must not grow with the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellorind");
    TFInter FInter;
    FInter.show();
    return QApplication::exec();
}
