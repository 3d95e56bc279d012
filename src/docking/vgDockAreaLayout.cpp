// A dock area as a component stream: its properties and the list of its docked widgets.
#include "ComponentReader.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"
#include "StreamedProperties.h"
#include "vgDockArea.h"
#include "vgDockableWidget.h"

#include <vector>

namespace octaro {
namespace {

// Reads the stream into a scratch area first, so that a damaged one fails before it touches
// the real area.
void CheckLayout(const QByteArray& stream) {
    TvgDockArea scratch;
    const TComponentHeader header = ReadComponent(stream, scratch);
    const QByteArray expected = StreamedClassName(TvgDockArea::staticMetaObject);
    if (header.ClassName.toUtf8() != expected)
        throw EReadError("A " + PrintableName(header.ClassName.toUtf8()) +
                         " stream cannot be read into a " + expected.toStdString());
    if (scratch.Position()->Malformed())
        throw EReadError("Error reading " + PrintableName(header.Name.toUtf8()) +
                         ".Position.Point: the text is not a point");
    if (scratch.Padding()->Malformed())
        throw EReadError("Error reading " + PrintableName(header.Name.toUtf8()) +
                         ".Padding.Rect: the text is not a rectangle");
}

class TLoadingFlag {
public:
    explicit TLoadingFlag(bool& flag) : FFlag(flag) { FFlag = true; }
    ~TLoadingFlag() { FFlag = false; }

private:
    bool& FFlag;
};

} // namespace

TWidgetBackups* TvgDockArea::Widgets() {
    FWidgets.Clear();
    for (TvgDockableWidget* widget : DockedWidgets()) {
        TWidgetBackup* backup = FWidgets.AddBackup();
        backup->Width = widget->width();
        backup->Height = widget->height();
        backup->Left = widget->x();
        backup->Top = widget->y();
        backup->Align = widget->Align();
        backup->UniqueID = widget->UniqueID();
        backup->WidgetClass = StreamedClassName(TvgDockableWidget::staticMetaObject);
    }
    return &FWidgets;
}

void TvgDockArea::SaveLayout(QByteArray& stream) {
    stream.append(WriteComponent(*this));
}

void TvgDockArea::LoadLayout(const QByteArray& stream) {
    CheckLayout(stream);
    ReadComponent(stream, *this);
    if (!OnWantWidget) return;
    // the items as read: a handler reading Widgets would rebuild the collection under us
    TWidgetBackups items;
    items.Assign(FWidgets);
    TLoadingFlag loading(FLoading);
    for (int i = 0; i < items.Count(); ++i)
        AddObject(OnWantWidget(*this, *items.Items(i)));
}

} // namespace octaro
