// The octaro executable. The main window arrives with the shell; until then an empty frame.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    QMainWindow window;
    window.setWindowTitle("Octaro");
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
