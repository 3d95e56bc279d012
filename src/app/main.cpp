// The octaro executable. Until the main window arrives, one hex editor over an empty memory
// document.
#include "StateMemoryStream.h"
#include "vgHexEditor.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    octaro::TStateMemoryStream document;
    QMainWindow window;
    window.setWindowTitle("Octaro");
    auto* editor = new octaro::TvgHexEditor(&window);
    window.setCentralWidget(editor);
    editor->SetStream(&document);
    editor->SetCaretPosition(0);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
