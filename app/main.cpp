#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vellorind");
    QWidget window;
    window.setWindowTitle("Vellorind");
    window.show();
    return QApplication::exec();
}
