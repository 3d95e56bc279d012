// The octaro executable: the command line, one running instance per executable image, then the
// main window with the files the command line named.
#include "CommandLine.h"
#include "MainUnit.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // answered without a window, and before the instance lock: a running Octaro does not matter
    const octaro::TCommandLine line =
        octaro::ParseCommandLine(Arguments(argc, argv), QDir::currentPath());
    if (line.Kind != octaro::TCommandLine::clRun) {
        std::fputs(line.Message.toLocal8Bit().constData(),
                   line.Kind == octaro::TCommandLine::clError ? stderr : stdout);
        return line.ExitCode();
    }
    // a second start of the same executable ends at once
    octaro::TSingleInstance instance(octaro::OwnInstanceName().value_or("app - 00000000"));
    if (!instance.TryAcquire()) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    octaro::TMainForm window;
    window.OpenFiles(line.Files, line.InPlace);
    window.show();
    return app.exec();
}
