// The octaro executable: the command line, one running instance per executable image (a second
// start hands its files over), then the main window with the files the command line named.
#include "CommandLine.h"
#include "Handoff.h"
#include "MainUnit.h"
#include "Translate.h"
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
    // a second start of the same executable ends at once, its files handed to the first
    octaro::TSingleInstance instance(octaro::OwnInstanceName().value_or("app - 00000000"));
    const QString socketPath =
        octaro::HandoffSocketPath(QString::fromStdString(instance.LockPath()));
    if (!instance.TryAcquire()) {
        if (line.Files.isEmpty()) return 1;
        QCoreApplication core(argc, argv);
        if (octaro::HandOffFiles(socketPath, line.Files, line.InPlace)) return 0;
        std::fputs(octaro::Tr("Octaro is already running and did not take the files\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    octaro::TMainForm window;
    window.OpenFiles(line.Files, line.InPlace);
    octaro::THandoffServer handoff([&window](const QStringList& files, bool inPlace) {
        window.OpenFiles(files, inPlace);
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    });
    if (instance.Held()) handoff.Listen(socketPath);
    window.show();
    return app.exec();
}
