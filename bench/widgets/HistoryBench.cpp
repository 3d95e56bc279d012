// A refresh of the undo history list, painted, for a journal of 100,000 rows against one of 100
// rows. The sides take turns in this run.
#include "BenchTiming.h"
#include "StateMemoryStream.h"
#include "Widget_history.h"
#include "vgHexEditor.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <memory>

using namespace octaro;
using namespace octaro::bench;

namespace {

struct THistoryView {
    TStateMemoryStream Stream;
    TvgHexEditor Editor;
    std::unique_ptr<THistoryWidgetForm> Form;

    explicit THistoryView(int rows) {
        Stream.SetSize(4096);
        Stream.SetHistoryLimit(rows + 1);
        // cursor moves further apart than the grouping threshold: one row each
        for (int i = 0; i < rows; ++i)
            Stream.SeekState(i % 2 ? 0 : 1000 + i % 1000, soBeginning, true);
        Editor.SetStream(&Stream);
        Form = std::make_unique<THistoryWidgetForm>([this] { return &Editor; },
                                                    new QPushButton("Delete history"));
        Form->resize(472, 665);
        Form->show();
    }

    void Refresh() {
        Form->RefreshUndoList();
        Form->List->viewport()->grab(); // painted as the user sees it
    }
};

double RefreshRatio() {
    THistoryView big(100'000), small(100);
    big.Refresh();
    small.Refresh();
    Check(big.Form->List->Model()->rowCount() >= 100'000, "the long journal is listed");
    return MedianRatio(
        31, [&] { big.Refresh(); }, [&] { small.Refresh(); });
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("history_refresh_100k_vs_100 %.3f\n", RefreshRatio());
    return 0;
}
