#include "main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellorind");
    QApplication::setApplicationDisplayName("Vellorind");
    TFInter FInter;
    FInter.show();
    return QApplication::exec();
}
