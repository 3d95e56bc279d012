// The octaro executable: the application object and the main window.
#include "MainUnit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    octaro::TMainForm window;
    window.show();
    return app.exec();
}
