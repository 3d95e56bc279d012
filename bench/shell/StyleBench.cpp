// The visual style switch against one relayout of the same window: the main window with four
// widgets docked, offscreen. Each side runs until the window has settled (posted layout and
// paint events handled); the figure is the ratio of their medians, timed alternately.
#include "BenchTiming.h"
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
using namespace octaro::bench;

namespace {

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
