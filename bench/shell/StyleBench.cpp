// The visual style switch against one relayout of the same window: the main window with four
// widgets docked, offscreen. Each side runs until the window has settled (posted layout and
// paint events handled); the figure is the ratio of their medians, timed alternately.
#include "MainUnit.h"
#include "Widget_Template.h"
#include "vgCustomClasses.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace octaro;

namespace {

double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median time of `repeat` runs of each side, the sides taking turns.
std::pair<double, double> Alternate(int repeat, const std::function<void()>& a,
                                    const std::function<void()>& b) {
    std::vector<double> ta, tb;
    for (int i = 0; i < repeat; ++i) {
        ta.push_back(Seconds(a));
        tb.push_back(Seconds(b));
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

void Dock(TMainForm& main, TvgDockArea* area, const char* id, TvgAlign align) {
    TvgDockableWidget* widget = main.WidgetWindow(id)->Widget;
    widget->SetAlign(align);
    area->AddObject(widget);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, home.filePath(name).toUtf8());
    QApplication app(argc, argv);
    TMainForm main;
    main.show();
    main.resize(1280, 760);
    main.LeftDockArea()->UndockAll();
    main.RightDockArea()->UndockAll();
    Dock(main, main.LeftDockArea(), "ID_FILE", vaTop);
    Dock(main, main.LeftDockArea(), "ID_FIND", vaClient);
    Dock(main, main.LeftDockArea(), "ID_EDIT", vaBottom);
    Dock(main, main.RightDockArea(), "ID_DOC", vaClient);
    QApplication::processEvents();

    int style = 0, step = 1;
    const auto [switching, relayout] = Alternate(
        15,
        [&] {
            style = style == 0 ? 5 : 0; // Air and Vista in turn
            main.ApplyVisualStyle(style);
            QApplication::processEvents();
        },
        [&] {
            step = -step; // a pixel wider, then back
            main.resize(main.width() + step, main.height());
            QApplication::processEvents();
        });
    std::printf("style_switch_vs_relayout %.2f (switch %.4f s, relayout %.4f s)\n",
                switching / relayout, switching, relayout);
    return 0;
}
