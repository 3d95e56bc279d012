// Tool widget benchmarks: the file explorer listing a folder of 100,000 empty files into its
// model, batch by batch beside the event loop, against a bare readdir loop over the same folder.
// The figure is a ratio of the two sides timed alternately in this run.
#include "BenchTiming.h"
#include "FileNameModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace octaro;
using namespace octaro::bench;

namespace {

constexpr int kFiles = 100000;

double ExplorerListVsReaddir(const QString& folder) {
    const QByteArray path = folder.toLocal8Bit();
    TFileNameModel model;
    auto explorer = [&] {
        model.SetFolder(folder);
        while (model.Listing())
            QCoreApplication::processEvents();
        Check(model.rowCount() == kFiles, "explorer rows");
    };
    auto bare = [&] {
        int count = 0;
        DIR* dir = opendir(path.constData());
        Check(dir != nullptr, "opendir");
        while (readdir(dir))
            ++count;
        closedir(dir);
        Check(count == kFiles + 2, "readdir entries");
    };
    return MedianRatio(7, explorer, bare);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Check(dir.isValid(), "temporary folder");
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name = dir.filePath(QString("f%1").arg(i)).toLocal8Bit();
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        Check(fd >= 0, "create file");
        ::close(fd);
    }
    std::printf("explorer_list_100k_vs_readdir %.2f\n", ExplorerListVsReaddir(dir.path()));
    return 0;
}
