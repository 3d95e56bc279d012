// Tool widget benchmarks: the interpreter's checksums of a 1 GiB selection of a memory document
// against OpenSSL's MD5 alone over the same bytes, and an interpreter refresh without a selection
// against one caret move of the editor. Each figure is a ratio of two sides timed alternately in
// this run.
#include "BenchTiming.h"
#include "Checksums.h"
#include "InterpreterRows.h"
#include "StateStreams.h"
#include "Widget_interpreter.h"
#include "vgHexEditor.h"

#include <QApplication>
#include <cstdio>
#include <string>

using namespace octaro;
using namespace octaro::bench;

namespace {

constexpr int64_t kSelection = int64_t(1) << 30;

struct TInterpreterView {
    TStateMemoryStream Document;
    TvgHexEditor Editor;
    TInterpreterWidgetForm Form{{[this] { return &Editor; }}};

    explicit TInterpreterView(int64_t size) {
        Document.SetSize(size);
        uint8_t* bytes = Document.Memory();
        for (int64_t i = 0; i < size; ++i)
            bytes[i] = uint8_t(i * 2654435761u >> 13);
        Document.SetPos(0);
        Editor.resize(800, 600);
        Editor.SetStream(&Document);
    }
};

double ChecksumsVsMd5() {
    TInterpreterView view(kSelection);
    view.Editor.SetCaretPosition(0);
    view.Editor.SetSelCount(int(kSelection));
    Check(view.Editor.SelCount() == kSelection, "selection");
    auto checksums = [&] {
        view.Form.RefreshDataList();
        while (view.Form.Hashing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    std::string md5;
    auto alone = [&] {
        TMd5 digest;
        digest.Update(view.Document.Memory(), size_t(kSelection));
        md5 = digest.Final();
    };
    const auto [both, md5Only] = Alternate(3, checksums, alone);
    Check(view.Form.DataText(irMd5).toStdString() == md5, "the same digest");
    return both / md5Only;
}

double RefreshVsCaretMove() {
    TInterpreterView view(int64_t(1) << 20);
    constexpr int kSteps = 2000;
    auto refresh = [&] {
        for (int i = 0; i < kSteps; ++i)
            view.Form.RefreshDataList();
    };
    auto moves = [&] {
        for (int i = 0; i < kSteps; ++i)
            view.Editor.SetCaretPosition((i * 4099) % (int64_t(1) << 20));
    };
    const auto [refreshes, caretMoves] = Alternate(5, refresh, moves);
    Check(view.Form.DataText(irUInt8) != "N/A", "values shown");
    return refreshes / caretMoves;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("interp_checksums_1gib_vs_md5 %.3f\n", ChecksumsVsMd5());
    std::fflush(stdout);
    std::printf("interp_refresh_us_ratio %.3f\n", RefreshVsCaretMove());
    return 0;
}
