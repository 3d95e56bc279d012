/*
 * A scrollable hex editor widget over a TStateStream that keeps the caret, selection, bookmarks,
 * style, layout and glyphs, and turns them into metrics, scrolling and paints. UpdateMetrics
 * recomputes the metrics from the layout, the glyph sizes and the stream size and pulls the caret
 * and selection back inside the document; most changes follow it with Realign and Repaint. Each
 * paint snapshots the editor into a THexView and passes it, with a THexDocumentRows over the
 * stream, bookmarks and selection, to a new THexPainter. Edits run through Edit and Guarded, which
 * place the stream, run the change and report a failure through OnEditRefused. FJournalCaret
 * chooses whether caret moves reach the stream's journal.
 */
#include "vgHexEditor.h"

#include "Bookmarks.h"
#include "HexPainter.h"
#include "StateStream.h"
#include "Translate.h"
#include "persistence/ComponentReader.h"
#include "persistence/ComponentWriter.h"
#include "platform/File.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace octaro {

namespace {

QFont DefaultFont() {
    QFont font;
    font.setPixelSize(13);
    return font;
}

// The family the user chose stays the font's name; where it is not installed the text falls
// back to an installed monospace font.
QFont WithMonospaceFallback(QFont font) {
    // Every family already asked for stays first and each fallback not yet listed is appended, so
    // the chosen family still wins where installed; an empty list falls back to the single family
    // name.
    QStringList families = font.families();
    if (families.isEmpty()) families = {font.family()};
    for (const char* fallback : {"DejaVu Sans Mono", "Liberation Mono", "Monospace"})
        if (!families.contains(fallback)) families << fallback;
    font.setFamilies(families);
    // The monospace hint and fixed pitch steer Qt's font matching towards a monospaced face when
    // none of the listed families is found.
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setFixedPitch(true);
    return font;
}

THexStyle DefaultStyle() {
    return {
        .ForeBrushAddress = QColor::fromRgba(0xFF82F796),
        .ForeOddBrushHex = QColor::fromRgba(0xFF8499FF),
        .ForeEvenBrushHex = QColor::fromRgba(0xFF8499FF),
        .ForeBrushText = QColor::fromRgba(0xFFEED365),
        .BackBrushAddress = QColor::fromRgba(0xFF505050),
        .BackBrushHex = QColor::fromRgba(0xFF505050),
        .BackBrushText = QColor::fromRgba(0xFF505050),
        .BackBrushSelect = QColor::fromRgba(0x603776F3),
        .BackBrushLine = QColor::fromRgba(0x30101010),
        .BorderColor = QColor::fromRgba(0xFF000000),
        .BackgroundColor = QColor::fromRgba(0xFF707070),
        .CaretColor = QColor::fromRgba(0x70802020),
    };
}

} // namespace

TvgHexEditor::TvgHexEditor(QWidget* parent)
    : TvgVirtualContentBox(parent), FBookmarks(new TBookmarks(this)), FStyle(DefaultStyle()),
      FDrawBorder(dbBorders | dbAddressRight | dbHexRight) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    QFont font = DefaultFont();
    // The family is set before SetFont, which adds the fallbacks, rebuilds the glyphs and
    // recomputes the metrics.
    font.setFamily("BitStream Vera Sans Mono");
    SetFont(font);
    // The caret blinks at half the platform's flash period, at most once every 100 ms; each
    // timeout flips its visibility and repaints.
    FBlink.setInterval(std::max(100, QApplication::cursorFlashTime() / 2));
    connect(&FBlink, &QTimer::timeout, this, [this] {
        FCaretVisible = !FCaretVisible;
        viewport()->update();
    });
}

TvgHexEditor::~TvgHexEditor() = default;

// --- document and layout -------------------------------------------------------------------------

int64_t TvgHexEditor::StreamSize() const {
    // No stream counts as an empty document, so the metrics and clamps see size 0.
    return FStream ? FStream->GetSize() : 0;
}

void TvgHexEditor::SetStream(TStateStream* stream) {
    FStream = stream;
    // The metrics follow the new stream's size before Realign runs.
    UpdateMetrics();
    Realign();
    {
        // a bound document shows its top; binding is no move of the user's, so it stays out
        // of the journal
        const QScopedValueRollback quiet(FJournalCaret, false);
        SetCaretPosition(0);
    }
    // The selection is emptied after the caret move, which has already moved its start to 0; with
    // no stream both calls return at once.
    SetSelCount(0);
    Repaint();
}

void TvgHexEditor::ApplyLayout(const THexLayout& layout) {
    FLayout = layout;
    UpdateMetrics();
    Realign();
    Repaint();
}

void TvgHexEditor::AssignColors(const TvgHexEditor& other) {
    // Copies style and lines; SetFont then rebuilds the glyphs and metrics from the copied font.
    FStyle = other.FStyle;
    FDrawBorder = other.FDrawBorder;
    SetFont(other.FFont);
}

void TvgHexEditor::UpdateMetrics() {
    FMetrics.Update(FLayout, FGlyphs.CharWidth(), FGlyphs.TextHeight(), StreamSize());
    // The caret is clamped first, so its row and column describe a position inside the document.
    KeepCaretInside();
    FCaretRow = FMetrics.RowOf(FCaretPosition);
    FCaretColumn = FMetrics.ColumnOf(FCaretPosition);
}

// The document can shrink under the caret (an undo while the address pane is active, another
// program shortening the file): the caret and the selection come back inside it, so no edit
// starts past the end.
void TvgHexEditor::KeepCaretInside() {
    const int64_t size = StreamSize();
    // Example: with size 10, caret 14 becomes 10 at nibble 0, and a selection of 5 bytes from 8
    // shrinks to 2; with no stream all fall to 0.
    if (FCaretPosition > size) {
        FCaretPosition = size;
        FCaretNibble = 0;
    }
    FSelStart = std::min<int64_t>(FSelStart, size);
    FSelCount = int(std::min<int64_t>(FSelCount, size - FSelStart));
}

void TvgHexEditor::Repaint() {
    viewport()->update();
}

QSizeF TvgHexEditor::GetContentSize() const {
    return {FMetrics.ContentWidth(), FMetrics.ContentHeight};
}

void TvgHexEditor::VScrollChanged() {
    // The topmost row in view: VScroll 45 with RowHeight 20 gives row 2; a zero row height yields
    // row 0 rather than dividing by zero.
    FFirstVisibleRow =
        FMetrics.RowHeight > 0 ? int64_t(std::trunc(VScroll() / FMetrics.RowHeight)) : 0;
}

void TvgHexEditor::SetEmptyHint(const QString& hint) {
    // Repaints only with no stream bound, the one case in which the hint shows.
    if (hint == FEmptyHint) return;
    FEmptyHint = hint;
    if (!FStream) Repaint();
}

void TvgHexEditor::PaintContent(QPainter& painter, const QRectF& rect) {
    if (!FStream) {
        // With no document the whole area is background with the hint centred and wrapped.
        painter.fillRect(rect, FStyle.BackgroundColor);
        // the text colour, faded towards the background: a hint, not content
        QColor quiet = FStyle.ForeBrushText.color();
        // 0.55 replaces the colour's own alpha.
        quiet.setAlphaF(0.55f);
        painter.setPen(quiet);
        painter.setFont(font());
        painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, FEmptyHint);
        return;
    }
    // The metrics are refreshed on each paint, as the stream's size may have changed since the
    // last one; this also pulls the caret and selection inside it.
    UpdateMetrics();
    // Built for each paint, so it sees the current selection.
    THexDocumentRows rows(*FStream, *FBookmarks, FSelStart, FSelCount);
    THexPainter(PaintView(), rows, painter).Paint(rect);
}

THexView TvgHexEditor::PaintView() const {
    // A snapshot of scroll, caret and flags; metrics, glyphs and style are held by reference, and
    // the view is used only within the paint that makes it.
    return {
        .Metrics = FMetrics,
        .Glyphs = FGlyphs,
        .Style = FStyle,
        .Lines = {.Frame = FDrawBorder.testFlag(dbBorders),
                  .AddressRight = FDrawBorder.testFlag(dbAddressRight),
                  .HexRight = FDrawBorder.testFlag(dbHexRight),
                  .HexColumns = FDrawBorder.testFlag(dbHexColumn),
                  .Rows = FDrawBorder.testFlag(dbRow)},
        .HScroll = HScroll(),
        .VScroll = VScroll(),
        .TopSpacing = FLayout.TopSpacing,
        .FirstVisibleRow = FFirstVisibleRow,
        .CaretPosition = FCaretPosition,
        .ByteUnderCaret = FByteUnderCaret,
        .DynamicByteMarkup = FDynamicByteMarkup,
        .ChangesMarkup = FChangesMarkup,
        .CaretShown = CaretShown(),
        .CaretRect = CaretRect(),
    };
}

QImage TvgHexEditor::Render() {
    // Renders the content into an image of the viewport's size with the caret forced visible, then
    // puts its blink state back; FRendering is true throughout.
    QImage image(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    FRendering = true;
    bool visible = FCaretVisible;
    FCaretVisible = true;
    PaintContent(painter, QRectF(image.rect()));
    FCaretVisible = visible;
    FRendering = false;
    return image;
}

// --- appearance ----------------------------------------------------------------------------------

void TvgHexEditor::SetBorderColor(const QColor& color) {
    // Each of these setters returns early on an unchanged value, so only a real change repaints.
    if (color == FStyle.BorderColor) return;
    FStyle.BorderColor = color;
    Repaint();
}

void TvgHexEditor::SetBackgroundColor(const QColor& color) {
    if (color == FStyle.BackgroundColor) return;
    FStyle.BackgroundColor = color;
    Repaint();
}

void TvgHexEditor::SetCaretColor(const QColor& color) {
    if (color == FStyle.CaretColor) return;
    FStyle.CaretColor = color;
    Repaint();
}

void TvgHexEditor::SetFont(const QFont& font) {
    // The order matters: UpdateMetrics reads character width and text height from the glyphs just
    // rebuilt.
    FFont = WithMonospaceFallback(font);
    FGlyphs.Rebuild(FFont, FCharConversion);
    UpdateMetrics();
    Realign();
    Repaint();
}

void TvgHexEditor::SetDrawBorder(SDrawBorder borders) {
    // Always repaints, even for an unchanged set of lines.
    FDrawBorder = borders;
    Repaint();
}

void TvgHexEditor::SetDynamicByteMarkup(bool on) {
    if (on == FDynamicByteMarkup) return;
    FDynamicByteMarkup = on;
    Repaint();
}

void TvgHexEditor::SetChangesMarkup(bool on) {
    if (on == FChangesMarkup) return;
    FChangesMarkup = on;
    Repaint();
}

void TvgHexEditor::SetCharConversion(TConvType conversion) {
    if (conversion == FCharConversion) return;
    FCharConversion = conversion;
    // The glyphs are rebuilt with the current font so the text pane shows the bytes under the new
    // conversion.
    FGlyphs.Rebuild(FFont, FCharConversion);
    Repaint();
}

// --- caret and selection -------------------------------------------------------------------------

void TvgHexEditor::SetCaretPosition(qint64 pos) {
    // Does nothing without a stream; the metrics are refreshed first so the row and column below
    // match the current size.
    if (!FStream) return;
    UpdateMetrics();
    const int64_t size = FStream->GetSize();
    // The caret may sit one past the last byte: with size 10, positions 0 to 10 are allowed, and
    // −3 becomes 0.
    FCaretPosition = std::clamp<int64_t>(pos, 0, size);
    FCaretRow = FMetrics.RowOf(FCaretPosition);
    FCaretColumn = FMetrics.ColumnOf(FCaretPosition);
    FCaretNibble = 0;
    // The stream's position follows the caret; FJournalCaret tells whether this move is recorded
    // in the journal.
    FStream->SeekState(FCaretPosition, soBeginning, FJournalCaret);
    // at the end there is no byte: the last one read stays
    FStream->ReadAt(FCaretPosition, &FByteUnderCaret, 1);
    // Scroll, show the caret, then update the selection; with auto reset on, the selection is
    // emptied before its start moves to the caret.
    ScrollToRow(FCaretRow);
    PlaceCaret();
    if (FAutoResetSelection) SetSelCount(0);
    SetSelStart(FCaretPosition);
    // Emitted once every part of the caret state is updated.
    emit OnPositionChange();
}

void TvgHexEditor::SetSelStart(qint64 start) {
    // A negative start becomes 0; the upper bound comes from KeepCaretInside on the next
    // UpdateMetrics.
    start = std::max<qint64>(start, 0);
    if (start == FSelStart) return;
    FSelStart = start;
    Repaint();
    emit OnSelectionChange();
}

void TvgHexEditor::SetSelCount(int count) {
    if (!FStream) return;
    // The count is limited to the bytes from the start to the end and to int's range. Example:
    // size 100, start 90 and count 20 give 10; a start past the end gives 0.
    const int64_t room = std::max<int64_t>(FStream->GetSize() - FSelStart, 0);
    count = int(std::clamp<int64_t>(count, 0, std::min<int64_t>(room, INT_MAX)));
    if (count == FSelCount) return;
    FSelCount = count;
    Repaint();
    emit OnSelectionChange();
}

void TvgHexEditor::SetActivePane(TPane pane) {
    // Only hex and text become the caret's pane; see PlaceCaret.
    FActivePane = pane;
    PlaceCaret();
}

void TvgHexEditor::SyncCaretFromStream() {
    // Moves the caret to the stream's current position, clamped to its size; unlike
    // SetCaretPosition it does not seek the stream, read the byte under the caret or emit
    // OnPositionChange.
    if (!FStream) return;
    UpdateMetrics();
    FCaretNibble = 0;
    FCaretPosition = std::clamp<int64_t>(FStream->GetPos(), 0, FStream->GetSize());
    FCaretRow = FMetrics.RowOf(FCaretPosition);
    FCaretColumn = FMetrics.ColumnOf(FCaretPosition);
    ScrollToRow(FCaretRow);
    PlaceCaret();
    if (FAutoResetSelection) SetSelCount(0);
    SetSelStart(FCaretPosition);
}

void TvgHexEditor::MoveNibble(int nibble) {
    // Past 7 the caret moves to the next byte at nibble 0, below 0 to the previous byte at nibble
    // 4; the nibble is set after SetCaretPosition, which resets it to 0.
    if (nibble > 7) {
        SetCaretPosition(FCaretPosition + 1);
        FCaretNibble = 0;
    } else if (nibble < 0) {
        SetCaretPosition(FCaretPosition - 1);
        FCaretNibble = 4;
    } else {
        FCaretNibble = nibble;
    }
    PlaceCaret();
}

void TvgHexEditor::ScrollToRow(int64_t row) {
    // Scrolls only when the row's top lies above the view or below its bottom, putting that row at
    // the top. Example: RowHeight 20 and row 12 give top 240; with VScroll 0 and a viewport 200
    // high it scrolls to 240.
    const double top = double(row) * FMetrics.RowHeight;
    if (top < VScroll() || top > VScroll() + ViewportHeight()) {
        Realign();
        SetVScroll(top);
    }
}

void TvgHexEditor::PlaceCaret() {
    // With any other pane active, the caret stays in whichever of hex and text held it last.
    if (FActivePane == apHex || FActivePane == apText) FCaretPane = FActivePane;
    // a moved caret shows at once, then blinks
    FCaretVisible = true;
    // The blink timer restarts only while the editor has focus.
    if (hasFocus()) FBlink.start();
    Repaint();
}

QRectF TvgHexEditor::CaretRect() const {
    const THexMetrics& m = FMetrics;
    // Rows count from the first visible one: caret row 12, first visible row 10 and RowHeight 20
    // give y 40.
    const double y = double(FCaretRow - FFirstVisibleRow) * m.RowHeight;
    if (FCaretPane == apText) {
        // Overwrite mode covers a whole text cell, or one digit in the hex pane; insert mode shows
        // a bar 3 pixels wide.
        const double width = FOverwriteMode ? m.CellWidth : 3;
        return {m.TextCaretX(FCaretColumn) - HScroll(), y, width, m.RowHeight};
    }
    const double width = FOverwriteMode ? m.CharWidth : 3;
    return {m.HexCaretX(FCaretColumn, FCaretNibble) - HScroll(), y, width, m.RowHeight};
}

void TvgHexEditor::focusInEvent(QFocusEvent* event) {
    TvgVirtualContentBox::focusInEvent(event);
    // Gaining focus shows the caret at once and starts the blink.
    FCaretVisible = true;
    FBlink.start();
    Repaint();
}

void TvgHexEditor::focusOutEvent(QFocusEvent* event) {
    TvgVirtualContentBox::focusOutEvent(event);
    // Losing focus stops the blink and repaints.
    FBlink.stop();
    Repaint();
}

// --- editing -------------------------------------------------------------------------------------

bool TvgHexEditor::CanUndo() const {
    return FStream && FStream->CanUndo();
}
bool TvgHexEditor::CanRedo() const {
    return FStream && FStream->CanRedo();
}

void TvgHexEditor::Undo() {
    // Undo and redo share StepJournal; the step's own result is not used, and a failure surfaces
    // through EditError in Guarded.
    if (FStream) StepJournal(&TStateStream::Undo);
}

void TvgHexEditor::Redo() {
    if (FStream) StepJournal(&TStateStream::Redo);
}

void TvgHexEditor::StepJournal(bool (TStateStream::*step)()) {
    Guarded([&] { (FStream->*step)(); });
    // The caret follows the stream only while hex or text is active; the metrics follow, since the
    // document's size can change.
    if (FActivePane == apHex || FActivePane == apText) SyncCaretFromStream();
    UpdateMetrics();
    Realign();
    Repaint();
}

QByteArray TvgHexEditor::CopySelectionAsText() {
    // Empty without a stream or a selection.
    if (!FStream || FSelCount == 0) return {};
    QByteArray bytes(FSelCount, '\0');
    // The buffer shrinks to what was actually read, should the stream hold fewer bytes than the
    // selection.
    bytes.resize(qsizetype(FStream->ReadAt(FSelStart, bytes.data(), FSelCount)));
    // The text pane copies raw bytes; other panes copy two uppercase hex digits per byte, so bytes
    // 0A and FF give the text 0AFF.
    return FActivePane == apText ? bytes : bytes.toHex().toUpper();
}

QByteArray TvgHexEditor::CutSelectionAsText() {
    QByteArray text = CopySelectionAsText();
    // Nothing is deleted when nothing was copied; a refused delete returns empty text, so the
    // caller gets nothing to place.
    if (!text.isEmpty()) {
        if (!Edit(FSelStart, [&] { return FStream->Delete(FSelCount, true); })) return {};
        UpdateMetrics();
        Realign();
        Repaint();
    }
    return text;
}

void TvgHexEditor::PasteText(const QByteArray& text) {
    if (!FStream) return;
    QByteArray bytes = text;
    // Outside the text pane the text must be hex digits: an odd last digit is dropped and any
    // other character rejects the whole paste. Example: ABC pastes the single byte AB; A1Z0 pastes
    // nothing.
    if (FActivePane != apText) {
        bytes.resize(text.size() / 2 * 2); // a last odd digit is ignored
        auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        if (!std::all_of(bytes.begin(), bytes.end(), isHex)) return;
        bytes = QByteArray::fromHex(bytes);
    }
    // Written at the caret, inserted or overwritten by FOverwriteMode; a refusal has already been
    // reported by Guarded.
    Edit(FCaretPosition, [&] { return WriteBytes(bytes); });
    UpdateMetrics();
    Realign();
    Repaint();
}

// The oldest row of a journal cannot be undone: an empty journal first takes the caret as its
// base, so the first edit of a document can be.
void TvgHexEditor::BeginEdit(int64_t pos) {
    if (FStream->UndoList().Count() == 0) FStream->SeekState(FCaretPosition, soBeginning, true);
    // The stream is placed at pos after the base is taken, so the change happens where asked.
    FStream->SetPos(pos);
}

bool TvgHexEditor::Edit(int64_t pos, const std::function<int32_t()>& change) {
    // The change's return value is dropped; success is judged by the stream's EditError.
    BeginEdit(pos);
    return Guarded([&] { change(); });
}

bool TvgHexEditor::Guarded(const std::function<void()>& change) {
    QString why;
    // Success is a change with EditError 0 afterwards; running out of memory is caught and
    // reported, and other exceptions pass to the caller.
    try {
        change();
        if (FStream->EditError() == 0) return true;
        why = QString::fromStdString(FileErrorText(FStream->EditError()));
    } catch (const std::bad_alloc&) {
        why = Tr("out of memory");
    }
    // The longer message goes out when the stream reports itself Damaged after the failure.
    emit OnEditRefused(FStream->Damaged() ? Tr("The change could not be made, and the file could "
                                               "not be put back as it was: %1")
                                                .arg(why)
                                          : Tr("The change could not be made: %1").arg(why));
    return false;
}

bool TvgHexEditor::WriteBytesAt(int64_t pos, const QByteArray& bytes, bool insert) {
    if (!FStream) return false;
    const auto count = int32_t(bytes.size());
    const bool written = Edit(pos, [&] {
        return insert ? FStream->Insert(bytes.constData(), count, true)
                      : FStream->Overwrite(bytes.constData(), count, true);
    });
    // The stream returns to pos even when the write was refused.
    FStream->SetPos(pos); // the caret stays on the bytes written
    UpdateMetrics();
    Realign();
    Repaint();
    return written;
}

int32_t TvgHexEditor::WriteBytes(const QByteArray& bytes) {
    // Writes at the stream's current position, which the caller's Edit has already set.
    return FOverwriteMode ? FStream->Overwrite(bytes.constData(), int32_t(bytes.size()), true)
                          : FStream->Insert(bytes.constData(), int32_t(bytes.size()), true);
}

// --- view states ---------------------------------------------------------------------------------

void TvgHexEditor::SaveViewState(QByteArray& state) {
    state = WriteComponent(*this);
}

void TvgHexEditor::LoadViewState(const QByteArray& state) {
    // Nothing is restored without a stream or from an empty state.
    if (!FStream || state.isEmpty()) return;
    {
        // a restored view is where the user was, not a move of theirs
        const QScopedValueRollback quiet(FJournalCaret, false);
        ReadComponent(state, *this);
    }
    // Recomputing the metrics also pulls a restored caret or selection back inside a document that
    // has shrunk since.
    UpdateMetrics();
    Realign();
    Repaint();
}

// --- bookmarks -----------------------------------------------------------------------------------

void TvgHexEditor::SetBookmarks(TBookmarks* bookmarks) {
    // Copies the given list into the editor's own; a null list keeps the current bookmarks but
    // still repaints.
    if (bookmarks) FBookmarks->Assign(*bookmarks);
    Repaint();
}

void TvgHexEditor::AddBookmark(int index, const QString& comment, qint64 stop, qint64 start) {
    // The new bookmark's tint covers both start and stop, as BookmarksAt counts both ends.
    TBookmark* item = FBookmarks->Add();
    item->SetBookmarkIndex(index);
    item->SetComment(comment);
    item->SetStop(stop);
    item->SetStart(start);
    Repaint();
}

void TvgHexEditor::UpdateBookmark(int index, const QString& comment, qint64 stop, qint64 start) {
    // An unknown index is ignored; a negative start or stop keeps that end, while the comment is
    // always replaced.
    TBookmark* item = FBookmarks->Find(index);
    if (!item) return;
    if (start >= 0) item->SetStart(start);
    if (stop >= 0) item->SetStop(stop);
    item->SetComment(comment);
    Repaint();
}

bool TvgHexEditor::HasBookmark(int index) const {
    return FBookmarks->Find(index) != nullptr;
}

void TvgHexEditor::DeleteBookmark(int index) {
    // Repaints only when a bookmark was deleted.
    if (FBookmarks->DeleteFirst(index)) Repaint();
}

TBookmark* TvgHexEditor::FindBookmark(int index) const {
    return FBookmarks->Find(index);
}

} // namespace octaro
