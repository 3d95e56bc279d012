// Mouse and keyboard handling of the hex editor.
#include "StateStream.h"
#include "platform/CodePages.h"
#include "vgHexEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

namespace octaro {

namespace {

// HandleTypedCharacter treats a negative result as "not a hexadecimal digit" and ignores the key
// in the hex pane.
int HexValue(QChar c) {
    return HexDigitValue(c.unicode());
}

// Maps an area to its pane by the area's numeric value, so THexArea's values must follow this
// table's order: none, address, hex, text, from 0.
TvgHexEditor::TPane PaneOf(THexArea area) {
    constexpr TvgHexEditor::TPane kPanes[] = {TvgHexEditor::apNone, TvgHexEditor::apAddress,
                                              TvgHexEditor::apHex, TvgHexEditor::apText};
    return kPanes[size_t(area)];
}

} // namespace

// Mouse events arrive from the viewport, in its coordinates.
void TvgHexEditor::mousePressEvent(QMouseEvent* event) {
    // Focus is taken before the document check, so a click on an empty editor still gives it the
    // keyboard.
    setFocus(Qt::MouseFocusReason);
    if (!FStream) return;
    UpdateMetrics();
    const THexMetrics& m = FMetrics;
    const QPointF at = event->position();
    // Viewport x plus the horizontal scroll gives content coordinates, which the metrics work in.
    double x = at.x() + HScroll();
    // The pane is set for every button and modifier, so a right click also decides which pane
    // later typing goes to.
    FActivePane = PaneOf(m.AreaAt(x));
    if (FActivePane != apHex && FActivePane != apText) x = m.AddrPaneWidth;

    // Only a plain left click moves the caret and clears the selection.
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
    if (FActivePane == apText)
        SetCaretPosition(m.TextPointToPos(x, at.y(), FFirstVisibleRow));
    else // the address pane and the margins pick the row's first byte
        SetCaretPosition(m.HexPointToPos(x, at.y(), FFirstVisibleRow));
    PlaceCaret();
    SetSelCount(0);
    Repaint();
}

void TvgHexEditor::mouseMoveEvent(QMouseEvent* event) {
    // Only a plain left-button drag extends the selection; every other move is ignored.
    if (!FStream || !(event->buttons() & Qt::LeftButton) || event->modifiers() != Qt::NoModifier)
        return;
    UpdateMetrics();
    const QPointF at = event->position();
    // Dragging above or below the viewport scrolls by a fifth of its height per move event, so the
    // selection can reach rows out of view.
    if (at.y() > ViewportHeight())
        SetVScroll(VScroll() + SmallChange(Qt::Vertical));
    else if (at.y() < 0)
        SetVScroll(VScroll() - SmallChange(Qt::Vertical));
    const double x = at.x() + HScroll();
    // The count is the distance from the selection start to the byte under the pointer. It is
    // negative when dragging backwards and clamped into int because SelCount is an int. The pane
    // chosen at press decides whose geometry measures it.
    if (FActivePane == apHex)
        SetSelCount(int(std::clamp<int64_t>(
            FMetrics.HexPointToPos(x, at.y(), FFirstVisibleRow) - FSelStart, INT_MIN, INT_MAX)));
    else if (FActivePane == apText)
        SetSelCount(int(std::clamp<int64_t>(
            FMetrics.TextPointToPos(x, at.y(), FFirstVisibleRow) - FSelStart, INT_MIN, INT_MAX)));
    Repaint();
}

void TvgHexEditor::mouseReleaseEvent(QMouseEvent*) {}

void TvgHexEditor::mouseDoubleClickEvent(QMouseEvent*) {
    // Selects the caret's whole row: with 16 bytes per row and the caret on row 3, the start is 48
    // and the count 16.
    if (!FStream || (FActivePane != apHex && FActivePane != apText)) return;
    SetSelCount(FMetrics.BytesPerRow);
    SetSelStart(FCaretRow * FMetrics.BytesPerRow);
    Repaint();
}

int TvgHexEditor::PageRows() const {
    // Counts the whole rows that fit the viewport, rounded to nearest: a 500-pixel viewport with
    // 18-pixel rows gives 28.
    return int(std::nearbyint(ViewportHeight() / FMetrics.RowHeight));
}

void TvgHexEditor::MoveCaretBy(int64_t delta) {
    SetCaretPosition(FCaretPosition + delta);
}

// The selection grows to the document's last byte, or back to its first from where it ends;
// the view follows the edge it reached.
void TvgHexEditor::ExtendSelectionToEdge(bool toEnd) {
    // The count is capped at INT_MAX because SelCount is an int.
    if (toEnd) {
        SetSelCount(int(std::min<int64_t>(FStream->GetSize() - FSelStart, INT_MAX)));
        ScrollToRow(FMetrics.RowOf(FSelStart + FSelCount));
        return;
    }
    // Going backwards, the end stays fixed: start 100 and count 50 give end 150, then start 0 and
    // count 150.
    const int64_t end = FSelStart + FSelCount;
    SetSelStart(std::max<int64_t>(end - INT_MAX, 0));
    SetSelCount(int(end - FSelStart));
    ScrollToRow(FMetrics.RowOf(FSelStart));
}

void TvgHexEditor::keyPressEvent(QKeyEvent* event) {
    // Metrics are refreshed first so row arithmetic uses the current bytes per row. They are
    // refreshed again afterwards because an edit may change the document's size, and Realign then
    // resizes the scroll bars.
    if (!FStream) return;
    UpdateMetrics();
    HandleNavigationKey(event);
    // Every key event goes through both handlers; keys without text, such as arrows, stop at once
    // in HandleTypedCharacter.
    HandleTypedCharacter(event->text());
    UpdateMetrics();
    Realign();
    Repaint();
    // The event is accepted even when no handler used the key, so it never reaches the parent.
    event->accept();
}

void TvgHexEditor::HandleNavigationKey(QKeyEvent* event) {
    const int64_t perRow = FMetrics.BytesPerRow;
    // The keypad flag is dropped so keypad arrows act like the main ones. Modifiers are compared
    // whole, so combinations not listed below do nothing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::ControlModifier) {
        // Ctrl+Left/Right step MoveNibble by 4, the same step TypeHexDigit takes after each
        // accepted digit.
        if (key == Qt::Key_Left) MoveNibble(FCaretNibble - 4);
        if (key == Qt::Key_Right) MoveNibble(FCaretNibble + 4);
        if (key == Qt::Key_Home) SetCaretPosition(0);
        // Goes to the last byte, or to 0 for an empty document.
        if (key == Qt::Key_End) SetCaretPosition(std::max<int64_t>(FStream->GetSize() - 1, 0));
        return;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key == Qt::Key_Home || key == Qt::Key_End) ExtendSelectionToEdge(key == Qt::Key_End);
        return;
    }
    if (modifiers == Qt::ShiftModifier) {
        // Shift keys change only the count, so the selection's start stays put and the count may
        // turn negative.
        const int64_t end = FSelStart + FSelCount;
        const int64_t count = FSelCount;
        switch (key) {
        case Qt::Key_Left:
            SetSelCount(int(count - 1));
            break;
        case Qt::Key_Right:
            SetSelCount(int(count + 1));
            break;
        case Qt::Key_Up:
            SetSelCount(int(count - perRow));
            break;
        case Qt::Key_Down:
            SetSelCount(int(count + perRow));
            break;
        case Qt::Key_End:
            // Moves the selection's end to the start of the next row: with 16 bytes per row, start
            // 0 and count 20, the count grows by 12 so the end is at 32.
            SetSelCount(int(count + perRow - end % perRow));
            break;
        case Qt::Key_Home:
            SetSelCount(int(count - perRow - end % perRow));
            break;
        default:
            break;
        }
        return;
    }
    if (modifiers != Qt::NoModifier) return;
    switch (key) {
    case Qt::Key_Left:
        MoveCaretBy(-1);
        break;
    case Qt::Key_Right:
        MoveCaretBy(1);
        break;
    case Qt::Key_Up:
        MoveCaretBy(-perRow);
        break;
    case Qt::Key_Down:
        MoveCaretBy(perRow);
        break;
    case Qt::Key_Home:
        // Home goes to the row's first byte: caret 37 with 16 per row moves by -5 to 32. End goes
        // to the row's last byte, moving by 16 - 5 - 1 = 10 to 47.
        MoveCaretBy(-(FCaretPosition % perRow));
        break;
    case Qt::Key_End:
        MoveCaretBy(perRow - FCaretPosition % perRow - 1);
        break;
    case Qt::Key_PageUp:
        // Page keys move by the rows that fit the viewport, which keeps the caret's column.
        MoveCaretBy(-PageRows() * perRow);
        break;
    case Qt::Key_PageDown:
        MoveCaretBy(PageRows() * perRow);
        break;
    case Qt::Key_Insert:
        FOverwriteMode = !FOverwriteMode;
        break;
    case Qt::Key_Delete:
        // Deletes the selection at its start. The selection is cleared only if the document
        // accepted the deletion and AutoResetSelection is on.
        if (FSelCount >= 1 && Edit(FSelStart, [&] { return FStream->Delete(FSelCount, true); }) &&
            FAutoResetSelection)
            SetSelCount(0);
        break;
    case Qt::Key_Backspace: {
        const uint8_t zero = 0;
        // Backspace puts a zero byte over the byte under the caret and leaves the caret where it
        // is.
        Edit(FCaretPosition, [&] { return FStream->Overwrite(&zero, 1, true); });
        break;
    }
    default:
        break;
    }
}

void TvgHexEditor::HandleTypedCharacter(const QString& text) {
    if (text.isEmpty()) return;
    // Only the first character of the event's text is used.
    const QChar c = text.at(0);
    // control characters (Delete, Backspace, Tab, Escape, Return) come with keys, not typing
    if (FActivePane == apText && c.isPrint()) {
        // the character's byte in the ANSI page; others keep their low 8 bits
        int ansi = UnicodeToAnsi(c.unicode());
        // For example, U+263A becomes 0x3A when the ANSI page has no byte for it.
        const char byte = char(ansi >= 0 ? ansi : c.unicode() & 0xFF);
        // The caret moves on by one byte only when the write was accepted.
        if (Edit(FCaretPosition, [&] { return WriteBytes(QByteArray(1, byte)); }))
            SetCaretPosition(FCaretPosition + 1);
    } else if (FActivePane == apHex && HexValue(c) >= 0) {
        TypeHexDigit(HexValue(c));
    }
}

void TvgHexEditor::TypeHexDigit(int value) {
    uint8_t current = 0;
    // The byte under the caret supplies the digit that was not typed; if nothing is read, current
    // stays 0.
    FStream->ReadAt(FCaretPosition, &current, 1);
    bool done;
    if (FCaretNibble == 0) {
        // an inserted byte takes its low digit from the byte that was under the caret
        const QByteArray b(1, char(value * 16 + (current & 0x0F)));
        done = Edit(FCaretPosition, [&] { return WriteBytes(b); });
    } else {
        // The low digit is always overwritten, keeping the high one: typing 5 over 0xAC gives
        // 0xA5.
        const uint8_t b = uint8_t((current & 0xF0) + value);
        done = Edit(FCaretPosition, [&] { return FStream->Overwrite(&b, 1, true); });
    }
    // The caret advances only after an accepted edit, so a refused digit can be typed again at the
    // same place.
    if (done) MoveNibble(FCaretNibble + 4);
}

} // namespace octaro
