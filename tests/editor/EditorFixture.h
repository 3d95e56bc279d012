// A real hex editor over a memory document, sized and fonted the same on every machine.
#pragma once

#include "Bookmarks.h"
#include "StateStreams.h"
#include "vgHexEditor.h"

#include <QImage>
#include <QtTest>
#include <memory>

namespace octaro::test {

// A memory document that counts the bytes it is asked to read and the times it is positioned.
class TCountingStream : public TStateMemoryStream {
public:
    int32_t Read(void* buffer, int32_t count) override {
        BytesAsked += count;
        return TStateMemoryStream::Read(buffer, count);
    }
    void SetPos(int64_t pos) override {
        ++Moves;
        TStateMemoryStream::SetPos(pos);
    }
    int64_t SeekState(int64_t offset, uint16_t origin, bool journal) override {
        if (offset != 0 || origin != soCurrent) ++Moves; // asking for the position is no move
        return TStateMemoryStream::SeekState(offset, origin, journal);
    }
    int64_t BytesAsked = 0;
    int Moves = 0;
};

// A document of any size whose byte at p is (p * 7) & 0xFF; nothing is held in memory.
class TSyntheticStream : public TStateStream {
public:
    explicit TSyntheticStream(int64_t size) : FSize(size) {}
    int64_t GetSize() override { return FSize; }
    void SetSize(int64_t) override {}
    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void*, int32_t) override { return 0; }
    int64_t SeekState(int64_t offset, uint16_t origin, bool journal) override;
    int32_t Overwrite(const void*, int32_t, bool) override { return 0; }
    int32_t Insert(const void*, int32_t, bool) override { return 0; }
    int32_t Delete(int32_t, bool) override { return 0; }
    void GetInfos(TStateStreamInfos& infos) override { infos.Size = FSize; }
    int64_t BytesAsked = 0;

private:
    int64_t FSize;
    int64_t FPosition = 0;
};

inline int32_t TSyntheticStream::Read(void* buffer, int32_t count) {
    BytesAsked += count;
    int64_t n = std::clamp<int64_t>(count, 0, FSize - FPosition);
    auto* out = static_cast<uint8_t*>(buffer);
    for (int64_t i = 0; i < n; ++i)
        out[i] = uint8_t((FPosition + i) * 7);
    FPosition += n;
    return int32_t(n);
}

inline int64_t TSyntheticStream::SeekState(int64_t offset, uint16_t origin, bool journal) {
    int64_t base = origin == soCurrent ? FPosition : origin == soEnd ? FSize : 0;
    FPosition = std::clamp<int64_t>(base + offset, 0, FSize);
    if (journal) RecordChange(ckCursor, nullptr, FPosition);
    return FPosition;
}

inline QFont TestFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return font;
}

// An editor of a fixed size, shown offscreen, over a memory document of the given bytes.
struct TEditorFixture {
    explicit TEditorFixture(const QByteArray& bytes, QSize size = {800, 600}) {
        Stream = std::make_unique<TCountingStream>();
        Stream->Write(bytes.constData(), int32_t(bytes.size()));
        Stream->SetPos(0);
        Editor = std::make_unique<TvgHexEditor>();
        Editor->SetFont(TestFont());
        Editor->resize(size);
        Editor->show();
        Editor->SetStream(Stream.get());
        Editor->SetCaretPosition(0); // the document's first cursor record: the journal's base
        Editor->setFocus();
    }
    QPoint HexCellCenter(int64_t pos) const {
        const THexMetrics& m = Editor->Metrics();
        int column = int(pos % m.BytesPerRow);
        double row = double(pos / m.BytesPerRow - Editor->FirstVisibleRow());
        return QPointF(m.HexCellX(column) + m.HexCellWidth() / 2 - Editor->HScroll(),
                       (row + 0.5) * m.RowHeight)
            .toPoint();
    }
    QPoint TextCellCenter(int64_t pos) const {
        const THexMetrics& m = Editor->Metrics();
        int column = int(pos % m.BytesPerRow);
        double row = double(pos / m.BytesPerRow - Editor->FirstVisibleRow());
        return QPointF(m.TextCellX(column) + m.CellWidth / 2 - Editor->HScroll(),
                       (row + 0.5) * m.RowHeight)
            .toPoint();
    }
    // The bytes of the document the editor shows.
    QByteArray Bytes() {
        TStateStream& stream = *Editor->Stream();
        QByteArray all(int(stream.GetSize()), '\0');
        stream.SetPos(0);
        stream.Read(all.data(), int32_t(all.size()));
        stream.SetPos(Editor->CaretPosition());
        return all;
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(Editor->viewport(), Qt::LeftButton, modifiers, at);
    }
    // Each character as a key press carrying that text, as a keyboard layout would send it.
    void Type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(Editor.get(), &press);
        }
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Editor.get(), key, modifiers);
    }
    // A key press carrying the text an X server gives it (Delete comes with U+007F).
    void Key(Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(Editor.get(), &press);
    }

    std::unique_ptr<TCountingStream> Stream;
    std::unique_ptr<TvgHexEditor> Editor;
};

inline QByteArray Counting(int count) {
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(i);
    return bytes;
}

} // namespace octaro::test
