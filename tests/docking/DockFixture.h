// A main window in small: two vertical dock areas side by side and a few widget windows, wired
// the way the application wires them (a wanted widget takes the saved place, a docked
// widget's window hides).
#pragma once

#include "Widget_Template.h"
#include "vgCustomClasses.h"

#include <QLabel>
#include <QtTest>
#include <memory>
#include <vector>

namespace octaro::test {

struct TWindowDesign {
    const char* Id;
    const char* Caption;
    QSize ClientSize;
};

inline const TWindowDesign kWindows[] = {
    {"ID_FILE", "File", {240, 280}},      {"ID_FIND", "Find / Replace", {240, 367}},
    {"ID_EDIT", "Edition", {208, 198}},   {"ID_DOC", "Documents", {292, 371}},
    {"ID_BOOK", "Bookmarks", {240, 227}},
};

class TDockFixture {
public:
    static constexpr int AreaWidth = 210;
    static constexpr int AreaHeight = 480;

    QWidget Main;
    TvgDockArea* Left;
    TvgDockArea* Right;
    std::vector<std::unique_ptr<TTemplateWidgetForm>> Windows;

    TDockFixture() {
        Main.resize(900, 600);
        Left = MakeArea("LeftDockArea", 0);
        Right = MakeArea("RightDockArea", 690);
        for (const TWindowDesign& design : kWindows) {
            auto* content = new QLabel(design.Caption);
            Windows.push_back(std::make_unique<TTemplateWidgetForm>(
                design.Id, design.Caption, content, design.ClientSize, true, &Main));
            Windows.back()->Widget->SetAnimated(false);
        }
        // shown, as in the application: children made later start hidden until shown
        Main.show();
    }
    TTemplateWidgetForm* Window(const QString& id) const {
        for (const auto& window : Windows)
            if (window->Widget->UniqueID() == id) return window.get();
        return nullptr;
    }
    TvgDockableWidget* Widget(const QString& id) const {
        TTemplateWidgetForm* window = Window(id);
        return window ? window->Widget : nullptr;
    }
    // Docks the widget the way a default arrangement does: its alignment, then AddObject.
    TvgDockableWidget* Add(TvgDockArea* area, const QString& id, TvgAlign align) {
        TvgDockableWidget* widget = Widget(id);
        widget->SetAlign(align);
        area->AddObject(widget);
        return widget;
    }
    // The docked widgets' ids and alignments, in docker order: "ID_FILE:vaTop ID_FIND:vaClient".
    static QString Docked(const TvgDockArea* area) {
        QStringList parts;
        for (TvgDockableWidget* widget : area->DockedWidgets())
            parts << widget->UniqueID() + ":" +
                         QMetaEnum::fromType<TvgAlign>().valueToKey(widget->Align());
        return parts.join(' ');
    }

private:
    TvgDockArea* MakeArea(const char* name, int x) {
        auto* area = new TvgDockArea(&Main);
        area->setObjectName(name);
        area->SetAreaDirection(adVertical);
        area->setGeometry(x, 0, AreaWidth, AreaHeight);
        area->Realign();
        area->OnWantWidget = [this](TvgDockArea& sender, const TWidgetBackup& backup) {
            return WantWidget(sender, backup);
        };
        QObject::connect(area, &TvgDockArea::OnDockWidget, &Main,
                         [this](TvgDockArea*, TvgDockableWidget* widget) { DockWidget(widget); });
        return area;
    }
    TvgDockableWidget* WantWidget(TvgDockArea& area, const TWidgetBackup& backup) {
        TvgDockableWidget* widget = Widget(backup.UniqueID);
        if (!widget) return nullptr;
        widget->SetAlign(backup.Align);
        widget->SetWidth(area.Width());
        widget->SetHeight(backup.Height);
        widget->SetPosition(QPointF(backup.Left, backup.Top));
        return widget;
    }
    void DockWidget(TvgDockableWidget* widget) {
        Left->HideTarget();
        Right->HideTarget();
        for (const auto& window : Windows)
            if (window->Widget == widget) window->hide();
    }
};

} // namespace octaro::test
