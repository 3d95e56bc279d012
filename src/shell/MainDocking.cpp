// The two dock areas beside the editor, the widgets docked in them, and screen sets: the
// arrangement saved at exit and restored at start.
#include "MainUnit.h"
#include "Widget_Template.h"
#include "persistence/FilerErrors.h"
#include "persistence/WholeFile.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QFile>
#include <QVBoxLayout>
#include <QtEndian>

namespace octaro {

namespace {

// Both dock areas share these settings: 210 wide, stacking widgets vertically, showing a hint and
// clipping their children. Only the name, the side and the padding differ.
TvgDockArea* MakeDockArea(TvgControl* work, const char* name, TvgAlign align, const char* padding) {
    auto* area = new TvgDockArea(work);
    area->setObjectName(name);
    area->SetAlign(align);
    area->SetWidth(210);
    area->Padding()->SetRect(padding);
    area->SetAreaDirection(adVertical);
    area->SetHint("widget docker");
    area->SetShowHint(true);
    area->SetClipChildren(true);
    return area;
}

// Binds the splitter to the area it resizes, with a minimum size of 200.
TvgSplitter* MakeSplitter(TvgControl* work, const char* name, TvgControl* area, TvgAlign align) {
    auto* splitter = new TvgSplitter(work);
    splitter->setObjectName(name);
    splitter->SetControl(area);
    splitter->SetMinSize(200);
    splitter->SetAlign(align);
    return splitter;
}

// One block of a screen-set file: its length, then its bytes.
void AppendBlock(QByteArray& file, const QByteArray& block) {
    // The length is written as 4 little-endian bytes whatever the host's byte order. For example,
    // a 300-byte block starts with the bytes 2C 01 00 00.
    const qint32 length = qToLittleEndian(qint32(block.size()));
    file.append(reinterpret_cast<const char*>(&length), 4);
    file.append(block);
}

// Reads the block that starts at `at` and moves `at` past it. It throws EReadError instead of
// reading beyond the end.
QByteArray TakeBlock(const QByteArray& file, qsizetype& at) {
    // Fewer than 4 bytes remain. For example, a 6-byte file leaves only 2 bytes after one empty
    // block.
    if (file.size() - at < 4) throw EReadError("Screen set: a block length is missing");
    const qint32 length = qFromLittleEndian<qint32>(file.constData() + at);
    at += 4;
    // Rejects a negative length or one larger than what remains. Comparing against the remaining
    // size, rather than computing at + length, keeps the sum from overflowing.
    if (length < 0 || length > file.size() - at)
        throw EReadError("Screen set: a block is longer than the file");
    QByteArray block = file.mid(at, length);
    at += length;
    return block;
}

} // namespace

// Builds the row from left to right: left dock, splitter, editor panel, splitter, right dock.
// Editor1 must already exist, because it is placed into the centre panel's layout.
void TMainForm::CreateWorkArea() {
    auto* work = new TvgControl(this);
    work->setObjectName("WorkArea");
    FLeftDockArea = MakeDockArea(work, "LeftDockArea", vaLeft, "(3,5,0,5)");
    TvgControl* splitter1 = MakeSplitter(work, "Splitter1", FLeftDockArea, vaLeft);
    auto* centre = new TvgControl(work);
    centre->setObjectName("CentrePanel");
    centre->SetAlign(vaClient);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 5, 0, 5);
    layout->addWidget(Editor1);
    FRightDockArea = MakeDockArea(work, "RightDockArea", vaRight, "(0,5,3,5)");
    TvgControl* splitter2 = MakeSplitter(work, "Splitter2", FRightDockArea, vaRight);
    // the tab order of the controls as they stand from left to right
    int tabOrder = 0;
    for (TvgControl* control : std::initializer_list<TvgControl*>{FLeftDockArea, splitter1, centre,
                                                                  splitter2, FRightDockArea})
        control->SetTabOrder(tabOrder++);
    for (TvgDockArea* area : {FLeftDockArea, FRightDockArea}) {
        // When a layout is restored, each area asks this callback for the widget behind every
        // saved entry.
        area->OnWantWidget = [this](TvgDockArea& a, const TWidgetBackup& backup) {
            return DockAreaWantWidget(a, backup);
        };
        // Both areas report to the same slot, which hides the drop targets of both sides.
        connect(area, &TvgDockArea::OnDockWidget, this, &TMainForm::LeftDockAreaDockWidget);
    }
    setCentralWidget(work);
}

TvgDockableWidget* TMainForm::DockAreaWantWidget(TvgDockArea& area, const TWidgetBackup& backup) {
    // Counts every request so that LoadScreenSet can tell whether a set named only unknown
    // widgets.
    ++FWantedWidgets;
    TTemplateWidgetForm* window = WidgetWindow(backup.UniqueID);
    // An id without a tool window yields null and counts as wanted but not found.
    if (!window) return nullptr;
    ++FFoundWidgets;
    TvgDockableWidget* widget = window->Widget;
    widget->SetAlign(backup.Align);
    // The width follows the area rather than the saved entry; the height and position come from
    // the backup.
    widget->SetWidth(area.Width());
    widget->SetHeight(backup.Height);
    widget->SetPosition(QPointF(backup.Left, backup.Top));
    return widget;
}

void TMainForm::LeftDockAreaDockWidget(QObject*, TvgDockableWidget* widget) {
    FLeftDockArea->HideTarget();
    FRightDockArea->HideTarget();
    for (TTemplateWidgetForm* window : FTools.Built())
        if (window->Widget == widget) window->hide(); // the widget lives in the main window now
}

// Empties both areas, then docks six standard tools. On the left: file at top, find filling, edit
// at bottom. On the right: documents filling, bookmarks at top, format at bottom. Any tool whose
// window cannot be found is skipped.
void TMainForm::ActDefaultScreenSetExecute() {
    FLeftDockArea->UndockAll();
    FRightDockArea->UndockAll();
    const std::tuple<const char*, TvgAlign, TvgDockArea*> arrangement[] = {
        {"ID_FILE", vaTop, FLeftDockArea},    {"ID_FIND", vaClient, FLeftDockArea},
        {"ID_EDIT", vaBottom, FLeftDockArea}, {"ID_DOC", vaClient, FRightDockArea},
        {"ID_BOOK", vaTop, FRightDockArea},   {"ID_FORMAT", vaBottom, FRightDockArea},
    };
    for (auto [id, align, area] : arrangement)
        if (TTemplateWidgetForm* window = WidgetWindow(id)) {
            window->Widget->SetAlign(align);
            area->AddObject(window->Widget);
        }
}

// The file is the left block followed by the right block, each with a length prefix; LoadScreenSet
// reads them back in the same order.
QByteArray TMainForm::SaveScreenSet() {
    QByteArray left, right, file;
    FLeftDockArea->SaveLayout(left);
    FRightDockArea->SaveLayout(right);
    AppendBlock(file, left);
    AppendBlock(file, right);
    return file;
}

void TMainForm::LoadScreenSet(const QByteArray& screenSet) {
    try {
        // a file cut short too: at start nothing is docked yet that could stay
        qsizetype at = 0;
        const QByteArray left = TakeBlock(screenSet, at);
        const QByteArray right = TakeBlock(screenSet, at);
        FLeftDockArea->UndockAll();
        FRightDockArea->UndockAll();
        // The counters are reset right before loading, so the check below sees only this load's
        // requests.
        FWantedWidgets = FFoundWidgets = 0;
        FLeftDockArea->LoadLayout(left);
        FRightDockArea->LoadLayout(right);
        // A set that asks for widgets but finds none is treated as unreadable. A set that asks for
        // none passes, for example one made of two empty blocks.
        if (FWantedWidgets > 0 && FFoundWidgets == 0)
            throw EReadError("Screen set: it names no known widget");
    } catch (const EReadError&) {
        // never a window without its widgets: the built-in arrangement comes back
        ActDefaultScreenSetExecute();
        // Rethrows after the default arrangement is restored, so the caller can still report what
        // went wrong.
        throw;
    }
}

void TMainForm::SaveScreenSetFile(const QString& fileName) {
    const QString report = WriteScreenSetFile(fileName);
    if (!report.isEmpty()) ShowError(report);
}

// Returns an empty string on success, or otherwise the text describing the failed write.
QString TMainForm::WriteScreenSetFile(const QString& fileName) {
    QString error;
    return WriteWholeFile(fileName, SaveScreenSet(), &error) ? QString()
                                                             : CannotCreateText(fileName, error);
}

bool TMainForm::LoadScreenSetFile(const QString& fileName) {
    QFile file(fileName);
    // A missing file is not an error; false tells the caller that nothing was loaded.
    if (!file.exists()) return false;
    // An unopenable file is reported and also counts as not loaded.
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(QuotedName(fileName) + file.errorString());
        return false;
    }
    try {
        LoadScreenSet(file.readAll());
        return true;
    } catch (const EReadError& error) {
        ShowError(QuotedName(fileName) + QString::fromStdString(error.what()));
        return true; // the built-in arrangement stands in already
    }
}

} // namespace octaro
