// Tool widget benchmarks: the file explorer listing a folder of 100,000 empty files into its
// model, batch by batch beside the event loop, against a bare readdir loop over the same folder.
// The figure is a ratio of the two sides timed alternately in this run.
#include "FileNameModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace octaro;

namespace {

constexpr int kFiles = 100000;

double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "error: %s\n", what);
        std::exit(1);
    }
}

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
    std::vector<double> a, b;
    for (int i = 0; i < 7; ++i) {
        a.push_back(Seconds(explorer));
        b.push_back(Seconds(bare));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a[a.size() / 2] / b[b.size() / 2];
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
