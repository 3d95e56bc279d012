// The octaro executable: one running instance per executable image, then the main window.
#include "MainUnit.h"
#include "platform/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // a second start of the same executable ends at once
    octaro::TSingleInstance instance(octaro::OwnInstanceName().value_or("app - 00000000"));
    if (!instance.TryAcquire()) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    octaro::TMainForm window;
    window.show();
    return app.exec();
}
