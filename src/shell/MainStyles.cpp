// The switch between the visual styles: the whole application takes the new sheet at once
// while the docked widgets keep their places.
#include "MainUnit.h"
#include "StyleSheets.h"
#include "Widget_Template.h"
#include "persistence/FilerErrors.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QLayout>
#include <QScopeGuard>
#include <utility>

namespace octaro {

void TMainForm::ApplyVisualStyle(int index) {
    if (FStarted && !FStyleOn) {
        // chosen while the start-up arranges the window: the sheet comes once that is done
        FVisualStyle = index;
        ApplyHexScheme(*Editor1, VisualStyleAt(index).Scheme);
        return;
    }
    FStyleOn = true;
    FUpdateTimer.stop();
    // also when a step throws: the window is laid out anew and the timer runs again
    const auto finally = qScopeGuard([this] {
        if (layout()) layout()->invalidate();
        FUpdateTimer.start();
    });
    const QByteArray screenSet = SaveScreenSet();
    FLeftDockArea->UndockAll();
    FRightDockArea->UndockAll();
    // no window paints or places its controls half-way through the new sheet
    QList<QWidget*> windows{this};
    for (TTemplateWidgetForm* window : FTools.Built())
        windows << window;
    for (QWidget* window : windows)
        window->setUpdatesEnabled(false);
    FVisualStyle = index;
    FStyleSheets->Apply(index);
    for (QWidget* window : windows)
        window->setUpdatesEnabled(true);
    ApplyHexScheme(*Editor1, VisualStyleAt(index).Scheme);
    try {
        LoadScreenSet(screenSet);
    } catch (const EReadError&) {
        // our own arrangement of a moment ago: the default one stands in for it
    }
    RealignUnderSheet();
}

void TMainForm::PutStyleOn() {
    if (std::exchange(FStyleOn, true)) return;
    setUpdatesEnabled(false);
    FStyleSheets->Apply(FVisualStyle);
    setUpdatesEnabled(true);
    RealignUnderSheet();
}

// the docked widgets and the editor measure themselves again under the sheet
void TMainForm::RealignUnderSheet() {
    static_cast<TvgControl*>(centralWidget())->Realign();
    for (TTemplateWidgetForm* window : FTools.Built())
        window->Widget->Realign();
    Editor1->UpdateMetrics();
}

} // namespace octaro
