// What the editor paints: the pixels of offscreen renders where painting is the point, the
// metrics behind them, and that a paint reads only the visible rows.
#include "EditorFixture.h"

#include <QDir>
#include <QPainter>

using namespace octaro;
using namespace octaro::test;

namespace {

// The pixels of one byte's cell in a render.
QImage CellImage(const QImage& render, const TEditorFixture& f, int64_t pos, bool hexPane,
                 int inset = 1) {
    // The cell's column is pos modulo BytesPerRow and its row is pos divided by it, made relative
    // to FirstVisibleRow; x has HScroll subtracted so both are view coordinates. With 16-byte
    // rows, pos 20 is column 4 of row 1. The default inset of 1 trims a pixel from each side so
    // the cell's edge pixels are left out of comparisons.
    const THexMetrics& m = f.Editor->Metrics();
    const int column = int(pos % m.BytesPerRow);
    const double x = (hexPane ? m.HexCellX(column) : m.TextCellX(column)) - f.Editor->HScroll();
    const double width = hexPane ? m.HexCellWidth() : m.CellWidth;
    const double y = double(pos / m.BytesPerRow - f.Editor->FirstVisibleRow()) * m.RowHeight;
    return render.copy(
        QRectF(x, y, width, m.RowHeight).toAlignedRect().adjusted(inset, inset, -inset, -inset));
}

// Counts every pixel and returns the most frequent colour; on a tie the first colour met in hash
// order wins, and an empty image yields 0.
QRgb DominantColor(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(best)) best = it.key();
    return best;
}

// Paints into an image the test prepared.
class TPaintProbe : public TvgHexEditor {
public:
    // Calls PaintContent directly rather than Render, so the fill the test put into the image
    // survives wherever the paint leaves a pixel untouched.
    void PaintInto(QImage& image) {
        QPainter painter(&image);
        PaintContent(painter, QRectF(image.rect()));
    }
};

} // namespace

// Each private slot runs as one test case; a slot ending in _data supplies the rows for the slot
// of the same name.
class HexEditorPaintTest : public QObject {
    Q_OBJECT

private slots:
    void metricsFollowTheDocumentAndLayout() {
        TEditorFixture f(QByteArray(100, 'x'));
        const THexMetrics& m = f.Editor->Metrics();
        // With 100 bytes the expected RowCount is 6 while ContentHeight covers seven rows, so the
        // two values are not the same count.
        QCOMPARE(m.RowCount, 6);
        QCOMPARE(m.ContentHeight, 7 * m.RowHeight);
        // The address pane is expected to be half a margin, 18 characters, then a full margin
        // wide.
        QCOMPARE(m.AddrPaneWidth, m.Margin / 2 + 18 * m.CharWidth + m.Margin);
        // The expected results fit 4 × 4 = 16 bytes per row and a group of 8 characters (four
        // bytes of two hex digits) plus the 5.0 gap.
        f.Editor->ApplyLayout({4, 4, 2.0f, 5.0f, 8.0f});
        QCOMPARE(f.Editor->Metrics().BytesPerRow, 16);
        QCOMPARE(f.Editor->Metrics().GroupWidth, 8 * m.CharWidth + 5.0);
    }

    void aFontChangeRecomputesTheMetrics() {
        TEditorFixture f(QByteArray(1000, 'x'));
        const double width = f.Editor->Metrics().CharWidth;
        const double height = f.Editor->Metrics().ContentHeight;
        QFont big = TestFont();
        // A 26-pixel font is large enough that both measurements must grow by more than half.
        big.setPixelSize(26);
        f.Editor->SetFont(big);
        QVERIFY(f.Editor->Metrics().CharWidth > width * 1.5);
        QVERIFY(f.Editor->Metrics().ContentHeight > height * 1.5);
        QCOMPARE(f.Editor->Font().family(), QString("DejaVu Sans Mono"));
    }

    void theChosenFamilyIsKeptWhenItIsMissing() {
        TvgHexEditor editor;
        // The default family is expected to be reported even where it is not installed, while the
        // glyph table still gives a usable width and a valid raw font.
        QCOMPARE(editor.Font().family(), QString("BitStream Vera Sans Mono"));
        QVERIFY(editor.FontGlyphs().CharWidth() > 0);
        QVERIFY(editor.FontGlyphs().Raw().isValid());
    }

    void aPaintReadsOnlyTheVisibleRows_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("16-KiB") << qint64(16 << 10);
        // The shift is done in qint64 because 16 << 30 overflows an int; the 16 GiB row shows the
        // cost of a paint does not grow with the document.
        QTest::newRow("16-GiB") << (qint64(16) << 30);
    }
    void aPaintReadsOnlyTheVisibleRows() {
        QFETCH(qint64, size);
        TSyntheticStream stream(size);
        TvgHexEditor editor;
        editor.SetFont(TestFont());
        editor.resize(1000, 700);
        editor.show();
        editor.SetStream(&stream);
        // Putting the caret at the end makes the view show the last rows, where a paint that read
        // from the start would be most expensive.
        editor.SetCaretPosition(size);
        // Reset after setup so only reads made by the render are counted.
        stream.BytesAsked = 0;
        const QImage image = editor.Render();
        const THexMetrics& m = editor.Metrics();
        // Visible bytes are the viewport's rows, rounded up, times BytesPerRow; the check allows
        // up to twice that.
        const int64_t visible =
            int64_t(std::ceil(editor.ViewportHeight() / m.RowHeight)) * m.BytesPerRow;
        QVERIFY2(stream.BytesAsked <= 2 * visible,
                 qPrintable(QString("read %1 for %2 visible").arg(stream.BytesAsked).arg(visible)));
        // The render must leave the stream positioned where the caret is.
        QCOMPARE(stream.GetPos(), size); // back at the caret
    }

    void bytesBelow20ShowAsDots() {
        // Byte 1 is a real '.', the reference; bytes 0 and 3 are below 0x20 and byte 2 is 'A'.
        QByteArray bytes("\x05\x2E\x41\x1E\x1F", 5);
        TEditorFixture f(bytes);
        // The caret is moved past the last byte so no tested cell carries the caret's drawing.
        f.Editor->SetCaretPosition(5);
        const QImage render = f.Editor->Render();
        const QImage dot = CellImage(render, f, 1, false);
        QCOMPARE(CellImage(render, f, 0, false), dot);
        QCOMPARE(CellImage(render, f, 3, false), dot);
        QVERIFY(CellImage(render, f, 2, false) != dot);
        // 0x1F would be shown as itself, but no font has a glyph for that control code
        QCOMPARE(CellImage(render, f, 4, false), dot);
    }

    void bytesWithoutACharacterShowAsDots_data() {
        QTest::addColumn<int>("conversion");
        const QMetaEnum conversions = QMetaEnum::fromType<TConvType>();
        // One data row per TConvType enumerator, tagged with its name.
        for (int i = 0; i < conversions.keyCount(); ++i)
            QTest::newRow(conversions.key(i)) << conversions.value(i);
    }
    void bytesWithoutACharacterShowAsDots() {
        QFETCH(int, conversion);
        TEditorFixture f(QByteArray(1, '\0'));
        f.Editor->SetCharConversion(TConvType(conversion));
        const THexGlyphs& glyphs = f.Editor->FontGlyphs();
        // The glyph index of '.', which every control code in the list below must map to.
        const quint32 dot = glyphs.Raw().glyphIndexesForString(".").value(0);
        // DEL and the bytes Windows-1252 leaves undefined: control codes, with no glyph
        const QList<int> controls = {0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D};
        // Each of the 256 bytes is converted the way the text pane shows it; converted values of
        // 0x1E or less that are not listed are not checked here.
        for (int b = 0; b < 256; ++b) {
            const int shown = ConvertByte(uint8_t(b), TConvType(conversion));
            const quint32 glyph = glyphs.Character(uint8_t(b));
            if (controls.contains(shown))
                QVERIFY2(glyph == dot, qPrintable(QString("byte %1").arg(b, 2, 16)));
            else if (shown > 0x1F) // never the font's missing-glyph box
                QVERIFY2(glyph != 0, qPrintable(QString("byte %1").arg(b, 2, 16)));
        }
    }

    void oemConversionShowsTheOemCharacter() {
        TEditorFixture f(QByteArray("\xE9\x82", 2));
        f.Editor->SetCaretPosition(2);
        const QImage plain = f.Editor->Render();
        f.Editor->SetCharConversion(cAnsiToOem);
        const QImage converted = f.Editor->Render();
        // e-acute is 0x82 in code page 437; shown as that byte of the ANSI page
        QCOMPARE(CellImage(converted, f, 0, false), CellImage(plain, f, 1, false));
        // The conversion must actually change byte 0's cell, not merely match some other cell.
        QVERIFY(CellImage(converted, f, 0, false) != CellImage(plain, f, 0, false));
    }

    void changedBytesAreTinted() {
        TEditorFixture f(QByteArray(64, '\0'));
        // Bytes 20 and 30 share a row, so the caret's row tint cannot explain a difference between
        // them; the caret then moves off to 63.
        f.Editor->SetCaretPosition(20);
        f.Type("FF");
        f.Editor->SetCaretPosition(63);
        const QImage render = f.Editor->Render();
        const QRgb plain = DominantColor(CellImage(render, f, 30, true));
        QVERIFY(DominantColor(CellImage(render, f, 20, true)) != plain);
        QVERIFY(DominantColor(CellImage(render, f, 20, false)) != plain);
        f.Editor->SetChangesMarkup(false);
        // With markup off the changed byte must look like an untouched one.
        QCOMPARE(DominantColor(CellImage(f.Editor->Render(), f, 20, true)), plain);
    }

    void bookmarksOverlayExactlyTheirBytes() {
        TEditorFixture f(QByteArray(64, '\0'));
        f.Editor->SetCaretPosition(63);
        // The expected tints show this call marking bytes 16 through 31 inclusive: 15 and 32 stay
        // plain.
        f.Editor->AddBookmark(1, "header", 31, 16);
        const QImage render = f.Editor->Render();
        const QRgb plain = DominantColor(CellImage(render, f, 40, true));
        for (int64_t pos : {15, 32})
            QCOMPARE(DominantColor(CellImage(render, f, pos, true)), plain);
        for (int64_t pos : {16, 24, 31}) {
            QVERIFY(DominantColor(CellImage(render, f, pos, true)) != plain);
            QVERIFY(DominantColor(CellImage(render, f, pos, false)) != plain);
        }
    }

    void bookmarkOperationsActOnTheFirstOfANumber() {
        TEditorFixture f(QByteArray(64, '\0'));
        f.Editor->AddBookmark(7, "a", 3, 0);
        f.Editor->AddBookmark(7, "b", 13, 10);
        f.Editor->AddBookmark(0, "c", 20, 20);
        f.Editor->AddBookmark(1, "d", 30, 25);
        // Only the first bookmark numbered 7 changes: its stop of 3 is kept under -1 and its start
        // becomes 2, giving Start 2 and Stop 3.
        f.Editor->UpdateBookmark(7, "a2", -1, 2);
        QCOMPARE(f.Editor->FindBookmark(7)->Comment(), QString("a2"));
        QCOMPARE(f.Editor->FindBookmark(7)->Start(), 2);
        QCOMPARE(f.Editor->FindBookmark(7)->Stop(), 3);
        // Deleting removes only that first one, so "b" is what number 7 now finds.
        f.Editor->DeleteBookmark(7);
        QCOMPARE(f.Editor->FindBookmark(7)->Comment(), QString("b"));
        f.Editor->DeleteBookmark(0);
        QVERIFY(!f.Editor->HasBookmark(0));
        QVERIFY(f.Editor->HasBookmark(1));
        f.Editor->UpdateBookmark(42, "none", 1, 1); // no such number: nothing
        // Of the four bookmarks, "b" and "d" remain.
        QCOMPARE(f.Editor->Bookmarks()->Count(), 2);
    }

    void selectionAndCaretRowAreDrawn() {
        TEditorFixture f(QByteArray(256, '\0'));
        f.Editor->SetCaretPosition(100);
        const QImage before = f.Editor->Render();
        const QRgb plain = DominantColor(CellImage(before, f, 40, true));
        // Byte 97 is expected in the caret's row and byte 40 outside it, as with 16-byte rows.
        QVERIFY(DominantColor(CellImage(before, f, 97, true)) != plain); // the caret's row
        f.Editor->SetSelStart(40);
        f.Editor->SetSelCount(3);
        const QImage selected = f.Editor->Render();
        QVERIFY(DominantColor(CellImage(selected, f, 41, true)) != plain);
        // The text pane is compared with its own earlier render because its background need not
        // match the hex pane's.
        QVERIFY(DominantColor(CellImage(selected, f, 41, false)) !=
                DominantColor(CellImage(before, f, 41, false)));
        // A selection of 3 starting at 40 covers 40, 41 and 42, so 43 stays plain.
        QCOMPARE(DominantColor(CellImage(selected, f, 43, true)), plain);
    }

    void dynamicMarkupOutlinesEqualBytesButNotTheCaretsOwn() {
        QByteArray bytes(64, '\x10');
        bytes[5] = '\x77';
        bytes[9] = '\x77';
        TEditorFixture f(bytes);
        f.Editor->SetCaretPosition(5);
        const QImage plain = f.Editor->Render();
        f.Editor->SetDynamicByteMarkup(true);
        const QImage marked = f.Editor->Render();
        // Inset 0 keeps the cell's edge pixels in the comparison; byte 9 equals the caret's byte
        // 0x77, byte 20 does not, and byte 5 is the caret's own.
        QVERIFY(CellImage(marked, f, 9, true, 0) != CellImage(plain, f, 9, true, 0));
        QCOMPARE(CellImage(marked, f, 20, true, 0), CellImage(plain, f, 20, true, 0));
        QCOMPARE(CellImage(marked, f, 5, true, 0), CellImage(plain, f, 5, true, 0));
        QCOMPARE(f.Editor->ByteUnderCaret(), uint8_t(0x77));
    }

    void everyPixelOfTheViewIsPainted() {
        TStateMemoryStream stream;
        const QByteArray bytes = Counting(300);
        stream.Write(bytes.constData(), int32_t(bytes.size()));
        // Repeated at a horizontal scroll of 37 so a partly scrolled layout also leaves no gaps.
        for (int scroll : {0, 37}) {
            TPaintProbe editor;
            editor.SetFont(TestFont());
            editor.resize(1100, 400);
            editor.show();
            editor.SetStream(&stream);
            editor.SetDrawBorder({});
            editor.SetHScroll(scroll);
            QImage image(editor.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            // Magenta marks untouched pixels; any left after painting are counted.
            image.fill(Qt::magenta);
            editor.PaintInto(image);
            int unpainted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    unpainted += image.pixel(x, y) == QColor(Qt::magenta).rgba();
            QCOMPARE(unpainted, 0);
        }
    }

    void rowsBelowTheEndShowOnlyTheirAddresses() {
        TEditorFixture f(QByteArray(100, '\x41'));
        f.Editor->SetCaretPosition(0);
        const QImage render = f.Editor->Render();
        // Byte 150 lies well past the end of the 100 bytes and serves as the look of an empty
        // cell.
        const QRgb empty = DominantColor(CellImage(render, f, 150, true));
        QCOMPARE(DominantColor(CellImage(render, f, 100, true)), empty); // after 0x63
        // The last byte's cell must still show its content.
        QVERIFY(CellImage(render, f, 99, true) != CellImage(render, f, 100, true));
    }

    void screenshotOfA4KiBDocument() {
        QByteArray bytes(4096, '\0');
        const QByteArray text =
            "Octaro hex editor: 4 KiB of sample data, a selection, edits and a bookmark. ";
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = i < 1024 ? text[i % text.size()] : char(i * 13);
        TEditorFixture f(bytes, {1100, 620});
        f.Editor->SetCaretPosition(0x58);
        f.Type("DEADBEEF");
        f.Editor->AddBookmark(1, "header", 0x2F, 0x10);
        f.Editor->SetCaretPosition(0xA3);
        f.Editor->SetSelCount(0x1B);
        // the frame with its scroll bars, and the view with its caret as a focused editor shows it
        QImage shot = f.Editor->grab().toImage();
        QPainter painter(&shot);
        // The render is drawn at the viewport's position inside the grabbed frame.
        painter.drawImage(f.Editor->viewport()->geometry().topLeft(), f.Editor->Render());
        painter.end();
        // The screenshot is written to the current directory, and the test fails if it cannot be
        // saved.
        QVERIFY(shot.save(QDir::current().filePath("hexeditor-4kib.png")));
    }
};

// Expands to the test program's main; the moc include is needed because a Q_OBJECT class is
// defined in this file.
QTEST_MAIN(HexEditorPaintTest)
#include "HexEditorPaintTest.moc"
