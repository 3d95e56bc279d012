// The hex editor view: a document as address, hexadecimal and character panes, with caret,
// selection, typing in both panes, change and bookmark markup, and view states.
#pragma once

#include "CharConversion.h"
#include "HexGlyphs.h"
#include "HexMetrics.h"
#include "HexStyle.h"
#include "vgVirtualContentBox.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QTimer>
#include <functional>

namespace octaro {

class TStateStream;
class TBookmark;
class TBookmarks;
struct THexView;

class TvgHexEditor : public TvgVirtualContentBox {
    Q_OBJECT
    // the look is the application's, not the document's: it stays out of view states
    Q_PROPERTY(QBrush ForeBrushAddress READ ForeBrushAddress WRITE SetForeBrushAddress STORED false)
    Q_PROPERTY(QBrush ForeOddBrushHex READ ForeOddBrushHex WRITE SetForeOddBrushHex STORED false)
    Q_PROPERTY(QBrush ForeEvenBrushHex READ ForeEvenBrushHex WRITE SetForeEvenBrushHex STORED false)
    Q_PROPERTY(QBrush ForeBrushText READ ForeBrushText WRITE SetForeBrushText STORED false)
    Q_PROPERTY(QBrush BackBrushAddress READ BackBrushAddress WRITE SetBackBrushAddress STORED false)
    Q_PROPERTY(QBrush BackBrushHex READ BackBrushHex WRITE SetBackBrushHex STORED false)
    Q_PROPERTY(QBrush BackBrushText READ BackBrushText WRITE SetBackBrushText STORED false)
    Q_PROPERTY(QBrush BackBrushSelect READ BackBrushSelect WRITE SetBackBrushSelect STORED false)
    Q_PROPERTY(QBrush BackBrushLine READ BackBrushLine WRITE SetBackBrushLine STORED false)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor STORED false)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor STORED false)
    Q_PROPERTY(QColor CaretColor READ CaretColor WRITE SetCaretColor STORED false)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont STORED false)
    Q_PROPERTY(SDrawBorder DrawBorder READ DrawBorder WRITE SetDrawBorder STORED false)
    // the view state, in the order it is written
    Q_PROPERTY(int GroupPerRow READ GroupPerRow WRITE SetGroupPerRow)
    Q_PROPERTY(int BytesPerGroup READ BytesPerGroup WRITE SetBytesPerGroup)
    Q_PROPERTY(float GroupSpacing READ GroupSpacing WRITE SetGroupSpacing)
    Q_PROPERTY(float TopSpacing READ TopSpacing WRITE SetTopSpacing)
    Q_PROPERTY(qint64 CaretPosition READ CaretPosition WRITE SetCaretPosition)
    Q_PROPERTY(int SelCount READ SelCount WRITE SetSelCount)
    Q_PROPERTY(qint64 SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(bool DynamicByteMarkup READ DynamicByteMarkup WRITE SetDynamicByteMarkup)
    Q_PROPERTY(bool ChangesMarkup READ ChangesMarkup WRITE SetChangesMarkup)
    Q_PROPERTY(bool OverwriteMode READ OverwriteMode WRITE SetOverwriteMode)
    Q_PROPERTY(bool AutoResetSelection READ AutoResetSelection WRITE SetAutoResetSelection)
    Q_PROPERTY(octaro::TBookmarks* Bookmarks READ Bookmarks WRITE SetBookmarks)
    Q_PROPERTY(octaro::conv::TConvType CharConversion READ CharConversion WRITE SetCharConversion)
    Q_CLASSINFO("default:ChangesMarkup", "true")
    Q_CLASSINFO("default:OverwriteMode", "true")
    Q_CLASSINFO("default:AutoResetSelection", "true")

public:
    enum TDrawBorder {
        dbBorders = 0x1,
        dbAddressRight = 0x2,
        dbHexRight = 0x4,
        dbHexColumn = 0x8,
        dbRow = 0x10,
    };
    Q_DECLARE_FLAGS(SDrawBorder, TDrawBorder)
    Q_FLAG(SDrawBorder)

    enum TPane { apNone, apAddress, apHex, apText };
    Q_ENUM(TPane)

    explicit TvgHexEditor(QWidget* parent = nullptr);
    ~TvgHexEditor() override;

    // --- document and layout ---
    void SetStream(TStateStream* stream);
    TStateStream* Stream() const { return FStream; }
    void ApplyLayout(const THexLayout& layout);
    THexLayout Layout() const { return FLayout; }
    void AssignColors(const TvgHexEditor& other);
    void UpdateMetrics();
    void Repaint();
    const THexMetrics& Metrics() const { return FMetrics; }
    // The quiet line shown centred while no document is there; empty: none.
    const QString& EmptyHint() const { return FEmptyHint; }
    void SetEmptyHint(const QString& hint);
    int64_t FirstVisibleRow() const { return FFirstVisibleRow; }

    // --- caret and selection ---
    qint64 CaretPosition() const { return FCaretPosition; }
    void SetCaretPosition(qint64 pos);
    qint64 SelStart() const { return FSelStart; }
    void SetSelStart(qint64 start);
    int SelCount() const { return FSelCount; }
    void SetSelCount(int count);
    int64_t CaretRow() const { return FCaretRow; }
    int CaretColumn() const { return FCaretColumn; }
    int CaretNibble() const { return FCaretNibble; }
    uint8_t ByteUnderCaret() const { return FByteUnderCaret; }
    TPane ActivePane() const { return FActivePane; }
    void SetActivePane(TPane pane);
    void SyncCaretFromStream();
    void MoveNibble(int nibble);
    void ScrollToRow(int64_t row);
    // Where the caret is drawn, in view coordinates.
    QRectF CaretRect() const;

    // --- editing ---
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    QByteArray CopySelectionAsText();
    QByteArray CutSelectionAsText();
    void PasteText(const QByteArray& text);
    // Inserts or overwrites `bytes` at `pos`, journalled; false when the document refused them
    // (told through OnEditRefused). The position stays at `pos`.
    bool WriteBytesAt(int64_t pos, const QByteArray& bytes, bool insert);

    // --- view states ---
    // The document's view (layout, caret, selection, markups, bookmarks, conversion) as a
    // component stream; the look (brushes, colours, font, borders) stays out.
    void SaveViewState(QByteArray& state);
    // Reads a view state back without journalling the restored caret; raises EReadError for a
    // damaged state, the properties read before the damage staying applied.
    void LoadViewState(const QByteArray& state);

    // --- bookmarks ---
    TBookmarks* Bookmarks() const { return FBookmarks; }
    void SetBookmarks(TBookmarks* bookmarks);
    void AddBookmark(int index, const QString& comment, qint64 stop, qint64 start);
    void UpdateBookmark(int index, const QString& comment, qint64 stop, qint64 start);
    bool HasBookmark(int index) const;
    void DeleteBookmark(int index);
    TBookmark* FindBookmark(int index) const;

    // --- appearance ---
#define OCTARO_BRUSH(Name)                                                                         \
    QBrush Name() const {                                                                          \
        return FStyle.Name;                                                                        \
    }                                                                                              \
    void Set##Name(const QBrush& brush) {                                                          \
        FStyle.Name = brush;                                                                       \
        Repaint();                                                                                 \
    }
    OCTARO_BRUSH(ForeBrushAddress)
    OCTARO_BRUSH(ForeOddBrushHex)
    OCTARO_BRUSH(ForeEvenBrushHex)
    OCTARO_BRUSH(ForeBrushText)
    OCTARO_BRUSH(BackBrushAddress)
    OCTARO_BRUSH(BackBrushHex)
    OCTARO_BRUSH(BackBrushText)
    OCTARO_BRUSH(BackBrushSelect)
    OCTARO_BRUSH(BackBrushLine)
#undef OCTARO_BRUSH
    QColor BorderColor() const {
        return FStyle.BorderColor;
    }
    void SetBorderColor(const QColor& color);
    QColor BackgroundColor() const {
        return FStyle.BackgroundColor;
    }
    void SetBackgroundColor(const QColor& color);
    QColor CaretColor() const {
        return FStyle.CaretColor;
    }
    void SetCaretColor(const QColor& color);
    QFont Font() const {
        return FFont;
    }
    void SetFont(const QFont& font);
    SDrawBorder DrawBorder() const {
        return FDrawBorder;
    }
    void SetDrawBorder(SDrawBorder borders);

    int GroupPerRow() const {
        return FLayout.GroupPerRow;
    }
    void SetGroupPerRow(int groups) {
        FLayout.GroupPerRow = uint8_t(groups);
    }
    int BytesPerGroup() const {
        return FLayout.BytesPerGroup;
    }
    void SetBytesPerGroup(int bytes) {
        FLayout.BytesPerGroup = uint8_t(bytes);
    }
    float GroupSpacing() const {
        return FLayout.GroupSpacing;
    }
    void SetGroupSpacing(float spacing) {
        FLayout.GroupSpacing = spacing;
    }
    float TopSpacing() const {
        return FLayout.TopSpacing;
    }
    void SetTopSpacing(float spacing) {
        FLayout.TopSpacing = spacing;
    }
    bool DynamicByteMarkup() const {
        return FDynamicByteMarkup;
    }
    void SetDynamicByteMarkup(bool on);
    bool ChangesMarkup() const {
        return FChangesMarkup;
    }
    void SetChangesMarkup(bool on);
    bool OverwriteMode() const {
        return FOverwriteMode;
    }
    void SetOverwriteMode(bool on) {
        FOverwriteMode = on;
    }
    bool AutoResetSelection() const {
        return FAutoResetSelection;
    }
    void SetAutoResetSelection(bool on) {
        FAutoResetSelection = on;
    }
    TConvType CharConversion() const {
        return FCharConversion;
    }
    void SetCharConversion(TConvType conversion);

    // The whole view painted into an image of the widget's size (tests, screenshots), caret
    // included.
    QImage Render();
    const THexGlyphs& FontGlyphs() const {
        return FGlyphs;
    }
    bool CaretShown() const {
        return FStream && FCaretVisible && (hasFocus() || FRendering);
    }

signals:
    void OnPositionChange();
    void OnSelectionChange();
    // An edit the document refused (a full disk, no memory left); it changed nothing.
    void OnEditRefused(const QString& message);

protected:
    QSizeF GetContentSize() const override;
    void PaintContent(QPainter& painter, const QRectF& rect) override;
    void VScrollChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int64_t StreamSize() const;
    // What a paint reads of the view besides the document.
    THexView PaintView() const;
    void KeepCaretInside();
    void PlaceCaret();
    void HandleNavigationKey(QKeyEvent* event);
    void HandleTypedCharacter(const QString& text);
    void TypeHexDigit(int value);
    // Puts the stream at `pos` for a journalled edit.
    void BeginEdit(int64_t pos);
    // Makes one journalled edit at `pos`; false, after telling why, when the document refused it.
    bool Edit(int64_t pos, const std::function<int32_t()>& change);
    // Runs a change of the document; false, after telling why, when the document refused it.
    bool Guarded(const std::function<void()>& change);
    int32_t WriteBytes(const QByteArray& bytes);
    void MoveCaretBy(int64_t delta);
    void ExtendSelectionToEdge(bool toEnd);
    // Undo or Redo on the stream, then the caret follows it.
    void StepJournal(bool (TStateStream::*step)());
    int PageRows() const;

    TStateStream* FStream = nullptr;
    QString FEmptyHint;
    THexLayout FLayout;
    THexMetrics FMetrics;
    THexGlyphs FGlyphs;
    TBookmarks* FBookmarks;
    QTimer FBlink;
    bool FCaretVisible = true;
    bool FRendering = false;
    bool FJournalCaret = true; // off while a document is bound or its view restored
    TPane FCaretPane = apHex;  // the pane the caret was last placed in

    THexStyle FStyle;
    QFont FFont;
    SDrawBorder FDrawBorder;
    bool FDynamicByteMarkup = false;
    bool FChangesMarkup = true;
    bool FOverwriteMode = true;
    bool FAutoResetSelection = true;
    TConvType FCharConversion = cNone;

    int64_t FFirstVisibleRow = 0;
    qint64 FCaretPosition = 0;
    qint64 FSelStart = 0;
    int FSelCount = 0;
    int64_t FCaretRow = 0;
    int FCaretColumn = 0;
    int FCaretNibble = 0;
    uint8_t FByteUnderCaret = 0;
    TPane FActivePane = apHex;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TvgHexEditor::SDrawBorder)

} // namespace octaro
