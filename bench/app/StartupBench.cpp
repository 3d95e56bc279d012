// From process start to the first painted frame, offscreen: Octaro's start-up (the instance
// lock, the window, the deferred start-up, a 1 GiB file opened in place from the command line)
// against a minimal Qt Widgets program showing one window. Each side is a fresh process of this
// executable; it prints the steady clock's reading when its frame is painted, and the parent
// takes that from its own reading before the start. Tearing the window down after the frame is
// left out: the user sees the frame, not the exit.
#include "BenchTiming.h"
#include "CommandLine.h"
#include "MainUnit.h"
#include "platform/SingleInstance.h"
#include "vgHexEditor.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>

using namespace octaro;

namespace {

// Ends the program once `widget` has painted while `ready` holds.
class TFirstPaint : public QObject {
public:
    TFirstPaint(QWidget& widget, std::function<bool()> ready) : FReady(std::move(ready)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !FDone && FReady()) {
            FDone = true;
            QTimer::singleShot(0, qApp, [] { // once this paint is done
                std::printf("%lld\n",
                            (long long)std::chrono::steady_clock::now().time_since_epoch().count());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    std::function<bool()> FReady;
    bool FDone = false;
};

int MinimalSide(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 760);
    TFirstPaint watch(window, [] { return true; });
    window.show();
    return app.exec();
}

// The steps of the octaro executable's main, with the file given as on the command line.
int OctaroSide(int argc, char* argv[], const QString& file) {
    const TCommandLine line = ParseCommandLine({"--in-place", file}, QDir::currentPath());
    TSingleInstance instance(OwnInstanceName().value_or("app - 00000000"));
    if (!instance.TryAcquire()) return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Octaro");
    TMainForm window;
    window.OpenFiles(line.Files, line.InPlace);
    TFirstPaint watch(*window.FocusedEditor()->viewport(),
                      [&window] { return window.CurrentDocument() != nullptr; });
    window.show();
    return app.exec();
}

// Seconds from the side's start to its painted frame; the steady clock is the system's, the
// same in both processes.
double RunSide(const QStringList& arguments) {
    QProcess side;
    const auto start = std::chrono::steady_clock::now();
    side.start(QCoreApplication::applicationFilePath(), arguments);
    const bool finished = side.waitForFinished(60000);
    bool read = false;
    const long long painted = side.readAllStandardOutput().trimmed().toLongLong(&read);
    bench::Check(finished && side.exitCode() == 0 && read, "a side ended without its frame");
    const std::chrono::steady_clock::duration since(painted);
    return std::chrono::duration<double>(since - start.time_since_epoch()).count();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 2 && QString(argv[1]) == "--minimal") return MinimalSide(argc, argv);
    if (argc >= 3 && QString(argv[1]) == "--octaro") return OctaroSide(argc, argv, argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        QDir().mkpath(home.filePath(name));
        QFile::setPermissions(home.filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, home.filePath(name).toUtf8());
    }
    QCoreApplication app(argc, argv);
    // sparse: the figure is the start-up's, not the disk's
    const QString big = home.filePath("big.bin");
    QFile file(big);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(1) << 30)) return 1;
    file.close();
    RunSide({"--minimal"}); // warms the file cache for both sides
    RunSide({"--octaro", big});
    const auto [octaro, minimal] = bench::AlternateMeasured(
        7,
        [&] {
            return RunSide({"--octaro", big});
        },
        [] { return RunSide({"--minimal"}); });
    std::printf("startup_to_first_paint_vs_qt_minimal %.2f\n", octaro / minimal);
    std::printf("startup_to_first_paint_ms %.1f\n", octaro * 1000);
    std::printf("qt_minimal_first_paint_ms %.1f\n", minimal * 1000);
    return 0;
}
